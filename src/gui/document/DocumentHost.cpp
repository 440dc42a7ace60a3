/*
 * Gives the document window the main window's services. Each function uses the application's first
 * top-level QMainWindow, and makes a titled one with an MDI area when none exists. Status panels
 * are stored as dynamic properties on that window, and the latest panel text also appears in the
 * status bar. Messages and yes/no questions run modal boxes through ModalSeam.
 */
#include "gui/document/DocumentHost.h"

#include "gui/common/ModalSeam.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMessageBox>
#include <QPointer>
#include <QStatusBar>

namespace Lumis::DocumentHost {

namespace {
// A guarded pointer, so it reads as null once the dialog is destroyed.
QPointer<QWidget> g_recordDialog;

QMainWindow *mainWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<QMainWindow *>(widget))
            return window;
    }
    // A window made without a parent is a top-level widget, so later calls find it in the loop
    // above instead of making another.
    auto *window = new QMainWindow;
    window->setWindowTitle(QStringLiteral("Lumis"));
    window->setCentralWidget(new QMdiArea);
    return window;
}
} // namespace

QMdiArea *mdiArea()
{
    auto *area = qobject_cast<QMdiArea *>(mainWindow()->centralWidget());
    // A central widget that is not an MDI area is replaced by a new one.
    if (!area) {
        area = new QMdiArea;
        mainWindow()->setCentralWidget(area);
    }
    return area;
}

QString caption()
{
    return mainWindow()->windowTitle();
}

void setCaption(const QString &caption)
{
    mainWindow()->setWindowTitle(caption);
}

void setPanelText(int panel, const QString &text)
{
    // Panel 2 is stored as the property "panel2", which panelText(2) reads back; the status bar
    // shows only the last text set, whatever its panel.
    mainWindow()->setProperty(QByteArray("panel" + QByteArray::number(panel)).constData(), text);
    mainWindow()->statusBar()->showMessage(text);
}

QString panelText(int panel)
{
    return mainWindow()
            ->property(QByteArray("panel" + QByteArray::number(panel)).constData())
            .toString();
}

void AcertaMenuArquivo(bool) { }

void ExibePopUp() { }

void setToolEnabled(const QString &, const QString &, bool) { }

void Mensagem(const QString &text, QWidget *control)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Lumis  -  Atenção"), text);
    ModalSeam::exec(box);
    if (control)
        control->setFocus();
}

int SimNao(const QString &question, bool)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Lumis"), question,
                    QMessageBox::Yes | QMessageBox::No);
    const int answer = ModalSeam::exec(box);
    // Yes, or an answer already equal to 6, gives 6; anything else gives 7, including a box that
    // was dismissed.
    return answer == QMessageBox::Yes || answer == 6 ? 6 : 7;
}

QWidget *currentRecordDialog()
{
    return g_recordDialog;
}

void setCurrentRecordDialog(QWidget *dialog)
{
    g_recordDialog = dialog;
}

void DescarregaForm(const QString &) { }

} // namespace Lumis::DocumentHost

namespace Lumis::DocumentHost {
void setHourglass(bool shown)
{
    // Qt stacks override cursors, so each call with true must be matched by one with false.
    if (shown)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}
} // namespace Lumis::DocumentHost

#include <QMdiSubWindow>

namespace Lumis::DocumentHost {
void PosicionaFormTR(QWidget *dialog)
{
    // When the dialog sits inside a container such as an MDI sub-window, the container is the one
    // that gets moved.
    QWidget *frame = dialog->parentWidget() ? dialog->parentWidget() : dialog;
    const QSize area = mdiArea()->viewport()->size();
    // The document takes the top of the viewport and the dialog the bottom 255 pixels: in a
    // viewport 768 high, the document is 513 high and the dialog starts at y 513. Neither lets the
    // document shrink below 57 pixels, and the dialog is at least 683 wide.
    const int dialogHeight = 255;
    for (QMdiSubWindow *window : mdiArea()->subWindowList()) {
        if (window->widget() && window->widget()->objectName() == QStringLiteral("frmDocument"))
            window->setGeometry(0, 0, area.width(), std::max(area.height() - dialogHeight, 57));
    }
    frame->setGeometry(0, std::max(area.height() - dialogHeight, 57), std::max(area.width(), 683),
                       dialogHeight);
}
} // namespace Lumis::DocumentHost
