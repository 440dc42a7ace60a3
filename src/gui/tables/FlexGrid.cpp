#include "gui/tables/FlexGrid.h"

#include "accessibility/CurrentItemFocus.h"
#include "core/common/Twips.h"

#include <QHeaderView>
#include <QAbstractItemDelegate>
#include <QScrollBar>
#include <QStyle>
#include <QtMath>

#include <array>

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
    // Long values make columns wider than the view; they are read by scrolling sideways.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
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
    // A view scrolled down before the fill would otherwise hide the first rows of the new ones.
    m_topRow = fixedRows();
    verticalScrollBar()->setValue(0);
}

namespace {

// Text widths summed from the advances of single characters: a bound the shaped text never
// passes by more than its kerning, quick enough for a million cells.
class AdvanceSum
{
public:
    explicit AdvanceSum(const QFont &font)
        : m_metrics(font)
    {
        for (std::size_t code = 0; code < m_latin1.size(); ++code)
            m_latin1[code] = m_metrics.horizontalAdvance(QChar(char16_t(code)));
    }

    qreal width(const QString &text) const
    {
        qreal sum = 0;
        for (const QChar character : text) {
            const char16_t code = character.unicode();
            sum += code < m_latin1.size() ? m_latin1[code] : m_metrics.horizontalAdvance(character);
        }
        return sum;
    }

private:
    QFontMetricsF m_metrics;
    std::array<qreal, 256> m_latin1{};
};

} // namespace

int FlexGrid::widestValueWidth(int column) const
{
    const AdvanceSum advances(font());
    int widestRow = -1;
    qreal widest = 0;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const qreal width = advances.width(m_model->cellText(row, column));
        if (width > widest) {
            widest = width;
            widestRow = row;
        }
    }
    if (widestRow < 0)
        return 0;
    // The delegate's own measure of the widest cell gives the margins it paints the text within.
    const QModelIndex cell = m_model->index(widestRow, column);
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const int margins = itemDelegateForIndex(cell)->sizeHint(option, cell).width()
                        - fontMetrics().horizontalAdvance(m_model->cellText(widestRow, column));
    return qCeil(widest) + margins + (showGrid() ? 1 : 0);
}

void FlexGrid::fitColumnsToValues()
{
    for (int column = 0; column < cols(); ++column) {
        if (isColumnHidden(column))
            continue;
        const int needed = widestValueWidth(column);
        if (needed > columnWidth(column))
            setColWidth(column, pixelsToTwips(needed));
    }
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

void FlexGrid::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    // Moving to a cell wider than the view must not throw the view sideways to the cell's edge.
    const int sideways = horizontalScrollBar()->value();
    QTableView::scrollTo(index, hint);
    if (index.isValid() && columnWidth(index.column()) > viewport()->width())
        horizontalScrollBar()->setValue(sideways);
}

void FlexGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    Q_EMIT rowColChanged();
}

void FlexGrid::focusInEvent(QFocusEvent *event)
{
    QTableView::focusInEvent(event);
    // Qt tells a reader of the focus on the table once this event has been handled, and a reader
    // reads what took the focus last: the cell goes after it.
    QMetaObject::invokeMethod(this, &FlexGrid::tellReaderOfCurrentCell, Qt::QueuedConnection);
}

void FlexGrid::tellReaderOfCurrentCell()
{
    if (hasFocus() && currentIndex().isValid())
        tellFocusAtCurrentItem(*this);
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
