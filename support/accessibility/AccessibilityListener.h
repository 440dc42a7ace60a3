#pragma once

#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

class QDBusMessage;

/// Listens on an accessibility bus as a screen reader does: it asks the registry for every
/// object, focus and window event, so that programs send them, and keeps each event with what its
/// object says of itself as the event arrives (read back over the bus, as a reader reads it then).
class AccessibilityListener : public QObject
{
    Q_OBJECT

public:
    struct Event
    {
        QString kind;   ///< the signal: "StateChanged", "PropertyChange", "Focus", "Activate" …
        QString detail; ///< its first argument: the state for StateChanged ("showing", "focused"),
                        ///< the property for PropertyChange ("accessible-name")
        int detail1 = 0;
        QString role; ///< the object's role name ("notification", "table cell")
        QString name;
        QString parentRole;
        bool focused = false;
        bool selected = false;
        /// For a focus gain or a caret move, the line of the object's text at its caret, which a
        /// reader reads then; empty for an object without text.
        QString line;
    };

    ~AccessibilityListener() override;

    /// Connects to the bus at \a address and asks its registry for the events. False when either
    /// failed.
    bool listen(const QString &address);

    /// Waits until every event that the programs heard so far sent before this call has been
    /// kept: a program's messages reach the listener in the order it sent them, so its answer to
    /// a question comes after them.
    void catchUp();

    const QList<Event> &events() const { return m_events; }
    void clear() { m_events.clear(); }
    /// The events of \a kind with \a detail and \a detail1, in the order they came.
    QList<Event> events(const QString &kind, const QString &detail, int detail1) const;
    /// The notifications shown, which a reader speaks as they show.
    QList<Event> shownNotifications() const;
    /// Their names, as a reader speaks them.
    QStringList notifications() const;
    /// The events that gave an object the focus.
    QList<Event> focusGains() const;
    /// The names of the windows told activated, by either event a reader follows: a reader
    /// turns to the program of the window it last heard activated.
    QStringList windowsActivated() const;

private Q_SLOTS:
    void receive(const QDBusMessage &message);

private:
    QDBusMessage ask(const QString &service, const QString &path, const QString &interface,
                     const QString &method, const QVariantList &arguments = {}) const;
    QString property(const QString &service, const QString &path, const QString &name) const;
    QString roleName(const QString &service, const QString &path) const;
    QString lineAtCaret(const QString &service, const QString &path) const;

    QString m_connectionName;
    QList<Event> m_events;
    QSet<QString> m_senders;
};
