#include "aux_program/AuxService.h"
#include "aux_program/AuxWindows.h"

#include <QApplication>
#include <QDBusConnection>

using namespace NorvikAux;

// Started by the session bus when a client asks for the service; ends when the last auxiliary
// object has been released, or when it has held none for AuxService::UnusedTimeout.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("NorvikAux"));
    QApplication::setQuitOnLastWindowClosed(false);

    QDBusConnection bus = QDBusConnection::sessionBus();
    AuxWindows windows;
    AuxService service(bus, windows);
    if (!bus.isConnected() || !service.publish())
        return 1;
    service.leaveWhenUnneeded();
    QObject::connect(&service, &AuxService::finished, &application, &QApplication::quit);
    return QApplication::exec();
}
