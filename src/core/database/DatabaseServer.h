#pragma once

#include "core/common/Result.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace Lumis {

/// State of a database server's service: the seven states a service manager reports, numbered
/// as service managers number them, and two failures of reading the state.
enum class ServiceStatus {
    Running = 1,
    Paused = 2,
    Stopped = 3,
    Starting = 4,
    Stopping = 5,
    Continuing = 6,
    Pausing = 7,
    /// The service does not exist or cannot be reached: there is no point in retrying.
    DoesNotExist,
    /// The state could not be read, for instance without a login.
    Unreadable,
};

/// One database of a server as the start-up check sees it: its name and its tables.
struct ServerDatabase
{
    QString name;
    QStringList tables;

    /// Whether the database holds the table; table names compare without regard to case.
    bool hasTable(const QString &table) const
    {
        return tables.contains(table, Qt::CaseInsensitive);
    }
};

/// The server-management object the start-up check works through: it names a server, reads
/// and changes the state of its service, logs in, and lists what the server holds. Calls that
/// fail answer false or a failed Result; none of them shows anything.
class DatabaseServer
{
public:
    virtual ~DatabaseServer() = default;

    /// The server this object stands for, for instance "HOST\SQLNORVIK" or "(LOCAL)".
    virtual QString name() const = 0;
    virtual void setName(const QString &serverName) = 0;

    /// The current state of the named server's service.
    virtual ServiceStatus status() = 0;

    /// Starts the stopped service of \a serverName, logging in as \a login.
    virtual bool start(const QString &serverName, const QString &login, const QString &password)
            = 0;

    /// Resumes the paused service.
    virtual bool continueService() = 0;

    /// Logs in to \a serverName; an empty \a password logs in without one.
    virtual bool connect(const QString &serverName, const QString &login, const QString &password)
            = 0;

    /// Ends the login; doing so when not logged in is no failure.
    virtual bool disconnect() = 0;

    /// The server's major version; needs a login.
    virtual Result<int> versionMajor() = 0;

    /// The server's databases in their order, with their tables; needs a login.
    virtual Result<QList<ServerDatabase>> databases() = 0;
};

} // namespace Lumis
