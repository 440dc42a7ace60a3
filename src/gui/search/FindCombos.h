#pragma once

#include "core/dictionary/clsConvenio.h"
#include "core/layouts/FindSupport.h"

#include <QList>

class QComboBox;

namespace Lumis::modConvenios {

/// Fills \a combo with the record keys of \a convenio, in dictionary order; leaves it empty
/// without a dictionary.
void Find_MontaCboTRs(const clsConvenio *convenio, QComboBox &combo);

/// Fills \a combo with the column list of \a tr (columnItems): the texts, each with the
/// 0-based start of the next column as its item data.
void Find_MontaCboCampos(const clsTR *tr, QComboBox &combo);

/// Fills \a combo with \a itens, each text with its item data.
void MontaCboColunas(const QList<ColumnItem> &itens, QComboBox &combo);

} // namespace Lumis::modConvenios
