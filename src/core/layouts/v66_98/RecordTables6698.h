#pragma once

#include "core/layouts/legacy/LegacyDialogFields.h"

/// The fixed tables of layout 66/98: its record types and their dialogs' boxes, help and checks.
namespace Lumis::modConv66_98 {

/// The tables that the row of 66/98 in the version table points at: the 13 record types ("10",
/// "11", "50" … "90") and their dialogs, in file order.
extern const LegacyTables Tables;

} // namespace Lumis::modConv66_98
