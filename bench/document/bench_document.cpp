// Opens, walks and saves generated fiscal files of 100,000 and 1,000,000 lines and prints
// the times and the resident memory. Opening includes the first paint of the document view.

#include "core/document/BackgroundLoad.h"
#include "core/document/DocumentView.h"
#include "core/document/TextDocument.h"
#include "gui/document/DocumentTextView.h"

#include "BenchSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <optional>

using namespace Lumis;
using namespace Qt::StringLiterals;

namespace {

// Every line is padded to 126 bytes before its CR LF, so a file takes 128 bytes a line: 100,000
// lines make 12.8 MB.
constexpr int RecordLength = 126;

// The key is "50" for numbers divisible by 7 (0, 7, 14, …) and "54" otherwise, followed by the
// number zero-padded to 20 digits.
QByteArray record(qint64 number)
{
    QByteArray line
            = (number % 7 == 0 ? "50" : "54") + QByteArray::number(number).rightJustified(20, '0');
    line += QByteArray("\xC7\xC3O PAULO");
    return line.leftJustified(RecordLength, ' ');
}

// Lines collect in memory and are written once the block passes 1 MiB; the remainder is written at
// the end.
void generate(const QString &path, qint64 lines)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    QByteArray chunk;
    for (qint64 number = 0; number < lines; ++number) {
        chunk += record(number);
        chunk += "\r\n";
        if (chunk.size() > (1 << 20)) {
            file.write(chunk);
            chunk.clear();
        }
    }
    file.write(chunk);
}

// Only the figures that could be read appear, so the text is empty when neither could.
QString residentMemory()
{
    QString result;
    for (const char *name : {"VmHWM", "VmRSS"}) {
        if (const std::optional<qint64> kilobytes = Bench::statusKilobytes(name))
            result += u"%1: %2 kB  "_s.arg(QLatin1StringView(name)).arg(*kilobytes);
    }
    return result;
}

void print(const QString &text)
{
    std::printf("%s\n", qPrintable(text));
    std::fflush(stdout);
}

void measure(const QTemporaryDir &folder, qint64 lines)
{
    const QString path = folder.filePath(u"bench_%1.txt"_s.arg(lines));
    generate(path, lines);
    print(u"== %1 lines (%2 MB)"_s.arg(lines).arg(QFile(path).size() / 1e6, 0, 'f', 1));

    // The GUI thread's longest pause while the file opens and the view paints it first.
    QElapsedTimer sinceTick;
    // A 10 ms timer records the gap since its last tick; a gap well beyond 10 ms is time the event
    // loop was held up.
    qint64 longestPause = 0;
    QTimer ticker;
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout,
                     [&] { longestPause = std::max(longestPause, sinceTick.restart()); });
    ticker.start();
    sinceTick.start();

    QElapsedTimer timer;
    timer.start();
    Result<DocumentBuffer> loaded = loadKeepingEventsRunning(path);
    TextDocument document;
    document.setBuffer(std::move(loaded).value());
    DocumentTextView view(document);
    view.resize(1000, 700);
    view.show();
    view.repaint();
    const qint64 openTime = timer.elapsed();
    // The gap after the last tick also counts, since the view's first paint may block with no tick
    // after it.
    longestPause = std::max(longestPause, sinceTick.elapsed());
    ticker.stop();
    print(u"open and paint: %1 ms, longest pause of the GUI thread %2 ms"_s.arg(openTime).arg(
            longestPause));

    timer.restart();
    qint64 characters = 0;
    // Lines are numbered from 1 through the total.
    const qint32 total = modGeneral::RetornaTotalLinhas(document);
    for (qint32 line = 1; line <= total; ++line)
        characters += modGeneral::RetornaLinha(document, line).size();
    const qint64 walk = timer.nsecsElapsed();
    print(u"walk:           %1 ms for %2 lines, %3 ns per RetornaLinha (%4 characters)"_s
                  .arg(walk / 1000000)
                  .arg(total)
                  .arg(walk / total)
                  .arg(characters));

    timer.restart();
    // The first, middle and second-to-last lines are read without a walk before them.
    for (qint32 line : {1, total / 2, total - 1})
        modGeneral::RetornaLinha(document, line);
    print(u"3 scattered RetornaLinha: %1 ns"_s.arg(timer.nsecsElapsed()));

    timer.restart();
    const QString savedPath = folder.filePath(u"saved.txt"_s);
    // The buffer is saved before any edit, then again after one line is replaced, to compare the
    // two saves.
    if (!document.buffer().save(savedPath))
        print(u"save failed"_s);
    print(u"save unchanged: %1 ms"_s.arg(timer.elapsed()));

    // The caret goes to the start of the middle line, whose selected text is then replaced by a
    // generated record.
    document.setSelection(document.lineStart(total / 2), 0);
    modGeneral::SelecionaLinhaAtual(document);
    timer.restart();
    document.replaceSelection(QString::fromLatin1(record(1)));
    print(u"write-back of one line: %1 us"_s.arg(timer.nsecsElapsed() / 1000));
    timer.restart();
    if (!document.buffer().save(savedPath))
        print(u"save failed"_s);
    print(u"save edited:    %1 ms"_s.arg(timer.elapsed()));
    print(u"memory:         %1"_s.arg(residentMemory()));
}

} // namespace

// A QApplication is needed because the benchmark shows and paints a widget; the temporary folder
// and its files go when main returns.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QTemporaryDir folder;
    for (const qint64 lines : {100000, 1000000})
        measure(folder, lines);
    return 0;
}
