/*
 * Tests the grid presentation helpers: the GridModel behind FlexGrid, row banding by FormataGrid,
 * the current-row highlight kept by DestacaLinhaGrid and DesmarcaLinhaGrid, sorting by
 * ClassificaGrid, and column set-up by AlinhaColunasGrid. The band checks compare each row's back
 * colour with bandOf, which fixes bands by absolute row number, so a correct result does not
 * depend on which row is at the top. ShownGrid puts a real grid about ten rows high on screen and
 * repaints the bands from its beforeScroll signal, so the scrolling tests go through the same
 * repaint path as a table window.
 */
#include "gui/tables/FlexGrid.h"
#include "gui/tables/GridModel.h"
#include "gui/tables/GridPresentation.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QTest>

using namespace Lumis;
using namespace Qt::StringLiterals;

namespace {

// The band colour the formula gives row \a row with one fixed row and bands of 3.
QRgb bandOf(int row)
{
    // Row 1 is the first data row, so rows 1 to 3 are plain, 4 to 6 banded and 7 to 9 plain. Row
    // 46 gives 45 / 3 = 15, odd, so banded; row 49 gives 16, even, so plain.
    return ((row - 1) / 3) % 2 == 0 ? 0 : GridBandColor;
}

QList<QVariantList> numberedRows(int count)
{
    QList<QVariantList> rows;
    for (int n = 1; n <= count; ++n)
        rows.append({n, u"row %1"_s.arg(n)});
    return rows;
}

/// A shown grid of \a dataRows rows about ten rows high, whose scrolling repaints the bands as
/// the table windows do.
struct ShownGrid
{
    explicit ShownGrid(int dataRows)
    {
        grid.fill(2, numberedRows(dataRows));
        // Header height plus ten default row heights plus 4 pixels, so about ten data rows are in
        // view and scrolling has somewhere to go.
        grid.resize(300, grid.horizontalHeader()->sizeHint().height()
                                 + 10 * grid.verticalHeader()->defaultSectionSize() + 4);
        grid.show();
        // The connection's context is the grid itself, so it ends with the grid and never calls
        // into a destroyed ShownGrid.
        QObject::connect(&grid, &FlexGrid::beforeScroll, &grid, [this](int, int newTopRow) {
            modGeneral::FormataGrid(&grid, newTopRow, 3);
        });
    }

    QList<int> rowsNotInFormulaBands(int first, int last) const
    {
        QList<int> wrong;
        for (int row = first; row <= last; ++row) {
            if (grid.rowBackColor(row) != bandOf(row))
                wrong << row;
        }
        return wrong;
    }

    QList<int> colouredRows(int first, int last) const
    {
        // Lists the rows with any back colour; it checks that rows outside the painted window were
        // cleared.
        QList<int> coloured;
        for (int row = first; row <= last; ++row) {
            if (grid.rowBackColor(row) != 0)
                coloured << row;
        }
        return coloured;
    }

    FlexGrid grid;
};

} // namespace

class TestGridPresentation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void modelPassesTheTester();
    void modelFormatsNumbers();
    void firstPaintAfterAFill();
    void gridWithoutDataRowsIsLeftAlone_data();
    void gridWithoutDataRowsIsLeftAlone();
    void scrollingKeepsTheBands();
    void highlightFollowsTheCurrentRow();
    void sorts_data();
    void sorts();
    void alignsColumns();
};

void TestGridPresentation::modelPassesTheTester()
{
    GridModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The first argument of reset is the column count; the null cell and 0.25 cover empty and
    // fractional values.
    model.reset(3, {{u"b"_s, 2, QVariant()}, {u"A"_s, 10, 1.5}, {u"c"_s, 1, 0.25}});
    model.setCaption(0, u"Sigla"_s);
    model.setAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    model.setNumberFormat(2, u"#,##0.00"_s);
    model.setRowsBackColor(0, 2, GridBandColor);
    model.setRowsForeColor(1, 1, GridHighlightColor);
    // A persistent index follows its data through the sort.
    const QPersistentModelIndex cell = model.index(1, 0); // "A"
    // Descending with case ignored gives c, b, A, so A moves from row 1 to row 2.
    model.sortRows(0, GridSortKind::TextIgnoringCase, Qt::DescendingOrder);
    QCOMPARE(cell.row(), 2);
    QCOMPARE(cell.data().toString(), u"A"_s);
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), u"Sigla"_s);
    // Colours stay with row positions, not with the moved data: row 1 keeps the highlight set
    // before the sort, though A now sits in row 2.
    QCOMPARE(model.data(model.index(1, 0), Qt::ForegroundRole).value<QBrush>().color(),
             QColor(GridHighlightColor));
    // A banded row without its own fore colour gets black text; once row 0's back colour is
    // cleared it has no foreground value at all.
    QCOMPARE(model.data(model.index(0, 0), Qt::ForegroundRole).value<QBrush>(),
             QBrush(Qt::black)); // the band's text
    model.setRowsBackColor(0, 0, 0);
    QVERIFY(!model.data(model.index(0, 0), Qt::ForegroundRole).isValid());
    // Emptying the model at the end runs the tester over a reset to no rows.
    model.reset(0, {});
}

