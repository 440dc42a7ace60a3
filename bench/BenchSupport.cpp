/*
 * Reads memory figures from a process's /proc status file, resets the peak figure, takes medians
 * and times outside programs for the benchmarks. Both statusKilobytes overloads share one parser,
 * which differs only in the /proc entry it opens: "self" or a pid. The parser finds the line that
 * starts with the figure's name and a colon and takes its first number. A missing file or figure
 * gives no value rather than zero.
 */
#include "BenchSupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace Lumis::Bench {

namespace {
std::optional<qint64> statusFileKilobytes(const QString &process, const char *name)
{
    QFile status(u"/proc/%1/status"_s.arg(process));
    if (!status.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The colon keeps a name from matching a longer name that merely starts with it.
    const QByteArray prefix = QByteArray(name) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        // For "VmHWM:   12345 kB", mid gives "   12345 kB", simplified gives "12345 kB", and the
        // first word gives 12345.
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).simplified().split(' ').value(0).toLongLong();
    }
    return std::nullopt;
}
} // namespace

std::optional<qint64> statusKilobytes(const char *name)
{
    return statusFileKilobytes(u"self"_s, name);
}

std::optional<qint64> statusKilobytes(qint64 pid, const char *name)
{
    return statusFileKilobytes(QString::number(pid), name);
}

void resetPeakMemory()
{
    QFile clearRefs(u"/proc/self/clear_refs"_s);
    // A failed open is ignored, so the peak then keeps its earlier value.
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
}

double median(std::vector<double> values)
{
    if (values.empty())
        return std::numeric_limits<double>::quiet_NaN();
    std::sort(values.begin(), values.end());
    // Sorted {1, 2, 3, 4} gives index 2, that is 3.
    return values[values.size() / 2];
}

double timeProgram(const QString &program, const QStringList &arguments,
                   std::initializer_list<int> successCodes)
{
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    // A timeout of -1 waits without limit, so a hung program stalls the benchmark.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit
        || std::ranges::find(successCodes, process.exitCode()) == successCodes.end())
        qFatal("%s failed", qPrintable(program));
    // Any output still buffered is discarded before the clock is read, so draining it counts in
    // the time.
    process.readAllStandardOutput();
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace Lumis::Bench
