/*
 * Adapts the embedded instances under one servers folder to the DatabaseServer interface. Every
 * status, start, continue and connect answer goes through instanceNamed, which counts an instance
 * as present only when locate accepts the name and its folder exists. connect keeps the instance
 * it found in m_connected; versionMajor and databases read through it and fail with "Not
 * connected." until a connect succeeds.
 */
#include "core/database/EmbeddedServer.h"

using namespace Qt::StringLiterals;

namespace Lumis {

EmbeddedServer::EmbeddedServer(QString serversFolder)
    : m_serversFolder(std::move(serversFolder))
{ }

std::optional<EmbeddedInstance> EmbeddedServer::instanceNamed(const QString &serverName) const
{
    auto instance = EmbeddedInstance::locate(m_serversFolder, serverName);
    if (!instance || !instance->exists())
        return std::nullopt;
    return instance;
}

ServiceStatus EmbeddedServer::status()
{
    return instanceNamed(m_name) ? ServiceStatus::Running : ServiceStatus::DoesNotExist;
}

// The login and password go unused: a folder that exists counts as a started service.
bool EmbeddedServer::start(const QString &serverName, const QString &, const QString &)
{
    return instanceNamed(serverName).has_value();
}

bool EmbeddedServer::continueService()
{
    return instanceNamed(m_name).has_value();
}

bool EmbeddedServer::connect(const QString &serverName, const QString &login,
                             const QString &password)
{
    // Cleared first, so a failed connect leaves no earlier instance connected and later calls to
    // versionMajor and databases fail.
    m_connected.reset();
    auto instance = instanceNamed(serverName);
    if (!instance || !instance->acceptsLogin({login, password}))
        return false;
    m_connected = std::move(instance);
    return true;
}

bool EmbeddedServer::disconnect()
{
    m_connected.reset();
    return true;
}

Result<int> EmbeddedServer::versionMajor()
{
    if (!m_connected)
        return Result<int>::failure(u"Not connected."_s);
    return m_connected->versionMajor();
}

Result<QList<ServerDatabase>> EmbeddedServer::databases()
{
    if (!m_connected)
        return Result<QList<ServerDatabase>>::failure(u"Not connected."_s);
    QList<ServerDatabase> databases;
    const QStringList names = m_connected->databaseNames();
    for (const QString &name : names) {
        const Result<QStringList> tables = m_connected->tablesOf(name);
        // A database whose tables cannot be read is still listed, with no tables, instead of
        // failing the whole list.
        databases.append({name, tables ? *tables : QStringList()});
    }
    return databases;
}

} // namespace Lumis
