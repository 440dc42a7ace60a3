#include "gui/document/DocumentCommands.h"

#include "accessibility/FocusPassage.h"
#include "core/document/DocumentState.h"
#include "gui/app/frmMDI.h"
#include "gui/common/ModalSeam.h"
#include "gui/navigation/RecordNavigation.h"
#include "gui/document/frmDocInfo.h"
#include "gui/document/frmDocument.h"
#include "gui/document/frmGoTo.h"
#include "gui/document/modDocument.h"
#include "gui/verification/frmVerificacoes.h"

namespace Lumis {

using namespace Qt::StringLiterals;

namespace {

/// Unloads the document window, whose closing offers to save a modified document. Answers
/// whether the document is gone.
bool unloadDocument()
{
    frmDocument *document = frmDocument::loaded();
    return !document || document->unload();
}

void openDocument(frmMDI &mainWindow)
{
    // The main window takes the focus back as the save question or the file dialog ends, the
    // empty document area takes it as the window holds no document then, and the document's
    // frame as it shows: a reader hears where the open leaves it.
    const FocusPassage toWhereTheOpenEnds(&mainWindow);
    if (!unloadDocument() || modDocument::gbAlterado)
        return;
    mainWindow.AcertaMenuArquivo(false);
    modDocument::AbreArquivo();
    // The file dialog cancelled, or the file refused: the document open before is gone too.
    if (!frmDocument::loaded())
        mainWindow.focusWithoutDocument();
}

void closeDocument(frmMDI &mainWindow)
{
    // The main window takes the focus back as the save question ends and hands it to the text
    // the unload then takes away: a reader hears the empty area the close ends at.
    const FocusPassage toTheEmptyArea(&mainWindow);
    if (unloadDocument() && !modDocument::gbAlterado) {
        mainWindow.AcertaMenuArquivo(false);
        mainWindow.focusWithoutDocument();
    }
}

void showProperties(frmMDI &mainWindow)
{
    frmDocInfo dialog(&mainWindow);
    ModalSeam::exec(dialog);
}

void showGoTo()
{
    frmGoTo *dialog = frmGoTo::instance();
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

} // namespace

void registerDocumentTools(frmMDI &mainWindow)
{
    // clang-format off
    mainWindow.setToolAction(u"Abrir"_s,            [&mainWindow] { openDocument(mainWindow); });
    mainWindow.setToolAction(u"Fechar"_s,           [&mainWindow] { closeDocument(mainWindow); });
    mainWindow.setToolAction(u"Salvar"_s,           [] { modDocument::SalvaArquivo(); });
    mainWindow.setToolAction(u"SalvarComo"_s,       [] { modDocument::SalvaArquivoComo(); });
    mainWindow.setToolAction(u"Propriedades"_s,     [&mainWindow] { showProperties(mainWindow); });
    mainWindow.setToolAction(u"Copiar"_s,           &RecordNavigation::CopiaTexto);
    mainWindow.setToolAction(u"PrimeiroRegistro"_s, &RecordNavigation::IrParaInicio);
    mainWindow.setToolAction(u"UltimoRegistro"_s,   &RecordNavigation::IrParaFinal);
    mainWindow.setToolAction(u"IrParaLinha"_s,      &showGoTo);
    mainWindow.setToolAction(u"TrAnterior"_s,       &RecordNavigation::ExibeTrAnterior);
    mainWindow.setToolAction(u"ProximoTr"_s,        &RecordNavigation::ExibeProximoTr);
    mainWindow.setToolAction(u"Verificar"_s,        &frmVerificacoes::showCheckWindow);
    // clang-format on
}

} // namespace Lumis
