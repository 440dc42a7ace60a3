#pragma once

#include "core/layouts/legacy/LegacyDialogFields.h"

#include <QStringView>

#include <span>

namespace Lumis {

/// A hand-coded record dialog of one record type: its form name, its record key and its boxes
/// and checks.
struct LegacyDialogRecord
{
    QStringView formName;
    QStringView key;
    LegacyRecordFields record;
};

namespace modConv31_99 {

/// The fourteen record dialogs of 31/99 ("frm3199_Tr10" … "frm3199_Tr90"), in the order of the
/// record types.
std::span<const LegacyDialogRecord> RegistrosDialogos();

} // namespace modConv31_99

} // namespace Lumis
