#pragma once

#include "core/common/Result.h"
#include "core/database/BuildingLock.h"
#include "core/database/DatabaseCredentials.h"

#include <QString>
#include <QStringList>

namespace Lumis {

/// What setting up the lookup instance did.
enum class LookupSetupOutcome {
    Created,
    /// The instance existed already and was left as it was.
    LeftAlone,
};

/// The major version a new embedded instance states.
inline constexpr int EmbeddedServerVersionMajor = 10;

/// Creates the embedded server instance \a serverName under \a serversFolder with database
/// "Sys" built from the lookup data in \a dataFolder (schema.sql, globais.sql, modelos.sql and
/// the tables cfop.tsv, nbm.tsv, ncm.tsv, ufs.tsv) and one login, \a login. An instance that
/// exists already is left alone. The instance is built aside and moved into place only when
/// complete, so a failure leaves nothing behind; its message names the file and line at fault.
/// One set-up builds at a time, under the lock file ".building.lock" of \a serversFolder; another
/// waits for it as \a wait says, and fails naming the lock file when the wait runs out.
Result<LookupSetupOutcome> setUpLookupInstance(const QString &serversFolder,
                                               const QString &serverName, const QString &dataFolder,
                                               const DatabaseCredentials &login,
                                               const BuildingLockWait &wait = {});

/// The server name of this computer's own lookup instance ("<host name>\SQLNORVIK").
QString ownLookupServerName();

/// The folder of this computer's own lookup instance among the user's instances (its name is
/// the server name percent-encoded: "<host name>%5CSQLNORVIK"); empty when no folder can carry
/// the name.
QString ownLookupInstanceFolder();

/// setUpLookupInstance for this computer's own server among the user's instances, with the login
/// of the settings: what the set-up tool does, and an installed program at its first start.
Result<LookupSetupOutcome> setUpOwnLookupInstance(const QString &dataFolder,
                                                  const BuildingLockWait &wait = {});

/// Splits SQL text into its statements at the semicolons outside quotes; "--" comments go.
QStringList splitSqlStatements(const QString &sql);

} // namespace Lumis
