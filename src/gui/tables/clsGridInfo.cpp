/*
 * Keeps the list of managed columns of one grid and carries the user's hide/show and width choices
 * between the grid and the per-user settings. InitCols builds the list once from the grid's header
 * and applies what is stored. After that, the column pop-up sends each choice through
 * ExibirOcultarColuna, which changes the grid and stores the result at once. SaveSettinsCols
 * stores the widths the user dragged. The grid is held by a guarded pointer set by the owner
 * before any pop-up or command runs.
 */
#include "gui/tables/clsGridInfo.h"

#include "gui/common/WarningBox.h"
#include "gui/tables/FlexGrid.h"

#include <QAction>
#include <QMenu>
#include <QSettings>

#include <algorithm>
#include <optional>

namespace Lumis {

namespace {

QSettings layoutStore()
{
    // A fresh settings object is opened for each read and write; all of them share the same store.
    return QSettings(QStringLiteral("Lumis"), QStringLiteral("Lumis"));
}

QString columnKey(const clsColInfo &column)
{
    // A column "Código" at grid index 0 has the key "Código0", so two columns with the same
    // caption still get separate keys.
    return column.Caption() + QString::number(column.IndexCol());
}

// A stored number, or nothing when the text does not read as one.
std::optional<double> readNumber(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    // Empty or non-numeric text gives nothing, which compares unequal to 1.0, so such a column
    // reads as hidden.
    return ok ? std::optional<double>(value) : std::nullopt;
}

} // namespace

clsColInfo &clsGridInfo::Add(const QString &pCaption, qint32 pColWidth, qint32 pIndexCol,
                             bool pVisible)
{
    clsColInfo &column = m_columns.emplace_back();
    column.setCaption(pCaption);
    column.setColWidth(pColWidth);
    column.setIndexCol(pIndexCol);
    column.setVisible(pVisible);
    return column;
}

QString clsGridInfo::section(QStringView kind) const
{
    // For example "Layout/frmTabCFOP/Width" when the form name is "frmTabCFOP".
    return QStringLiteral("Layout/") + m_formName + u'/' + kind;
}

QString clsGridInfo::storedVisibility(const clsColInfo &column) const
{
    // A column with nothing stored counts as visible.
    return layoutStore()
            .value(section(u"Visible") + u'/' + columnKey(column), QStringLiteral("1"))
            .toString();
}

void clsGridInfo::storeVisibility(const clsColInfo &column, bool visible)
{
    layoutStore().setValue(section(u"Visible") + u'/' + columnKey(column),
                           visible ? QStringLiteral("1") : QStringLiteral("0"));
}

double clsGridInfo::storedWidth(const clsColInfo &column, double fallback) const
{
    const QVariant stored = layoutStore().value(section(u"Width") + u'/' + columnKey(column));
    if (!stored.isValid())
        return fallback;
    // A missing or unreadable width falls back to the caller's width.
    return readNumber(stored.toString()).value_or(fallback);
}

void clsGridInfo::storeWidth(const clsColInfo &column, double width)
{
    layoutStore().setValue(section(u"Width") + u'/' + columnKey(column), QString::number(width));
}

void clsGridInfo::InitCols(FlexGrid *pGrid, int pHeaderRow)
{
    // pHeaderRow is a count of fixed rows; the header is the last of them.
    const int headerRow = pHeaderRow - 1;
    for (int index = 0; index < pGrid->cols(); ++index) {
        const double width = pGrid->colWidth(index);
        // Columns already at width 0 are left out of the list, so the pop-up never offers them.
        if (width <= 0)
            continue;
        clsColInfo probe;
        probe.setCaption(pGrid->textMatrix(headerRow, index));
        probe.setIndexCol(index);
        const QString visibility = storedVisibility(probe);
        const clsColInfo &column
                = Add(probe.Caption(), qint32(width), index, readNumber(visibility) == 1.0);
        // A visible column gets its stored width, or the grid's own width when none is stored; a
        // hidden one is collapsed to 0.
        pGrid->setColWidth(index, visibility == u"1" ? storedWidth(column, width) : 0);
    }
}

QMenu *clsGridInfo::createPopupMenu(QWidget *parent)
{
    auto *menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("mnuPopupColunas"));
    const auto addEntry = [menu](const QString &name, const QString &caption, int code) {
        QAction *entry = menu->addAction(caption);
        entry->setObjectName(name);
        entry->setData(QString::number(code));
        return entry;
    };
    addEntry(QStringLiteral("mnuColuna0"), QStringLiteral("Exbir Todas Colunas"), ShowAllColumns);
    addEntry(QStringLiteral("mnuColuna1"), QStringLiteral("Ajustar Largura Padrão"), DefaultWidths);
    menu->addSeparator();
    // Check entries use codes 1 to Count(), matching Item(), and these stay apart from the Command
    // codes only while there are fewer than 100 columns.
    for (int position = 1; position <= Count(); ++position) {
        const clsColInfo &column = m_columns[std::size_t(position - 1)];
        QAction *entry
                = addEntry(QStringLiteral("mnuColuna%1").arg(position), column.Caption(), position);
        entry->setCheckable(true);
        entry->setChecked(readNumber(storedVisibility(column)) == 1.0);
    }
    // Entries are told apart by their code; a check entry has already toggled when it reports.
    connect(menu, &QMenu::triggered, this, [this](QAction *entry) {
        onPopupEntry(entry->objectName(), entry->data().toString().toInt(),
                     entry->isCheckable() && !entry->isChecked());
    });
    return menu;
}

