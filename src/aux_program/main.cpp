#include "accessibility/HiddenFocusRefusal.h"
#include "accessibility/WindowDeactivation.h"
#include "aux_program/AuxService.h"
#include "aux_program/AuxWindows.h"
#include "aux_program/ReaderSupport.h"
#include "platform/XPlatform.h"

#include <QApplication>
#include <QDBusConnection>

using namespace NorvikAux;

namespace {
// Without its bus the program is reached by no client and learns of no client's end: it ends with
// the bus, however the bus ended.
bool quitWhenTheBusIsLost(QDBusConnection &bus, QApplication &application)
{
    return bus.connect(QString(), QStringLiteral("/org/freedesktop/DBus/Local"),
                       QStringLiteral("org.freedesktop.DBus.Local"), QStringLiteral("Disconnected"),
                       &application, SLOT(quit()));
}
} // namespace

// Started by the session bus when a client asks for the service; ends when the last auxiliary
// object has been released, when it has held none for AuxService::UnusedTimeout, or when it loses
// its bus.
int main(int argc, char *argv[])
{
    Lumis::PlatformCommandLine commandLine(QStringLiteral("NorvikAux"), argc, argv);
    if (!commandLine.canStart())
        return commandLine.reportFailure();
    QApplication application(commandLine.argc(), commandLine.argv());
    commandLine.applicationStarted();
    Lumis::tellReadersOnlyTheDeactivationOfWindowsLosingTheFocus(application);
    Lumis::refuseReadersFocusOnHiddenWidgets(application);
    readBoxesWithTheirValue();
    QApplication::setApplicationName(QStringLiteral("NorvikAux"));
    QApplication::setQuitOnLastWindowClosed(false);

    QDBusConnection bus = QDBusConnection::sessionBus();
    AuxWindows windows;
    AuxService service(bus, windows);
    if (!bus.isConnected() || !quitWhenTheBusIsLost(bus, application) || !service.publish())
        return 1;
    service.leaveWhenUnneeded();
    QObject::connect(&service, &AuxService::finished, &application, &QApplication::quit);
    return QApplication::exec();
}
