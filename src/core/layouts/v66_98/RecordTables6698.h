#pragma once

#include "core/layouts/legacy/LegacyDialogFields.h"

#include <QStringList>
#include <QStringView>

/// The record dialogs of layout 66/98: their field boxes, help and checks.
namespace Lumis::modConv66_98 {

/// The keys of the 13 record types of 66/98 ("10", "11", "50" … "90"), in file order.
QStringList ChavesTR();

/// The fields and checks of the dialog of record type \a chave (exact key), or null.
const LegacyRecordFields *CamposTR(QStringView chave);

} // namespace Lumis::modConv66_98