void clsGridInfo::ShowPopupMenu(const QPoint &globalPlace)
{
    QMenu *menu = createPopupMenu(m_grid);
    // The menu is built anew for each pop-up, so its checks always match the store, and it deletes
    // itself once closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPlace);
}

void clsGridInfo::onPopupEntry(const QString &name, int code, bool checkedBefore)
{
    // Every entry's name starts with "mnuColuna", so all of them pass this check unless the
    // manager is set for NotaFiscalDet, which makes the pop-up do nothing.
    if (name.left(9).toUpper() == u"MNUCOLUNA" && !m_notaFiscalDet)
        ExibirOcultarColuna(code, checkedBefore);
}

void clsGridInfo::showColumn(const clsColInfo &column)
{
    m_grid->setColWidth(column.IndexCol(), storedWidth(column, column.ColWidth()));
    storeVisibility(column, true);
}

void clsGridInfo::hideColumn(clsColInfo &column)
{
    const double width = m_grid->colWidth(column.IndexCol());
    m_grid->setColWidth(column.IndexCol(), 0);
    // The width is read before the column is collapsed and is stored, so showing the column again
    // restores the width it had.
    storeWidth(column, width);
    storeVisibility(column, false);
    column.setVisible(false);
}

void clsGridInfo::ExibirOcultarColuna(int pMnuIndex, bool pChecked)
{
    if (pMnuIndex < ShowAllColumns) {
        clsColInfo &column = Item(pMnuIndex);
        if (!pChecked) {
            showColumn(column);
            column.setVisible(true);
        } else if (!ContaColunasVisiveis()) {
            modGeneral::Mensagem(QStringLiteral("Você deve manter pelo menos uma coluna visível!"));
        } else {
            hideColumn(column);
        }
        return;
    }
    switch (pMnuIndex) {
    case ShowAllColumns:
        for (clsColInfo &column : m_columns) {
            double width = storedWidth(column, column.ColWidth());
            // A stored width of 0 would keep the column collapsed, so the default width is used
            // instead.
            if (width == 0)
                width = column.ColWidth();
            m_grid->setColWidth(column.IndexCol(), width);
            column.setVisible(true);
            storeVisibility(column, true);
        }
        break;
    case DefaultWidths:
        // Hidden columns are skipped, so their stored widths survive a reset to defaults.
        for (const clsColInfo &column : m_columns) {
            if (!column.Visible())
                continue;
            m_grid->setColWidth(column.IndexCol(), column.ColWidth());
            storeWidth(column, column.ColWidth());
        }
        break;
    case ReapplyLayout:
        CarregaSettingsCols();
        break;
    default:
        break;
    }
}

bool clsGridInfo::ContaColunasVisiveis() const
{
    return std::count_if(m_columns.begin(), m_columns.end(),
                         [](const clsColInfo &column) { return column.Visible(); })
           > 1;
}

void clsGridInfo::CarregaSettingsCols()
{
    if (m_notaFiscalDet)
        return;
    for (const clsColInfo &column : m_columns) {
        if (column.Visible()) {
            showColumn(column);
        } else {
            m_grid->setColWidth(column.IndexCol(), 0);
            storeVisibility(column, false);
        }
    }
}

void clsGridInfo::SaveSettinsCols(FlexGrid *pGrid)
{
    for (const clsColInfo &column : m_columns) {
        const double width = pGrid->colWidth(column.IndexCol());
        // Hidden columns have width 0 and are skipped, which keeps the width stored when they were
        // hidden.
        if (width > 0)
            storeWidth(column, width);
    }
}

} // namespace Lumis
