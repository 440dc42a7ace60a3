#include "gui/dialogs/RecordEditing.h"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace Lumis::modGeneral {

namespace {

void setFieldBoxesLocked(QWidget *frm, bool locked)
{
    const QColor background
            = QApplication::palette().color(locked ? QPalette::Button : QPalette::Base);
    for (QLineEdit *box : frm->findChildren<QLineEdit *>()) {
        if (box->objectName() == u"txtMsg")
            continue;
        box->setReadOnly(locked);
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, background);
        box->setPalette(palette);
    }
}

QWidget *documentWindow()
{
    const QWidgetList widgets = QApplication::allWidgets();
    const auto found = std::find_if(widgets.cbegin(), widgets.cend(), [](const QWidget *widget) {
        return widget->objectName() == u"frmDocument";
    });
    return found == widgets.cend() ? nullptr : *found;
}

void setDocumentEnabled(bool enabled)
{
    if (QWidget *document = documentWindow()) {
        if (auto *frame = document->findChild<QWidget *>(u"Frame1"_s))
            frame->setEnabled(enabled);
    }
}

} // namespace

QWidget *CaixaDocumento()
{
    QWidget *document = documentWindow();
    return document ? document->findChild<QWidget *>(u"rtfText"_s) : nullptr;
}

void BloqueiaEdicao(QWidget *frm)
{
    setFieldBoxesLocked(frm, true);
    if (auto *cmdAtualizar = frm->findChild<QPushButton *>(u"cmdAtualizar"_s)) {
        cmdAtualizar->hide();
        cmdAtualizar->setDefault(false);
    }
    if (auto *cmdCancelar = frm->findChild<QPushButton *>(u"cmdCancelar"_s)) {
        cmdCancelar->setText(u"Editar"_s);
        cmdCancelar->setDefault(true);
    }
    setDocumentEnabled(true);
    QWidget *document = documentWindow();
    if (document && document->isVisible()) {
        if (QWidget *box = CaixaDocumento())
            box->setFocus();
    }
}

void HabilitaEdicao(QWidget *frm)
{
    setFieldBoxesLocked(frm, false);
    if (auto *cmdAtualizar = frm->findChild<QPushButton *>(u"cmdAtualizar"_s))
        cmdAtualizar->show();
    if (auto *cmdCancelar = frm->findChild<QPushButton *>(u"cmdCancelar"_s))
        cmdCancelar->setText(u"Cancelar"_s);
    setDocumentEnabled(false);
}

void PosicionaFormTR(QWidget *frm)
{
    Q_UNUSED(frm);
}

} // namespace Lumis::modGeneral
