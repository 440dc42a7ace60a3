#include "accessibility_bus_relay/AccessibilityBusObject.h"
#include "accessibility_bus_relay/DesktopAccessibilityBus.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>

using namespace Lumis;
using namespace Qt::StringLiterals;

namespace {
// Once the bus it answers on has gone, nobody can ask: it ends with that bus, however it ended.
bool quitWhenTheBusIsLost(QDBusConnection &bus, QCoreApplication &application)
{
    return bus.connect(QString(), u"/org/freedesktop/DBus/Local"_s, u"org.freedesktop.DBus.Local"_s,
                       u"Disconnected"_s, &application, SLOT(quit()));
}

// The caller reads the standard output to its end to learn that the name is taken, or that
// there is nothing to answer with, before it starts the programs that ask.
void closeStandardOutput()
{
    std::freopen("/dev/null", "w", stdout);
}
} // namespace

// Usage: lumis-accessibility-bus-relay DESKTOP-BUS-ADDRESS
// Answers org.a11y.Bus on the session bus it runs on with the accessibility bus of the desktop
// whose session bus is at DESKTOP-BUS-ADDRESS, asked for its address once, and for whether
// accessibility is turned on each time a program asks, and passes on the desktop's word when that
// changes: Qt finds the accessibility bus through its session bus alone, so a program on a session
// bus of its own joins the desktop's, also when a screen reader is turned on after it started.
// Where the desktop has none, it ends at once with status 1 and prints nothing. Otherwise it ends
// with the bus it answers on.
int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        QTextStream(stderr) << "Usage: lumis-accessibility-bus-relay DESKTOP-BUS-ADDRESS\n";
        return 2;
    }
    DesktopAccessibilityBus desktop(QDBusConnection::connectToBus(arguments[1], u"desktop"_s));
    const QString address = desktop.address();
    // Nothing to clean up: the program ends at once, before Qt's clean-up at exit, during which
    // Qt's D-Bus thread, still reading what the desktop's bus sent (its greeting), may find its
    // types gone and warn of an invalid type.
    if (address.isEmpty())
        std::_Exit(1);

    QDBusConnection bus = QDBusConnection::sessionBus();
    AccessibilityBusObject answer(address, [&desktop](const QString &propertyName) {
        return desktop.status(propertyName);
    });
    if (!desktop.followStatus(&answer,
                              SLOT(announcePropertiesChanged(QString, QVariantMap, QStringList)))) {
        QTextStream(stderr) << "lumis-accessibility-bus-relay: the desktop's accessibility "
                               "status cannot be followed\n";
        return 1;
    }
    if (!quitWhenTheBusIsLost(bus, application) || !answer.publish(bus)) {
        QTextStream(stderr) << "lumis-accessibility-bus-relay: org.a11y.Bus could not be answered "
                               "on the session bus: "
                            << bus.lastError().message() << '\n';
        return 1;
    }
    closeStandardOutput();
    return QCoreApplication::exec();
}