void TestGridPresentation::modelFormatsNumbers()
{
    GridModel model;
    model.reset(1, {{1234.5}, {QVariant()}, {u"7"_s}});
    model.setNumberFormat(0, u"#,##0.00"_s);
    // The format groups thousands with a comma and keeps two decimals; a null cell shows as empty
    // text.
    QCOMPARE(model.cellText(0, 0), u"1,234.50"_s);
    QCOMPARE(model.cellText(1, 0), QString());
    QCOMPARE(model.cellText(2, 0), u"7"_s); // text is shown as it is
    QVERIFY(!model.isTextColumn(0));
}

void TestGridPresentation::firstPaintAfterAFill()
{
    FlexGrid grid;
    grid.fill(2, numberedRows(119));
    // Row 51 is banded by hand to show that the first paint also clears rows past its window.
    grid.setRowsBackColor(51, 51, GridBandColor);
    // From top row 1 the painted window is rows 1 to 50, and every row from 51 to the end is
    // cleared.
    modGeneral::FormataGrid(&grid, 1, 0);
    for (int row = 1; row <= 50; ++row)
        QCOMPARE(grid.rowBackColor(row), bandOf(row));
    QCOMPARE(grid.rowBackColor(46), GridBandColor);
    QCOMPARE(grid.rowBackColor(49), QRgb(0));
    for (int row = 51; row < grid.rows(); ++row)
        QCOMPARE(grid.rowBackColor(row), QRgb(0));
    // Drawing is back on after the paint.
    QVERIFY(grid.redraw());
}

void TestGridPresentation::gridWithoutDataRowsIsLeftAlone_data()
{
    QTest::addColumn<bool>("drawing");
    QTest::newRow("drawing on") << true;
    QTest::newRow("drawing off") << false;
}

void TestGridPresentation::gridWithoutDataRowsIsLeftAlone()
{
    QFETCH(bool, drawing);
    FlexGrid grid;
    grid.fill(2, {});
    // With no data rows, drawing is left exactly as the caller set it, on or off.
    grid.setRedraw(drawing);
    modGeneral::FormataGrid(&grid, 1, 3);
    QCOMPARE(grid.redraw(), drawing);

    // With data rows, a call made while drawing is off leaves it off.
    grid.fill(2, numberedRows(5));
    // A caller that turned drawing off keeps it off, though the bands are still set.
    grid.setRedraw(false);
    modGeneral::FormataGrid(&grid, 1, 3);
    QVERIFY(!grid.redraw());
    QCOMPARE(grid.rowBackColor(4), GridBandColor);
}

void TestGridPresentation::scrollingKeepsTheBands()
{
    ShownGrid shown(300);
    FlexGrid &grid = shown.grid;
    // The first paint before any scroll, as after a fill.
    modGeneral::FormataGrid(&grid, 1, 3);

    // Down one row at a time: the bands go on unbroken and rows that leave the view clear.
    for (int top = 2; top <= 40; ++top) {
        // Each setTopRow emits beforeScroll, whose handler repaints from the new top row.
        grid.setTopRow(top);
        QCOMPARE(grid.topRow(), top);
        // The window from top to top + 49 follows the formula, and every row above the top is
        // cleared.
        QCOMPARE(shown.rowsNotInFormulaBands(top, top + 49), QList<int>());
        QCOMPARE(shown.colouredRows(1, top - 1), QList<int>());
    }
    // A jump of more than 50 rows repaints the new window and clears the old one.
    grid.setTopRow(150);
    QCOMPARE(shown.rowsNotInFormulaBands(150, 199), QList<int>());
    QCOMPARE(shown.colouredRows(1, 149), QList<int>());
    // Up by up to 50 rows: the bands continue above the view, far rows below it clear.
    grid.setTopRow(120);
    QCOMPARE(shown.rowsNotInFormulaBands(120, 160), QList<int>());
    grid.setTopRow(119);
    // Scrolling back one more row continues the bands above the previous top, while rows far below
    // the view, 220 to 299, keep no colour.
    QCOMPARE(shown.rowsNotInFormulaBands(119, 160), QList<int>());
    QCOMPARE(shown.colouredRows(220, 299), QList<int>());
}

void TestGridPresentation::highlightFollowsTheCurrentRow()
{
    FlexGrid grid;
    grid.fill(2, numberedRows(10));
    int previous = 0;
    modGeneral::DestacaLinhaGrid(&grid, previous); // no current cell: a fixed row
    QCOMPARE(previous, 0);

    // Row 3 becomes current, so it gets the highlight and previous becomes 3 for the next call.
    grid.setRow(3);
    modGeneral::DestacaLinhaGrid(&grid, previous);
    QCOMPARE(previous, 3);
    QCOMPARE(grid.rowForeColor(3), GridHighlightColor);

    // The highlight on row 3 is cleared by hand so that only the planted row 7 is left to clear.
    grid.setRowsForeColor(3, 3, 0);
    previous = 7; // a row the procedure highlighted is cleared only when another is highlighted
    grid.setRowsForeColor(7, 7, GridHighlightColor);
    grid.setRow(5);
    // The highlight moves from the previous row 7 to the current row 5, and previous becomes 5.
    modGeneral::DestacaLinhaGrid(&grid, previous);
    QCOMPARE(grid.rowForeColor(7), QRgb(0));
    QCOMPARE(grid.rowForeColor(5), GridHighlightColor);

    grid.setCol(1); // another column of the highlighted row changes nothing
    modGeneral::DestacaLinhaGrid(&grid, previous);
    QCOMPARE(previous, 5);

    // Clears row 5's highlight, the current row and the last one highlighted.
    modGeneral::DesmarcaLinhaGrid(&grid);
    QCOMPARE(grid.rowForeColor(5), QRgb(0));
}

