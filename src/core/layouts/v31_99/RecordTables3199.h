#pragma once

#include "core/layouts/legacy/LegacyDialogFields.h"

#include <span>

/// The record dialogs of layout 31/99: their field boxes, help and checks.
namespace Lumis::modConv31_99 {

/// The dialogs of the 14 record types of 31/99 ("10", "11", "50" … "60M", "60A" … "90"), in
/// file order.
std::span<const LegacyDialogRecord> dialogRecords();

} // namespace Lumis::modConv31_99
