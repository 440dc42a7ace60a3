#include "gui/search/FindCombos.h"

#include "core/layouts/FindSupport.h"

#include <QComboBox>

namespace Lumis::modConvenios {

void Find_MontaCboTRs(const clsConvenio *convenio, QComboBox &combo)
{
    combo.clear();
    combo.addItems(Find_ListaTRs(convenio));
}

void Find_MontaCboCampos(const clsTR *tr, QComboBox &combo)
{
    MontaCboColunas(Find_ListaCampos(tr), combo);
}

void MontaCboColunas(const QList<ItemColuna> &itens, QComboBox &combo)
{
    combo.clear();
    for (const ItemColuna &item : itens)
        combo.addItem(item.texto, item.dado);
}

} // namespace Lumis::modConvenios
