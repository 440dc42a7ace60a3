/*
 * Tests a calendar control, kvCal, by its painted pixels, its DataSelecionada signal and what an
 * accessibility client finds in it. Helpers find the control's children by object name (cboYear,
 * cboMonth, picCalendar), grab the days area and map its red pixels back to grid cells through
 * CalendarGrid, so the selected day is checked as a cell index. Many rows repeat across each
 * screen in ScaledScreens::Names, and some across each desktop palette in TextContrast::Desktops.
 * initTestCase sets the Brazilian Portuguese locale first, and the date texts and names the rows
 * expect are in that locale's forms.
 */
#include "../gui/ScreenReader.h"
#include "../gui/ScaledScreens.h"
#include "../gui/TextContrast.h"

#include "calendar_control/CalendarGrid.h"
#include "calendar_control/kvCal.h"
#include "core/common/Twips.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLocale>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

using namespace Diarix;
using namespace Qt::StringLiterals;

// Each slot with a _data partner runs once per row that partner adds; rows that read pixels carry
// a "screen" column that placeOnTheRowsScreen fetches.
class TestKvCal : public QObject
{
    Q_OBJECT

public:
    // QTest calls initMain before it builds the QApplication, so ScaledScreens::use takes effect
    // before the application starts.
    static void initMain() { ScaledScreens::use(); }

private Q_SLOTS:
    void initTestCase();
    void startsOnTodayWithTodayMarked_data();
    void startsOnTodayWithTodayMarked();
    void drawsAtTheRatioOfItsScreen_data();
    void drawsAtTheRatioOfItsScreen();
    void keepsItsSize();
    void setDataShowsAndSelectsWithoutEvent_data();
    void setDataShowsAndSelectsWithoutEvent();
    void choosingMonthOrYearDropsSelection_data();
    void choosingMonthOrYearDropsSelection();
    void clickReportsDayOnce_data();
    void clickReportsDayOnce();
    void textStandsOutOnEveryDesktop_data();
    void textStandsOutOnEveryDesktop();
    void followsThePaletteToThePixel_data();
    void followsThePaletteToThePixel();
    void takesTheFocusForItsDays();
    void keysMoveTheSelectedDay_data();
    void keysMoveTheSelectedDay();
    void enterChoosesTheDayAsAClick_data();
    void enterChoosesTheDayAsAClick();
    void marksTheFocusedDayOnlyWithTheFocus_data();
    void marksTheFocusedDayOnlyWithTheFocus();
    void readerFindsTheDaysAsATable();
    void readerHearsTheNamesAndStatesOfDays_data();
    void readerHearsTheNamesAndStatesOfDays();
    void readerFollowsTheKeys();
    void readerHearsTheDayAsTheDaysTakeTheFocus();
    void readerFindsTheChoosersByName_data();
    void readerFindsTheChoosersByName();

private:
    static void addScreenColumn();
    static bool placeOnTheRowsScreen(kvCal &control);
    static void showWithFocus(kvCal &control);
    static QComboBox *chooser(kvCal &control, const char *name);
    static QWidget *days(kvCal &control);
    static QImage picture(kvCal &control);
    static QList<int> markedCells(kvCal &control);
    static QList<int> daysSelectedForReader(kvCal &control);
    static QPoint pixelOfCell(int cell);
};

// The rows that read the calendar's pixels run on a screen of each device-pixel ratio.
void TestKvCal::addScreenColumn()
{
    // Each row is named after its screen, and the column holds the same name for
    // placeOnTheRowsScreen to fetch.
    QTest::addColumn<QString>("screen");
    for (const QString &screen : ScaledScreens::Names)
        QTest::newRow(qPrintable(screen)) << screen;
}

QComboBox *TestKvCal::chooser(kvCal &control, const char *name)
{
    // findChild gives null when no child has that name, so callers rely on the control having
    // cboYear and cboMonth.
    return control.findChild<QComboBox *>(QString::fromLatin1(name));
}

// Puts \a control on the screen the row names; answers whether it stands there.
bool TestKvCal::placeOnTheRowsScreen(kvCal &control)
{
    // QFETCH reads the current row, so only tests whose rows have a "screen" column may call this.
    QFETCH(QString, screen);
    ScaledScreens::placeOn(control, screen);
    // A placement that lands elsewhere answers false, and the callers' QVERIFY then fails the row
    // before it compares pictures drawn on the wrong screen.
    return control.screen()->name() == screen;
}

// Shows \a control as the active window with its days focused, as a user who tabbed there.
void TestKvCal::showWithFocus(kvCal &control)
{
    control.show();
    control.activateWindow();
    // Focus only reaches a window's widgets once it is active, so the wait comes before setFocus.
    QVERIFY(QTest::qWaitForWindowActive(&control));
    days(control)->setFocus(Qt::TabFocusReason);
}

