/*
 * Tests GridSearch, the "Localizar próxima" search over one grid column, and cellMatches, its
 * per-cell test. FakeGrid stands in for the grid and builds a fresh GridSearchView on every press,
 * so the next step sees any row moved by a hit or by the test. press() drives step() the way the
 * table window does: it moves the current row to each hit and records the outcomes as row numbers,
 * 0 or -1. The tests compare that whole sequence at once.
 */
#include "core/tables/GridSearch.h"

#include <QStringList>
#include <QTest>

using namespace Lumis;
using namespace Qt::StringLiterals;

// Registered so the enums can be QTest data columns.
Q_DECLARE_METATYPE(SearchDirection)
Q_DECLARE_METATYPE(SearchMatch)

namespace {

/// One searched column of a grid with one fixed row: row 0 is the header, cells[i] is row i + 1.
struct FakeGrid
{
    // Data rows only; the header is not stored, so row r reads cells[r - 1].
    QStringList cells;
    // Row the search starts from; press() overwrites it on each hit.
    int currentRow = 1;

    GridSearchView view() const
    {
        // The row count includes the header: three cells give 4. The lambda captures this, so a
        // view must not outlive its FakeGrid.
        return GridSearchView{int(cells.size()) + 1, 1, currentRow,
                              [this](int row, int) { return cells[row - 1]; }};
    }
};

/// Presses "Localizar próxima" \a presses times; a hit moves the grid there as the table window
/// does. Answers the hit rows, 0 for "nenhuma" and -1 for "mais nenhuma".
QList<int> press(GridSearch &search, FakeGrid &grid, const GridSearchRequest &request, int presses)
{
    QList<int> outcomes;
    for (int n = 0; n < presses; ++n) {
        switch (search.step(request, grid.view())) {
        case GridSearchOutcome::Found:
            // Keeps the grid's current row on the hit, as the window does. movingInTheGridRestarts
            // shows that a current row differing from the last hit starts a new search.
            grid.currentRow = search.position();
            outcomes << search.position();
            break;
        case GridSearchOutcome::NotFound:
            outcomes << 0;
            break;
        case GridSearchOutcome::NoMore:
            outcomes << -1;
            break;
        }
    }
    return outcomes;
}

// match defaults to AnyPart so most tests give only text and direction.
GridSearchRequest request(const QString &text, SearchDirection direction,
                          SearchMatch match = SearchMatch::AnyPart)
{
    GridSearchRequest result;
    result.text = text;
    result.direction = direction;
    result.match = match;
    return result;
}

} // namespace

class TestGridSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void matches_data();
    void matches();
    void steps_data();
    void steps();
    void changingTheCaseRestarts();
    void movingInTheGridRestarts();
    void emptyGridFindsNothing();
};

void TestGridSearch::matches_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("sought");
    QTest::addColumn<SearchMatch>("match");
    QTest::addColumn<bool>("hit");

    // clang-format off
    QTest::newRow("anywhere")                << u"NOTA FISCAL"_s   << u"FISC"_s  << SearchMatch::AnyPart << true;
    QTest::newRow("anywhere, absent")        << u"NOTA FISCAL"_s   << u"CUPOM"_s << SearchMatch::AnyPart << false;
    QTest::newRow("whole cell")              << u"SP"_s            << u"SP"_s    << SearchMatch::WholeField  << true;
    // WholeField compares the cell as stored, so trailing blanks make it differ.
    QTest::newRow("whole, trailing blanks")  << u"SP  "_s          << u"SP"_s    << SearchMatch::WholeField  << false;
    QTest::newRow("start")                   << u"0101"_s          << u"01"_s    << SearchMatch::FieldStart << true;
    QTest::newRow("start, inside only")      << u"1001"_s          << u"01"_s    << SearchMatch::FieldStart << false;
    QTest::newRow("quote is plain text")     << u"D'ÁGUA"_s        << u"D'Á"_s   << SearchMatch::AnyPart << true;
    QTest::newRow("percent is plain text")   << u"ALÍQUOTA 10%"_s  << u"10%"_s   << SearchMatch::AnyPart << true;
    // The sought text is taken literally: quote, % and _ carry no pattern meaning, so a bare %
    // finds nothing in a cell without one.
    QTest::newRow("percent is no wildcard")  << u"ALÍQUOTA 10"_s   << u"%"_s     << SearchMatch::AnyPart << false;
    QTest::newRow("underscore no wildcard")  << u"AB"_s            << u"A_"_s    << SearchMatch::FieldStart << false;
    // clang-format on
}

void TestGridSearch::matches()
{
    QFETCH(QString, cell);
    QFETCH(QString, sought);
    QFETCH(SearchMatch, match);
    QFETCH(bool, hit);
    QCOMPARE(cellMatches(cell, sought, match), hit);
}

