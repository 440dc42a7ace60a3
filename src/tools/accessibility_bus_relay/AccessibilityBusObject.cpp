/*
 * Serves the object a launcher keeps at /org/a11y/bus: GetAddress gives the address it was made
 * with, and each status property is read through the StatusReader each time it is asked for.
 */
#include "AccessibilityBusObject.h"

#include "accessibility_bus_relay/AccessibilityBusAdaptors.h"

#include <QDBusMessage>

using namespace Qt::StringLiterals;

namespace Lumis {

AccessibilityBusObject::AccessibilityBusObject(const QString &address, StatusReader readStatus,
                                               QObject *parent)
    : QObject(parent)
    , m_address(address)
    , m_readStatus(std::move(readStatus))
{
    // Each adaptor becomes a child of this object, which deletes it; publish exports them with
    // ExportAdaptors.
    new BusAdaptor(this);
    new StatusAdaptor(this);
}

namespace {
const QString ObjectPath = u"/org/a11y/bus"_s;
}

bool AccessibilityBusObject::publish(QDBusConnection &bus)
{
    m_bus = bus;
    // The bus is kept even when a registration fails, so later changes are still announced there.
    return bus.registerObject(ObjectPath, this, QDBusConnection::ExportAdaptors)
           && bus.registerService(u"org.a11y.Bus"_s);
}

bool AccessibilityBusObject::isEnabled() const
{
    return m_readStatus(u"IsEnabled"_s);
}

bool AccessibilityBusObject::isScreenReaderEnabled() const
{
    return m_readStatus(u"ScreenReaderEnabled"_s);
}

QString AccessibilityBusObject::GetAddress() const
{
    return m_address;
}

void AccessibilityBusObject::announcePropertiesChanged(const QString &interface,
                                                       const QVariantMap &changed,
                                                       const QStringList &invalidated)
{
    // Before publish no bus is kept, and the change goes unannounced.
    if (!m_bus)
        return;
    QDBusMessage signal = QDBusMessage::createSignal(
            ObjectPath, u"org.freedesktop.DBus.Properties"_s, u"PropertiesChanged"_s);
    signal << interface << changed << invalidated;
    m_bus->send(signal);
}

} // namespace Lumis
