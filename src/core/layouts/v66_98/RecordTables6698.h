#pragma once

#include "core/layouts/legacy/LegacyDialogFields.h"

#include <span>

/// The record dialogs of layout 66/98: their field boxes, help and checks.
namespace Lumis::modConv66_98 {

/// The dialogs of the 13 record types of 66/98 ("10", "11", "50" … "90"), in file order.
std::span<const LegacyDialogRecord> dialogRecords();

} // namespace Lumis::modConv66_98
