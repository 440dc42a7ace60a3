#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace Lumis {

class DatabaseServer;
struct ServerCheckContext;

/// Checks the database server (modGeneral::ConectaServidor) and, when it answers true,
/// creates modGeneral::gcnBanco for modGeneral::gsServidor, database "Sys", with the context's
/// login, and opens it. Silent except for the server-version warning of the check. Instances
/// are looked up under \a serversFolder (empty: the user's own).
void connectLookupDatabase(DatabaseServer &server, const ServerCheckContext &context,
                           const QString &serversFolder = {});

/// connectLookupDatabase on this computer: the user's embedded server, the login of the
/// settings, the real clock. \a showWarning shows the server-version warning.
void connectLookupDatabase(const std::function<void(const QString &text)> &showWarning);

/// The lowest program version the lookup database works with: field
/// "Gbl_Menor_Versao_PrgLumis" (name in any case) of the first row of table Globais, or 20000
/// when the table has no such field. None when it cannot be read: no open connection, no table,
/// no row, or a value that is no number.
std::optional<int> readMinimumProgramVersion();

} // namespace Lumis
