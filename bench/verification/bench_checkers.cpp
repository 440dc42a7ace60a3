// Checks generated files of every layout version and prints, for each size, the median time of
// the whole-file check next to `wc -l` and a small awk validator (line length 126 and a known
// record type) run on the same file in the same round, the ratios, the peak memory of the check
// and a digest of everything it reported. One more run lets events through as the verification
// window does and prints the longest stretch the window would have waited.
//
// bench_checkers [runs]   (default 5 runs; 3 for the files of 5,000,000 lines)

#include "core/verification/FileChecker.h"
#include "core/versions/LayoutVersions.h"

#include "BenchSupport.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <span>
#include <vector>

using namespace Lumis;
using namespace Lumis::Bench;
using namespace Qt::StringLiterals;

namespace {

/// One line in this many carries a fault, so every run also reports problems.
constexpr qint64 FaultEvery = 1000;
// The largest size generated, and the size at which runs drop to at most 3.
constexpr qint64 HugeFile = 5'000'000;

/// The awk validator the check is measured against.
const char AwkValidator[] = R"(
BEGIN { n = split("10 11 50 51 53 54 55 56 57 60 61 70 71 74 75 76 77 85 86 88 90", k, " ")
        for (i = 1; i <= n; ++i) known[k[i]] = 1 }
{ sub(/\r$/, "") }
length($0) != 126 || !(substr($0, 1, 2) in known) { ++bad }
END { print NR, bad + 0 }
)";

// clang-format off
const char *const Body14202[] = {
    "5012345678000195ISENTO        20020115SP011  0001235102P000000000000000000000000000000000000000000000000000000000000000001800N",
    "5112345678000195ISENTO        20020115SP1  00012351020000000000000000000000000000000000000000000000000000                    N",
    "5312345678000195ISENTO        20020115SP011  0001235102T000000000000000000000000000000000000000N                              ",
    "5412345678000195011  0001235102000001PROD01        000000000000000000000000000000000000000000000000000000000000000000000001800",
    "7012345678000195ISENTO        20020115SP081  00012353510000000000001000000000000000000000000000000000000000000000000000000001N",
    "7112345678000195ISENTO        20020115SP081  000123SP12345678000195ISENTO        20011231011  00045600000000000000            ",
    "752002010120020131PROD01        12345678PRODUTO                                              UN    000000018000000000000000000",
    "60M                                                                                                                           ",
};

// Ten lines, against eight in Body14202, adding records 85 and 86. Every body line is 126
// characters, which generate asserts.
const char *const Body7603[] = {
    "5012345678000195ISENTO        20020115SP011  0001235102P000000000000000000000000000000000000000000000000000000000000000001800N",
    "5112345678000195ISENTO        20020115SP1  00012351020000000000000000000000000000000000000000000000000000                    N",
    "5312345678000195ISENTO        20020115SP011  0001235102T000000000000000000000000000000000000000N3                             ",
    "5412345678000195011  0001235102041001PROD01        000000000000000000000000000000000000000000000000000000000000000000000001800",
    "7012345678000195ISENTO        20020115SP081  00012353510000000000001000000000000000000000000000000000000000000000000000000000N",
    "7112345678000195ISENTO        20020115SP081  000123SP12345678000195ISENTO        20011231011  00045600000000000000            ",
    "752002010120020131PROD01        12345678PRODUTO                                              UN    000001800000000000000000000",
    "850000000000120020110100000000000100000000PROPRIO         20020111010249000000002002011200045620020109011                     ",
    "860000000000012002011012345678000195ISENTO        SP00045620020109011  PROD01        000000000010000000000010000000000010     ",
    "61R                                                                                                                           ",
};

const char *const Body3199[] = {
    "5012345678000195ISENTO        20020115SP011    000123512000000000000000000000000000000000000000000000000000000000000000001800N",
    "5112345678000195ISENTO        20020115SP1   0001235120000000000000000000000000000000000000000000000000000                    N",
    "5312345678000195ISENTO        20020115SP011    000123512000000000000000000000000000000000000000N                              ",
    "5412345678000195011    000123512001PROD01        00000000000000000000000000000000000000000000000000000000000000000000000001800",
    "7012345678000195ISENTO        20020115SP081  00012353500000000000000000000000000000000000000000000000000000000000000000000001N",
    "7112345678000195ISENTO        20020115SP081  000123SP12345678000195ISENTO        2001123101    00045600000000000000           ",
    "752002010120020131PROD01        12345678PRODUTO                                              UN    000000018000000000000000000",
    "60A                                                                                                                           ",
};

