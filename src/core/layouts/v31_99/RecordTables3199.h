#pragma once

#include "core/layouts/legacy/LegacyDialogFields.h"

/// The fixed tables of layout 31/99: its record types and their dialogs' boxes, help and checks.
namespace Lumis::modConv31_99 {

/// The tables that the row of 31/99 in the version table points at: the 14 record types ("10",
/// "11", "50" … "60M", "60A" … "90") and their dialogs, in file order.
extern const LegacyTables Tables;

} // namespace Lumis::modConv31_99
