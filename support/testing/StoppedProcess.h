#pragma once

#include <QtGlobal>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
// Debian's glibc 2.36 before 2.36-9+deb12u15 declares the pidfd functions without C linkage for
// C++; where the header has its own, this one changes nothing.
extern "C" {
#include <sys/pidfd.h>
}
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

/// Stops the process \a pid (SIGSTOP) while this lives and resumes it (SIGCONT) as this goes.
/// Should this process die first, however it dies (a crash, SIGKILL, a test runner's timeout
/// that ends its whole process tree), a guardian resumes the stopped one: left stopped, it would
/// neither see its bus go nor heed SIGTERM, and would stay behind. Both signal through a pidfd,
/// which names that one process: once it has ended, its number may be another's, and a signal
/// sent by number would resume that one.
class StoppedProcess
{
public:
    explicit StoppedProcess(qint64 pid)
        : m_process(openProcess(pid_t(pid)))
        , m_guardian(startGuardian(m_process))
    {
        ::pidfd_send_signal(m_process, SIGSTOP, nullptr, 0);
    }
    ~StoppedProcess()
    {
        ::pidfd_send_signal(m_process, SIGCONT, nullptr, 0);
        // Told so, the guardian leaves without a second signal.
        const char resumed = 0;
        ::send(m_guardian, &resumed, 1, MSG_NOSIGNAL);
        ::close(m_guardian);
        ::close(m_process);
    }
    StoppedProcess(const StoppedProcess &) = delete;
    StoppedProcess &operator=(const StoppedProcess &) = delete;

private:
    static int openProcess(pid_t pid)
    {
        const int process = ::pidfd_open(pid, 0);
        if (process < 0)
            qFatal("No process %d to stop: %s", int(pid), std::strerror(errno));
        return process;
    }

    // The guardian is this process's grandchild, in a session of its own: reparented away from
    // this process and out of its process group, nothing that ends this process's tree or group
    // reaches it. It learns of this process's death from the end of a socket whose other end
    // only this process holds: close-on-exec keeps it from the programs the test starts, and
    // the guardian closes its own copy. Returns that end.
    static int startGuardian(int process)
    {
        int ends[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
            qFatal("No guardian for a stopped process: %s", std::strerror(errno));
        const pid_t child = ::fork();
        if (child < 0)
            qFatal("No guardian for a stopped process: %s", std::strerror(errno));
        if (child == 0) {
            // _Fork runs no fork handler, which could wait for a lock that a thread of this
            // process held as it forked.
            if (::_Fork() == 0)
                guard(process, ends[1]);
            ::_exit(0);
        }
        ::close(ends[1]);
        ::waitpid(child, nullptr, 0);
        return ends[0];
    }

    // Forked from a process with threads, the guardian makes only system calls: it keeps no
    // file of the test open (its output, which a test runner reads to its end) but the pidfd and
    // its end of the socket, waits for that end to close or to be told, and resumes the process
    // unless told.
    [[noreturn]] static void guard(int process, int end)
    {
        ::setsid();
        // Both moved above the standard streams first, so that neither lands on the other.
        const int movedProcess = ::fcntl(process, F_DUPFD, STDERR_FILENO + 1);
        const int movedEnd = ::fcntl(end, F_DUPFD, STDERR_FILENO + 1);
        ::dup2(movedProcess, ProcessFile);
        ::dup2(movedEnd, STDIN_FILENO);
        ::close_range(ProcessFile + 1, ~0U, 0);
        char resumed;
        ssize_t read;
        do
            read = ::read(STDIN_FILENO, &resumed, 1);
        while (read < 0 && errno == EINTR);
        if (read <= 0)
            ::pidfd_send_signal(ProcessFile, SIGCONT, nullptr, 0);
        ::_exit(0);
    }

    static constexpr int ProcessFile = STDOUT_FILENO; // the guardian's pidfd

    int m_process; // pidfd
    int m_guardian;
};
