#include "gui/dialogs/RecordEditing.h"

#include "core/common/Twips.h"
#include "gui/app/frmMDI.h"
#include "gui/commandbar/CommandBar.h"
#include "gui/common/FormLookup.h"
#include "gui/dialogs/RecordDialog.h"
#include "gui/document/DocumentTextView.h"
#include "gui/document/frmDocument.h"

#include <QFrame>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace Lumis::modGeneral {

namespace {

constexpr double DialogHeight = 3825;

const QString DocumentWindow = u"frmDocument"_s;

frmDocument *documentWindow()
{
    return qobject_cast<frmDocument *>(RetornaForm(DocumentWindow));
}

/// The dialog in edit mode; a dialog destroyed while editing leaves none.
QPointer<RecordDialog> g_dialogInEditMode;

// The file commands, the "Abrir" tool and the document follow the mode: while a record is
// being changed the caret cannot leave its line and no file can be opened, saved or closed.
void setDocumentCommandsEnabled(bool enabled)
{
    frmMDI *main = frmMDI::instance();
    main->AcertaMenuArquivo(enabled);
    main->ActiveBar()->setToolEnabled(u"Abrir", enabled);
    if (frmDocument *document = documentWindow())
        document->Frame1()->setEnabled(enabled);
}

} // namespace

QWidget *documentBox()
{
    frmDocument *document = documentWindow();
    return document ? document->rtfText() : nullptr;
}

RecordDialog *recordInEdit()
{
    return g_dialogInEditMode;
}

void setDialogViewMode(RecordDialog *frm)
{
    frm->setBoxesLocked(true);
    frm->cmdAtualizar()->hide();
    frm->cmdAtualizar()->setDefault(false);
    frm->cmdCancelar()->setText(u"Editar"_s);
    frm->cmdCancelar()->setDefault(true);
}

void BloqueiaEdicao(RecordDialog *frm)
{
    if (g_dialogInEditMode == frm)
        g_dialogInEditMode = nullptr;
    setDialogViewMode(frm);
    setDocumentCommandsEnabled(true);
    if (QWidget *box = documentBox(); box && FormVisivel(DocumentWindow))
        box->setFocus();
}

void HabilitaEdicao(RecordDialog *frm)
{
    g_dialogInEditMode = frm;
    frm->setBoxesLocked(false);
    frm->cmdAtualizar()->show();
    frm->cmdCancelar()->setText(u"Cancelar"_s);
    setDocumentCommandsEnabled(false);
}

void PosicionaFormTR(QWidget *frm)
{
    auto *subWindow = qobject_cast<QMdiSubWindow *>(frm->parentWidget());
    QWidget *frame = subWindow ? static_cast<QWidget *>(subWindow) : frm;
    frame->resize(frame->width(), twipsToPixels(DialogHeight));
    frmMDI::instance()->layOutDocumentAndDialog(frm);
}

} // namespace Lumis::modGeneral
