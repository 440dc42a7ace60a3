/*
 * Record-90 behaviour on top of RecordDialog: validation runs the base field rules and, only if
 * they pass, the nine type/total pair checks. The written line is built by
 * modConvenios::MontaLinhaTR90 from the record and the box texts.
 */
#include "gui/dialogs/v142_02/frm14202_Tr90.h"

#include "core/common/Blanks.h"
#include "core/validators/LegacyLayoutChecks.h"
#include "gui/dialogs/RecordBox.h"
#include "gui/common/WarningBox.h"

using namespace Qt::StringLiterals;

namespace Lumis {

frm14202_Tr90::frm14202_Tr90(const RecordDialogDesign &design, RecordRules rules, QWidget *parent)
    : RecordDialog(design, std::move(rules), parent)
{ }

bool frm14202_Tr90::validateRecord(const clsTR &tr)
{
    return RecordDialog::validateRecord(tr) && ValidaCamposTR90();
}

BuiltLine frm14202_Tr90::buildRecordLine(const clsTR &tr, const BoxTexts &boxes)
{
    return modConvenios::MontaLinhaTR90(tr, boxes);
}

bool frm14202_Tr90::ValidaCamposTR90()
{
    // Pairs 1 to 9 are found by name (txtTipo1/txtTotTipo1 …) and checked with blanks trimmed. The
    // first refused pair ends the loop, and the refusal picks which box of the pair the message
    // points to.
    for (int n = 1; n <= 9; ++n) {
        RecordBox *tipo = boxNamed(u"txtTipo"_s + QString::number(n));
        RecordBox *total = boxNamed(u"txtTotTipo"_s + QString::number(n));
        const auto refusal = modTRs::ValidaTipoTotal90_14202(
                trimBlanks(tipo->text()), trimBlanks(total->text()), QString::number(n));
        if (refusal) {
            modGeneral::Mensagem(refusal->message,
                                 refusal->focus == modTRs::PairBox::Tipo ? tipo : total);
            return false;
        }
    }
    return true;
}

} // namespace Lumis
