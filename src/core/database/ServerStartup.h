#pragma once

#include "core/database/DatabaseCredentials.h"

#include <QString>

#include <functional>

namespace Lumis {

class DatabaseServer;
class WaitClock;
struct ServerDatabase;

/// What the start-up check of the database server needs besides the server object.
struct ServerCheckContext
{
    /// The computer's name, which stands for "." and "(LOCAL)" in a server name.
    QString computerName;
    DatabaseCredentials credentials;
    /// Clock and sleep of the service waits.
    WaitClock *clock = nullptr;
    /// Shows a warning to the user; the only message the check can give is the server-version
    /// warning. May be empty, then nothing is shown.
    std::function<void(const QString &text)> showWarning;
};

namespace modApi {

/// The computer's name as the system gives it.
QString RetornaNomeComputador();

} // namespace modApi

namespace modGeneral {

/// The server name under which the lookup database was found; set once by ConectaServidor,
/// also when the server's version is then refused.
extern QString gsServidor;

/// The full name of the program's server: "." and "(LOCAL)" stand for \a computerName, and
/// "\SQLNORVIK" is appended unless the name holds it already (both tests case-sensitive).
QString NomeServidor(const QString &serverName, const QString &computerName);

/// Makes sure the service of \a server runs, starting or continuing it and waiting for it
/// (up to 10 s for a change in progress, 10 s after the start, then a 3 s pause; 10 s more
/// when it did not come up). Answers false only when the service does not exist, when its
/// state cannot be read and no login works, or when a server call fails before an answer was
/// reached. A login made here is ended before returning.
bool IniciaServicoSQL(DatabaseServer &server, const QString &serverName,
                      const ServerCheckContext &context);

/// Whether \a database is the program's: it holds the tables "Globais" and "CONTRIBUINTES".
bool VerificaBancoSys(const ServerDatabase &database);

/// Finds the program's database: on the computer's own "\SQLNORVIK" server, else on
/// "(LOCAL)". Sets gsServidor when found. A server whose major version is not 8 or 10 is
/// refused with the server-version warning. A failed login or listing ends the check with
/// false. The server is left logged out.
bool ConectaServidor(DatabaseServer &server, const ServerCheckContext &context);

} // namespace modGeneral

/// The server-version warning for a server of major version \a versionMajor.
QString serverVersionWarning(int versionMajor);

} // namespace Lumis
