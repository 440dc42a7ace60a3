// Starts as Lumis and NorvikAux do, and ends badly while its platform starts, before its
// QApplication exists: by default by a fatal error of its own, which is not its display's and
// stays Qt's (an abort after Qt's message), whatever Qt told before it showing (a warning and a
// critical message, which QT_FATAL_WARNINGS and QT_FATAL_CRITICALS make fatal); with the argument
// "fault", by a segmentation fault once a line reaches its standard input, as Qt meets one reading
// what a display that went never sent, after it writes "checked"; with "broken", then, by a warning
// and a report of the broken connection on the standard error, and status 1, as Qt's handler of a
// broken Xlib connection and Xlib after it end a program.
#include "platform/XPlatform.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/mman.h>
#include <sys/resource.h>

namespace {

[[noreturn]] void endOnceTold(bool fault)
{
    std::puts("checked");
    std::fflush(stdout);
    char line[16];
    if (!std::fgets(line, sizeof line, stdin))
        std::_Exit(2);
    if (!fault) {
        qWarning("The X11 connection broke");
        std::fputs("X connection broken\n", stderr);
        std::exit(1);
    }
    // Memory that may not be touched: the fault comes again if its handler returns.
    void *nowhere = ::mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    *static_cast<volatile char *>(nowhere) = 1;
    std::_Exit(3);
}

} // namespace

int main(int argc, char *argv[])
{
    // The abort the test expects leaves no core.
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    const bool fault = argc > 1 && std::strcmp(argv[1], "fault") == 0;
    const bool broken = argc > 1 && std::strcmp(argv[1], "broken") == 0;
    // A fault that is not the display's is the kernel's to end, even under the sanitizers.
    if (fault)
        std::signal(SIGSEGV, SIG_DFL);
    Lumis::PlatformCommandLine commandLine(QStringLiteral("Stand-in"), argc, argv);
    if (!commandLine.canStart())
        return commandLine.reportFailure();
    if (fault || broken)
        endOnceTold(fault);
    qWarning("told as the platform starts");
    qCritical("told critically as the platform starts");
    qFatal("a fatal error that is not the display's");
}