// The picture area of \a control, where its days are.
QWidget *TestKvCal::days(kvCal &control)
{
    return control.findChild<QWidget *>(u"picCalendar"_s);
}

// The picture area of \a control as painted.
QImage TestKvCal::picture(kvCal &control)
{
    // The grabbed image keeps the device-pixel ratio of the screen it was drawn for, which
    // markedCells divides by to get back to logical pixels.
    return days(control)->grab().toImage();
}

// The cells of the day grid that hold red pixels: the selected day is the only thing drawn in
// red.
QList<int> TestKvCal::markedCells(kvCal &control)
{
    const QImage image = picture(control);
    QList<int> cells;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Only strongly red pixels count: red above 150 with green and blue below 100, so
            // (255, 0, 0) counts and black, white or grey never do.
            if (pixel.red() <= 150 || pixel.green() >= 100 || pixel.blue() >= 100)
                continue;
            // The pixel's centre in device pixels, divided by the ratio, gives logical pixels,
            // then twips: at ratio 2, x = 30 becomes 15.25 pixels, 228.75 twips at 15 twips a
            // pixel, which toPoint rounds to 229.
            const QPointF twips
                    = QPointF(x + 0.5, y + 0.5) * Lumis::TwipsPerPixel / image.devicePixelRatio();
            const int cell = CalendarGrid::cellAt(twips.toPoint(), CalendarGrid::dayMetrics());
            // Each cell is listed once, in the order the top-down scan first meets it, so
            // comparing with a one-item list checks both that a single cell is red and which one.
            if (!cells.contains(cell))
                cells.append(cell);
        }
    }
    return cells;
}

// The cells a reader finds selected: in the days table's list of selected cells, or by a cell's
// own state, each cell once.
QList<int> TestKvCal::daysSelectedForReader(kvCal &control)
{
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(days(control));
    QList<int> cells;
    // A cell counts when either the table lists it as selected or the cell's own state says so; an
    // empty result means both agree nothing is selected.
    for (QAccessibleInterface *cell : table->tableInterface()->selectedCells())
        cells.append(table->indexOfChild(cell));
    for (int cell = 0; cell < table->childCount(); ++cell) {
        if (table->child(cell)->state().selected && !cells.contains(cell))
            cells.append(cell);
    }
    return cells;
}

QPoint TestKvCal::pixelOfCell(int cell)
{
    // cellBox is in twips, and 15 twips make a pixel; QPoint's division rounds each coordinate, so
    // a centre at (1000, 700) twips is clicked at pixel (67, 47).
    return CalendarGrid::cellBox(cell, CalendarGrid::dayMetrics()).center() / 15;
}

void TestKvCal::initTestCase()
{
    // Date texts given to SetData are day/month/year, and the reader names and weekday
    // descriptions expected below (segunda-feira, domingo, hoje) come from this locale.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); // a day/month/year locale
}

void TestKvCal::startsOnTodayWithTodayMarked_data()
{
    addScreenColumn();
}

void TestKvCal::startsOnTodayWithTodayMarked()
{
    kvCal control;
    QVERIFY(placeOnTheRowsScreen(control));
    const QDate today = QDate::currentDate();
    // 36 years: 1995 to 2030 inclusive, the range that the first-year and last-day rows of
    // setDataShowsAndSelectsWithoutEvent reach.
    QCOMPARE(chooser(control, "cboYear")->count(), 36);
    QCOMPARE(chooser(control, "cboYear")->currentText(), QString::number(today.year()));
    QCOMPARE(chooser(control, "cboMonth")->count(), 12);
    QCOMPARE(chooser(control, "cboMonth")->currentText(), CalendarGrid::monthName(today.month()));
    // Without SetData, today's cell is the only one drawn in red.
    QCOMPARE(markedCells(control), QList{CalendarGrid::cellOfDate(today)});
}

void TestKvCal::drawsAtTheRatioOfItsScreen_data()
{
    addScreenColumn();
}

// A window is built on the primary screen and then placed, maybe on a screen of another ratio:
// there the calendar looks as one built on that screen, not as the primary's picture enlarged.
void TestKvCal::drawsAtTheRatioOfItsScreen()
{
    QFETCH(QString, screen);
    kvCal moved;
    QVERIFY(placeOnTheRowsScreen(moved));
    QWidget window;
    // The window is placed before the calendar is built in it, so builtThere is made on the row's
    // screen from the start, while moved was made elsewhere and then placed.
    ScaledScreens::placeOn(window, screen);
    kvCal builtThere(&window);
    // Both show the same date, so any difference between the pictures comes from the screen each
    // was made for.
    moved.SetData(u"15/06/2026"_s);
    builtThere.SetData(u"15/06/2026"_s);
    QVERIFY2(picture(moved) == picture(builtThere),
             "The calendar moved to the screen shows a picture drawn for another one");
}

