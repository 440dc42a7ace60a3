// Find in a column, record-type moves and replace-all over generated valid files of the versions
// with a layout dictionary, of 100,000, 1,000,000 and 5,000,000 lines (or the numbers given), each
// figure printed next to a reference measured in the same run on the same file (`grep -c -F` read
// through a pipe, or `wc -l`) and the ratio. Figures are medians of several runs. The longest
// freeze is the longest time a timer of the event loop waited while the work ran, the events
// let through as the find window lets them: how long the window would go without answering.

#include "core/document/DocumentState.h"
#include "core/document/RecordTypeMoves.h"
#include "core/document/TextDocument.h"
#include "core/search/DocumentSearch.h"
#include "core/search/SearchLayout.h"
#include "core/versions/DictionaryVersion.h"
#include "core/versions/LayoutVersions.h"
#include "gui/common/BusyEventPass.h"

#include "BenchSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace Lumis;
using namespace Lumis::Bench;
using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype CodeColumn = 37; // record 54's product code
constexpr qsizetype CnpjColumn = 2;
constexpr qsizetype CnpjWidth = 14;

/// Answers No to every question and, as the find window does, lets the pending events through
/// whenever the search asks whether to go on.
struct WindowLikeInteraction : SearchInteraction
{
    void warn(const QString &, Focus) override { }
    int ask(const QString &) override { return 7; }
    void showHit(qint32, qint16, const QString &) override { }
    void cycleChanged(bool) override { }
    void setBusy(bool) override { }
    void replacementTextChanged(const QString &) override { }
    bool keepGoing() override { return events.keepGoing(); }

    BusyEventPass events;
};

/// The longest time a timer of the event loop had to wait while some work ran: how long a
/// window would have gone without repainting.
class EventLoopWatch
{
public:
    EventLoopWatch()
    {
        m_ticker.setInterval(1);
        QObject::connect(&m_ticker, &QTimer::timeout,
                         [this] { m_longest = std::max(m_longest, m_sinceTick.restart()); });
        m_ticker.start();
        m_sinceTick.start();
    }

    double longestFreezeMs() const { return double(std::max(m_longest, m_sinceTick.elapsed())); }

private:
    QTimer m_ticker;
    QElapsedTimer m_sinceTick;
    qint64 m_longest = 0;
};

/// The file of one line of every record type of \a version, in the folder named after its label
/// ("v142_02").
QString recordTypesFixture(const LayoutVersion &version)
{
    QString folder = version.label.toString();
    folder.replace(u'/', u'_');
    return QStringLiteral(LUMIS_TEST_DATA) + u"/v"_s + folder + u"/all_record_types.txt"_s;
}

/// A valid file of \a lines lines: the fixture's header and record 11, then its other records
/// in turn with each record 50 and 54 sixteen times over (so that they make most of the file;
/// every record 54 has the product code "PROD01"), and its record 90 last.
QByteArray generate(const LayoutVersion &version, qint64 lines)
{
    QFile fixture(recordTypesFixture(version));
    if (!fixture.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(fixture.fileName()));
    const QList<QByteArray> records = fixture.readAll().trimmed().split('\n');
    QList<QByteArray> body;
    for (qsizetype index = 2; index + 1 < records.size(); ++index) {
        QByteArray record = records.at(index).trimmed().leftJustified(126, ' ');
        const bool frequent = record.startsWith("50") || record.startsWith("54");
        if (record.startsWith("54"))
            record.replace(CodeColumn, 6, "PROD01");
        for (int copy = 0; copy < (frequent ? 16 : 1); ++copy)
            body << record;
    }
    QByteArray bytes;
    bytes.reserve(lines * 128);
    bytes += records.at(0).trimmed() + "\r\n" + records.at(1).trimmed() + "\r\n";
    for (qint64 line = 2; line + 1 < lines; ++line)
        bytes += body.at(line % body.size()) + "\r\n";
    return bytes + records.constLast().trimmed() + "\r\n";
}

struct Timing
{
    double ms;
    double freezeMs;
};

/// The median time in milliseconds of \a runs runs of \a work, and the median of each run's
/// longest freeze of the event loop.
Timing timed(int runs, const std::function<void()> &work)
{
    std::vector<double> times;
    std::vector<double> freezes;
    for (int run = 0; run < runs; ++run) {
        const EventLoopWatch watch;
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        freezes.push_back(watch.longestFreezeMs());
    }
    return {median(times), median(freezes)};
}

/// The median time of a reference program; \a successCodes as for timeProgram.
double timedCommand(int runs, const QString &program, const QStringList &arguments,
                    std::initializer_list<int> successCodes = {0})
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run)
        times.push_back(timeProgram(program, arguments, successCodes));
    return median(times);
}

