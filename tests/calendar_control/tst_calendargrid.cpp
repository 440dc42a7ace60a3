/*
 * Tests for the month calendar: how a month's dates fall into a grid of 42 cells, seven per row
 * with Sunday in the first column, the pixel boxes and hit testing of those cells, Portuguese
 * month and weekday names and date parsing, and the clsDayInfoCol collection of days. clsCalendar
 * fills that collection for its shown month, keeps at most one day selected, and reports left
 * clicks that reach it through a CalendarPicture's mousePressed signal. The tests that change the
 * default locale restore it afterwards.
 */
#include "calendar_control/CalendarGrid.h"
#include "calendar_control/CalendarPicture.h"
#include "calendar_control/clsCalendar.h"

#include <QLocale>
#include <QSignalSpy>
#include <QTest>

using namespace Diarix;
using namespace Qt::StringLiterals;

class TestCalendarGrid : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void monthFillsItsCells_data();
    void monthFillsItsCells();
    void cellBoxesMatchTheDesign();
    void hitTest_data();
    void hitTest();
    void portugueseNamesWhateverTheLocale();
    void dateFromText_data();
    void dateFromText();
    void dayCollectionKeysAndColours();
    void selectDayKeepsOneSelected();
    void clickOnDaySelectsAndReports_data();
    void clickOnDaySelectsAndReports();
    void changingMonthDropsSelection();
};

// Rows give the cell of day 1 and the day count. Centuries are leap only when divisible by 400, so
// 2000 has 29 days in February and 2100 has 28.
void TestCalendarGrid::monthFillsItsCells_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("firstCell");
    QTest::addColumn<int>("days");
    // clang-format off
    QTest::newRow("starts on Saturday, 31 days") << 2026 << 8 << 6 << 31;
    QTest::newRow("starts on Sunday")            << 2026 << 2 << 0 << 28;
    QTest::newRow("leap February")               << 2028 << 2 << 2 << 29;
    QTest::newRow("February 2000")               << 2000 << 2 << 2 << 29;
    QTest::newRow("February 2100 is not leap")   << 2100 << 2 << 1 << 28;
    // clang-format on
}

void TestCalendarGrid::monthFillsItsCells()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, firstCell);
    QFETCH(int, days);
    QCOMPARE(CalendarGrid::firstCell(year, month), firstCell);
    QCOMPARE(CalendarGrid::dayCount(year, month), days);
    // Checks every cell. For August 2026 the first day is at cell 6, so day 31 lands at 6 + 31 - 1
    // = 36, and cells 0 to 5 and 37 to 41 hold an invalid QDate.
    for (int cell = 0; cell < CalendarGrid::CellCount; ++cell) {
        const QDate date = CalendarGrid::dateAtCell(year, month, cell);
        const bool holdsDay = cell >= firstCell && cell < firstCell + days;
        QCOMPARE(date.isValid(), holdsDay);
        if (holdsDay) {
            QCOMPARE(date, QDate(year, month, cell - firstCell + 1));
            QCOMPARE(CalendarGrid::cellOfDate(date), cell);
        }
    }
}

// Cells are 300 by 225 and abut with no gap. The last cell, 41, is column 6 and row 5, so it
// starts at x = 150 + 6 × 300 = 1950 and y = 405 + 5 × 225 = 1530, and ends at 2250 and 1755.
void TestCalendarGrid::cellBoxesMatchTheDesign()
{
    const auto header = CalendarGrid::headerMetrics();
    const auto days = CalendarGrid::dayMetrics();
    QCOMPARE(CalendarGrid::cellBox(0, header), QRect(150, 80, 300, 225));
    QCOMPARE(CalendarGrid::headerLine(header), QLine(150, 320, 2250, 320));
    QCOMPARE(CalendarGrid::cellBox(0, days), QRect(150, 405, 300, 225));
    const QRect last = CalendarGrid::cellBox(41, days);
    QCOMPARE(last.x() + last.width(), 2250);
    QCOMPARE(last.y() + last.height(), 1755);
}

