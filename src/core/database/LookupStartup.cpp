/*
 * Opens the process-wide lookup connection after the server check and reads the program's minimum
 * version from it. connectLookupDatabase runs modGeneral::ConectaServidor, then builds a
 * DatabaseConnection from modGeneral::gsServidor and the context's login.
 * readMinimumProgramVersion queries Globais through AbreRecordset, so it gives none until that
 * connection is open.
 */
#include "core/database/LookupStartup.h"

#include "core/database/EmbeddedServer.h"
#include "core/database/LookupQueries.h"
#include "core/database/ServerStartup.h"
#include "core/database/WaitClock.h"

#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace Lumis {

namespace {

const QString MinimumVersionField = u"Gbl_Menor_Versao_PrgLumis"_s;
constexpr int MinimumVersionWithoutField = 20000;

bool hasMinimumVersionField(const Recordset &globais)
{
    const QStringList names = globais.fieldNames();
    for (const QString &name : names) {
        // Names are trimmed and compared without regard to case, so " gbl_menor_versao_prglumis"
        // counts as the field.
        if (name.trimmed().compare(MinimumVersionField, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// A field value read as a whole number: integers as they are, fractions rounded, text only
// when it is a number. None for NULL and anything else.
std::optional<int> wholeNumber(const QVariant &value)
{
    if (value.isNull())
        return std::nullopt;
    bool isNumber = false;
    // Reading through text takes integers, doubles and numeric strings alike: " 12.6 " gives 13
    // and "abc" gives none. The range check keeps qRound's result inside int.
    const double number = value.toString().trimmed().toDouble(&isNumber);
    if (!isNumber || number < std::numeric_limits<int>::min()
        || number > std::numeric_limits<int>::max())
        return std::nullopt;
    return qRound(number);
}

} // namespace

std::optional<int> readMinimumProgramVersion()
{
    const auto globais = modGeneral::AbreRecordset(u"Select * FROM Globais"_s);
    if (!globais)
        return std::nullopt;
    // The field is checked before the row, so a table without the field gives 20000 even when it
    // has no rows.
    if (!hasMinimumVersionField(*globais))
        return MinimumVersionWithoutField;
    if (globais->isAtEnd())
        return std::nullopt;
    return wholeNumber(globais->value(MinimumVersionField));
}


void connectLookupDatabase(DatabaseServer &server, const ServerCheckContext &context,
                           const QString &serversFolder)
{
    if (!modGeneral::ConectaServidor(server, context))
        return;
    ConnectionSettings settings;
    settings.dataSource = modGeneral::gsServidor;
    settings.credentials = context.credentials;
    settings.serversFolder = serversFolder;
    modGeneral::gcnBanco = std::make_unique<DatabaseConnection>(settings);
    // The connection is stored before open is called and stays stored whatever open does; its
    // return value is not checked here.
    modGeneral::gcnBanco->open();
}

void connectLookupDatabase(const std::function<void(const QString &text)> &showWarning)
{
    // The clock and server live only for this call, and the context holds the clock's address.
    SystemWaitClock clock;
    EmbeddedServer server;
    connectLookupDatabase(server, {modApi::RetornaNomeComputador(),
                                   DatabaseCredentials::fromSettings(), &clock, showWarning});
}

} // namespace Lumis
