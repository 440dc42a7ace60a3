#pragma once

#include "core/common/ProgramVersion.h"

#include <QString>

#include <functional>

namespace Lumis {

class DatabaseServer;
struct ServerCheckContext;

/// What start-up learnt about the lookup database: the minimum program version it demands,
/// the program's own version number, and whether the table tools may use it.
struct LookupGate
{
    /// 0 when it could not be read.
    int minimumVersion = 0;
    /// 0 when the minimum could not be read, since the program's number is taken after it.
    int programVersion = 0;
    bool isUsable = false;

    /// Whether the program must tell the user to install a newer version.
    bool isProgramTooOld() const { return programVersion < minimumVersion; }
};

/// Checks the database server (modGeneral::ConectaServidor) and, when it answers true,
/// creates modGeneral::gcnBanco for modGeneral::gsServidor, database "Sys", with the context's
/// login, and opens it. Silent except for the server-version warning of the check. Instances
/// are looked up under \a serversFolder (empty: the user's own).
void connectLookupDatabase(DatabaseServer &server, const ServerCheckContext &context,
                           const QString &serversFolder = {});

/// Reads the minimum version from table Globais (field "Gbl_Menor_Versao_PrgLumis", 20000 when
/// the table has no such field) and decides whether the lookup database is usable: the
/// connection is open and \a program is not older than the minimum. When the minimum cannot be
/// read (no connection, no table, no row, not a number) both numbers stay 0 and it is not.
LookupGate evaluateLookupGate(const ProgramVersion &program);

/// The database steps of start-up on this computer: checks the user's embedded server with the
/// login of the settings and the real clock (connectLookupDatabase), then reads the gate
/// (evaluateLookupGate). \a showWarning shows the server-version warning, the only message.
LookupGate startLookupDatabase(const ProgramVersion &program,
                               const std::function<void(const QString &text)> &showWarning);

/// The message that the program is too old for the database, naming the version to install.
QString oldProgramVersionMessage(const ProgramVersion &program, int minimumVersion);

} // namespace Lumis
