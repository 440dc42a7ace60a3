/*
 * Lists the federative units with their rates. The constructor sets the caption, centres the
 * window on its owner, forwards the command bar's keys and fills the three-column grid at once
 * from the UFs table.
 */
#include "gui/tables/frmTabUFs.h"

#include "gui/app/frmMDI.h"
#include "gui/commandbar/KeyForwarding.h"

namespace Lumis {

namespace {
// clang-format off
constexpr GridColumnDesign columns[] = {
    {u"Sigla",    u"E", 600,  0,   u""},
    {u"Nome",     u"E", 3000, 0,   u""},
    {u"Alíquota", u"D", 950,  112, u"#,##0.00"},
};
// clang-format on
} // namespace

frmTabUFs::frmTabUFs(QWidget *owner)
    : LookupTableWindow(owner, QStringLiteral("frmTabUFs"), 4845, 3015)
{
    setCaption(QStringLiteral("Tabela de UFs"), QStringLiteral("Unidades da Federação"));
    centreOnOwner();
    forwardCommandBarKeys(this, *frmMDI::instance()->ActiveBar());
    fill(QStringLiteral("SELECT UFs_Sigla, UFs_Nome, UFs_Aliquota FROM UFs"), {}, columns);
}

QString frmTabUFs::Nome() const
{
    return QStringLiteral("frmTabUFs");
}

} // namespace Lumis
