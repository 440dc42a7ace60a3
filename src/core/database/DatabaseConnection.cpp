/*
 * Keeps one named Qt SQL connection to a database of an embedded instance. The constructor picks a
 * unique connection name and the servers folder. open() locates the instance and has it register
 * and open the connection under that name, and the destructor removes the registration. isOpen()
 * and database() look the connection up by that name.
 */
#include "core/database/DatabaseConnection.h"

#include "core/database/EmbeddedInstance.h"

#include <atomic>

using namespace Qt::StringLiterals;

namespace Lumis {

namespace {

QString uniqueConnectionName()
{
    // A process-wide atomic counter gives each object its own name, since Qt registers connections
    // by name.
    static std::atomic<int> counter = 0;
    return u"lumis-lookup-"_s + QString::number(++counter);
}

} // namespace

DatabaseConnection::DatabaseConnection(ConnectionSettings settings)
    : m_settings(std::move(settings))
    , m_connectionName(uniqueConnectionName())
{
    if (m_settings.serversFolder.isEmpty())
        m_settings.serversFolder = EmbeddedInstance::defaultServersFolder();
}

DatabaseConnection::~DatabaseConnection()
{
    if (m_registered)
        QSqlDatabase::removeDatabase(m_connectionName);
}

bool DatabaseConnection::open()
{
    if (isOpen())
        return true;
    const auto instance = EmbeddedInstance::locate(m_settings.serversFolder, m_settings.dataSource);
    // locate() does not check the disk, so exists() is asked as well.
    if (!instance || !instance->exists())
        return false;
    const auto opened
            = instance->openDatabase(m_settings.initialCatalog, m_settings.credentials,
                                     m_connectionName, m_settings.connectionTimeoutSeconds * 1000);
    // A failed open leaves nothing registered: a refused login or unknown database registers
    // nothing, and openReadOnly removes its own registration on failure.
    m_registered = opened.isOk();
    return m_registered;
}

bool DatabaseConnection::isOpen() const
{
    // Passing false looks the connection up without trying to open a closed one.
    return m_registered && QSqlDatabase::database(m_connectionName, false).isOpen();
}

QSqlDatabase DatabaseConnection::database() const
{
    if (!m_registered)
        return {};
    return QSqlDatabase::database(m_connectionName, false);
}

} // namespace Lumis
