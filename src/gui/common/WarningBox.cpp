#include "gui/common/WarningBox.h"

#include "gui/common/ApplicationTitle.h"
#include "gui/common/DialogWindow.h"
#include "gui/common/ModalSeam.h"
#include "gui/common/ScreenPointer.h"
#include "gui/common/WindowScreens.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpacerItem>

namespace Lumis::modGeneral {

namespace {

/// The warning box, centred on the screen of the window it speaks for.
class WarningMessageBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        keepBoxOnActiveWindowsScreen(*this);
    }
};

// The box takes the width of its text and button when shown, which a short text leaves too
// narrow for the window manager to show the title whole: the button's row is made at least as
// wide as the title needs.
void keepTitleWhole(QMessageBox &box)
{
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    auto *buttons = box.findChild<QDialogButtonBox *>();
    if (!grid || !buttons)
        return;
    int row = 0;
    int column = 0;
    int rowSpan = 0;
    int columnSpan = 0;
    grid->getItemPosition(grid->indexOf(buttons), &row, &column, &rowSpan, &columnSpan);
    const QMargins margins = grid->contentsMargins();
    const int width = titleBarWidth(box, box.windowTitle()) - margins.left() - margins.right();
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), row, 0, 1,
                  grid->columnCount());
}

} // namespace

void Mensagem(const QString &texto, QWidget *controle)
{
    WarningMessageBox box(QMessageBox::Warning, applicationTitle() + u"  -  Atenção", texto,
                          QMessageBox::Ok, nullptr, FixedDialogFlags);
    box.setObjectName(QStringLiteral("Mensagem"));
    keepTitleWhole(box);
    ModalSeam::exec(box);
    if (controle && controle->isEnabled()) {
        if (auto *lineEdit = qobject_cast<QLineEdit *>(controle))
            lineEdit->selectAll();
        controle->setFocus();
    }
    if (ScreenPointer::shape() == Qt::WaitCursor)
        ScreenPointer::setDefault();
}

} // namespace Lumis::modGeneral
