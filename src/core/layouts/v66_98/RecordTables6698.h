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

/// Record 90's line from \a caixas after \a prefixo (the record key): as legacyBuildLine, except
/// that a pair's type is written as blanks when its trimmed text is empty and its total when its
/// value is zero, so that an empty pair stays blank.
LinhaMontada MontaLinhaTR90(QStringView prefixo, const TextosCaixas &caixas);

} // namespace Lumis::modConv66_98
