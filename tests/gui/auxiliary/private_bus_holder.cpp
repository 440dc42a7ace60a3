#include "testing/PrivateSessionBus.h"

#include <QCoreApplication>
#include <QTextStream>

// Starts a private session bus, prints the process id of its daemon and the bus's folder, and runs
// until it is ended: a test ends it as a crash would and watches what it leaves.
int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    PrivateSessionBus bus;
    if (!bus.start())
        return 1;
    QTextStream(stdout) << bus.daemonProcessId() << ' ' << bus.folder() << Qt::endl;
    return QCoreApplication::exec();
}
