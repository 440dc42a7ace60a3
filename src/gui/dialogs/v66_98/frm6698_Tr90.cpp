/*
 * Builds the totals record's line from this dialog's line prefix and box texts through
 * modConv66_98::MontaLinhaTR90.
 */
#include "gui/dialogs/v66_98/frm6698_Tr90.h"

#include "core/layouts/v66_98/RecordTables6698.h"

namespace Lumis {

std::optional<LinhaMontada> frm6698_Tr90::MontaLinha()
{
    return modConv66_98::MontaLinhaTR90(prefixoLinha(), textosCaixas());
}

} // namespace Lumis
