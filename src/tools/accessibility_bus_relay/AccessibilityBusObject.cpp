#include "AccessibilityBusObject.h"

#include "accessibility_bus_relay/AccessibilityBusAdaptors.h"

#include <QDBusConnection>

using namespace Qt::StringLiterals;

namespace Lumis {

AccessibilityBusObject::AccessibilityBusObject(const QString &address, StatusReader readStatus,
                                               QObject *parent)
    : QObject(parent)
    , m_address(address)
    , m_readStatus(std::move(readStatus))
{
    new BusAdaptor(this);
    new StatusAdaptor(this);
}

bool AccessibilityBusObject::publish(QDBusConnection &bus)
{
    return bus.registerObject(u"/org/a11y/bus"_s, this, QDBusConnection::ExportAdaptors)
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

} // namespace Lumis