void TestKvCal::keepsItsSize()
{
    kvCal control;
    control.resize(400, 300);
    // The resize is ignored: 163 × 145 pixels at 15 twips a pixel is 2445 × 2175 twips.
    QCOMPARE(control.size(), QSize(163, 145)); // 2445 × 2175 twips
}

void TestKvCal::setDataShowsAndSelectsWithoutEvent_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("year");
    QTest::addColumn<int>("monthIndex");
    QTest::addColumn<QDate>("marked");
    const QDate today = QDate::currentDate();
    const QString thisYear = QString::number(today.year());
    const int thisMonth = today.month() - 1;
    // Another day of the current month: the 1st, or the 2nd when today is the 1st, so it never
    // equals today.
    const QDate otherDay(today.year(), today.month(), today.day() == 1 ? 2 : 1);
    for (const QString &screen : ScaledScreens::Names) {
        // monthIndex is zero-based: December is 11, January 0.
        ScaledScreens::newRow("last day shown", screen)
                << u"31/12/2030"_s << u"2030"_s << 11 << QDate(2030, 12, 31);
        ScaledScreens::newRow("first year", screen)
                << u"01/01/1995"_s << u"1995"_s << 0 << QDate(1995, 1, 1);
        // A date outside 1995–2030, an empty text or one that is not a date leaves the choosers on
        // today's year and month, with today marked.
        ScaledScreens::newRow("after 2030", screen)
                << u"01/01/2031"_s << thisYear << thisMonth << today;
        ScaledScreens::newRow("before 1995", screen)
                << u"31/12/1994"_s << thisYear << thisMonth << today;
        ScaledScreens::newRow("empty", screen) << QString() << thisYear << thisMonth << today;
        ScaledScreens::newRow("no date", screen) << u"ontem"_s << thisYear << thisMonth << today;
        // Written in the same dd/MM/yyyy form SetData is given in the other rows.
        ScaledScreens::newRow("other day this month", screen)
                << otherDay.toString(u"dd/MM/yyyy"_s) << thisYear << thisMonth << otherDay;
    }
}

void TestKvCal::setDataShowsAndSelectsWithoutEvent()
{
    QFETCH(QString, text);
    QFETCH(QString, year);
    QFETCH(int, monthIndex);
    QFETCH(QDate, marked);
    kvCal control;
    QVERIFY(placeOnTheRowsScreen(control));
    // The spy starts before SetData, so a count of zero means SetData never reports a day, even a
    // valid one.
    QSignalSpy picked(&control, &kvCal::DataSelecionada);
    control.SetData(text);
    QCOMPARE(chooser(control, "cboYear")->currentText(), year);
    QCOMPARE(chooser(control, "cboMonth")->currentIndex(), monthIndex);
    QCOMPARE(markedCells(control), QList{CalendarGrid::cellOfDate(marked)});
    QCOMPARE(picked.count(), 0);
}

void TestKvCal::choosingMonthOrYearDropsSelection_data()
{
    addScreenColumn();
}

// Neither drawn nor read: no day is shown in red, and none reads as selected to a reader.
void TestKvCal::choosingMonthOrYearDropsSelection()
{
    kvCal control;
    QVERIFY(placeOnTheRowsScreen(control));
    // SetData selects a day again before the year chooser is tried, since turning the month
    // already dropped the selection.
    control.SetData(u"15/06/2026"_s);
    // Index 1 is February, another month than June, so the chooser really turns.
    chooser(control, "cboMonth")->setCurrentIndex(1);
    QCOMPARE(markedCells(control), QList<int>());
    QCOMPARE(daysSelectedForReader(control), QList<int>());
    control.SetData(u"15/06/2026"_s);
    chooser(control, "cboYear")->setCurrentIndex(0);
    QCOMPARE(markedCells(control), QList<int>());
    QCOMPARE(daysSelectedForReader(control), QList<int>());
}

void TestKvCal::clickReportsDayOnce_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("cell");
    QTest::addColumn<QDate>("reported");
    QTest::addColumn<int>("marked");
    for (const QString &screen : ScaledScreens::Names) {
        // August 2026 starts on a Saturday.
        ScaledScreens::newRow("a day", screen) << 20 << QDate(2026, 8, 15) << 20;
        // The 1st stays selected.
        ScaledScreens::newRow("a blank cell", screen) << 40 << QDate() << 6;
    }
}

