#pragma once

#include "core/layouts/legacy/HandCodedRecord.h"

#include <QStringView>

#include <span>

/// The record dialogs of layout 66/98: their fields, help and checks.
namespace Lumis::modConv66_98 {

/// The 13 record types of 66/98 ("10", "11", "50" … "90"), in file order.
std::span<const HandCodedRecord> RecordTables();

/// The record type whose key is exactly \a key, or null.
const HandCodedRecord *RecordTable(QStringView key);

} // namespace Lumis::modConv66_98
