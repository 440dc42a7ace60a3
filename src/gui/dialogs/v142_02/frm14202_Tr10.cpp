#include "gui/dialogs/v142_02/frm14202_Tr10.h"

#include "accessibility/QuietPanelChange.h"
#include "core/document/DocumentView.h"
#include "core/layouts/Navigation.h"
#include "gui/dialogs/RecordBox.h"
#include "gui/common/WarningBox.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace Lumis {

frm14202_Tr10::frm14202_Tr10(const RecordDialogDesign &design, RecordRules rules, QWidget *parent)
    : RecordDialog(design, std::move(rules), parent)
{ }

// The highlight dropped is no news to a reader, who is in the dialog: it hears the box entered.
void frm14202_Tr10::cmdCancelar_Click()
{
    DocumentView *document = activeDocument();
    if (document && isOnScreen() && cmdCancelar()->text() == u"Editar") {
        const QuietPanelChange dropped;
        document->setSelection(document->selectionStart(), 0);
    }
    RecordDialog::cmdCancelar_Click();
}

bool frm14202_Tr10::validateRecord(const clsTR &tr)
{
    if (!RecordDialog::validateRecord(tr))
        return false;
    // Both dates passed as AAAAMMDD, so their order as texts is their order as dates.
    if (texto(u"txtDtInicial"_s) > texto(u"txtDtFinal"_s)) {
        modGeneral::Mensagem(u"Informe uma data final maior ou igual a data inicial."_s,
                             boxNamed(u"txtDtFinal"_s));
        return false;
    }
    return true;
}

void frm14202_Tr10::lineWritten()
{
    modConvenios::setDeclaredPeriod(texto(u"txtDtInicial"_s), texto(u"txtDtFinal"_s));
}

QString frm14202_Tr10::texto(const QString &nome) const
{
    return boxNamed(nome)->text();
}

} // namespace Lumis
