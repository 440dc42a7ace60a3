#include "../gui/ScaledScreens.h"
#include "../gui/TextContrast.h"

#include "calendar_control/CalendarGrid.h"
#include "calendar_control/kvCal.h"
#include "core/common/Twips.h"

#include <QComboBox>
#include <QImage>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

using namespace Diarix;
using namespace Qt::StringLiterals;

class TestKvCal : public QObject
{
    Q_OBJECT

public:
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

private:
    static void addScreenColumn();
    static bool placeOnTheRowsScreen(kvCal &control);
    static QComboBox *chooser(kvCal &control, const char *name);
    static QImage picture(kvCal &control);
    static QList<int> markedCells(kvCal &control);
    static QPoint pixelOfCell(int cell);
};

// The rows that read the calendar's pixels run on a screen of each device-pixel ratio.
void TestKvCal::addScreenColumn()
{
    QTest::addColumn<QString>("screen");
    for (const QString &screen : ScaledScreens::Names)
        QTest::newRow(qPrintable(screen)) << screen;
}

QComboBox *TestKvCal::chooser(kvCal &control, const char *name)
{
    return control.findChild<QComboBox *>(QString::fromLatin1(name));
}

// Puts \a control on the screen the row names; answers whether it stands there.
bool TestKvCal::placeOnTheRowsScreen(kvCal &control)
{
    QFETCH(QString, screen);
    ScaledScreens::placeOn(control, screen);
    return control.screen()->name() == screen;
}

// The picture area of \a control as painted.
QImage TestKvCal::picture(kvCal &control)
{
    return control.findChild<QWidget *>(u"picCalendar"_s)->grab().toImage();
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
            if (pixel.red() <= 150 || pixel.green() >= 100 || pixel.blue() >= 100)
                continue;
            const QPointF twips
                    = QPointF(x + 0.5, y + 0.5) * Lumis::TwipsPerPixel / image.devicePixelRatio();
            const int cell = CalendarGrid::cellAt(twips.toPoint(), CalendarGrid::dayMetrics());
            if (!cells.contains(cell))
                cells.append(cell);
        }
    }
    return cells;
}

QPoint TestKvCal::pixelOfCell(int cell)
{
    return CalendarGrid::cellBox(cell, CalendarGrid::dayMetrics()).center() / 15;
}

void TestKvCal::initTestCase()
{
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
    QCOMPARE(chooser(control, "cboYear")->count(), 36);
    QCOMPARE(chooser(control, "cboYear")->currentText(), QString::number(today.year()));
    QCOMPARE(chooser(control, "cboMonth")->count(), 12);
    QCOMPARE(chooser(control, "cboMonth")->currentText(), CalendarGrid::monthName(today.month()));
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
    ScaledScreens::placeOn(window, screen);
    kvCal builtThere(&window);
    moved.SetData(u"15/06/2026"_s);
    builtThere.SetData(u"15/06/2026"_s);
    QVERIFY2(picture(moved) == picture(builtThere),
             "The calendar moved to the screen shows a picture drawn for another one");
}

void TestKvCal::keepsItsSize()
{
    kvCal control;
    control.resize(400, 300);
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
    const QDate otherDay(today.year(), today.month(), today.day() == 1 ? 2 : 1);
    for (const QString &screen : ScaledScreens::Names) {
        ScaledScreens::newRow("last day shown", screen)
                << u"31/12/2030"_s << u"2030"_s << 11 << QDate(2030, 12, 31);
        ScaledScreens::newRow("first year", screen)
                << u"01/01/1995"_s << u"1995"_s << 0 << QDate(1995, 1, 1);
        ScaledScreens::newRow("after 2030", screen)
                << u"01/01/2031"_s << thisYear << thisMonth << today;
        ScaledScreens::newRow("before 1995", screen)
                << u"31/12/1994"_s << thisYear << thisMonth << today;
        ScaledScreens::newRow("empty", screen) << QString() << thisYear << thisMonth << today;
        ScaledScreens::newRow("no date", screen) << u"ontem"_s << thisYear << thisMonth << today;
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

void TestKvCal::choosingMonthOrYearDropsSelection()
{
    kvCal control;
    QVERIFY(placeOnTheRowsScreen(control));
    control.SetData(u"15/06/2026"_s);
    chooser(control, "cboMonth")->setCurrentIndex(1);
    QCOMPARE(markedCells(control), QList<int>());
    control.SetData(u"15/06/2026"_s);
    chooser(control, "cboYear")->setCurrentIndex(0);
    QCOMPARE(markedCells(control), QList<int>());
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
    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(5, 5)); // the header row: nothing
    QTest::mouseClick(picture, Qt::RightButton, {}, pixelOfCell(cell));
    QCOMPARE(picked.count(), reported.isValid() ? 1 : 0);
    if (reported.isValid())
        QCOMPARE(picked.at(0).at(0).toDate(), reported);
    QCOMPARE(markedCells(control), QList{marked});
}

void TestKvCal::textStandsOutOnEveryDesktop_data()
{
    TextContrast::addColumns();
    QTest::addColumn<QDate>("day"); // none: the weekday initials
    QTest::addColumn<QString>("screen");
    using namespace TextContrast;
    const auto addRow = [](const char *element, const QString &desktop, const QString &screen,
                           const QColor &ink, double floor, QDate day) {
        QTest::addRow("%s, %s, %s", element, qPrintable(desktop), qPrintable(screen))
                << desktop << ink << QColor(Qt::white) << floor << day << screen;
    };
    for (const QString &desktop : Desktops) {
        const double redFloor = desktop == Light ? DesignRedFloor : Lumis::MinimumTextContrast;
        for (const QString &screen : ScaledScreens::Names) {
            addRow("weekday initial", desktop, screen, Qt::black, Lumis::MinimumTextContrast,
                   QDate());
            addRow("day", desktop, screen, Qt::black, Lumis::MinimumTextContrast,
                   QDate(2026, 6, 14));
            addRow("selected day", desktop, screen, Qt::red, redFloor, QDate(2026, 6, 15));
        }
    }
}

void TestKvCal::textStandsOutOnEveryDesktop()
{
    QFETCH(QDate, day);
    TextContrast::DesktopPalette palette;
    kvCal control;
    QVERIFY(placeOnTheRowsScreen(control));
    control.SetData(u"15/06/2026"_s);
    const QRect cell = day.isValid() ? CalendarGrid::cellBox(CalendarGrid::cellOfDate(day),
                                                             CalendarGrid::dayMetrics())
                                     : CalendarGrid::cellBox(0, CalendarGrid::headerMetrics());
    TextContrast::verifyText(control.findChild<QWidget *>(u"picCalendar"_s),
                             Lumis::twipsToPixels(cell));
}

QTEST_MAIN(TestKvCal)
#include "tst_kvcal.moc"
