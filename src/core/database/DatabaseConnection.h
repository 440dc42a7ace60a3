#pragma once

#include "core/database/DatabaseCredentials.h"

#include <QSqlDatabase>
#include <QString>

namespace Lumis {

/// Where and as whom the lookup connection logs in.
struct ConnectionSettings
{
    /// The server name under which the database was found ("Data Source").
    QString dataSource;
    /// The database ("Initial Catalog").
    QString initialCatalog = QStringLiteral("Sys");
    DatabaseCredentials credentials;
    /// How long opening waits for a database another program holds locked, in seconds.
    int connectionTimeoutSeconds = 7;
    /// Instances under this folder; empty means the user's own.
    QString serversFolder;
};

/// The program's connection to the lookup database: one read-only Qt SQL connection to a
/// database of an embedded server instance, closed until open() succeeds.
class DatabaseConnection
{
public:
    explicit DatabaseConnection(ConnectionSettings settings);
    ~DatabaseConnection();
    DatabaseConnection(const DatabaseConnection &) = delete;
    DatabaseConnection &operator=(const DatabaseConnection &) = delete;

    /// Logs in to the instance named by the data source and opens the database read-only.
    /// Fails silently (the connection stays closed) when the instance, the login or the
    /// database is missing.
    bool open();

    /// Whether the connection is open.
    bool isOpen() const;

    /// The open Qt SQL connection, for queries and models; invalid while closed.
    QSqlDatabase database() const;

private:
    ConnectionSettings m_settings;
    QString m_connectionName;
    bool m_registered = false;
};

} // namespace Lumis