// Seven lines and no record 60. The length of the cycle decides which line numbers get faults; see
// generate.
const char *const Body6698[] = {
    "5012345678000195ISENTO        20020115SP011    000123512000000000000000000000000000000000000000000000000000000000000000001800N",
    "5112345678000195ISENTO        20020115SP1   0001235120000000000000000000000000000000000000000000000000000                    N",
    "5312345678000195ISENTO        20020115SP011    000123512000000000000000000000000000000000000000N                              ",
    "541234567800019520020115SP011    00012301PROD01    000UN 000000000000000000000000000000000000000000000000000018000000000000000",
    "7012345678000195ISENTO        20020115SP081  00012353500000000000000000000000000000000000000000000000000000000000000000000001N",
    "7112345678000195ISENTO        20020115SP081  000123SP12345678000195ISENTO        2001123101    00045600000000000000           ",
    "7512345678000195PROD01    PRODUTO                                                                                             ",
};
// clang-format on

const char HeaderBeforeCode[] = "1012345678000195ISENTO        EMPRESA EXEMPLO LTDA               "
                                "SAO PAULO                     SP00000000002002010120020131";
// sizeof counts the terminating null, so the text is 123 characters. The code byte that generate
// appends lands at position 124, and "31" brings the header to 126.
static_assert(sizeof(HeaderBeforeCode) == 124, "the structure code is at position 124");
const char Address[] = "11RUA EXEMPLO                       00100                                  "
                       "                                                   ";
const char Totals[] = "9012345678000195              50000000001                                   "
                      "                                                  ";

/// The generated lines between header and totals of one version of the version table.
struct Body
{
    // Matched against LayoutVersion::name in bodyOf.
    QStringView versionName;
    std::span<const char *const> lines;
    /// Where the faulty lines (records 50) get an "X" in their CFOP.
    qsizetype faultOffset;
};

// The CFOP of record 50 starts at a different column in the first two versions than in the last
// two, hence offsets 52 and 54.
const Body Bodies[] = {
        {u"14202", Body14202, 52},
        {u"7603", Body7603, 52},
        {u"3199", Body3199, 54},
        {u"6698", Body6698, 54},
};

/// The body of \a version; every version of the table has one.
const Body &bodyOf(const LayoutVersion &version)
{
    // A linear search over four entries. qFatal ends the process when none matches, so the
    // function never returns without a body.
    for (const Body &body : Bodies)
        if (body.versionName == version.name)
            return body;
    qFatal("no generated body for version %s", qPrintable(version.label.toString()));
}

struct Workload
{
    // A reference into the range from layoutVersions(); the workload must not outlive it.
    const LayoutVersion &version;
    qint64 lines;
};

// Writes exactly work.lines lines, each ended by CRLF: the header, the address, body lines
// numbered 2 to lines-2, and the totals. For 100,000 lines that is 99,997 body lines.
void generate(const QString &path, const Workload &work)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    const QByteArray header = HeaderBeforeCode + QByteArray(1, char(work.version.code)) + "31";
    QByteArray chunk = header + "\r\n" + Address + "\r\n";
    const Body &body = bodyOf(work.version);
    for (qint64 number = 2; number < work.lines - 1; ++number) {
        QByteArray line(body.lines[std::size_t(number) % body.lines.size()]);
        Q_ASSERT(line.size() == 126);
        // A line gets a fault only if its number is a multiple of 1000 and it lands on a record
        // 50. For the 8- and 10-line bodies, 1000 divides evenly, so every such line is index 0, a
        // record 50. For the 7-line Body6698, 1000 leaves 6, a record 75, so only multiples of
        // 7000 are faulty.
        if (number % FaultEvery == 0 && line.startsWith("50"))
            line[body.faultOffset] = 'X';
        chunk += line + "\r\n";
        // The buffer is written out once it passes 1 MiB, which bounds memory on the
        // 5,000,000-line files.
        if (chunk.size() > (1 << 20)) {
            file.write(chunk);
            chunk.clear();
        }
    }
    chunk += QByteArray(Totals) + "\r\n";
    // This last write also carries the body lines still buffered.
    file.write(chunk);
}

double milliseconds(const QElapsedTimer &timer)
{
    // Nanoseconds keep fractions of a millisecond, which elapsed() would round away.
    return double(timer.nsecsElapsed()) / 1e6;
}

struct CheckRun
{
    double ms = 0;
    // How many times the checker emitted Erro.
    qint64 problems = 0;
    // The first 12 hex digits of a SHA-1 over every report, so runs can be compared at a glance.
    QByteArray digest;
    // What checkFile returned.
    bool verdict = false;
    // VmHWM after the check minus VmRSS before it. A value that cannot be read counts as -1.
    qint64 peakGrowthKb = 0;
    double longestWaitMs = 0; ///< with events let through: the longest stretch between two
};

