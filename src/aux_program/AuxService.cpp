#include "aux_program/AuxService.h"

#include "aux_program/AuxBusObject.h"
#include "aux_program/AuxNames.h"
#include "aux_program/BusReading.h"
#include "aux_program/FactoryAdaptor.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#ifdef __GLIBC__
#    include <malloc.h>
#endif

using namespace Qt::StringLiterals;

namespace NorvikAux {

namespace {
// What a client's calls took stays with the allocator, which gives back only the top of its
// heaps; after a burst of long messages that is most of it.
void returnFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
} // namespace

AuxService::AuxService(const QDBusConnection &connection, AuxWindows &windows,
                       std::chrono::milliseconds unusedTimeout)
    : m_connection(connection)
    , m_registry(windows)
    , m_calls([connection](const QDBusMessage &answer) { connection.send(answer); })
    , m_owners(QString(), connection, QDBusServiceWatcher::WatchForUnregistration)
{
    readWithoutPause(m_connection);
    new FactoryAdaptor(this);
    connect(&m_owners, &QDBusServiceWatcher::serviceUnregistered, this,
            &AuxService::releaseObjectsOf);
    m_unusedTimer.setSingleShot(true);
    m_unusedTimer.setInterval(unusedTimeout);
    connect(&m_unusedTimer, &QTimer::timeout, this, &AuxService::unused);
    m_unusedTimer.start();
}

bool AuxService::publish()
{
    return m_connection.registerObject(AuxNames::factoryPath(), this)
           && m_connection.registerService(AuxNames::service());
}

void AuxService::leaveWhenUnneeded()
{
    connect(this, &AuxService::lastObjectReleased, this, &AuxService::leave, Qt::QueuedConnection);
    connect(this, &AuxService::unused, this, &AuxService::leave, Qt::QueuedConnection);
}

// Giving up the name also flushes the reply to the last release. The bus answers after every
// call it routed here by the name, and those wait in this thread's queue by then, ahead of the
// check: a request that reached the program as it left is served, and keeps it.
void AuxService::leave()
{
    m_connection.unregisterService(AuxNames::service());
    QMetaObject::invokeMethod(this, &AuxService::finishUnlessHoldingObjects, Qt::QueuedConnection);
}

void AuxService::finishUnlessHoldingObjects()
{
    if (m_registry.isEmpty())
        Q_EMIT finished();
}

QDBusObjectPath AuxService::Create()
{
    m_unusedTimer.stop();
    const QString owner = message().service();
    const QString path = m_registry.create(owner);
    m_connection.registerObject(
            path, new AuxBusObject(m_registry.object(path), owner, path, m_connection, m_calls));
    m_owners.addWatchedService(owner);
    releaseIfGone(owner);
    return QDBusObjectPath(path);
}

// The creator may have gone before the watch was set. The bus answers after what it has for this
// program already, perhaps a burst of another client's calls: the answer is not waited for.
void AuxService::releaseIfGone(const QString &owner)
{
    auto *answer = new QDBusPendingCallWatcher(
            m_connection.interface()->asyncCall(u"NameHasOwner"_s, owner), this);
    connect(answer, &QDBusPendingCallWatcher::finished, this, [this, answer, owner] {
        const QDBusPendingReply<bool> registered = *answer;
        if (registered.isValid() && !registered.value())
            releaseObjectsOf(owner);
        answer->deleteLater();
    });
}

// What the creator asked of the object and still waits is not run: a client that gave up on a
// call releases the object, and the call then has no effect.
void AuxService::Release(const QDBusObjectPath &path)
{
    m_calls.refuseCallsOn(message().service(), path.path(), noSuchObject);
    m_calls.take(message(), 0, [this, path = path.path()](const QDBusMessage &request) {
        return release(path, request);
    });
}

QDBusMessage AuxService::release(const QString &path, const QDBusMessage &request)
{
    const QString owner = request.service();
    switch (m_registry.release(path, owner)) {
    case AuxObjectRegistry::Access::Granted:
        unpublishObjects({path}, owner);
        break;
    case AuxObjectRegistry::Access::UnknownObject:
        return noSuchObject(request);
    case AuxObjectRegistry::Access::Denied:
        return request.createErrorReply(QDBusError::AccessDenied,
                                        u"Only the creator of this object may release it."_s);
    }
    return request.createReply();
}

void AuxService::releaseObjectsOf(const QString &owner)
{
    m_calls.dropCallsOf(owner);
    unpublishObjects(m_registry.releaseAllOf(owner), owner);
    returnFreedMemory();
}

void AuxService::unpublishObjects(const QStringList &paths, const QString &owner)
{
    for (const QString &path : paths)
        m_connection.unregisterObject(path);
    if (!m_registry.ownsAny(owner))
        m_owners.removeWatchedService(owner);
    if (!paths.isEmpty() && m_registry.isEmpty()) {
        m_unusedTimer.start();
        Q_EMIT lastObjectReleased();
    }
}

} // namespace NorvikAux
