#pragma once

#include "core/database/DatabaseServer.h"
#include "core/database/WaitClock.h"

#include <QList>
#include <QMap>
#include <QPair>

#include <functional>

namespace Lumis::Testing {

/// A clock that moves only when the code under test sleeps, and remembers every sleep.
class FakeWaitClock final : public WaitClock
{
public:
    qint64 currentMilliseconds() override { return now; }
    void sleep(int milliseconds) override
    {
        sleeps.append(milliseconds);
        now += milliseconds;
        if (whileAsleep)
            whileAsleep();
    }

    qint64 now = 0;
    QList<int> sleeps;
    /// What happens elsewhere while the code under test sleeps.
    std::function<void()> whileAsleep;
};

/// One server the fake knows by name: how its service behaves and what it holds.
struct FakeServerInstance
{
    /// The state from each moment on, in time order.
    QList<QPair<qint64, ServiceStatus>> states{{0, ServiceStatus::Running}};
    /// How long the service takes to run after a start or continue; negative: never.
    int comesUpAfter = -1;
    /// The state can only be read while logged in.
    bool needsLoginForStatus = false;
    QString password = QStringLiteral("kelvorxn");
    int versionMajor = 10;
    QList<ServerDatabase> databases;
};

/// A database server played by a test: servers by name, a service whose state follows the fake
/// clock, and a record of the calls made.
class FakeDatabaseServer final : public DatabaseServer
{
public:
    explicit FakeDatabaseServer(FakeWaitClock &clock)
        : m_clock(clock)
    { }

    QString name() const override { return m_name; }
    void setName(const QString &serverName) override { m_name = serverName; }

    ServiceStatus status() override
    {
        if (!instances.contains(m_name))
            return ServiceStatus::DoesNotExist;
        const FakeServerInstance &instance = instances[m_name];
        if (instance.needsLoginForStatus && connectedTo != m_name)
            return ServiceStatus::Unreadable;
        ServiceStatus current = ServiceStatus::Stopped;
        for (const auto &[from, state] : instance.states) {
            if (from <= m_clock.now)
                current = state;
        }
        return current;
    }

    bool start(const QString &serverName, const QString &, const QString &) override
    {
        ++starts;
        return comeUp(serverName);
    }

    bool continueService() override
    {
        ++continues;
        return comeUp(m_name);
    }

    bool connect(const QString &serverName, const QString &, const QString &password) override
    {
        connectAttempts.append(serverName + u'/' + password);
        const auto found = instances.constFind(serverName);
        if (found == instances.cend() || found->password != password)
            return false;
        connectedTo = serverName;
        return true;
    }

    bool disconnect() override
    {
        connectedTo.clear();
        return true;
    }

    Result<int> versionMajor() override
    {
        if (connectedTo.isEmpty())
            return Result<int>::failure(QStringLiteral("not connected"));
        return instances[connectedTo].versionMajor;
    }

    Result<QList<ServerDatabase>> databases() override
    {
        if (connectedTo.isEmpty())
            return Result<QList<ServerDatabase>>::failure(QStringLiteral("not connected"));
        return instances[connectedTo].databases;
    }

    QMap<QString, FakeServerInstance> instances;
    QString connectedTo;
    QStringList connectAttempts;
    int starts = 0;
    int continues = 0;

private:
    bool comeUp(const QString &serverName)
    {
        if (!instances.contains(serverName))
            return false;
        FakeServerInstance &instance = instances[serverName];
        if (instance.comesUpAfter >= 0)
            instance.states.append({m_clock.now + instance.comesUpAfter, ServiceStatus::Running});
        return true;
    }

    FakeWaitClock &m_clock;
    QString m_name;
};

} // namespace Lumis::Testing
