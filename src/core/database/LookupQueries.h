#pragma once

#include "core/common/Result.h"
#include "core/database/DatabaseConnection.h"
#include "core/database/Recordset.h"

#include <QString>
#include <QVariantList>

#include <memory>

namespace Lumis::modGeneral {

/// The connection to the lookup database for the whole run, or none when start-up did not
/// create it. Open or closed, it is not replaced during the run; main releases it before it
/// returns. The program's static destruction never reaches it: when Qt ends the program by
/// exit() from inside its event loop (the X display gone), Qt SQL's registry of connections is
/// destroyed before the program's statics, while the application object still lives.
extern std::unique_ptr<DatabaseConnection> &gcnBanco;

/// Whether gcnBanco exists and is open: only then do the lookups of codes consult it.
bool isLookupConnectionOpen();

/// Runs \a sql on gcnBanco with \a boundValues bound to its "?" placeholders in order (every
/// value that comes from a file or the user goes in this way, never into the text). None,
/// silently, when there is no connection, it is closed, or the query fails (a missing table
/// or column, for instance). The recordset belongs to the caller.
std::unique_ptr<Recordset> AbreRecordset(const QString &sql, const QVariantList &boundValues = {});

/// Whether the lookup found nothing: true only when gcnBanco exists, is open and
/// \a recordset has no row. False, without looking at the recordset, when there is no open
/// connection, so a lookup then accepts every code. A failure when the connection is open but
/// there is no recordset (its query failed): the caller handles that as its own error.
/// Note the failure is the Result's state, not its value: test value(), not the Result itself.
Result<bool> RecordsetVazio(const Recordset *recordset);

} // namespace Lumis::modGeneral
