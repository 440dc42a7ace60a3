/*
 * Gives every grid its row bands, current-row highlight, sort and column setup through a FlexGrid.
 * FormataGrid paints background bands only over a 50-row window. Depending on how far the new
 * start row lies from the current top row, it paints the window afresh from a formula or continues
 * the bands already painted, so the bands do not shift while scrolling. FormataGrid and
 * ClassificaGrid switch redraw off around their work and turn it back on only if it was on. Text
 * colours mark the current row, and a sort clears that mark first because colours stay with row
 * positions.
 */
#include "gui/tables/GridPresentation.h"

#include "gui/tables/FlexGrid.h"

#include <cstdlib>

namespace Lumis::modGeneral {

namespace {

// Rows of the painting window after its start row.
constexpr int PaintingWindow = 50;

QRgb otherBandColor(QRgb color)
{
    // Swaps between the default colour 0 and the band colour; any other colour gives the band
    // colour.
    return color == GridBandColor ? 0 : GridBandColor;
}

// Paints rows startRow to the end of the painting window from the band formula, anchored at
// the first scrollable row.
void paintBandsFromFormula(FlexGrid *grid, int startRow, int bandHeight)
{
    const int fixedRows = grid->fixedRows();
    const int end = std::min(startRow + PaintingWindow, grid->rows());
    for (int row = startRow; row < end; ++row) {
        // Bands count from the first scrollable row. With one fixed row and a band height of 3,
        // rows 1-3 are band 0 (colour 0), rows 4-6 band 1 (GridBandColor), and row 7 band 0 again.
        const int band = (row - fixedRows) / bandHeight;
        grid->setRowsBackColor(row, row, band % 2 == 0 ? 0 : GridBandColor);
    }
}

// The view moves down: continue the bands from the first boundary below the old top row.
void paintBandsDown(FlexGrid *grid, int startRow, int bandHeight)
{
    // topRow() is still the old top row here, because beforeScroll fires before it changes. The
    // first row below it whose colour differs marks a band boundary, and bands of bandHeight
    // alternate on from there.
    const int topRow = grid->topRow();
    const int end = std::min(startRow + PaintingWindow, grid->rows());
    QRgb color = grid->rowBackColor(topRow);
    int bandStart = topRow + 1;
    while (bandStart < end && grid->rowBackColor(bandStart) == color)
        ++bandStart;
    if (bandStart >= end) {
        // No boundary in the window (never painted, or one uniform band): start afresh.
        paintBandsFromFormula(grid, startRow, bandHeight);
    } else {
        color = grid->rowBackColor(bandStart);
        for (int row = bandStart; row < end; row += bandHeight) {
            grid->setRowsBackColor(row, std::min(row + bandHeight, end) - 1, color);
            color = otherBandColor(color);
        }
    }
    // Rows from the old top row to just above the new start have scrolled out and go back to the
    // default colour.
    grid->setRowsBackColor(topRow, startRow - 1, 0);
}

// The view moves up: continue the bands upward from the first boundary above the last row in
// view, then clear rows far below the view.
void paintBandsUp(FlexGrid *grid, int startRow, int bandHeight)
{
    const int rows = grid->rows();
    // The last row in view is found by walking forward from the old top row while rows stay
    // visible.
    int lastInView = grid->topRow();
    while (lastInView + 1 < rows && grid->isRowVisible(lastInView + 1))
        ++lastInView;
    QRgb color = grid->rowBackColor(lastInView);
    // Scans upward from just above the last row in view down to startRow for a boundary, then lays
    // bands upward from it.
    int bandEnd = lastInView - 1;
    while (bandEnd >= startRow && grid->rowBackColor(bandEnd) == color)
        --bandEnd;
    if (bandEnd < startRow) {
        paintBandsFromFormula(grid, startRow, bandHeight);
    } else {
        color = grid->rowBackColor(bandEnd);
        for (int row = bandEnd; row >= startRow; row -= bandHeight) {
            grid->setRowsBackColor(std::max(row - bandHeight + 1, startRow), row, color);
            color = otherBandColor(color);
        }
    }
    if (lastInView + 1 < rows) {
        // Clears up to 51 rows that start 50 rows below the view. With the last row in view at 120
        // of 1000, rows 170 to 220 are cleared.
        const int first = std::min(lastInView + PaintingWindow, rows - 1);
        grid->setRowsBackColor(first, std::min(first + PaintingWindow, rows - 1), 0);
    }
}

} // namespace

void FormataGrid(FlexGrid *grid, int startRow, int bandHeight)
{
    if (bandHeight == 0)
        bandHeight = 3;
    // A grid with only its fixed row has nothing to paint.
    if (grid->fixedRows() == grid->rows())
        return;
    const bool wasDrawing = grid->redraw();
    if (wasDrawing)
        grid->setRedraw(false);
    const int topRow = grid->topRow();
    // A jump of more than 50 rows (top row 1 to start row 200), or no move at all, clears 51 rows
    // from the top row and paints afresh. Smaller moves continue the existing bands.
    if (std::abs(startRow - topRow) > PaintingWindow || startRow == topRow) {
        grid->setRowsBackColor(topRow, std::min(topRow + PaintingWindow, grid->rows() - 1), 0);
        paintBandsFromFormula(grid, startRow, bandHeight);
    } else if (startRow > topRow) {
        paintBandsDown(grid, startRow, bandHeight);
    } else {
        paintBandsUp(grid, startRow, bandHeight);
    }
    if (wasDrawing)
        grid->setRedraw(true);
}

void DestacaLinhaGrid(FlexGrid *grid, int &previousRow)
{
    const int row = grid->row();
    // Row 0 is the fixed row. An already highlighted row returns without touching previousRow.
    if (row <= grid->fixedRows() - 1 || grid->rowForeColor(row) == GridHighlightColor)
        return;
    // A previousRow of 0 means no row is highlighted yet.
    if (previousRow > 0)
        grid->setRowsForeColor(previousRow, previousRow, 0);
    grid->setRowsForeColor(row, row, GridHighlightColor);
    previousRow = row;
}

void DesmarcaLinhaGrid(FlexGrid *grid)
{
    const int row = grid->row();
    // The fixed row has no colour slot, so only data rows are cleared.
    if (row >= grid->fixedRows())
        grid->setRowsForeColor(row, row, 0);
}

void ClassificaGrid(FlexGrid *grid, bool ascending, bool backToTop)
{
    grid->setCursor(Qt::BusyCursor);
    const bool wasDrawing = grid->redraw();
    if (wasDrawing)
        grid->setRedraw(false);
    // Text colours stay with row positions, so the highlight must go before the sort or it would
    // land on another record.
    DesmarcaLinhaGrid(grid);
    const int column = grid->col();
    // isTextColumn() picks the kind: a text column sorts without regard to case, any other
    // generically.
    grid->gridModel()->sortRows(column,
                                grid->gridModel()->isTextColumn(column)
                                        ? GridSortKind::TextIgnoringCase
                                        : GridSortKind::Generic,
                                ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    if (backToTop) {
        const int firstRow = grid->fixedRows();
        // The current row is set only when data rows exist; the top row and bands are reset either
        // way.
        if (grid->rows() > firstRow)
            grid->setRow(firstRow);
        grid->setTopRow(firstRow);
        FormataGrid(grid, firstRow, 3);
    }
    if (wasDrawing)
        grid->setRedraw(true);
    grid->unsetCursor();
    grid->setFocus();
}

void AlinhaColunasGrid(FlexGrid *grid, int column, const QString &caption,
                       const QString &alignmentCode, int width, int value,
                       const QString &numberFormat)
{
    GridModel *model = grid->gridModel();
    // Codes are matched exactly, case included. Any other code leaves the alignment as it was.
    if (alignmentCode == u"E")
        model->setAlignment(column, Qt::AlignLeft | Qt::AlignVCenter);
    else if (alignmentCode == u"C")
        model->setAlignment(column, Qt::AlignHCenter | Qt::AlignVCenter);
    else if (alignmentCode == u"D")
        model->setAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    grid->setCaption(column, caption);
    grid->setColWidth(column, width);
    grid->setColData(column, value);
    // An empty format keeps the column's earlier format rather than clearing it.
    if (!numberFormat.isEmpty())
        model->setNumberFormat(column, numberFormat);
}

} // namespace Lumis::modGeneral
