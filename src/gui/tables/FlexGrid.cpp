#include "gui/tables/FlexGrid.h"

#include "core/common/Twips.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>

namespace Lumis {

FlexGrid::FlexGrid(QWidget *parent)
    : QTableView(parent)
    , m_model(new GridModel(this))
{
    setModel(m_model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setWordWrap(false);
    // No fixed column; every row the same height, so a million rows cost nothing to lay out.
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setHighlightSections(false);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &FlexGrid::followScrollBar);
}

void FlexGrid::fill(int columnCount, QList<QVariantList> rows)
{
    m_model->reset(columnCount, std::move(rows));
    m_widthsInTwips.clear();
    m_colData.clear();
    for (int column = 0; column < columnCount; ++column)
        setColumnHidden(column, false);
    m_topRow = fixedRows();
}

int FlexGrid::row() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() + fixedRows() : 0;
}

void FlexGrid::setRow(int row)
{
    setCurrentIndex(m_model->index(row - fixedRows(), std::max(col(), 0)));
}

int FlexGrid::col() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.column() : 0;
}

void FlexGrid::setCol(int column)
{
    setCurrentIndex(m_model->index(std::max(row() - fixedRows(), 0), column));
}

void FlexGrid::setTopRow(int row)
{
    verticalScrollBar()->setValue(row - fixedRows());
}

int FlexGrid::rowsInView() const
{
    return std::max(1, viewport()->height() / std::max(1, verticalHeader()->defaultSectionSize()));
}

bool FlexGrid::isRowVisible(int row) const
{
    return row >= m_topRow && row < m_topRow + rowsInView();
}

QString FlexGrid::textMatrix(int row, int column) const
{
    if (row < fixedRows())
        return m_model->caption(column);
    return m_model->cellText(row - fixedRows(), column);
}

void FlexGrid::setCaption(int column, const QString &caption)
{
    m_model->setCaption(column, caption);
}

int FlexGrid::shownWidth(int column, double twips) const
{
    const int pixels = twipsToPixels(twips);
    if (pixels <= 0)
        return 0;
    // Our fonts are wider than the ones the widths were chosen for: a caption is never cut.
    const QHeaderView *header = horizontalHeader();
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const int captionWidth
            = header->fontMetrics().horizontalAdvance(m_model->caption(column)) + 2 * margin + 2;
    return std::max(pixels, captionWidth);
}

double FlexGrid::colWidth(int column) const
{
    if (isColumnHidden(column))
        return 0;
    // The width set in twips is answered as set while the pixels it became are unchanged.
    const double set = m_widthsInTwips.value(column, -1);
    if (set >= 0 && shownWidth(column, set) == columnWidth(column))
        return set;
    return pixelsToTwips(columnWidth(column));
}

void FlexGrid::setColWidth(int column, double twips)
{
    m_widthsInTwips.insert(column, twips);
    const int pixels = shownWidth(column, twips);
    setColumnHidden(column, pixels <= 0);
    if (pixels > 0)
        setColumnWidth(column, pixels);
}

void FlexGrid::setRedraw(bool on)
{
    m_redraw = on;
    viewport()->setUpdatesEnabled(on);
    if (on)
        viewport()->update();
}

QRgb FlexGrid::rowBackColor(int row) const
{
    return row < fixedRows() ? 0 : m_model->rowBackColor(row - fixedRows());
}

QRgb FlexGrid::rowForeColor(int row) const
{
    return row < fixedRows() ? 0 : m_model->rowForeColor(row - fixedRows());
}

void FlexGrid::setRowsBackColor(int first, int last, QRgb color)
{
    m_model->setRowsBackColor(first - fixedRows(), last - fixedRows(), color);
}

void FlexGrid::setRowsForeColor(int first, int last, QRgb color)
{
    m_model->setRowsForeColor(first - fixedRows(), last - fixedRows(), color);
}

void FlexGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    Q_EMIT rowColChanged();
}

void FlexGrid::followScrollBar(int value)
{
    const int newTopRow = value + fixedRows();
    if (newTopRow == m_topRow)
        return;
    Q_EMIT beforeScroll(m_topRow, newTopRow);
    m_topRow = newTopRow;
}

} // namespace Lumis
