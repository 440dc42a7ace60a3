#pragma once

#include <QFile>
#include <QProcess>
#include <QString>
#include <QtCore/qtestsupport_core.h>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

/// Has \a process end when this process ends, also when this one crashes: it is told to as this
/// one ends, and ends at once if this one has ended before it could be told.
inline void endWithThisProcess(QProcess &process)
{
    const pid_t parent = ::getpid();
    process.setChildProcessModifier([parent] {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent)
            ::raise(SIGTERM);
    });
}

/// The fields of /proc/<pid>/stat after the process's name, from its state on; empty when the
/// process is not there.
inline QList<QByteArray> processStatus(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return {};
    const QByteArray fields = status.readAll();
    return fields.mid(fields.lastIndexOf(')') + 2).split(' ');
}

/// Whether the process \a pid runs: it is there, and has not ended waiting for its parent to
/// notice.
inline bool runs(qint64 pid)
{
    const QList<QByteArray> status = processStatus(pid);
    return !status.isEmpty() && status.first() != "Z";
}

/// Whether the process \a pid ends within \a timeoutMs, by default a wait that a busy machine
/// does not outlast; it is ended by force otherwise, so that the test leaves nothing running.
inline bool endsSoon(qint64 pid, int timeoutMs = 30'000)
{
    const bool ended = QTest::qWaitFor([pid] { return !runs(pid); }, timeoutMs);
    if (!ended)
        ::kill(pid_t(pid), SIGKILL);
    return ended;
}

/// Whether a line of \a process's output comes within \a timeoutMs; false at once when the
/// process ends first, with a warning naming \a command, what it was doing (its own last words
/// are on the error output the test forwards).
inline bool answersBeforeItEnds(QProcess &process, const QString &command, int timeoutMs)
{
    const bool answered
            = QTest::qWaitFor(
                      [&process] {
                          return process.canReadLine() || process.state() == QProcess::NotRunning;
                      },
                      timeoutMs)
              && process.canReadLine();
    if (!answered && process.state() == QProcess::NotRunning)
        qWarning("the subject ended during \"%s\"; what it said last is above",
                 qPrintable(command));
    return answered;
}
