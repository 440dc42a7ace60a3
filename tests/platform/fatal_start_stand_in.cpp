// Starts as Lumis and NorvikAux do, and meets a fatal error of its own while its platform starts,
// before its QApplication exists: an error that is not its display's, which stays Qt's (an abort
// after Qt's message), and whatever Qt told before it shows.
#include "platform/XPlatform.h"

#include <sys/resource.h>

int main(int argc, char *argv[])
{
    // The abort the test expects leaves no core.
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    Lumis::PlatformCommandLine commandLine(QStringLiteral("Stand-in"), argc, argv);
    if (!commandLine.canStart())
        return commandLine.reportFailure();
    qWarning("told as the platform starts");
    qFatal("a fatal error that is not the display's");
}
