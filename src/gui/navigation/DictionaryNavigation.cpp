/*
 * Routes the caret line to a record dialog of the live dictionary. registerVersion adds a
 * version's resolver once, and sets its navigator and dictionary builder on every call. Navegar
 * looks up the record type in the convenio and asks the resolvers, in registration order, for its
 * dialog. If no dialog is found, it falls back to the invalid-record panel. SelecionaTR fills the
 * dialog and swaps it in through hideCurrentDialog and showDialog, both of which work on
 * modGeneral::gfrmTRAtual. It then selects the field under the caret and returns the focus to the
 * document.
 */
#include "gui/navigation/DictionaryNavigation.h"

#include "accessibility/QuietPanelChange.h"
#include "core/common/Blanks.h"
#include "core/common/Twips.h"
#include "core/dictionary/CurrentRecord.h"
#include "core/dictionary/LineBinding.h"
#include "core/dictionary/modConvenios.h"
#include "core/document/DocumentView.h"
#include "core/layouts/Navigation.h"
#include "gui/common/RunState.h"
#include "gui/dialogs/RecordBox.h"
#include "gui/dialogs/RecordDialog.h"
#include "gui/dialogs/RecordEditing.h"
#include "gui/navigation/Navigators.h"

#include <QList>
#include <QSet>

using namespace Qt::StringLiterals;

namespace Lumis::modConvenios {

namespace {

// Twip offset that puts a frame off-screen before it is shown and laid out.
constexpr int ParkingPlace = 20000; // twips, far outside the visible area

QList<DialogResolver> &resolvers()
{
    static QList<DialogResolver> registered;
    return registered;
}

// The first resolver to answer non-null wins, so earlier registrations take precedence for a
// shared form name.
RecordDialog *dialogoDe(const clsTR &tr)
{
    for (const DialogResolver &resolve : resolvers())
        if (RecordDialog *dialog = resolve(tr.Formulario))
            return dialog;
    return nullptr;
}

void traz(RecordDialog &dialog, const clsTR &tr)
{
    hideCurrentDialog();
    // SelecionaTR has already filled the dialog from the new line, so the dates read here are that
    // line's. They are passed on without being checked.
    if (tr.sTipo == u"10")
        setDeclaredPeriod(dialog.boxNamed(u"txtDtInicial"_s)->text(),
                          dialog.boxNamed(u"txtDtFinal"_s)->text());
    showDialog(dialog);
}

void SelecionaTR(RecordDialog &dialog, const clsTR &tr, DocumentView &box, qint16 coluna,
                 qint32 line, bool movedLeft)
{
    const QString texto = modGeneral::RetornaLinha(box, line);
    modTRs::gsTR = trimBlanks(texto.left(2));
    dialog.fillFromLine(line, texto);
    // A dialog that is already current is only refilled, not hidden and shown again.
    if (modGeneral::gfrmTRAtual != &dialog)
        traz(dialog, tr);
    const clsCampo *field = fieldUnderColumn(tr, coluna, movedLeft);
    if (field) {
        // PosicaoIni is 1-based. With the line starting at offset 100, PosicaoIni 3 and Tamanho 8,
        // the selection covers offsets 102 to 109.
        box.setSelection(modGeneral::RetornaInicioLinha(box) + field->PosicaoIni - 1,
                         field->Tamanho);
        dialog.showHelpPanel(helpPanelOf(*field));
    }
    dialog.showCaretBox(field && field->hasBox() ? dialog.boxNamed(field->CaixaTexto) : nullptr);
    if (QWidget *documento = modGeneral::documentBox())
        documento->setFocus();
}

} // namespace

void hideCurrentDialog()
{
    QWidget *atual = modGeneral::gfrmTRAtual.data();
    // A panel that was never shown is left alone, so that showing it later shows it whole.
    if (atual && DocumentNavigators::frameOf(atual)->isVisible()) {
        QWidget *frame = DocumentNavigators::frameOf(atual);
        const QuietPanelChange hiding({frame});
        frame->hide();
    }
}

void showDialog(RecordDialog &dialog)
{
    QWidget *janela = DocumentNavigators::frameOf(&dialog);
    const QuietPanelChange showing({janela});
    // The frame is parked before show, and gfrmTRAtual is set before PosicionaFormTR. Only then is
    // the frame laid out under the document.
    janela->move(twipsToPixels(ParkingPlace), twipsToPixels(ParkingPlace));
    dialog.show();
    janela->show();
    modGeneral::gfrmTRAtual = &dialog;
    modGeneral::PosicionaFormTR(&dialog);
}

void registerDialogResolver(DialogResolver resolve)
{
    resolvers().append(std::move(resolve));
}

void registerVersion(const QString &nome, DialogResolver resolve, std::function<void()> monta)
{
    // The resolver is appended only for a new name, so repeated calls do not stack duplicates. The
    // navigator and the builder are replaced every time.
    static QSet<QString> registrados;
    if (!registrados.contains(nome)) {
        registerDialogResolver(std::move(resolve));
        registrados.insert(nome);
    }
    DocumentNavigators::setNavigator(nome, &navigateLiveDictionary);
    DocumentNavigators::setDictionaryBuilder(nome, std::move(monta));
}

void Navegar(const clsConvenio *convenio, DocumentView &box, qint32 line, qint16 coluna,
             const QString &tipo, bool &movedLeft)
{
    // A null convenio, an unknown type, or a form that no resolver knows all end in the
    // invalid-record panel.
    const std::shared_ptr<const clsTR> tr = convenio ? convenio->Retorna_TR_Tipo(tipo) : nullptr;
    RecordDialog *dialog = tr ? dialogoDe(*tr) : nullptr;
    if (!dialog) {
        DocumentNavigators::showInvalidRecord(box, line, coluna, tipo, movedLeft);
        return;
    }
    SelecionaTR(*dialog, *tr, box, coluna, line, movedLeft);
}

void navigateLiveDictionary(DocumentView &box, qint32 line, qint16 coluna, const QString &tipo,
                            bool &movedLeft)
{
    Navegar(gConvenio().get(), box, line, coluna, tipo, movedLeft);
}

} // namespace Lumis::modConvenios
