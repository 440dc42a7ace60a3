/*
 * Fills search combo boxes from the dictionary: record keys, or column texts with their item data,
 * replacing earlier entries.
 */
#include "gui/search/FindCombos.h"

#include "core/layouts/FindSupport.h"

#include <QComboBox>

namespace Lumis::modConvenios {

void Find_MontaCboTRs(const clsConvenio *convenio, QComboBox &combo)
{
    combo.clear();
    combo.addItems(recordTypeKeys(convenio));
}

void Find_MontaCboCampos(const clsTR *tr, QComboBox &combo)
{
    MontaCboColunas(columnItems(tr), combo);
}

void MontaCboColunas(const QList<ColumnItem> &itens, QComboBox &combo)
{
    // Clearing first means a refill never keeps another record type's columns.
    combo.clear();
    for (const ColumnItem &item : itens)
        combo.addItem(item.texto, item.dado);
}

} // namespace Lumis::modConvenios
