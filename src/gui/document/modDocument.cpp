#include "gui/document/modDocument.h"

#include "accessibility/QuietPanelChange.h"
#include "core/document/BackgroundLoad.h"
#include "core/document/DocumentState.h"
#include "core/document/TextDocument.h"
#include "gui/common/ModalSeam.h"
#include "gui/app/frmMDI.h"
#include "gui/commandbar/CommandBar.h"
#include "gui/common/RunState.h"
#include "gui/common/WarningBox.h"
#include "gui/document/frmDocument.h"
#include "gui/document/frmTrInvalido.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QScrollBar>

#include <optional>

namespace Lumis::modDocument {

using namespace Qt::StringLiterals;

namespace {

/// A file dialog that ends with no pop-up of its own left open. Return in the name box ends the
/// dialog while the box's completion list is still up; Qt then takes the window manager's
/// activation of the main window for a late event of the pop-up and drops it, and no window is
/// active: a screen reader follows no focus, and the keys reach no control.
class FileDialog : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;

    void done(int result) override
    {
        for (QWidget *popup = QApplication::activePopupWidget(); popup && popup->isVisible();
             popup = QApplication::activePopupWidget())
            popup->hide();
        QFileDialog::done(result);
    }
};

/// The path the user chose in the open or save dialog, started in \a folder, or an empty text
/// when cancelled.
QString chooseFile(QFileDialog::AcceptMode mode, const QString &title, const QString &folder,
                   const QString &filter)
{
    // Built hidden, it tells a screen reader nothing until it shows.
    std::optional<QuietPanelChange> unseen(std::in_place);
    FileDialog dialog(frmMDI::instance()->mdiArea()->window(), title, folder, filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    unseen.reset();
    if (ModalSeam::exec(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

void showDocumentWindow(frmDocument *document)
{
    QMdiArea *area = frmMDI::instance()->mdiArea();
    // Whatever the last document was scrolled to, a new one starts at the area's top left edge,
    // its first line and record dialog in view.
    area->horizontalScrollBar()->setValue(0);
    area->verticalScrollBar()->setValue(0);
    document->parentWidget()->show();
}

bool saveTo(const QString &path)
{
    const frmDocument *document = frmDocument::loaded();
    if (!document)
        return false;
    const Result<void> saved = saveKeepingEventsRunning(document->documento().buffer(), path);
    if (!saved)
        modGeneral::Mensagem(SaveFailureMessage + saved.message());
    return saved.isOk();
}

} // namespace

void AbreArquivo()
{
    // The folder of the file open last in this run, opened or saved as; the home folder before.
    const QString folder = modGeneral::gsArquivo.isEmpty()
                                   ? QDir::homePath()
                                   : QFileInfo(modGeneral::gsArquivo).path();
    const QString path = chooseFile(QFileDialog::AcceptOpen, u"Selecione o Arquivo"_s, folder,
                                    u"Text Files (*.txt)"_s);
    if (path.isEmpty())
        return;
    frmDocument *document = frmDocument::instance();
    if (!document->CarregaArquivo(path))
        return;
    modGeneral::gfrmTRAtual = frmTrInvalido::instance();
    showDocumentWindow(document);
    document->Posiciona();
    modGeneral::gsArquivo = path;
    frmMDI::instance()->AcertaMenuArquivo(true);
    document->showLineCount();
    frmMDI::instance()->ActiveBar()->tool(u"BarraFerramentas", u"Localizar")->setEnabled(true);
    frmMDI::instance()->ActiveBar()->tool(u"BarraFerramentas", u"Copiar")->setEnabled(true);
}

bool SalvaArquivo()
{
    if (!saveTo(modGeneral::gsArquivo))
        return false;
    gbAlterado = false;
    return true;
}

bool SalvaArquivoComo()
{
    const QString path
            = chooseFile(QFileDialog::AcceptSave, u"Salvar como ..."_s,
                         QFileInfo(modGeneral::gsArquivo).path(), u"Text Files (*.txt)"_s);
    if (path.isEmpty() || !saveTo(path))
        return false;
    frmMDI::instance()->setWindowTitle(
            frmMDI::instance()->windowTitle().replace(modGeneral::gsArquivo, path));
    modGeneral::gsArquivo = path;
    gbAlterado = false;
    return true;
}

} // namespace Lumis::modDocument
