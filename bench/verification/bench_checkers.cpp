// Checks a generated 142/02 file of 1,000,000 lines and prints the time, the speed and the
// resident memory: once straight through, once letting pending events run before every line
// as the verification window does.

#include "core/verification/clsConv142_02.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

using namespace Lumis;
using namespace Qt::StringLiterals;

namespace {

constexpr qint64 LineCount = 1'000'000;
/// One line in this many carries a faulty CFOP, so the run also reports problems.
constexpr qint64 FaultEvery = 1000;

// clang-format off
const char *const Body[] = {
    "5012345678000195ISENTO        20020115SP011  0001235102P000000000000000000000000000000000000000000000000000000000000000001800N",
    "5112345678000195ISENTO        20020115SP1  00012351020000000000000000000000000000000000000000000000000000                    N",
    "5312345678000195ISENTO        20020115SP011  0001235102T000000000000000000000000000000000000000N                              ",
    "5412345678000195011  0001235102000001PROD01        000000000000000000000000000000000000000000000000000000000000000000000001800",
    "7012345678000195ISENTO        20020115SP081  00012353510000000000001000000000000000000000000000000000000000000000000000000001N",
    "7112345678000195ISENTO        20020115SP081  000123SP12345678000195ISENTO        20011231011  00045600000000000000            ",
    "752002010120020131PROD01        12345678PRODUTO                                              UN    000000018000000000000000000",
    "60M                                                                                                                           ",
};
// clang-format on

const char Header[] = "1012345678000195ISENTO        EMPRESA EXEMPLO LTDA               SAO PAULO  "
                      "                   SP00000000002002010120020131231";
const char Address[] = "11RUA EXEMPLO                       00100                                  "
                       "                                                   ";
const char Totals[] = "9012345678000195              50000000001                                   "
                      "                                                  ";

void generate(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    QByteArray chunk = QByteArray(Header) + "\r\n" + Address + "\r\n";
    for (qint64 number = 2; number < LineCount - 1; ++number) {
        QByteArray line(Body[number % std::size(Body)]);
        if (number % FaultEvery == 0 && line.startsWith("50"))
            line.replace(51, 4, "5X02");
        chunk += line + "\r\n";
        if (chunk.size() > (1 << 20)) {
            file.write(chunk);
            chunk.clear();
        }
    }
    chunk += QByteArray(Totals) + "\r\n";
    file.write(chunk);
}

QString residentMemory()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return QString();
    QString result;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS") || line.startsWith("VmHWM"))
            result += QString::fromLatin1(line.simplified()) + u"  "_s;
    }
    return result;
}

void run(const QString &path, const char *label, bool yieldBetweenLines)
{
    clsConv142_02 checker;
    qint64 problems = 0;
    QObject::connect(&checker, &FileChecker::Erro, &checker, [&problems] { ++problems; });
    if (yieldBetweenLines)
        checker.setLineHook([] { QCoreApplication::processEvents(); });
    QElapsedTimer timer;
    timer.start();
    const bool verdict = checker.checkFile(path, qint32(LineCount + 1));
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    std::printf("%-28s %8.3f s  %12.0f lines/s  %lld problems  verdict %d\n", label, seconds,
                double(LineCount) / seconds, static_cast<long long>(problems), int(verdict));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    const QString path = folder.filePath(u"bench_14202.txt"_s);
    generate(path);
    std::printf("file: %lld lines, %lld bytes\n", static_cast<long long>(LineCount),
                static_cast<long long>(QFile(path).size()));
    run(path, "check, no yield", false);
    run(path, "check, events every line", true);
    std::printf("memory: %s\n", qPrintable(residentMemory()));
    return 0;
}