/// One check of the file; with \a letEventsThrough, events run every 5 ms as in the window.
CheckRun timeCheck(const QString &path, const Workload &work, bool letEventsThrough)
{
    // A new checker for every run, destroyed when this function returns.
    const std::unique_ptr<FileChecker> checker = work.version.createChecker(nullptr);
    CheckRun run;
    QCryptographicHash digest(QCryptographicHash::Sha1);
    QObject::connect(checker.get(), &FileChecker::Erro, checker.get(),
                     [&](const QString &message, qint32 line) {
                         ++run.problems;
                         // Each report is hashed as line, tab, message and newline, in the order
                         // emitted. A change in any message, line number or order therefore
                         // changes the digest.
                         digest.addData(QByteArray(QByteArray::number(line) + '\t'
                                                   + message.toUtf8() + '\n'));
                     });
    QElapsedTimer sinceEvents;
    if (letEventsThrough) {
        // The hook returns at once until 5 ms have passed since events last ran. It then records
        // that gap, lets events run and restarts the timer, so time spent inside processEvents is
        // not counted as waiting.
        checker->setLineHook([&] {
            if (sinceEvents.elapsed() < 5)
                return;
            run.longestWaitMs = std::max(run.longestWaitMs, milliseconds(sinceEvents));
            QCoreApplication::processEvents();
            sinceEvents.start();
        });
    }
    resetPeakMemory();
    const qint64 residentBefore = statusKilobytes("VmRSS").value_or(-1);
    QElapsedTimer timer;
    timer.start();
    // Started after the other timer, so the first stretch counts from the start of the check.
    sinceEvents.start();
    run.verdict = checker->checkFile(path, qint32(work.lines + 1));
    run.ms = milliseconds(timer);
    if (letEventsThrough)
        run.longestWaitMs = std::max(run.longestWaitMs, milliseconds(sinceEvents));
    run.peakGrowthKb = statusKilobytes("VmHWM").value_or(-1) - residentBefore;
    run.digest = digest.result().toHex().left(12);
    return run;
}

// The file is generated once per workload and shared by every round. Each round times wc, awk and
// the check in that order on the same file.
void measure(const Workload &work, const QString &awkScript, int runs)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"bench.txt"_s);
    generate(path, work);
    std::vector<double> checks, counts, validations;
    // Keeps the last round's run, whose problem count, digest and verdict are the ones printed.
    CheckRun last;
    qint64 peakGrowthKb = 0;
    for (int round = 0; round < runs; ++round) {
        counts.push_back(timeProgram(u"wc"_s, {u"-l"_s, path}));
        validations.push_back(timeProgram(u"awk"_s, {u"-f"_s, awkScript, path}));
        last = timeCheck(path, work, false);
        checks.push_back(last.ms);
        // The largest growth over all rounds is printed, not the median.
        peakGrowthKb = std::max(peakGrowthKb, last.peakGrowthKb);
    }
    // One more run with events let through. Its time and longest wait are printed but kept out of
    // the medians.
    const CheckRun withEvents = timeCheck(path, work, true);
    const double check = median(checks);
    const double wc = median(counts);
    const double awk = median(validations);
    // The second memory column is the VmHWM of the whole process at print time, after every check
    // so far.
    std::printf("%-6s %9lld  %8.1f ms  %6.1f ms %6.1fx  %7.1f ms %5.2fx  %+7.1f MB %6.1f MB  "
                "%5lld %s %d  %8.1f ms %6.2f ms\n",
                qPrintable(work.version.label.toString()), static_cast<long long>(work.lines),
                check, wc, check / wc, awk, check / awk, double(peakGrowthKb) / 1024,
                double(statusKilobytes("VmHWM").value_or(-1)) / 1024,
                static_cast<long long>(last.problems), last.digest.constData(), int(last.verdict),
                withEvents.ms, withEvents.longestWaitMs);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // There is always at least one run: a non-number argument gives 0 from atoi, which becomes 1.
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    QTemporaryDir folder;
    // The script lives in a temporary folder that is kept until main returns, and awk reads it
    // from there.
    const QString awkScript = folder.filePath(u"validator.awk"_s);
    QFile script(awkScript);
    if (!script.open(QIODevice::WriteOnly) || script.write(AwkValidator) < 0)
        qFatal("cannot write the awk validator");
    script.close();

    std::printf("medians of %d runs (%d for %lld lines); ratios are check / wc and check / awk;\n"
                "peak = growth of the resident memory during a check, and the process's VmHWM\n\n",
                runs, std::min(runs, 3), static_cast<long long>(HugeFile));
    std::printf("%-6s %9s  %11s  %16s  %17s  %20s  %5s %-12s %s  %18s\n", "layout", "lines",
                "check", "wc -l", "awk validator", "peak memory", "found", "digest", "ok",
                "with events, wait");
    // Versions come in the order layoutVersions() gives them, with one table row per version and
    // size.
    for (const LayoutVersion &version : layoutVersions()) {
        // The versions with a layout dictionary at every size, the older ones at one.
        const std::vector<qint64> sizes
                = version.dictionary ? std::vector<qint64>{100'000, 1'000'000, HugeFile}
                                     : std::vector<qint64>{1'000'000};
        for (const qint64 lines : sizes)
            measure({version, lines}, awkScript, lines >= HugeFile ? std::min(runs, 3) : runs);
    }
    return 0;
}