qint32 columnOf(const SearchLayout &layout, const QString &tipo, const QString &caption)
{
    const QList<SearchColumnEntry> entries = layout.columnEntries(tipo);
    for (qsizetype index = 1; index < entries.size(); ++index)
        if (entries.at(index).texto == caption)
            return qint32(index - 1);
    qFatal("no column %s", qPrintable(caption));
}

void row(const char *work, const Timing &timing, const char *reference, double referenceMs,
         const char *goal)
{
    std::printf("  %-44s %9.1f ms  %-10s %8.1f ms  ratio %6.2f  goal %-10s  longest freeze %6.1f "
                "ms\n",
                work, timing.ms, reference, referenceMs, timing.ms / referenceMs, goal,
                timing.freezeMs);
    std::fflush(stdout);
}

void measure(const LayoutVersion &version, qint64 lines, const QTemporaryDir &folder)
{
    const int runs = lines > 2'000'000 ? 3 : 5;
    QByteArray bytes = generate(version, lines);
    const QString path = folder.filePath(u"bench.txt"_s);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    file.close();
    std::printf("== %s, %lld lines (%.0f MB), medians of %d runs\n",
                qPrintable(version.label.toString()), static_cast<long long>(lines),
                double(bytes.size()) / 1e6, runs);

    modDocument::gsConvenio = version.name.toString();
    buildLiveDictionary(*version.dictionary);
    const auto layout = version.createSearchLayout();
    TextDocument document;
    document.setBuffer(DocumentBuffer(bytes));
    const double wc = timedCommand(runs, u"wc"_s, {u"-l"_s, path});

    const QString firstCnpj
            = QString::fromLatin1(document.lineBytes(2).sliced(CnpjColumn, CnpjWidth));
    struct FindCase
    {
        const char *work;
        QString tipo;
        QString caption;
        QString texto;
    };
    const FindCase finds[] = {
            {"find in a column, text on line 3", u"50"_s, u"CNPJ"_s, firstCnpj},
            {"find in a column, text nowhere", u"50"_s, u"CNPJ"_s, u"99999999999999"_s},
            {"find \"PROD\" in record 54's Número", u"54"_s, u"Número"_s, u"PROD"_s},
            {"find \"0000\" in record 54's Número", u"54"_s, u"Número"_s, u"0000"_s},
    };
    for (const FindCase &find : finds) {
        const SearchCriteria criteria{find.tipo, columnOf(*layout, find.tipo, find.caption),
                                      find.texto, false};
        WindowLikeInteraction interaction;
        const Timing timing = timed(runs, [&] {
            DocumentSearch search(*layout, interaction);
            interaction.events.start();
            search.LocalizarNoDocumento(document, criteria, true);
        });
        const double grep = timedCommand(runs, u"grep"_s, {u"-c"_s, u"-F"_s, find.texto, path},
                                         {0, 1}); // 1: no line matched
        row(find.work, timing, "grep -c -F", grep, "<= 10x");
    }

    for (const auto &[work, move] :
         {std::pair{"previous record type (from 90)", &RecordTypeMoves::previousTypeLine},
          std::pair{"next record type (from 90)", &RecordTypeMoves::nextTypeLine}}) {
        const Timing timing = timed(runs, [&] {
            BusyEventPass events;
            events.start();
            move(document, u"90"_s, [&events] { return events.keepGoing(); });
        });
        row(work, timing, "wc -l", wc, "<= 3x");
    }

    WindowLikeInteraction interaction;
    const SearchCriteria uf{u"50"_s, columnOf(*layout, u"50"_s, u"UF"_s), u"SP"_s, false};
    qint64 replaced = 0;
    std::vector<TextDocument> copies(runs);
    for (TextDocument &copy : copies)
        copy.setBuffer(DocumentBuffer(bytes));
    auto copy = copies.begin();
    const Timing timing = timed(runs, [&] {
        DocumentSearch search(*layout, interaction);
        interaction.events.start();
        search.SubstituirTudo(*copy++, uf, u"RJ"_s);
    });
    for (replaced = 0; copies.front().canUndo(); ++replaced)
        copies.front().undo();
    char work[64];
    std::snprintf(work, sizeof work, "replace-all of %lld UF of record 50",
                  static_cast<long long>(replaced));
    row(work, timing, "wc -l", wc, "<= 1000 ms");
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    std::vector<qint64> sizes;
    for (int index = 1; index < argc; ++index)
        sizes.push_back(QByteArray(argv[index]).toLongLong());
    if (sizes.empty())
        sizes = {100'000, 1'000'000, 5'000'000};
    QTemporaryDir folder;
    for (const qint64 lines : sizes)
        for (const LayoutVersion &version : layoutVersions())
            if (version.dictionary)
                measure(version, lines, folder);
    return 0;
}
