#include "gui/common/WarningBox.h"

#include "gui/common/ApplicationTitle.h"
#include "gui/common/DialogWindow.h"
#include "gui/common/ModalSeam.h"
#include "gui/common/ScreenPointer.h"

#include <QLineEdit>
#include <QMessageBox>

namespace Lumis::modGeneral {

void Mensagem(const QString &texto, QWidget *controle)
{
    QMessageBox box(QMessageBox::Warning, applicationTitle() + u"  -  Atenção", texto,
                    QMessageBox::Ok, nullptr, FixedDialogFlags);
    box.setObjectName(QStringLiteral("Mensagem"));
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