void TestKvCal::clickReportsDayOnce()
{
    QFETCH(int, cell);
    QFETCH(QDate, reported);
    QFETCH(int, marked);
    kvCal control;
    QVERIFY(placeOnTheRowsScreen(control));
    control.SetData(u"01/08/2026"_s);
    QSignalSpy picked(&control, &kvCal::DataSelecionada);
    QWidget *picture = control.findChild<QWidget *>(u"picCalendar"_s);
    QTest::mouseClick(picture, Qt::LeftButton, {}, pixelOfCell(cell));
    // Two more clicks that must report nothing: a left click on the header row and a right click
    // on the same cell, so exactly one report comes from the left click on a day.
    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(5, 5)); // the header row: nothing
    QTest::mouseClick(picture, Qt::RightButton, {}, pixelOfCell(cell));
    QCOMPARE(picked.count(), reported.isValid() ? 1 : 0);
    if (reported.isValid())
        QCOMPARE(picked.at(0).at(0).toDate(), reported);
    QCOMPARE(markedCells(control), QList{marked});
}

// The desktops the application went through before the row's own, a calendar shown all along:
// none, or the switch between light and dark and back that a desktop makes while it runs.
static QList<QStringList> paletteHistories(const QString &desktop)
{
    using namespace TextContrast;
    // A light row runs made on light, made on dark and switched to light, and made on light then
    // switched to dark and back; the row's own desktop is always applied last.
    if (desktop == Light)
        return {{}, {Dark}, {Light, Dark}};
    if (desktop == Dark)
        return {{}, {Light}};
    // Other desktops only have the row made on them.
    return {{}};
}

static QString historyName(const QStringList &history)
{
    // An empty history reads "made there"; otherwise the desktops are joined after "after ".
    return history.isEmpty() ? u"made there"_s : u"after "_s + history.join(u", "_s);
}

void TestKvCal::textStandsOutOnEveryDesktop_data()
{
    // Each row below fills these columns with the desktop, the ink, white and the contrast floor,
    // ahead of this test's own four columns.
    TextContrast::addColumns();
    QTest::addColumn<QStringList>("history");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("month");  // the month the chooser shows: June 2026, the 15th selected
    QTest::addColumn<QRect>("area"); // twips of the picture area
    using namespace TextContrast;
    using namespace CalendarGrid;
    const auto dayBox = [](QDate day) { return cellBox(cellOfDate(day), dayMetrics()); };
    const QLine line = headerLine(headerMetrics());
    // The band starts one pixel (15 twips) above the line's start, spans its width and is four
    // pixels (60 twips) tall.
    const QRect lineBand(line.p1() - QPoint(0, 15), QSize(line.dx(), 60)); // below the initials
    for (const QString &desktop : Desktops) {
        // The selected day's red is held to DesignRedFloor on the light desktop only; on every
        // other desktop it needs MinimumTextContrast like any ink.
        const double redFloor = desktop == Light ? DesignRedFloor : Lumis::MinimumTextContrast;
        const double floor = Lumis::MinimumTextContrast;
        const QColor ink = Qt::black;
        for (const QStringList &history : paletteHistories(desktop)) {
            for (const QString &screen : ScaledScreens::Names) {
                const auto addRow = [&](const char *element, const QColor &elementInk,
                                        double elementFloor, int month, const QRect &area) {
                    QTest::addRow("%s, %s, %s, %s", element, qPrintable(desktop),
                                  qPrintable(historyName(history)), qPrintable(screen))
                            << desktop << elementInk << QColor(Qt::white) << elementFloor << history
                            << screen << month << area;
                };
                // Cell 0 of the header grid holds the first weekday's initial.
                addRow("weekday initial", ink, floor, 6, cellBox(0, headerMetrics()));
                addRow("header line", ink, floor, 6, lineBand);
                addRow("day", ink, floor, 6, dayBox(QDate(2026, 6, 14)));
                addRow("selected day", Qt::red, redFloor, 6, dayBox(QDate(2026, 6, 15)));
                // The 14th of July, seen after the month chooser is turned from June to July.
                addRow("day of a month turned to", ink, floor, 7, dayBox(QDate(2026, 7, 14)));
            }
        }
    }
}

// The application takes the palettes of \a desktops in turn, as from a desktop switching them;
// its widgets hear of each through the event loop.
static void switchThrough(const QStringList &desktops)
{
    for (const QString &desktop : desktops) {
        QApplication::setPalette(TextContrast::desktopPalette(desktop));
        // Delivering the posted events lets each palette reach the widgets before the next one is
        // set or the calendar is drawn.
        QCoreApplication::sendPostedEvents();
    }
}