void TestGridPresentation::sorts_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<QStringList>("expected");

    // clang-format off
    QTest::newRow("text ascending, case ignored") << 0 << true  << QStringList{u"alfa"_s, u"Beta"_s, u"gama"_s, u"Zeta"_s};
    QTest::newRow("text descending")              << 0 << false << QStringList{u"Zeta"_s, u"gama"_s, u"Beta"_s, u"alfa"_s};
    // Column 1 compares by value, so 9 comes before 10, 100 and 1000, which plain text order would
    // put after them.
    QTest::newRow("numbers by value")             << 1 << true  << QStringList{u"9"_s, u"10"_s, u"100"_s, u"1000"_s};
    QTest::newRow("numbers descending")           << 1 << false << QStringList{u"1000"_s, u"100"_s, u"10"_s, u"9"_s};
    // clang-format on
}

void TestGridPresentation::sorts()
{
    QFETCH(int, column);
    QFETCH(bool, ascending);
    QFETCH(QStringList, expected);
    // No rows at first; the fill below replaces them, and the grid is shown so the top row is
    // real.
    ShownGrid shown(0);
    FlexGrid &grid = shown.grid;
    grid.fill(2, {{u"gama"_s, 100}, {u"Beta"_s, 9}, {u"Zeta"_s, 1000}, {u"alfa"_s, 10}});
    // Row 3 is made current and highlighted to check that sorting resets both.
    grid.setRow(3);
    grid.setCol(column);
    grid.setRowsForeColor(3, 3, GridHighlightColor);
    // Sorts by the current column chosen by setCol above.
    modGeneral::ClassificaGrid(&grid, ascending, true);

    QStringList sorted;
    for (int row = 1; row < grid.rows(); ++row)
        sorted << grid.textMatrix(row, column);
    QCOMPARE(sorted, expected);
    // After the sort the first data row is current and at the top, drawing is on, no row keeps a
    // highlight, and the bands are repainted from row 4.
    QCOMPARE(grid.row(), 1);
    QCOMPARE(grid.topRow(), 1);
    QVERIFY(grid.redraw());
    for (int row = 1; row < grid.rows(); ++row)
        QCOMPARE(grid.rowForeColor(row), QRgb(0)); // the owner highlights afresh
    QCOMPARE(grid.rowBackColor(4), GridBandColor);
}

void TestGridPresentation::alignsColumns()
{
    FlexGrid grid;
    grid.fill(2, numberedRows(2));
    // D gives right alignment; 112 is stored as the column's data, and the caption goes into
    // header row 0.
    modGeneral::AlinhaColunasGrid(&grid, 1, u"Alíquota"_s, u"D"_s, 950, 112, u"#,##0.00"_s);
    QCOMPARE(grid.textMatrix(0, 1), u"Alíquota"_s);
    QCOMPARE(grid.colWidth(1), 950.0);
    QCOMPARE(grid.colData(1), 112);
    const auto alignment = [&grid] {
        return grid.gridModel()->headerData(1, Qt::Horizontal, Qt::TextAlignmentRole);
    };
    QCOMPARE(alignment().value<Qt::Alignment>(), Qt::AlignRight | Qt::AlignVCenter);

    // An unknown alignment code and an empty format leave both as they were; width 0 hides.
    modGeneral::AlinhaColunasGrid(&grid, 1, u"Outra"_s, u"X"_s, 0, 0, QString());
    QCOMPARE(alignment().value<Qt::Alignment>(), Qt::AlignRight | Qt::AlignVCenter);
    // Width 0 also hides the column in the view.
    QCOMPARE(grid.colWidth(1), 0.0);
    QVERIFY(grid.isColumnHidden(1));
    // Refilled with a single numeric column.
    grid.fill(1, {{1234.5}});
    modGeneral::AlinhaColunasGrid(&grid, 0, u"Valor"_s, u"C"_s, 900, 0, u"#,##0.00"_s);
    // The second call's empty format leaves the first call's format in force, so 1234.5 still
    // reads 1,234.50.
    modGeneral::AlinhaColunasGrid(&grid, 0, u"Valor"_s, u"C"_s, 900, 0, QString());
    QCOMPARE(grid.textMatrix(1, 0), u"1,234.50"_s);
}

QTEST_MAIN(TestGridPresentation)
#include "tst_gridpresentation.moc"
