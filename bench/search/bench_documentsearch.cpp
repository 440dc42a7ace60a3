// Finds a text that only the last record 50 holds, then replaces the UF of every record 50, in a
// generated 142/02 document of 1,000,000 lines (or the number given), and prints the times.

#include "core/document/DocumentState.h"
#include "core/document/TextDocument.h"
#include "core/layouts/v142_02/modConv142_02.h"
#include "core/search/DocumentSearch.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

using namespace Lumis;
using namespace Qt::StringLiterals;

namespace {

/// Answers No to every question and counts the hits.
struct CountingInteraction : SearchInteraction
{
    void warn(const QString &, Focus) override { }
    int ask(const QString &) override { return 7; }
    void showHit(qint32, qint16, const QString &) override { ++hits; }
    void cycleChanged(bool) override { }
    void setBusy(bool) override { }
    void replacementTextChanged(const QString &) override { }

    qint64 hits = 0;
};

QByteArray generate(qint64 lines)
{
    QByteArray bytes;
    bytes.reserve(lines * 128);
    QByteArray header = QByteArray("10").leftJustified(126, ' ');
    header[123] = '2';
    bytes += header + "\r\n";
    const qint64 lastFifty = (lines - 1) % 2 ? lines - 1 : lines - 2;
    for (qint64 number = 1; number < lines; ++number) {
        const bool last = number == lastFifty;
        QByteArray line = (number % 2 ? "50" : "54")
                          + (last ? QByteArray("99999999999999")
                                  : QByteArray::number(number).rightJustified(14, '0'));
        line = line.leftJustified(38, ' ') + "SP";
        bytes += line.leftJustified(126, ' ') + "\r\n";
    }
    return bytes;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const qint64 lines = argc > 1 ? QByteArray(argv[1]).toLongLong() : 1000000;
    QTemporaryDir folder;
    const QByteArray bytes = generate(lines);
    modGeneral::gsArquivo = folder.filePath(u"bench.txt"_s);
    QFile file(modGeneral::gsArquivo);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return 1;
    file.close();
    TextDocument document;
    document.setBuffer(DocumentBuffer(bytes));
    modDocument::gsConvenio = modConv142_02::RetornaNomeConvenio();
    modConv142_02::MontaConvenio();
    const auto layout = searchLayoutFor(modDocument::gsConvenio);
    CountingInteraction interaction;
    DocumentSearch search(*layout, interaction);

    QElapsedTimer timer;
    timer.start();
    const bool found = search.LocalizarNoDocumento(
            document, SearchCriteria{u"50"_s, 1, u"99999999999999"_s, false}, true);
    std::printf("%lld lines: find in the last record 50 %s in %lld ms\n",
                static_cast<long long>(lines), found ? "found" : "missed",
                static_cast<long long>(timer.elapsed()));

    timer.restart();
    search.SubstituirTudo(document, SearchCriteria{u"50"_s, 4, u"SP"_s, false}, u"RJ"_s);
    std::printf("replace all of %lld UF in %lld ms\n", static_cast<long long>(interaction.hits),
                static_cast<long long>(timer.elapsed()));
    return 0;
}