void TestKvCal::textStandsOutOnEveryDesktop()
{
    QFETCH(QString, desktop);
    QFETCH(QStringList, history);
    QFETCH(int, month);
    QFETCH(QRect, area);
    TextContrast::DesktopPalette palette;
    // The calendar is made under the history's first desktop, or under the row's own when the
    // history is empty.
    switchThrough({history.value(0, desktop)});
    kvCal control;
    QVERIFY(placeOnTheRowsScreen(control));
    control.SetData(u"15/06/2026"_s);
    // The rest of the history, then the row's desktop, reach the calendar while it exists, so
    // every row ends on its own desktop.
    switchThrough(history.mid(1) + QStringList{desktop});
    // Month 6 leaves the chooser on June; month 7 turns it to July.
    chooser(control, "cboMonth")->setCurrentIndex(month - 1);
    TextContrast::verifyText(days(control), Lumis::twipsToPixels(area));
    // The days stand on the desktop's colour for text areas, as they were drawn for it.
    QCOMPARE(TextContrast::readText(TextContrast::painted(days(control), days(control)->rect()))
                     .background.name(),
             QApplication::palette().color(QPalette::Base).name());
}

void TestKvCal::followsThePaletteToThePixel_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("history");
    QTest::addColumn<QString>("desktop");
    using namespace TextContrast;
    for (const QString &screen : ScaledScreens::Names) {
        ScaledScreens::newRow("light to dark", screen) << QStringList{Light} << Dark;
        ScaledScreens::newRow("dark to light", screen) << QStringList{Dark} << Light;
        ScaledScreens::newRow("light to dark and back", screen)
                << QStringList{Light, Dark} << Light;
    }
}

// A calendar shown while the desktop changes its palette looks as one made on the new desktop.
void TestKvCal::followsThePaletteToThePixel()
{
    QFETCH(QString, screen);
    QFETCH(QStringList, history);
    QFETCH(QString, desktop);
    const QPalette saved = QApplication::palette();
    // The guard puts back the application's palette on every way out of the test, including a
    // failing QVERIFY's return, so later tests start from the palette this one found.
    const auto restore = qScopeGuard([&saved] { QApplication::setPalette(saved); });
    // Every row of this test has a non-empty history, so first() always has an entry.
    switchThrough({history.first()});
    kvCal switched;
    QVERIFY(placeOnTheRowsScreen(switched));
    switched.SetData(u"15/06/2026"_s);
    switchThrough(history.mid(1) + QStringList{desktop});
    QWidget window;
    ScaledScreens::placeOn(window, screen);
    // Made after the last switch, so it only ever saw the row's final desktop.
    kvCal madeThere(&window);
    madeThere.SetData(u"15/06/2026"_s);
    QVERIFY2(picture(switched) == picture(madeThere),
             "The calendar shown while the palette changed differs from one made on the new one");
}

void TestKvCal::takesTheFocusForItsDays()
{
    kvCal control;
    showWithFocus(control);
    // StrongFocus takes the focus by Tab and by click.
    QCOMPARE(days(control)->focusPolicy(), Qt::StrongFocus);
    control.clearFocus();
    // Focusing the control as a whole must leave the focus on its days area.
    control.setFocus();
    QCOMPARE(QApplication::focusWidget(), days(control));
}

