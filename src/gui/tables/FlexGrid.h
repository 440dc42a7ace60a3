#pragma once

#include "gui/tables/GridModel.h"

#include <QHash>
#include <QTableView>

namespace Lumis {

/// The grid of the lookup-table windows: a read-only table view over its own GridModel that
/// answers in the terms the grid procedures use. Rows are counted with the one fixed row, the
/// header, first: grid row r (r >= 1) is model row r - 1. Column widths are in twips; width 0
/// hides a column, and a shown column is at least as wide as its caption.
class FlexGrid : public QTableView
{
    Q_OBJECT

public:
    explicit FlexGrid(QWidget *parent = nullptr);

    GridModel *gridModel() const { return m_model; }

    /// Replaces the grid's columns and rows; the current cell goes and the view returns to the
    /// top.
    void fill(int columnCount, QList<QVariantList> rows);

    /// Rows including the fixed row.
    int rows() const { return m_model->rowCount() + fixedRows(); }
    int cols() const { return m_model->columnCount(); }
    int fixedRows() const { return 1; }

    /// The current row; a fixed row (0) while no cell is current.
    int row() const;
    void setRow(int row);
    int col() const;
    void setCol(int column);

    /// The first scrollable row in view.
    int topRow() const { return m_topRow; }
    void setTopRow(int row);
    /// Whether \a row lies in the view that starts at topRow().
    bool isRowVisible(int row) const;

    /// The text of cell (\a row, \a column); row 0 holds the captions.
    QString textMatrix(int row, int column) const;
    void setCaption(int column, const QString &caption);

    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

    /// Widens every shown column that is narrower than the widest of its values.
    void fitColumnsToValues();

    double colWidth(int column) const;
    void setColWidth(int column, double twips);
    /// A further value kept per column for its owner; the grid does not use it.
    void setColData(int column, int value) { m_colData.insert(column, value); }
    int colData(int column) const { return m_colData.value(column); }

    /// Whether the grid repaints; the current-cell handlers of the owners skip their work while
    /// it does not.
    bool redraw() const { return m_redraw; }
    void setRedraw(bool on);

    /// The colours of a whole row; 0 (the default colour) for the fixed row. Colours belong to
    /// row positions: a sort moves the values and leaves the colours where they are.
    QRgb rowBackColor(int row) const;
    QRgb rowForeColor(int row) const;
    void setRowsBackColor(int first, int last, QRgb color);
    void setRowsForeColor(int first, int last, QRgb color);

Q_SIGNALS:
    /// The current cell moved (to another row or column).
    void rowColChanged();
    /// The view is about to start at \a newTopRow instead of \a oldTopRow; topRow() still
    /// answers the old one.
    void beforeScroll(int oldTopRow, int newTopRow);

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    /// Tells a reader the current cell after the grid, as the grid takes the focus: the row a
    /// search found, once the search dialog has closed.
    void focusInEvent(QFocusEvent *event) override;

private:
    void tellReaderOfCurrentCell();
    void followScrollBar(int value);
    int shownWidth(int column, double twips) const;
    /// The width in pixels a cell needs to show the widest value of \a column; 0 without rows.
    int widestValueWidth(int column) const;
    int rowsInView() const;

    GridModel *m_model;
    int m_topRow = 1;
    bool m_redraw = true;
    QHash<int, double> m_widthsInTwips;
    QHash<int, int> m_colData;
};

} // namespace Lumis