void TestGridSearch::steps_data()
{
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<int>("startRow");
    QTest::addColumn<QString>("text");
    QTest::addColumn<SearchDirection>("direction");
    QTest::addColumn<SearchMatch>("match");
    QTest::addColumn<QList<int>>("outcomes");

    // Cells are rows 1 to 9; "x" sits at rows 3 and 7.
    const QStringList rows3and7{u"a"_s, u"b"_s, u"x"_s, u"c"_s, u"d"_s,
                                u"e"_s, u"x"_s, u"f"_s, u"g"_s};
    // "x" at rows 3, 5 and 7.
    const QStringList rows3and5and7{u"a"_s, u"b"_s, u"x"_s, u"c"_s, u"x"_s, u"e"_s, u"x"_s};
    // clang-format off
    QTest::newRow("Tudo wraps, then reports none, then a new pass")
            << rows3and7 << 5 << u"x"_s << SearchDirection::Tudo << SearchMatch::AnyPart
            << QList<int>{7, 3, 0, 7, 3, -1, 7};
    // From row 5 the Tudo pass finds 7, wraps to 3 and ends on the start row 5 itself, then
    // reports NoMore. The next press begins a new pass at 7. Upper-case X still finds x.
    QTest::newRow("Tudo ends on a matching start row")
            << rows3and5and7 << 5 << u"X"_s << SearchDirection::Tudo << SearchMatch::AnyPart
            << QList<int>{7, 3, 5, -1, 7};
    // Abaixo skips the start row 3 and finds 7. After that it reports NotFound on every further
    // press instead of wrapping.
    QTest::newRow("Abaixo skips the start row and never wraps")
            << rows3and7 << 3 << u"x"_s << SearchDirection::Abaixo << SearchMatch::AnyPart
            << QList<int>{7, 0, 0};
    QTest::newRow("Abaixo from the last row")
            << rows3and7 << 9 << u"g"_s << SearchDirection::Abaixo << SearchMatch::AnyPart
            << QList<int>{0, 0};
    // Acima from row 9 finds 7 and then 3, and stops at the first data row without wrapping.
    QTest::newRow("Acima goes up to the first data row")
            << rows3and7 << 9 << u"x"_s << SearchDirection::Acima << SearchMatch::WholeField
            << QList<int>{7, 3, 0};
    // A Tudo pass from row 3 examines row 3 last, so it is reported after 7, and then the pass
    // ends with NoMore.
    QTest::newRow("Tudo examines the start row last")
            << rows3and7 << 3 << u"x"_s << SearchDirection::Tudo << SearchMatch::WholeField
            << QList<int>{7, 3, -1};
    // clang-format on
}

void TestGridSearch::steps()
{
    QFETCH(QStringList, cells);
    QFETCH(int, startRow);
    QFETCH(QString, text);
    QFETCH(SearchDirection, direction);
    QFETCH(SearchMatch, match);
    QFETCH(QList<int>, outcomes);
    // Aggregate initialisation: startRow becomes currentRow.
    FakeGrid grid{cells, startRow};
    GridSearch search;
    // Binds the search before the first press; each row's direction and match reach step() through
    // the request.
    search.rebind(0, SearchDirection::Tudo, SearchMatch::AnyPart);
    // Presses once per expected outcome, so the whole sequence is compared in one QCOMPARE.
    QCOMPARE(press(search, grid, request(text, direction, match), int(outcomes.size())), outcomes);
}

void TestGridSearch::changingTheCaseRestarts()
{
    FakeGrid grid{{u"x"_s, u"a"_s, u"x"_s, u"x"_s}, 1};
    GridSearch search;
    search.rebind(0, SearchDirection::Abaixo, SearchMatch::AnyPart);
    // From row 1, Tudo skips the start row and finds 3, then 4.
    QCOMPARE(press(search, grid, request(u"x"_s, SearchDirection::Tudo), 2), (QList<int>{3, 4}));
    // The match ignores case, but another case is another search: it starts at the current row.
    QCOMPARE(press(search, grid, request(u"X"_s, SearchDirection::Tudo), 3), (QList<int>{1, 3, 4}));
}

void TestGridSearch::movingInTheGridRestarts()
{
    // "x" at rows 1, 3 and 5; the search starts on row 1.
    FakeGrid grid{{u"x"_s, u"a"_s, u"x"_s, u"b"_s, u"x"_s}, 1};
    GridSearch search;
    search.rebind(0, SearchDirection::Abaixo, SearchMatch::AnyPart);
    const GridSearchRequest down = request(u"x"_s, SearchDirection::Abaixo);
    QCOMPARE(press(search, grid, down, 2), (QList<int>{3, 5}));
    // Below row 5 nothing is left, and Abaixo reports NotFound rather than wrapping.
    QCOMPARE(press(search, grid, down, 1), (QList<int>{0}));
    // Moving the current row away from the last hit starts a new search from row 2, which finds 3
    // again.
    grid.currentRow = 2;
    QCOMPARE(press(search, grid, down, 1), (QList<int>{3}));
}

void TestGridSearch::emptyGridFindsNothing()
{
    for (const SearchDirection direction :
         {SearchDirection::Abaixo, SearchDirection::Acima, SearchDirection::Tudo}) {
        // No cells gives a view with the header row alone and current row 0.
        FakeGrid grid{{}, 0};
        GridSearch search;
        // Every direction answers NotFound, never NoMore, even without a prior rebind.
        QCOMPARE(press(search, grid, request(u"x"_s, direction), 2), (QList<int>{0, 0}));
    }
}

QTEST_GUILESS_MAIN(TestGridSearch)
#include "tst_gridsearch.moc"
