#include "gui/layouts/v66_98/Navigation6698.h"

#include "core/common/Blanks.h"
#include "core/dictionary/CurrentRecord.h"
#include "core/document/DocumentView.h"
#include "core/layouts/Navigation.h"
#include "core/layouts/v66_98/RecordTables6698.h"
#include "core/validators/FieldValidators.h"
#include "gui/common/RunState.h"
#include "gui/common/WarningBox.h"
#include "gui/dialogs/RecordBox.h"
#include "gui/dialogs/RecordEditing.h"
#include "gui/dialogs/legacy/LegacyRecordDialog.h"
#include "gui/dialogs/v66_98/RecordDialogs6698.h"
#include "gui/document/Navigators.h"
#include "gui/layouts/Navigation.h"

using namespace Qt::StringLiterals;

namespace Lumis::modConv66_98 {

namespace {

// The line being navigated (1-based) and the document position where it starts.
qint32 mlLinha = 0;
qint32 mlInicioLinha = 0;

/// The header and the informant's address keep what their dialog shows while it stays current.
bool refilledWhileShown(QStringView chave)
{
    return chave != u"10" && chave != u"11";
}

/// Declares the file's period from the header dialog's dates; when one of them is no date, says
/// so and declares nothing.
bool declaraPeriodo(const LegacyRecordDialog &dialog)
{
    const QString dataInicial = dialog.caixa(u"txtDtInicial"_s)->text();
    const QString dataFinal = dialog.caixa(u"txtDtFinal"_s)->text();
    if (!modGeneral::ValidaData(dataInicial)) {
        modGeneral::Mensagem(u"Erro:  modConv66_98\\TR10 - data inicial inválida"_s);
        return false;
    }
    if (!modGeneral::ValidaData(dataFinal)) {
        modGeneral::Mensagem(u"Erro:  modConv66_98\\TR10 - data final inválida"_s);
        return false;
    }
    modConvenios::DeclaraPeriodo(dataInicial, dataFinal);
    return true;
}

/// Selects in \a box the field of the caret's column (the record key for columns 1-2) and shows
/// its help in \a dialog; past the line nothing is selected.
void selecionaCampo(LegacyRecordDialog &dialog, DocumentView &box, int coluna)
{
    const LegacyBoxField *field
            = coluna == 1 || coluna == 2
                      ? legacyBoxField(dialog.campos(), dialog.primeiraCaixa()->objectName())
                      : legacyBoxFieldAt(dialog.campos(), coluna);
    if (!field)
        return;
    if (coluna <= 2)
        box.setSelection(mlInicioLinha, 2);
    else
        box.setSelection(mlInicioLinha + field->start - 1, field->width);
    dialog.MostraPainel(legacyHelpPanel(*field));
    dialog.caixa(field->box.toString())->setFocus();
}

/// The record procedure of every record type: fills and shows the type's dialog, then selects
/// the field under the caret.
void TR(QStringView chave, DocumentView &box, int coluna, bool movidoEsquerda)
{
    LegacyRecordDialog *dialog = Dialogs6698::dialog(chave);
    if (movidoEsquerda)
        --coluna; // the character left of the caret decides
    const bool eraAtual = modGeneral::gfrmTRAtual == dialog;
    if (!eraAtual)
        modConvenios::EscondeDialogoAtual();
    const bool preenche = !eraAtual || refilledWhileShown(chave);
    if (preenche) {
        const QString texto = modGeneral::RetornaLinha(box, mlLinha);
        modTRs::gsTR = trimBlanks(QStringView(texto).left(2));
        dialog->PreencheRegistro(mlLinha, texto);
    }
    if (!eraAtual) {
        if (chave == u"10" && !declaraPeriodo(*dialog)) {
            // No dialog is current now, so the next move shows whichever it needs.
            modGeneral::gfrmTRAtual = nullptr;
            return;
        }
        modConvenios::ExibeDialogo(*dialog);
    } else if (preenche) {
        dialog->update();
    }
    selecionaCampo(*dialog, box, coluna);
    if (QWidget *documento = modGeneral::CaixaDocumento())
        documento->setFocus();
}

} // namespace

void NavegarC6698(DocumentView &box, qint32 linha, qint16 coluna, const QString &tipo,
                  bool &movidoEsquerda)
{
    mlLinha = linha;
    mlInicioLinha = modGeneral::RetornaInicioLinha(box);
    if (!CamposTR(tipo)) {
        DocumentNavigators::showInvalidRecord(box, linha, coluna, tipo, movidoEsquerda);
        return;
    }
    TR(tipo, box, coluna, movidoEsquerda);
}

void RegistraConvenio()
{
    DocumentNavigators::setNavigator(u"6698"_s, &NavegarC6698);
}

} // namespace Lumis::modConv66_98