void TestKvCal::keysMoveTheSelectedDay_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("turnedToYear");  // 0: the chooser is left alone
    QTest::addColumn<int>("turnedToMonth"); // 0: the chooser is left alone
    QTest::addColumn<int>("key");
    QTest::addColumn<QDate>("selected");
    // clang-format off
    QTest::newRow("right")                             << u"15/06/2026"_s << 0    << 0 << int(Qt::Key_Right)    << QDate(2026, 6, 16);
    QTest::newRow("left")                              << u"15/06/2026"_s << 0    << 0 << int(Qt::Key_Left)     << QDate(2026, 6, 14);
    QTest::newRow("down a week")                       << u"15/06/2026"_s << 0    << 0 << int(Qt::Key_Down)     << QDate(2026, 6, 22);
    QTest::newRow("up a week")                         << u"15/06/2026"_s << 0    << 0 << int(Qt::Key_Up)       << QDate(2026, 6, 8);
    // Moving by keys turns the month and year choosers to wherever the selected day lands, as the
    // 28th of December plus a week shows.
    QTest::newRow("left into the month before")        << u"01/06/2026"_s << 0    << 0 << int(Qt::Key_Left)     << QDate(2026, 5, 31);
    QTest::newRow("down into the next year")           << u"28/12/2026"_s << 0    << 0 << int(Qt::Key_Down)     << QDate(2027, 1, 4);
    QTest::newRow("page down keeps the day")           << u"15/06/2026"_s << 0    << 0 << int(Qt::Key_PageDown) << QDate(2026, 7, 15);
    // Page keys keep the day number, cut to the length of the new month: 31 January becomes 28
    // February.
    QTest::newRow("page down to a short month")        << u"31/01/2026"_s << 0    << 0 << int(Qt::Key_PageDown) << QDate(2026, 2, 28);
    QTest::newRow("page up into the year before")      << u"15/01/2026"_s << 0    << 0 << int(Qt::Key_PageUp)   << QDate(2025, 12, 15);
    QTest::newRow("page up to a leap February")        << u"31/03/2028"_s << 0    << 0 << int(Qt::Key_PageUp)   << QDate(2028, 2, 29);
    // Keys never go past the range shown: the first day stays put, and paging up from January 1995
    // falls back to its 1st.
    QTest::newRow("left on the first day shown")       << u"01/01/1995"_s << 0    << 0 << int(Qt::Key_Left)     << QDate(1995, 1, 1);
    QTest::newRow("page up in the first month")        << u"15/01/1995"_s << 0    << 0 << int(Qt::Key_PageUp)   << QDate(1995, 1, 1);
    QTest::newRow("down past the last day shown")      << u"30/12/2030"_s << 0    << 0 << int(Qt::Key_Down)     << QDate(2030, 12, 31);
    QTest::newRow("right after the month turned")      << u"15/06/2026"_s << 0    << 7 << int(Qt::Key_Right)    << QDate(2026, 7, 16);
    // Turning a chooser keeps the day number in the month turned to, cut to its length: 31 January
    // becomes 28 February, and up a week then gives the 21st.
    QTest::newRow("after turning to a short month")    << u"31/01/2026"_s << 0    << 2 << int(Qt::Key_Up)       << QDate(2026, 2, 21);
    QTest::newRow("right after the year turned")       << u"15/06/2026"_s << 2020 << 0 << int(Qt::Key_Right)    << QDate(2020, 6, 16);
    QTest::newRow("page up after the year turned")     << u"15/06/2026"_s << 2001 << 0 << int(Qt::Key_PageUp)   << QDate(2001, 5, 15);
    // The same cut holds when the year turns: 29 February 2028 in 2027 becomes the 28th, and Right
    // gives 1 March.
    QTest::newRow("after turning to a short February") << u"29/02/2028"_s << 2027 << 0 << int(Qt::Key_Right)    << QDate(2027, 3, 1);
    // clang-format on
}

void TestKvCal::keysMoveTheSelectedDay()
{
    QFETCH(QString, start);
    QFETCH(int, turnedToYear);
    QFETCH(int, turnedToMonth);
    QFETCH(int, key);
    QFETCH(QDate, selected);
    kvCal control;
    // The day is set and the choosers turned before the control is shown and focused.
    control.SetData(start);
    if (turnedToYear)
        chooser(control, "cboYear")->setCurrentText(QString::number(turnedToYear));
    if (turnedToMonth)
        chooser(control, "cboMonth")->setCurrentIndex(turnedToMonth - 1);
    showWithFocus(control);
    QSignalSpy picked(&control, &kvCal::DataSelecionada);
    QTest::keyClick(days(control), Qt::Key(key));
    QCOMPARE(chooser(control, "cboYear")->currentText(), QString::number(selected.year()));
    QCOMPARE(chooser(control, "cboMonth")->currentIndex(), selected.month() - 1);
    QCOMPARE(markedCells(control), QList{CalendarGrid::cellOfDate(selected)});
    // Moving the selection by keys never reports a day; only Enter or a click does, as
    // enterChoosesTheDayAsAClick shows.
    QCOMPARE(picked.count(), 0);
}

void TestKvCal::enterChoosesTheDayAsAClick_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter)
                                  << Qt::KeyboardModifiers(Qt::KeypadModifier);
}

void TestKvCal::enterChoosesTheDayAsAClick()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    kvCal control;
    control.SetData(u"15/06/2026"_s);
    showWithFocus(control);
    QSignalSpy picked(&control, &kvCal::DataSelecionada);
    // Right moves to the 16th without a report; only the Enter that follows reports it, once.
    QTest::keyClick(days(control), Qt::Key_Right);
    QTest::keyClick(days(control), Qt::Key(key), modifiers);
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked.at(0).at(0).toDate(), QDate(2026, 6, 16));
    QCOMPARE(markedCells(control), QList{CalendarGrid::cellOfDate(QDate(2026, 6, 16))});
}

void TestKvCal::marksTheFocusedDayOnlyWithTheFocus_data()
{
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<QString>("screen");
    for (const QString &desktop : TextContrast::Desktops) {
        for (const QString &screen : ScaledScreens::Names) {
            QTest::addRow("%s, %s", qPrintable(desktop), qPrintable(screen)) << desktop << screen;
        }
    }
}

