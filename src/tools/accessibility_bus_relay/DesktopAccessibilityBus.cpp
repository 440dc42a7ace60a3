/*
 * Talks to the desktop's accessibility bus launcher over the session bus given, through blocking
 * calls to org.a11y.Bus at /org/a11y/bus that never start it: address reads GetAddress, status
 * reads one org.a11y.Status property through Properties.Get, and followStatus subscribes to that
 * object's PropertiesChanged signals.
 */
#include "DesktopAccessibilityBus.h"

#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>

using namespace Qt::StringLiterals;

namespace Lumis {

DesktopAccessibilityBus::DesktopAccessibilityBus(const QDBusConnection &sessionBus)
    : m_sessionBus(sessionBus)
{ }

QString DesktopAccessibilityBus::address() const
{
    const QDBusReply<QString> reply = callLauncher(u"org.a11y.Bus"_s, u"GetAddress"_s, {});
    return reply.isValid() ? reply.value() : QString();
}

bool DesktopAccessibilityBus::status(const QString &propertyName) const
{
    const QDBusReply<QDBusVariant> reply = callLauncher(
            u"org.freedesktop.DBus.Properties"_s, u"Get"_s, {u"org.a11y.Status"_s, propertyName});
    // An error, a timeout or a reply that is not one variant counts as false.
    return reply.isValid() && reply.value().variant().toBool();
}

bool DesktopAccessibilityBus::followStatus(QObject *receiver, const char *slot)
{
    // The argument match on org.a11y.Status lets through only changes of that interface; the slot
    // must take QString, QVariantMap and QStringList.
    return m_sessionBus.connect(u"org.a11y.Bus"_s, u"/org/a11y/bus"_s,
                                u"org.freedesktop.DBus.Properties"_s, u"PropertiesChanged"_s,
                                {u"org.a11y.Status"_s}, QString(), receiver, slot);
}

QDBusMessage DesktopAccessibilityBus::callLauncher(const QString &interface, const QString &method,
                                                   const QVariantList &arguments) const
{
    QDBusMessage call = QDBusMessage::createMethodCall(u"org.a11y.Bus"_s, u"/org/a11y/bus"_s,
                                                       interface, method);
    call.setArguments(arguments);
    call.setAutoStartService(false);
    return m_sessionBus.call(call, QDBus::Block, CallTimeout);
}

} // namespace Lumis
