// Holds the processes of a run stopped for all but 50 ms of every second, far longer than any busy
// machine would: a polling round of theirs, which goes on only once its pause is over, then takes
// a second however it pauses, while a deadline of the clock comes when it comes. It holds every
// process that holds the environment entry MARKER and runs a program file named PROGRAM, looked
// for anew every second, and signals each through a pidfd, which names that one process: once
// one has ended, its number may be another's, which a signal sent by number would stop.
// It ends on SIGTERM, SIGINT or SIGHUP, or as soon as the process that started it ends, however
// that ends, and resumes what it holds first.
//
// Usage: hold_processes MARKER PROGRAM

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Debian's glibc 2.36 before 2.36-9+deb12u15 declares the pidfd functions without C linkage for
// C++; where the header has its own, this one changes nothing.
extern "C" {
#include <sys/pidfd.h>
}
#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace {

struct Held
{
    pid_t pid;
    int pidfd;
};

// The process \a pid, as /proc shows it now, runs PROGRAM and holds MARKER.
bool isOfTheRun(pid_t pid, const std::string &marker, const std::string &program)
{
    const std::filesystem::path folder = "/proc/" + std::to_string(pid);
    std::error_code error;
    std::string file = std::filesystem::read_symlink(folder / "exe", error).filename();
    if (error || (file != program && file != program + " (deleted)"))
        return false;
    std::ifstream environment(folder / "environ", std::ios::binary);
    for (std::string entry; std::getline(environment, entry, '\0');) {
        if (entry == marker)
            return true;
    }
    return false;
}

bool hasEnded(int pidfd)
{
    return ::pidfd_send_signal(pidfd, 0, nullptr, 0) != 0;
}

// Drops the held processes that have ended and adds those of the run found now. A process is
// checked once more after its pidfd is open: the number may have passed to another process
// between the look and the open.
void refresh(std::vector<Held> &held, const std::string &marker, const std::string &program)
{
    std::erase_if(held, [](const Held &process) {
        if (!hasEnded(process.pidfd))
            return false;
        ::close(process.pidfd);
        return true;
    });
    std::error_code error;
    for (const auto &entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const pid_t pid = std::stoi(name);
        const bool known = std::any_of(held.begin(), held.end(),
                                       [pid](const Held &process) { return process.pid == pid; });
        if (known || !isOfTheRun(pid, marker, program))
            continue;
        const int pidfd = ::pidfd_open(pid, 0);
        if (pidfd < 0)
            continue;
        if (isOfTheRun(pid, marker, program))
            held.push_back({pid, pidfd});
        else
            ::close(pidfd);
    }
}

void signalAll(const std::vector<Held> &held, int signal)
{
    for (const Held &process : held)
        ::pidfd_send_signal(process.pidfd, signal, nullptr, 0);
}

// Waits \a milliseconds; false when the wait was cut short by the end of the starter or a signal.
bool waitUnlessEnded(pollfd (&ends)[2], int milliseconds)
{
    int ready;
    do
        ready = ::poll(ends, std::size(ends), milliseconds);
    while (ready < 0 && errno == EINTR);
    return ready == 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fputs("Usage: hold_processes MARKER PROGRAM\n", stderr);
        return 2;
    }
    const std::string marker = argv[1];
    const std::string program = argv[2];

    sigset_t endings;
    ::sigemptyset(&endings);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaddset(&endings, signal);
    ::sigprocmask(SIG_BLOCK, &endings, nullptr);
    const int signals = ::signalfd(-1, &endings, SFD_CLOEXEC);
    // Checked again once open: a starter that ended first has handed this process on.
    const pid_t starterPid = ::getppid();
    const int starter = ::pidfd_open(starterPid, 0);
    if (signals < 0 || starter < 0 || ::getppid() != starterPid) {
        std::perror("hold_processes");
        return 2;
    }

    pollfd ends[] = {{starter, POLLIN, 0}, {signals, POLLIN, 0}};
    std::vector<Held> held;
    do {
        refresh(held, marker, program);
        signalAll(held, SIGCONT);
        if (!waitUnlessEnded(ends, 50))
            break;
        signalAll(held, SIGSTOP);
    } while (waitUnlessEnded(ends, 950));
    signalAll(held, SIGCONT);
    return 0;
}