// The mark lies within the focused day's cell and stands out 3:1 (WCAG's floor for what is not
// text) on the days' background, on each desktop; without the focus the calendar is as before.
void TestKvCal::marksTheFocusedDayOnlyWithTheFocus()
{
    TextContrast::DesktopPalette palette;
    // Base is the colour the days are drawn on, as textStandsOutOnEveryDesktop checks.
    const QColor background = QApplication::palette().color(QPalette::Base);
    kvCal control;
    QVERIFY(placeOnTheRowsScreen(control));
    control.SetData(u"15/06/2026"_s);
    // Taken before the window is shown or focused, as the picture without the focus.
    const QImage unfocused = picture(control);
    showWithFocus(control);
    const QImage focused = picture(control);
    // Equal sizes keep every pixel index valid in both images during the scan.
    QCOMPARE(focused.size(), unfocused.size());
    const QRect cell = Lumis::twipsToPixels(CalendarGrid::cellBox(
            CalendarGrid::cellOfDate(QDate(2026, 6, 15)), CalendarGrid::dayMetrics()));
    const qreal ratio = focused.devicePixelRatio();
    bool marked = false;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            if (focused.pixel(x, y) == unfocused.pixel(x, y))
                continue;
            marked = true;
            QVERIFY2(
                    QRectF(cell.adjusted(0, 0, 1, 1)).contains(QPointF(x + 0.5, y + 0.5) / ratio),
                    qPrintable(u"The focus changed the pixel %1, %2 outside the day's cell"_s.arg(x)
                                       .arg(y)));
            const QColor mark = focused.pixelColor(x, y);
            QVERIFY2(Lumis::contrastRatio(mark, background) >= Lumis::MinimumGraphicContrast,
                     qPrintable(u"The mark's pixel %1, %2 (%3) stands %4:1 on the background %5"_s
                                        .arg(x)
                                        .arg(y)
                                        .arg(mark.name())
                                        .arg(Lumis::contrastRatio(mark, background), 0, 'f', 2)
                                        .arg(background.name())));
        }
    }
    // At least one pixel must differ, or the focused day has no mark.
    QVERIFY2(marked, "The focused day shows no mark");
    days(control)->clearFocus();
    // Taking the focus away must bring back the unfocused picture exactly.
    QVERIFY2(picture(control) == unfocused, "The calendar without the focus keeps a mark");
}

void TestKvCal::readerFindsTheDaysAsATable()
{
    kvCal control;
    control.SetData(u"15/06/2026"_s);
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(days(control));
    QVERIFY(table);
    QCOMPARE(table->role(), QAccessible::Table);
    QAccessibleTableInterface *grid = table->tableInterface();
    QVERIFY(grid);
    QCOMPARE(grid->rowCount(), CalendarGrid::Rows);
    QCOMPARE(grid->columnCount(), CalendarGrid::Columns);
    QCOMPARE(table->childCount(), CalendarGrid::CellCount);
    // Column 0 is Sunday and column 6 Saturday, so weeks run Sunday to Saturday.
    QCOMPARE(grid->columnDescription(0), u"domingo"_s);
    QCOMPARE(grid->columnDescription(6), u"sábado"_s);
    QCOMPARE(grid->selectedCellCount(), 1);
    QAccessibleInterface *selected = grid->selectedCells().value(0);
    QVERIFY(selected);
    QCOMPARE(selected->text(QAccessible::Name), u"segunda-feira, 15 de junho de 2026"_s);
    QCOMPARE(table->indexOfChild(selected), CalendarGrid::cellOfDate(QDate(2026, 6, 15)));
    QCOMPARE(selected->parent(), table);
    QAccessibleTableCellInterface *cell = selected->tableCellInterface();
    QVERIFY(cell);
    // 1 June 2026 is a Monday in cell 1, so the 15th is cell 15: row 2, column 1 of seven.
    QCOMPARE(cell->rowIndex(), 2);
    QCOMPARE(cell->columnIndex(), 1);
    QCOMPARE(grid->cellAt(2, 1), selected);
    // Children are numbered row-major, so row × Columns + column reaches the same cell: 2 × 7 + 1
    // = 15.
    QCOMPARE(table->child(cell->rowIndex() * CalendarGrid::Columns + 1), selected);
}

void TestKvCal::readerHearsTheNamesAndStatesOfDays_data()
{
    QTest::addColumn<QDate>("shown");
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("today");
    const QDate today = QDate::currentDate();
    // Yesterday, or tomorrow when today is the 1st, so the month shown still holds today's cell.
    const QDate otherDay = today.addDays(today.day() == 1 ? 1 : -1);
    using CalendarGrid::cellOfDate;
    // clang-format off
    QTest::newRow("selected day")  << QDate(2026, 6, 15) << cellOfDate(QDate(2026, 6, 15)) << u"segunda-feira, 15 de junho de 2026"_s << true  << false;
    QTest::newRow("other day")     << QDate(2026, 6, 15) << cellOfDate(QDate(2026, 6, 30)) << u"terça-feira, 30 de junho de 2026"_s   << false << false;
    // Cell 0 of June 2026 is blank, as the month starts on Monday in cell 1.
    QTest::newRow("blank cell")    << QDate(2026, 6, 15) << 0                              << QString()                                << false << false;
    // A day's name is its long date in this locale; its description is "hoje" only for today's
    // cell, selected or not.
    QTest::newRow("today")         << otherDay           << cellOfDate(today)              << QLocale(QLocale::Portuguese, QLocale::Brazil).toString(today, QLocale::LongFormat) << false << true;
    QTest::newRow("today selected") << today             << cellOfDate(today)              << QLocale(QLocale::Portuguese, QLocale::Brazil).toString(today, QLocale::LongFormat) << true  << true;
    // clang-format on
}

