#pragma once

#include "core/database/DatabaseServer.h"
#include "core/database/EmbeddedInstance.h"

namespace Lumis {

/// The database server the program finds on this computer: the embedded instances under one
/// servers folder (EmbeddedInstance). A named instance's service runs while its folder exists,
/// so starting or continuing it only succeeds when it exists.
class EmbeddedServer final : public DatabaseServer
{
public:
    /// Instances under \a serversFolder; the default is the user's own.
    explicit EmbeddedServer(QString serversFolder = EmbeddedInstance::defaultServersFolder());

    QString name() const override { return m_name; }
    void setName(const QString &serverName) override { m_name = serverName; }
    ServiceStatus status() override;
    bool start(const QString &serverName, const QString &login, const QString &password) override;
    bool continueService() override;
    bool connect(const QString &serverName, const QString &login, const QString &password) override;
    bool disconnect() override;
    Result<int> versionMajor() override;
    Result<QList<ServerDatabase>> databases() override;

private:
    std::optional<EmbeddedInstance> instanceNamed(const QString &serverName) const;

    QString m_serversFolder;
    QString m_name;
    std::optional<EmbeddedInstance> m_connected;
};

} // namespace Lumis
