/*
 * Lists NBM or NCM products. The constructor only sizes, places and wires the window. MontaDados
 * later picks the product type, sets the caption and fills the grid from ProdutosNBM_NCM with that
 * type as the query parameter. Nome carries the chosen option, so the window's name settles only
 * once MontaDados has run.
 */
#include "gui/tables/frmTabNbmNcm.h"

#include "gui/app/frmMDI.h"
#include "gui/commandbar/KeyForwarding.h"

#include "core/common/Twips.h"
#include "gui/common/ScreenPointer.h"
#include "gui/tables/FlexGrid.h"

namespace Lumis {

namespace {
// clang-format off
constexpr GridColumnDesign columns[] = {
    {u"Código",    u"C", 1170, 100, u""},
    {u"Descrição", u"E", 7110, 0,   u""},
};
// clang-format on
} // namespace

frmTabNbmNcm::frmTabNbmNcm(QWidget *owner)
    : LookupTableWindow(owner, QStringLiteral("frmTabNbmNcm"), 8610, 3765)
{
    VSFlexGrid1()->setMinimumSize(twipsToPixels(2000), twipsToPixels(1000));
    centreOnOwner();
    forwardCommandBarKeys(this, *frmMDI::instance()->ActiveBar());
}

void frmTabNbmNcm::MontaDados(const QString &pOpcao)
{
    VSFlexGrid1()->setCursor(Qt::BusyCursor);
    // A string that toShort cannot read gives 0 and so counts as NBM; "1" gives 1, which is NCM,
    // and so does any other non-zero number.
    mOpcao = qint16(pOpcao.toShort());
    if (mOpcao == 0)
        setCaption(QStringLiteral("Tabela de Produtos NBM"), QStringLiteral("Produtos NBM"));
    else
        setCaption(QStringLiteral("Tabela de Produtos NCM"), QStringLiteral("Produtos NCM"));
    fill(QStringLiteral("SELECT PNN_Codigo, PNN_Descricao FROM ProdutosNBM_NCM WHERE PNN_TIPO = ?"),
         {int(mOpcao)}, columns);
    VSFlexGrid1()->unsetCursor();
}

QString frmTabNbmNcm::Nome() const
{
    // Before MontaDados runs, mOpcao is still 0, so the name reads "frmTabNbmNcm0".
    return QStringLiteral("frmTabNbmNcm") + QString::number(mOpcao);
}

void frmTabNbmNcm::closeEvent(QCloseEvent *event)
{
    // The hourglass covers the base class's close work and is put back afterwards.
    ScreenPointer::setHourglass();
    LookupTableWindow::closeEvent(event);
    ScreenPointer::setDefault();
}

} // namespace Lumis
