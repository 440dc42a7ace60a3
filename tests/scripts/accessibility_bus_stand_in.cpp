// Stands in for a desktop's accessibility bus launcher on the session bus it runs on: answers
// org.a11y.Bus with ADDRESS, accessibility turned on for every program and no screen reader, as
// long as that bus runs. Once it holds the name it closes its standard output, which its caller
// reads to its end.
//
// Usage: accessibility_bus_stand_in ADDRESS

#include "accessibility_bus_relay/AccessibilityBusObject.h"

#include <QCoreApplication>
#include <QDBusConnection>

#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fputs("Usage: accessibility_bus_stand_in ADDRESS\n", stderr);
        return 2;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    Lumis::AccessibilityBusObject launcher(
            QString::fromLocal8Bit(argv[1]),
            [](const QString &propertyName) { return propertyName == u"IsEnabled"_s; });
    if (!bus.connect(QString(), u"/org/freedesktop/DBus/Local"_s, u"org.freedesktop.DBus.Local"_s,
                     u"Disconnected"_s, &application, SLOT(quit()))
        || !launcher.publish(bus)) {
        std::fputs("accessibility_bus_stand_in: org.a11y.Bus could not be taken\n", stderr);
        return 1;
    }
    std::freopen("/dev/null", "w", stdout);
    return QCoreApplication::exec();
}