void TestKvCal::readerHearsTheNamesAndStatesOfDays()
{
    QFETCH(QDate, shown);
    QFETCH(int, cell);
    QFETCH(QString, name);
    QFETCH(bool, selected);
    QFETCH(bool, today);
    kvCal control;
    control.SetData(shown.toString(u"dd/MM/yyyy"_s));
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(days(control));
    QVERIFY(table && table->childCount() == CalendarGrid::CellCount);
    QAccessibleInterface *day = table->child(cell);
    QVERIFY(day);
    QCOMPARE(day->role(), QAccessible::Cell);
    QCOMPARE(day->text(QAccessible::Name), name);
    QCOMPARE(day->state().selected, selected);
    // Selection must show both in the cell's state and through its table-cell interface.
    QCOMPARE(day->tableCellInterface()->isSelected(), selected);
    QCOMPARE(day->text(QAccessible::Description), today ? u"hoje"_s : QString());
}

// Each day the keys move to is the focused cell a reader hears, in the month it lies in.
void TestKvCal::readerFollowsTheKeys()
{
    const ScreenReader reader;
    kvCal control;
    control.SetData(u"30/06/2026"_s);
    showWithFocus(control);
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(days(control));
    QVERIFY(table);
    // Clearing after the focus is set keeps only the events the key press raises.
    reader.clear();
    QTest::keyClick(days(control), Qt::Key_Right);
    // 30 June is the last cell of June 2026; Right turns to July, whose 1st, a Wednesday, is cell
    // 3.
    const int cell = CalendarGrid::cellOfDate(QDate(2026, 7, 1));
    QAccessibleEvent moved(days(control), QAccessible::Focus);
    // The expected event names the table child the reader should be focused on.
    moved.setChild(cell);
    QVERIFY2(reader.heard(std::move(moved)), "No focus event for the day moved to");
    // Only that day: none on the way, as the next month is shown.
    QCOMPARE(reader.count(QAccessible::Focus), 1);
    QAccessibleInterface *day = table->child(cell);
    QCOMPARE(day->text(QAccessible::Name), u"quarta-feira, 1 de julho de 2026"_s);
    QVERIFY(day->state().focused);
    // The table's focused child is the very interface the reader hears.
    QCOMPARE(table->focusChild(), day);
}

// A reader reads what took the focus last: as the days take it, that is the day the keys stand
// on, told after the area itself.
void TestKvCal::readerHearsTheDayAsTheDaysTakeTheFocus()
{
    const ScreenReader reader;
    kvCal control;
    control.SetData(u"15/12/2026"_s);
    showWithFocus(control);
    // QTRY_VERIFY polls until the last focus event is a cell, since the area's own focus event
    // comes before the day's.
    QTRY_VERIFY(reader.lastFocused() && reader.lastFocused()->role() == QAccessible::Cell);
    QCOMPARE(reader.lastFocused()->text(QAccessible::Name),
             u"terça-feira, 15 de dezembro de 2026"_s);
    QVERIFY(reader.lastFocused()->state().focused);
}

void TestKvCal::readerFindsTheChoosersByName_data()
{
    QTest::addColumn<QString>("chooser");
    QTest::addColumn<QString>("name");
    QTest::newRow("month") << u"cboMonth"_s << u"Mês"_s;
    QTest::newRow("year") << u"cboYear"_s << u"Ano"_s;
}

// A reader names a combo box by the label related to it as its label.
void TestKvCal::readerFindsTheChoosersByName()
{
    QFETCH(QString, chooser);
    QFETCH(QString, name);
    kvCal control;
    QAccessibleInterface *box
            = QAccessible::queryAccessibleInterface(control.findChild<QComboBox *>(chooser));
    QVERIFY(box);
    // Each relation pairs the related interface with its kind; the combo box must have exactly one
    // label.
    const auto labels = box->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->text(QAccessible::Name), name);
}

// QTEST_MAIN builds a QApplication, since the control has widgets, and calls initMain before it.
QTEST_MAIN(TestKvCal)
#include "tst_kvcal.moc"
