// Stands in for a desktop's accessibility bus launcher on the session bus it runs on: answers
// org.a11y.Bus with ADDRESS, accessibility turned on for every program and no screen reader, as
// long as that bus runs. A call to SetScreenReaderEnabled (interface
// br.lumis.test.AccessibilityBusStandIn, object /br/lumis/test/StandIn) turns the screen reader on
// or off, and it tells the programs on its bus so, as a launcher does; a call to
// AnnouncePropertyChanged tells them of a change of any interface's property, which a launcher
// with more interfaces would announce alike. Once it holds the name it closes its standard
// output, which its caller reads to its end.
//
// Usage: accessibility_bus_stand_in ADDRESS

#include "accessibility_bus_relay/AccessibilityBusObject.h"

#include <QCoreApplication>
#include <QDBusConnection>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {
// The screen reader's switch, which the test turns.
class ScreenReaderSwitch : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "br.lumis.test.AccessibilityBusStandIn")

public:
    ScreenReaderSwitch(bool &on, Lumis::AccessibilityBusObject &launcher)
        : m_on(on)
        , m_launcher(launcher)
    { }

public slots:
    void SetScreenReaderEnabled(bool on)
    {
        m_on = on;
        AnnouncePropertyChanged(u"org.a11y.Status"_s, u"ScreenReaderEnabled"_s, on);
    }
    void AnnouncePropertyChanged(const QString &interface, const QString &property, bool value)
    {
        m_launcher.announcePropertiesChanged(interface, {{property, value}}, {});
    }

private:
    bool &m_on;
    Lumis::AccessibilityBusObject &m_launcher;
};
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fputs("Usage: accessibility_bus_stand_in ADDRESS\n", stderr);
        return 2;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    bool screenReader = false;
    Lumis::AccessibilityBusObject launcher(
            QString::fromLocal8Bit(argv[1]), [&screenReader](const QString &propertyName) {
                return propertyName == u"IsEnabled"_s
                       || (propertyName == u"ScreenReaderEnabled"_s && screenReader);
            });
    ScreenReaderSwitch screenReaderSwitch(screenReader, launcher);
    if (!bus.connect(QString(), u"/org/freedesktop/DBus/Local"_s, u"org.freedesktop.DBus.Local"_s,
                     u"Disconnected"_s, &application, SLOT(quit()))
        || !bus.registerObject(u"/br/lumis/test/StandIn"_s, &screenReaderSwitch,
                               QDBusConnection::ExportAllSlots)
        || !launcher.publish(bus)) {
        std::fputs("accessibility_bus_stand_in: org.a11y.Bus could not be taken\n", stderr);
        return 1;
    }
    std::freopen("/dev/null", "w", stdout);
    return QCoreApplication::exec();
}

#include "accessibility_bus_stand_in.moc"
