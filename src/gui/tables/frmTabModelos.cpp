#include "gui/tables/frmTabModelos.h"

#include "gui/app/frmMDI.h"
#include "gui/commandbar/KeyForwarding.h"

#include "core/common/Twips.h"
#include "gui/common/ModalSeam.h"
#include "gui/tables/FlexGrid.h"

#include <QMessageBox>

namespace Lumis {

namespace {
// clang-format off
constexpr GridColumnDesign columns[] = {
    {u"Código", u"D", 630,  100, u""},
    {u"Modelo", u"E", 6540, 0,   u""},
};
// clang-format on
} // namespace

frmTabModelos::frmTabModelos(QWidget *owner)
    : LookupTableWindow(owner, QStringLiteral("frmTabModelos"), 7635, 4150)
{
    setCaption(QStringLiteral("Tabela de Modelos de Documentos Fiscais"),
               QStringLiteral("Modelos de Documentos Fiscais"));
    forwardCommandBarKeys(this, *frmMDI::instance()->ActiveBar());
    // The design place, taken from the main window's corner so the window clears its bars.
    const QPoint corner = owner ? owner->geometry().topLeft() : QPoint();
    move(corner + QPoint(twipsToPixels(1800), twipsToPixels(1110)));
    fill(QStringLiteral("SELECT Codigo, Modelo FROM TabModelosDF"), {}, columns);
}

QString frmTabModelos::Nome() const
{
    return QStringLiteral("frmTabModelos");
}

void frmTabModelos::mouseDoubleClickEvent(QMouseEvent *)
{
    // Tells the width of the "Modelo" column in twips.
    QMessageBox box(QMessageBox::NoIcon, QString(), QString::number(VSFlexGrid1()->colWidth(1)),
                    QMessageBox::Ok, this);
    ModalSeam::exec(box);
}

} // namespace Lumis
