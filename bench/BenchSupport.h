#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <initializer_list>
#include <optional>
#include <vector>

namespace Lumis::Bench {

/// A figure of this process's /proc/self/status in kB ("VmRSS", "VmHWM"); none when the file
/// or the figure cannot be read.
std::optional<qint64> statusKilobytes(const char *name);

/// As statusKilobytes, of the process \a pid.
std::optional<qint64> statusKilobytes(qint64 pid, const char *name);

/// Makes VmHWM start again from the present resident size.
void resetPeakMemory();

/// The middle value, the upper one of an even count; NaN for no values, so that a missing
/// figure never reads as a fast one.
double median(std::vector<double> values);

/// Runs \a program, its output read through a pipe, and answers its time in milliseconds. Stops
/// the benchmark when it cannot run or ends with an exit code outside \a successCodes: a failed
/// reference would make every ratio beside it meaningless.
double timeProgram(const QString &program, const QStringList &arguments,
                   std::initializer_list<int> successCodes = {0});

} // namespace Lumis::Bench
