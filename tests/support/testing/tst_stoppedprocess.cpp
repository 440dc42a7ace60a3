#include "testing/StoppedProcess.h"

#include <QTest>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {
// What a run in a pid namespace of the test's own found, sent to the test through a pipe.
struct Report
{
    enum Outcome { NotResumed, Resumed, NoNamespace, NumberNotSet, NumberNotReused } outcome;
    int error; // errno of the step that failed
};

[[noreturn]] void sendAndExit(int pipe, const Report &report)
{
    [[maybe_unused]] const ssize_t sent = ::write(pipe, &report, sizeof report);
    ::_exit(0);
}

[[noreturn]] void idle()
{
    for (;;)
        ::pause();
}

// Forks a process that runs \a body, which does not return. The processes forked here come from
// the test's, which may have threads: they make system calls only.
template<typename Body>
pid_t start(Body body)
{
    const pid_t pid = ::fork();
    if (pid == 0)
        body();
    return pid;
}

// Has the next process forked in this pid namespace take the number \a pid, which none holds.
bool nextForkTakes(pid_t pid)
{
    char digits[16];
    const char *end = std::to_chars(digits, digits + sizeof digits, pid - 1).ptr;
    const int file = ::open("/proc/sys/kernel/ns_last_pid", O_WRONLY | O_CLOEXEC);
    if (file < 0)
        return false;
    const bool written = ::write(file, digits, size_t(end - digits)) == end - digits;
    ::close(file);
    return written;
}

// As the first process of a pid namespace, which adopts the orphans (the guardian) and can hand
// out a number again: stops a process, kills it, gives its number to a newcomer that stops itself
// and then ends the stop, by ending its scope or by killing the process that holds it.
Report resumeAfterNumberReused(bool holderKilled)
{
    const pid_t stoppedPid = start(idle);
    std::optional<StoppedProcess> stopped;
    pid_t holder = 0;
    if (holderKilled)
        holder = start([stoppedPid] {
            const StoppedProcess held(stoppedPid);
            idle();
        });
    else
        stopped.emplace(stoppedPid);
    ::waitpid(stoppedPid, nullptr, WUNTRACED); // stopped, so the guardian is there
    ::kill(stoppedPid, SIGKILL);
    ::waitpid(stoppedPid, nullptr, 0);

    // A container may mount /proc/sys read-only, or leave the file out.
    if (!nextForkTakes(stoppedPid))
        return {Report::NumberNotSet, errno};
    const pid_t newcomer = start([] {
        ::raise(SIGSTOP);
        idle();
    });
    if (newcomer != stoppedPid)
        return {Report::NumberNotReused, 0};
    ::waitpid(newcomer, nullptr, WUNTRACED);

    if (holderKilled) {
        ::kill(holder, SIGKILL);
        ::waitpid(holder, nullptr, 0);
    } else {
        stopped.reset();
    }
    ::waitpid(-1, nullptr, 0); // the guardian; the newcomer does not end
    int status = 0;
    const bool resumed = ::waitpid(newcomer, &status, WCONTINUED | WNOHANG) == newcomer
                         && WIFCONTINUED(status);
    return {resumed ? Report::Resumed : Report::NotResumed, 0};
}

// Runs resumeAfterNumberReused in a pid namespace of its own. Its user namespace, where the
// process is root, lets it set the next number (ns_last_pid); unsharing needs a process with no
// threads, so a child of the test's does. Empty when the run ended without a report.
std::optional<Report> runInPidNamespace(bool holderKilled)
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return std::nullopt;
    const pid_t child = start([&] {
        ::close(ends[0]);
        if (::unshare(CLONE_NEWUSER | CLONE_NEWPID) != 0)
            sendAndExit(ends[1], {Report::NoNamespace, errno});
        // The end of the namespace's first process ends everything left in the namespace; the
        // alarm bounds the run, and reaches that process only through a handler.
        const pid_t first = start([&] {
            ::signal(SIGALRM, [](int) { ::_exit(1); });
            ::alarm(60);
            sendAndExit(ends[1], resumeAfterNumberReused(holderKilled));
        });
        ::waitpid(first, nullptr, 0);
        ::_exit(0);
    });
    ::close(ends[1]);
    Report report;
    const ssize_t received = child < 0 ? 0 : ::read(ends[0], &report, sizeof report);
    ::close(ends[0]);
    ::waitpid(child, nullptr, 0);
    if (received != sizeof report)
        return std::nullopt;
    return report;
}
} // namespace

class TestStoppedProcess : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void resumesNoProcessThatTookTheNumber_data();
    void resumesNoProcessThatTookTheNumber();
};

// The stopped process ends while stopped, and a new one takes its number before the stop ends.
void TestStoppedProcess::resumesNoProcessThatTookTheNumber_data()
{
    QTest::addColumn<bool>("holderKilled");
    QTest::newRow("the scope ends") << false;
    QTest::newRow("the guardian, its holder killed") << true;
}

void TestStoppedProcess::resumesNoProcessThatTookTheNumber()
{
    QFETCH(bool, holderKilled);
    const std::optional<Report> report = runInPidNamespace(holderKilled);
    QVERIFY2(report, "The run in a pid namespace of its own ended without a report");
    const QString error = QString::fromLocal8Bit(std::strerror(report->error));
    if (report->outcome == Report::NoNamespace)
        QSKIP(qPrintable(u"No user and pid namespace of the test's own: "_s + error));
    if (report->outcome == Report::NumberNotSet)
        QSKIP(qPrintable(u"The next process number cannot be set here: "_s + error));
    QVERIFY2(report->outcome != Report::NumberNotReused,
             "The ended process's number was set for the newcomer, which got another");
    QVERIFY2(report->outcome == Report::NotResumed,
             "The process that took the stopped one's number was resumed");
}

QTEST_GUILESS_MAIN(TestStoppedProcess)
#include "tst_stoppedprocess.moc"