// Cell boxes are half-open. A point on a right or bottom edge belongs to the next cell: x 450 is
// 150 + 300, so it falls in cell 1, and y 630 is 405 + 225, so it falls in row 1, cell 7. Points
// outside the 150..2249 by 405..1754 area give -1.
void TestCalendarGrid::hitTest_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("cell");
    // clang-format off
    QTest::newRow("first cell corner")       << QPoint(150, 405)   << 0;
    QTest::newRow("border goes right")       << QPoint(450, 500)   << 1;
    QTest::newRow("border goes below")       << QPoint(200, 630)   << 7;
    QTest::newRow("last cell")               << QPoint(2249, 1754) << 41;
    QTest::newRow("left of the margin")      << QPoint(149, 500)   << -1;
    QTest::newRow("above the grid (header)") << QPoint(300, 200)   << -1;
    QTest::newRow("right of column 6")       << QPoint(2250, 500)  << -1;
    QTest::newRow("below row 5")             << QPoint(300, 1755)  << -1;
    // clang-format on
}

void TestCalendarGrid::hitTest()
{
    QFETCH(QPoint, point);
    QFETCH(int, cell);
    QCOMPARE(CalendarGrid::cellAt(point, CalendarGrid::dayMetrics()), cell);
}

// The names must stay Portuguese even when the default locale is German. FormatKey starts with the
// zero-padded day and a space.
void TestCalendarGrid::portugueseNamesWhateverTheLocale()
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(CalendarGrid::monthName(1), u"Janeiro"_s);
    QCOMPARE(CalendarGrid::monthName(3), u"Março"_s);
    QCOMPARE(CalendarGrid::monthName(12), u"Dezembro"_s);
    QCOMPARE(CalendarGrid::weekdayInitial(0), u"D"_s);
    QCOMPARE(CalendarGrid::weekdayInitial(4), u"Q"_s);
    QCOMPARE(clsDayInfoCol::FormatKey(QDate(2026, 3, 5)).left(3), u"05 "_s);
    // Restores the default locale so the tests that run later see the previous one.
    QLocale::setDefault(previous);
}

void TestCalendarGrid::dateFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    // clang-format off
    QTest::newRow("short form")   << u"31/12/2030"_s        << QDate(2030, 12, 31);
    QTest::newRow("blanks round") << u" 05/03/2026 "_s      << QDate(2026, 3, 5);
    QTest::newRow("long form")    << u"quinta-feira, 5 de março de 2026"_s << QDate(2026, 3, 5);
    QTest::newRow("ISO form")     << u"2026-03-05"_s        << QDate(2026, 3, 5);
    QTest::newRow("no such day")  << u"31/02/2026"_s        << QDate();
    QTest::newRow("empty")        << QString()              << QDate();
    QTest::newRow("no date")      << u"amanhã"_s            << QDate();
    // clang-format on
}

void TestCalendarGrid::dateFromText()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    // The locale is fixed to Brazilian Portuguese. Surrounding blanks are ignored, and both the
    // long Portuguese form and ISO dates are accepted. Impossible or unreadable text gives a null
    // QDate.
    QCOMPARE(CalendarGrid::dateFromText(text, QLocale(QLocale::Portuguese, QLocale::Brazil)), date);
}

void TestCalendarGrid::dayCollectionKeysAndColours()
{
    clsDayInfoCol days;
    const QDate day(2026, 3, 5);
    // The selected flag alone would set the foreground colour, but the explicitly given black one
    // is kept.
    clsDayInfo *added = days.Add(day, true, Qt::white, Qt::black, Qt::white, false);
    QVERIFY(added);
    QVERIFY(added->Selected());
    QCOMPARE(added->ForeColor(), QColor(Qt::black)); // the given colour wins over the selection's
    // Adding a date that is already present returns null and leaves the count at one.
    QVERIFY(!days.Add(day, false, Qt::white, Qt::black, Qt::white, false));
    QCOMPARE(days.Count(), 1);
    QVERIFY(days.Exists(clsDayInfoCol::FormatKey(day)));
    QVERIFY(!days.Exists(clsDayInfoCol::FormatKey(day.addDays(1))));
    // Item is indexed from 1: with one entry, Item(1) is that entry and Item(2) is null.
    QCOMPARE(days.Item(1), added);
    QVERIFY(!days.Item(2));
    days.Clear();
    QCOMPARE(days.Count(), 0);
}

