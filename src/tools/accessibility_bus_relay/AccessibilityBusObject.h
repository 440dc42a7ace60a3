#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace Lumis {

// The object that a desktop's accessibility bus launcher keeps at /org/a11y/bus on the session
// bus: it gives the accessibility bus's address and says whether accessibility is turned on,
// which Qt and GTK programs ask before they join that bus.
class AccessibilityBusObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool IsEnabled READ isEnabled)
    Q_PROPERTY(bool ScreenReaderEnabled READ isScreenReaderEnabled)

public:
    // Reads the org.a11y.Status property of that name as it is asked for.
    using StatusReader = std::function<bool(const QString &propertyName)>;

    AccessibilityBusObject(const QString &address, StatusReader readStatus,
                           QObject *parent = nullptr);

    // Registers the object on bus and takes the name org.a11y.Bus there; false when either
    // fails, the bus's error then in bus.lastError().
    bool publish(QDBusConnection &bus);

    bool isEnabled() const;
    bool isScreenReaderEnabled() const;

public slots:
    QString GetAddress() const;
    // Tells the programs on the bus the object was published on that properties of its interface
    // changed (org.freedesktop.DBus.Properties.PropertiesChanged), as a launcher does when
    // accessibility or a screen reader is turned on or off: Qt listens for it.
    void announcePropertiesChanged(const QString &interface, const QVariantMap &changed,
                                   const QStringList &invalidated);

private:
    QString m_address;
    StatusReader m_readStatus;
    std::optional<QDBusConnection> m_bus;
};

} // namespace Lumis
