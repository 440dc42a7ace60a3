#pragma once

#include <QDBusConnection>
#include <QString>

class QDBusMessage;

namespace Lumis {

// The accessibility bus of a desktop, found through the desktop's session bus as Qt finds it:
// only where a launcher holds org.a11y.Bus there already. It is never started by asking.
class DesktopAccessibilityBus
{
public:
    // How long a call to the launcher may take, in milliseconds, before it counts as no answer.
    static constexpr int CallTimeout = 10000;

    explicit DesktopAccessibilityBus(const QDBusConnection &sessionBus);

    // The accessibility bus's address; empty where the desktop has none, or its launcher does
    // not answer.
    QString address() const;
    // The launcher's org.a11y.Status property of that name, as it is now; false where the
    // launcher does not answer.
    bool status(const QString &propertyName) const;
    // Has the receiver's slot called with each change of the launcher's org.a11y.Status
    // properties as the launcher announces it (interface, changed values, invalidated names:
    // org.freedesktop.DBus.Properties.PropertiesChanged); false when it cannot listen.
    bool followStatus(QObject *receiver, const char *slot);

private:
    QDBusMessage callLauncher(const QString &interface, const QString &method,
                              const QVariantList &arguments) const;

    QDBusConnection m_sessionBus;
};

} // namespace Lumis