void TestCalendarGrid::selectDayKeepsOneSelected()
{
    clsCalendar calendar(QDate(2026, 3, 10));
    QCOMPARE(calendar.MonthDataCol().Count(), 31);
    calendar.SelectDay(QDate(2026, 3, 10));
    calendar.SelectDay(QDate(2026, 3, 20));
    // Selecting a second day clears the first. A date outside the shown month changes nothing, so
    // 20 March stays the only one selected.
    calendar.SelectDay(QDate(2026, 4, 1)); // another month: ignored
    int selected = 0;
    for (const auto &day : calendar.MonthDataCol()) {
        const bool isPicked = day->DateTime() == QDate(2026, 3, 20);
        QCOMPARE(day->Selected(), isPicked);
        // The selected day is drawn in red and every other day in black.
        QCOMPARE(day->ForeColor(), isPicked ? QColor(Qt::red) : QColor(Qt::black));
        selected += day->Selected();
    }
    QCOMPARE(selected, 1);
}

void TestCalendarGrid::clickOnDaySelectsAndReports_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("cell");
    QTest::addColumn<QDate>("reported");
    // August 2026 starts on a Saturday (cell 6) and ends in cell 36.
    // clang-format off
    QTest::newRow("first day")       << int(Qt::LeftButton)  << 6  << QDate(2026, 8, 1);
    QTest::newRow("last day")        << int(Qt::LeftButton)  << 36 << QDate(2026, 8, 31);
    QTest::newRow("blank before")    << int(Qt::LeftButton)  << 5  << QDate();
    QTest::newRow("blank after")     << int(Qt::LeftButton)  << 37 << QDate();
    QTest::newRow("right button")    << int(Qt::RightButton) << 10 << QDate();
    // clang-format on
}

void TestCalendarGrid::clickOnDaySelectsAndReports()
{
    QFETCH(int, button);
    QFETCH(int, cell);
    QFETCH(QDate, reported);
    clsCalendar calendar(QDate(2026, 8, 15));
    CalendarPicture picture;
    calendar.setPictureBox(&picture);
    calendar.SelectDay(QDate(2026, 8, 15));
    QSignalSpy clicked(&calendar, &clsCalendar::DateClicked);

    // The cell's centre keeps the press clear of the border rules that hit testing applies to
    // edges.
    const QPoint centre = CalendarGrid::cellBox(cell, CalendarGrid::dayMetrics()).center();
    Q_EMIT picture.mousePressed(Qt::MouseButton(button), centre);

    // Blank cells and right clicks leave the earlier selection of 15 August in place.
    const QDate selected = reported.isValid() ? reported : QDate(2026, 8, 15);
    QVERIFY(calendar.MonthDataCol().Item(clsDayInfoCol::FormatKey(selected))->Selected());
    QCOMPARE(clicked.count(), reported.isValid() ? 1 : 0);
    if (reported.isValid()) {
        // In the DateClicked arguments, index 1 carries the date and index 2 the cell.
        QCOMPARE(clicked.at(0).at(1).toDate(), reported);
        QCOMPARE(clicked.at(0).at(2).toInt(), cell);
    }
}

void TestCalendarGrid::changingMonthDropsSelection()
{
    clsCalendar calendar(QDate(2026, 8, 15));
    calendar.SelectDay(QDate(2026, 8, 15));
    // Changing the month to February 2026 rebuilds the collection with 28 days. Then changing the
    // year to 2028 keeps February, so there are 29, and no day stays selected.
    calendar.setShownMonth(2);
    QCOMPARE(calendar.MonthDataCol().Count(), 28);
    calendar.setShownYear(2028);
    QCOMPARE(calendar.MonthDataCol().Count(), 29);
    for (const auto &day : calendar.MonthDataCol())
        QVERIFY(!day->Selected());
}

QTEST_MAIN(TestCalendarGrid)
#include "tst_calendargrid.moc"
