// Runs a program as its parent and appends how it ended to a file, as "NAME PID exit STATUS" or
// "NAME PID signal SIGNAME" (NAME the program file's name): a program's parent is the only
// process that learns how it ended, and the parents of a run's programs (a script, the bus) keep
// that to themselves, so a crash of a program would pass unseen. It then ends as the program did,
// so its own parent sees what it would have seen.
//
// It stays out of the way: the signals that end a program in a terminal or an IDE (SIGHUP, SIGINT,
// SIGQUIT, SIGTERM) sent to it alone go on to the program; where its caller ignored one, the
// program inherits it ignored, as without the recorder.
//
// Usage: ending_recorder RECORD-FILE PROGRAM [ARGUMENT...]

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int passedOnSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM};

bool isIgnored(int signal)
{
    struct sigaction current = {};
    ::sigaction(signal, nullptr, &current);
    return current.sa_handler == SIG_IGN;
}

// The signals the recorder waits for: its child's end, and those it passes on that its caller
// left at their defaults.
sigset_t awaitedSignals()
{
    sigset_t awaited;
    sigemptyset(&awaited);
    sigaddset(&awaited, SIGCHLD);
    for (const int signal : passedOnSignals) {
        if (!isIgnored(signal))
            sigaddset(&awaited, signal);
    }
    return awaited;
}

std::string describeEnding(int status)
{
    if (WIFEXITED(status))
        return "exit " + std::to_string(WEXITSTATUS(status));
    const char *name = ::sigabbrev_np(WTERMSIG(status));
    return "signal SIG" + std::string(name ? name : std::to_string(WTERMSIG(status)).c_str());
}

// One write to a file opened for appending, so the lines of programs that end at once stay whole.
void recordEnding(const char *recordFile, const char *program, pid_t pid, int status)
{
    const char *name = std::strrchr(program, '/');
    const std::string line = std::string(name ? name + 1 : program) + ' ' + std::to_string(pid)
                             + ' ' + describeEnding(status) + '\n';
    const int file = ::open(recordFile, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0 || ::write(file, line.data(), line.size()) != ssize_t(line.size()))
        std::perror("ending_recorder: record");
    if (file >= 0)
        ::close(file);
}

// Ends the recorder as the program ended: by the same signal, without a core file of its own.
[[noreturn]] void endAs(int status)
{
    if (WIFEXITED(status))
        ::_exit(WEXITSTATUS(status));
    const int signal = WTERMSIG(status);
    const rlimit noCore = {0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    std::signal(signal, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(signal);
    ::_exit(128 + signal);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fputs("Usage: ending_recorder RECORD-FILE PROGRAM [ARGUMENT...]\n", stderr);
        return 2;
    }
    // Blocked before the fork, so none is lost before the recorder waits for them; the program
    // gets the caller's mask back.
    const sigset_t awaited = awaitedSignals();
    sigset_t callerMask;
    ::sigprocmask(SIG_BLOCK, &awaited, &callerMask);
    // A SIGCHLD the caller ignored would have the kernel reap the program without a status; the
    // program inherits it ignored all the same.
    const bool callerIgnoresChild = isIgnored(SIGCHLD);
    std::signal(SIGCHLD, SIG_DFL);
    const pid_t program = ::fork();
    if (program < 0) {
        std::perror("ending_recorder: fork");
        return 2;
    }
    if (program == 0) {
        if (callerIgnoresChild)
            std::signal(SIGCHLD, SIG_IGN);
        ::sigprocmask(SIG_SETMASK, &callerMask, nullptr);
        ::execvp(argv[2], argv + 2);
        std::perror("ending_recorder: exec");
        ::_exit(127);
    }
    while (true) {
        siginfo_t received = {};
        if (::sigwaitinfo(&awaited, &received) < 0)
            continue;
        if (received.si_signo != SIGCHLD) {
            ::kill(program, received.si_signo);
            continue;
        }
        int status = 0;
        const pid_t ended = ::waitpid(program, &status, WNOHANG);
        if (ended == program) {
            recordEnding(argv[1], argv[2], program, status);
            endAs(status);
        }
    }
}
