#include "gui/dialogs/v66_98/Navigation6698.h"

#include "gui/dialogs/legacy/LegacyNavigation.h"
#include "gui/dialogs/legacy/LegacyRecordDialog.h"
#include "gui/dialogs/RecordBox.h"
#include "gui/dialogs/v66_98/RecordDialogs6698.h"
#include "gui/document/Navigators.h"

using namespace Qt::StringLiterals;

namespace Lumis::modConv66_98 {

void NavegarC6698(DocumentView &box, qint32 linha, qint16 coluna, const QString &tipo,
                  bool &movidoEsquerda)
{
    LegacyRecordDialog *dialog = Dialogs6698::dialog(tipo);
    if (!dialog) {
        DocumentNavigators::showInvalidRecord(box, linha, coluna, tipo, movidoEsquerda);
        return;
    }
    // The header and the informant's address keep what their dialog shows while it stays
    // current; the record key focuses the box that "Editar" focuses.
    const bool cabecalho = tipo == u"10" || tipo == u"11";
    const QString caixaDaChave = dialog->primeiraCaixa()->objectName();
    const LegacyNavigationTarget target{dialog, caixaDaChave, cabecalho, tipo == u"10"};
    navigateLegacyRecord(target, u"modConv66_98", box, linha, coluna, movidoEsquerda);
}

} // namespace Lumis::modConv66_98

namespace Lumis::Dialogs6698 {

void RegistraConvenio()
{
    DocumentNavigators::setNavigator(u"6698"_s, &modConv66_98::NavegarC6698);
}

} // namespace Lumis::Dialogs6698
