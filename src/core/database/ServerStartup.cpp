#include "core/database/ServerStartup.h"

#include "core/database/DatabaseServer.h"
#include "core/database/WaitClock.h"

#include <QSysInfo>

#include <optional>

using namespace Qt::StringLiterals;

namespace Lumis {

namespace {

const QString InstanceSuffix = u"\\SQLNORVIK"_s;
const QString LocalServer = u"(LOCAL)"_s;
constexpr int WaitLimitMilliseconds = 10000;
constexpr int PollMilliseconds = 2000;
constexpr int SettleMilliseconds = 3000;
constexpr int GiveUpMilliseconds = 10000;

bool isServiceState(ServiceStatus status)
{
    return status != ServiceStatus::DoesNotExist && status != ServiceStatus::Unreadable;
}

bool isSteady(ServiceStatus status)
{
    return status == ServiceStatus::Running || status == ServiceStatus::Paused
           || status == ServiceStatus::Stopped;
}

bool isRunning(ServiceStatus status)
{
    return status == ServiceStatus::Running;
}

// Reads the service's state every two seconds until it is one \a reached accepts or the limit,
// ten seconds from now, has passed. The clock is read before each sleep, so the last sleep may
// end after the limit. No value when the state could not be read.
std::optional<ServiceStatus> pollService(DatabaseServer &server, WaitClock &clock,
                                         bool (*reached)(ServiceStatus))
{
    const qint64 limit = clock.currentMilliseconds() + WaitLimitMilliseconds;
    for (;;) {
        const ServiceStatus status = server.status();
        if (!isServiceState(status))
            return std::nullopt;
        if (reached(status) || clock.currentMilliseconds() >= limit)
            return status;
        clock.sleep(PollMilliseconds);
    }
}

bool logInWithoutPasswordOrWithIt(DatabaseServer &server, const QString &serverName,
                                  const DatabaseCredentials &credentials)
{
    return server.connect(serverName, credentials.login, QString())
           || server.connect(serverName, credentials.login, credentials.password);
}

// The service check once its state is known: false only when a server call fails on the way.
bool bringServiceUp(DatabaseServer &server, const QString &serverName, ServiceStatus status,
                    const ServerCheckContext &context)
{
    WaitClock &clock = *context.clock;
    if (isRunning(status))
        return true;
    if (!isSteady(status)) {
        const auto settled = pollService(server, clock, isSteady);
        if (!settled)
            return false;
        status = *settled;
    }
    if (status == ServiceStatus::Paused) {
        if (!server.continueService())
            return false;
    } else if (status == ServiceStatus::Stopped) {
        if (!server.start(serverName, context.credentials.login, context.credentials.password))
            return false;
    }
    const auto reached = pollService(server, clock, isRunning);
    if (!reached)
        return false;
    // Give a service that just came up time to open its databases; one that did not come up
    // gets a last, longer chance before the caller tries to log in.
    clock.sleep(isRunning(*reached) ? SettleMilliseconds : GiveUpMilliseconds);
    return true;
}

// The first database of the server named "SYS" (any case) that holds the program's tables.
// A failed listing is a failure of the whole check.
Result<bool> findProgramDatabase(DatabaseServer &server)
{
    const auto databases = server.databases();
    if (!databases)
        return Result<bool>::failure(databases.message());
    for (const ServerDatabase &database : *databases) {
        if (database.name.toUpper() == u"SYS"_s && modGeneral::VerificaBancoSys(database)) {
            modGeneral::gsServidor = server.name();
            return true;
        }
    }
    return false;
}

Result<bool> searchServer(DatabaseServer &server, const QString &serverName,
                          const DatabaseCredentials &credentials)
{
    if (!server.connect(serverName, credentials.login, credentials.password))
        return Result<bool>::failure(u"login refused"_s);
    return findProgramDatabase(server);
}

bool isApprovedVersion(int versionMajor)
{
    return versionMajor == 8 || versionMajor == 10;
}

// Looks for the program's database on the computer's own server, then on "(LOCAL)", and
// checks the version of the server it was found on. Any failed server call ends the search.
bool findApprovedServer(DatabaseServer &server, const ServerCheckContext &context)
{
    server.setName(modGeneral::NomeServidor(LocalServer, context.computerName));
    Result<bool> found = false;
    if (modGeneral::IniciaServicoSQL(server, server.name(), context)) {
        found = searchServer(server, server.name(), context.credentials);
        if (!found)
            return false;
    }
    if (!*found) {
        if (!server.disconnect())
            return false;
        server.setName(LocalServer);
        if (!modGeneral::IniciaServicoSQL(server, LocalServer, context))
            return false;
        found = searchServer(server, LocalServer, context.credentials);
        if (!found || !*found)
            return false;
    }
    const Result<int> version = server.versionMajor();
    if (!version)
        return false;
    if (!isApprovedVersion(*version)) {
        if (context.showWarning)
            context.showWarning(serverVersionWarning(*version));
        return false;
    }
    return true;
}

} // namespace

namespace modApi {

QString RetornaNomeComputador()
{
    return QSysInfo::machineHostName();
}

} // namespace modApi

namespace modGeneral {

QString gsServidor;

QString NomeServidor(const QString &serverName, const QString &computerName)
{
    QString name = serverName;
    if (name == u"."_s || name == LocalServer)
        name = computerName;
    if (!name.contains(InstanceSuffix))
        name += InstanceSuffix;
    return name;
}

bool IniciaServicoSQL(DatabaseServer &server, const QString &serverName,
                      const ServerCheckContext &context)
{
    Q_ASSERT(context.clock);
    ServiceStatus status = server.status();
    if (status == ServiceStatus::DoesNotExist)
        return false;
    bool connectedHere = false;
    if (status == ServiceStatus::Unreadable) {
        if (!logInWithoutPasswordOrWithIt(server, serverName, context.credentials))
            return false;
        connectedHere = true;
        status = server.status();
    }
    const bool answer
            = isServiceState(status) && bringServiceUp(server, serverName, status, context);
    if (connectedHere)
        server.disconnect();
    return answer;
}

bool VerificaBancoSys(const ServerDatabase &database)
{
    return database.hasTable(u"Globais"_s) && database.hasTable(u"CONTRIBUINTES"_s);
}

bool ConectaServidor(DatabaseServer &server, const ServerCheckContext &context)
{
    const bool found = findApprovedServer(server, context);
    return server.disconnect() && found;
}

} // namespace modGeneral

QString serverVersionWarning(int versionMajor)
{
    return u"A versão deste servidor de banco de dados não foi homologada para uso com o "
           "ZBK-Lumis. \r\n\r\nA execução do ZBK-Lumis continuará sem acesso a banco de dados. "
           "\r\n\r\n               Versão servidor encontrada:       "_s
           + QString::number(versionMajor);
}

} // namespace Lumis
