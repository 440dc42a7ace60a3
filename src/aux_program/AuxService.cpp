#include "aux_program/AuxService.h"

#include "aux_program/AuxBusObject.h"
#include "aux_program/AuxNames.h"
#include "aux_program/FactoryAdaptor.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>

using namespace Qt::StringLiterals;

namespace NorvikAux {

AuxService::AuxService(const QDBusConnection &connection, AuxWindows &windows)
    : m_connection(connection)
    , m_registry(windows)
    , m_owners(QString(), connection, QDBusServiceWatcher::WatchForUnregistration)
{
    new FactoryAdaptor(this);
    connect(&m_owners, &QDBusServiceWatcher::serviceUnregistered, this,
            &AuxService::releaseObjectsOf);
}

bool AuxService::publish()
{
    return m_connection.registerObject(AuxNames::factoryPath(), this)
           && m_connection.registerService(AuxNames::service());
}

QDBusObjectPath AuxService::Create()
{
    const QString owner = message().service();
    const QString path = m_registry.create(owner);
    m_connection.registerObject(
            path, new AuxBusObject(m_registry.object(path), owner, path, m_connection));
    m_owners.addWatchedService(owner);
    // The creator may have gone before the watch was set.
    if (!m_connection.interface()->isServiceRegistered(owner))
        releaseObjectsOf(owner);
    return QDBusObjectPath(path);
}

void AuxService::Release(const QDBusObjectPath &path)
{
    const QString owner = message().service();
    switch (m_registry.release(path.path(), owner)) {
    case AuxObjectRegistry::Access::Granted:
        unpublishObjects({path.path()}, owner);
        break;
    case AuxObjectRegistry::Access::UnknownObject:
        sendErrorReply(QDBusError::UnknownObject, u"No such auxiliary object."_s);
        break;
    case AuxObjectRegistry::Access::Denied:
        sendErrorReply(QDBusError::AccessDenied,
                       u"Only the creator of this object may release it."_s);
        break;
    }
}

void AuxService::releaseObjectsOf(const QString &owner)
{
    unpublishObjects(m_registry.releaseAllOf(owner), owner);
}

void AuxService::unpublishObjects(const QStringList &paths, const QString &owner)
{
    for (const QString &path : paths)
        m_connection.unregisterObject(path);
    if (!m_registry.ownsAny(owner))
        m_owners.removeWatchedService(owner);
    if (!paths.isEmpty() && m_registry.isEmpty())
        Q_EMIT lastObjectReleased();
}

} // namespace NorvikAux
