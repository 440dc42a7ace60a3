#pragma once

#include "core/dictionary/clsTR.h"

#include <QString>

namespace Lumis::modConvenios {

/// The field of \a tr under the caret at the 1-based \a coluna; when the caret has just moved
/// left (\a movedLeft) the field of the character left of it. Null when no field holds that
/// column (before the line or past position 126).
const clsCampo *fieldUnderColumn(const clsTR &tr, int coluna, bool movedLeft);

/// Declares the period of a header: each of the AAAAMMDD texts \a dtInicial and \a dtFinal that
/// is a valid date becomes modGeneral::gDtInicial or gDtFinal; an invalid one leaves its date.
void setDeclaredPeriod(const QString &dtInicial, const QString &dtFinal);

} // namespace Lumis::modConvenios
