#pragma once

#include "aux_program/AuxCallQueue.h"
#include "aux_program/AuxObjectRegistry.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QDBusServiceWatcher>
#include <QObject>
#include <QTimer>

#include <chrono>

namespace NorvikAux {

class AuxWindows;

/// The factory on the bus: creates one auxiliary object per call for the calling peer and
/// releases it on that peer's request, in turn with the peer's other calls, or when the peer
/// leaves the bus, whose waiting calls are then dropped. A release refuses unrun the peer's calls
/// on the object that still wait here as it arrives; one already run has what it opened closed.
/// Tells when the program is no longer needed: its last object was released, or it has held none
/// for a while; once told to, it then leaves.
class AuxService
    : public QObject
    , protected QDBusContext
{
    Q_OBJECT

public:
    /// How long the program may hold no object before it is not needed: a client that has the
    /// bus start it creates its object at once, and one that went before creating it never will.
    static constexpr std::chrono::seconds UnusedTimeout{20};

    AuxService(const QDBusConnection &connection, AuxWindows &windows,
               std::chrono::milliseconds unusedTimeout = UnusedTimeout);

    /// Puts the factory on the bus and takes the service name; false when either fails.
    bool publish();
    /// From now on leaves whenever the program is no longer needed: gives up the service name,
    /// so that later requests reach another program, serves the calls already on their way
    /// here, and emits finished() unless one of them created an object. The service then stays,
    /// reached at its own bus name, until its objects are released.
    void leaveWhenUnneeded();

public Q_SLOTS:
    QDBusObjectPath Create();
    void Release(const QDBusObjectPath &path);

Q_SIGNALS:
    /// The last living object was released: the program has nothing left to do.
    void lastObjectReleased();
    /// No object has been held for the unused timeout, since the start or the last release.
    void unused();
    /// The service has given up its name and holds no object: the program may end.
    void finished();

private:
    void leave();
    void finishUnlessHoldingObjects();
    void releaseIfGone(const QString &owner);
    QDBusMessage release(const QString &path, const QDBusMessage &request);
    void unpublishObjects(const QStringList &paths, const QString &owner);
    void releaseObjectsOf(const QString &owner);

    QDBusConnection m_connection;
    AuxObjectRegistry m_registry;
    AuxCallQueue m_calls;
    QDBusServiceWatcher m_owners;
    QTimer m_unusedTimer;
};

} // namespace NorvikAux
