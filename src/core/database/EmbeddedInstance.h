#pragma once

#include "core/common/Result.h"
#include "core/database/DatabaseCredentials.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>

namespace Lumis {

/// One server instance of the embedded database server: a folder named after the server
/// name, holding the instance's facts (its major version and its logins, each with a salted
/// password hash) in "instance.ini" and its databases as SQLite files in "databases/". Its
/// service exists, and runs, while the folder exists.
class EmbeddedInstance
{
public:
    /// Where the instances of this user live: "servers" in the application's data location
    /// (organisation and application "Lumis").
    static QString defaultServersFolder();

    /// The folder name that stands for \a serverName: the name percent-encoded, so that "\",
    /// "/", "." and the like never make a path of it. Empty when no folder can carry the name.
    static QString folderNameFor(const QString &serverName);

    /// The instance \a serverName in \a serversFolder, whether or not it exists; none when the
    /// name cannot be a folder name (empty, or too long).
    static std::optional<EmbeddedInstance> locate(const QString &serversFolder,
                                                  const QString &serverName);

    /// Writes the facts of a new instance into \a folder: the major version and one login with
    /// the hash of its password.
    static Result<void> writeFacts(const QString &folder, int versionMajor,
                                   const DatabaseCredentials &login);

    /// The file of a database inside an instance folder being built.
    static QString databaseFilePath(const QString &folder, const QString &database);

    QString path() const { return m_path; }
    bool exists() const;

    /// The major version the instance claims; a failure when its facts cannot be read.
    Result<int> versionMajor() const;

    /// Whether the instance has the login and \a login's password matches its hash.
    bool acceptsLogin(const DatabaseCredentials &login) const;

    /// The names of the instance's databases, sorted.
    QStringList databaseNames() const;

    /// Opens database \a database (name compared without regard to case) read-only under the
    /// Qt SQL connection name \a connectionName, after checking \a login; a query waits up to
    /// \a busyTimeoutMilliseconds for a lock another program holds. On failure nothing stays
    /// registered under that name.
    Result<QSqlDatabase> openDatabase(const QString &database, const DatabaseCredentials &login,
                                      const QString &connectionName,
                                      int busyTimeoutMilliseconds = 0) const;

    /// The tables of database \a database, read without a login check.
    Result<QStringList> tablesOf(const QString &database) const;

private:
    explicit EmbeddedInstance(QString path)
        : m_path(std::move(path))
    { }
    QString factsFile() const;
    std::optional<QString> existingDatabaseFile(const QString &database) const;

    QString m_path;
};

} // namespace Lumis
