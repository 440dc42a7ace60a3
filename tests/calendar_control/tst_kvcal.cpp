#include "calendar_control/CalendarGrid.h"
#include "calendar_control/kvCal.h"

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

private Q_SLOTS:
    void initTestCase();
    void startsOnTodayWithTodayMarked();
    void keepsItsSize();
    void setDataShowsAndSelectsWithoutEvent_data();
    void setDataShowsAndSelectsWithoutEvent();
    void choosingMonthOrYearDropsSelection();
    void clickReportsDayOnce_data();
    void clickReportsDayOnce();

private:
    static QComboBox *chooser(kvCal &control, const char *name);
    static int markedPixels(kvCal &control);
    static QPoint pixelOfCell(int cell);
};

QComboBox *TestKvCal::chooser(kvCal &control, const char *name)
{
    return control.findChild<QComboBox *>(QString::fromLatin1(name));
}

// The selected day is the only thing drawn in red.
int TestKvCal::markedPixels(kvCal &control)
{
    const QImage image = control.findChild<QWidget *>(u"picCalendar"_s)->grab().toImage();
    int red = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            red += pixel.red() > 150 && pixel.green() < 100 && pixel.blue() < 100;
        }
    }
    return red;
}

QPoint TestKvCal::pixelOfCell(int cell)
{
    return CalendarGrid::cellBox(cell, CalendarGrid::dayMetrics()).center() / 15;
}

void TestKvCal::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); // a day/month/year locale
}

void TestKvCal::startsOnTodayWithTodayMarked()
{
    kvCal control;
    const QDate today = QDate::currentDate();
    QCOMPARE(chooser(control, "cboYear")->count(), 36);
    QCOMPARE(chooser(control, "cboYear")->currentText(), QString::number(today.year()));
    QCOMPARE(chooser(control, "cboMonth")->count(), 12);
    QCOMPARE(chooser(control, "cboMonth")->currentText(), CalendarGrid::monthName(today.month()));
    QVERIFY(markedPixels(control) > 0);
}

void TestKvCal::keepsItsSize()
{
    kvCal control;
    control.resize(400, 300);
    QCOMPARE(control.size(), QSize(163, 145)); // 2445 × 2175 twips
}

void TestKvCal::setDataShowsAndSelectsWithoutEvent_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("year");
    QTest::addColumn<int>("monthIndex");
    const QDate today = QDate::currentDate();
    const QString thisYear = QString::number(today.year());
    const int thisMonth = today.month() - 1;
    // clang-format off
    QTest::newRow("last day shown")       << u"31/12/2030"_s << u"2030"_s << 11;
    QTest::newRow("first year")           << u"01/01/1995"_s << u"1995"_s << 0;
    QTest::newRow("after 2030")           << u"01/01/2031"_s << thisYear  << thisMonth;
    QTest::newRow("before 1995")          << u"31/12/1994"_s << thisYear  << thisMonth;
    QTest::newRow("empty")                << QString()       << thisYear  << thisMonth;
    QTest::newRow("no date")              << u"ontem"_s      << thisYear  << thisMonth;
    QTest::newRow("other day this month") << QDate(today.year(), today.month(), today.day() == 1 ? 2 : 1)
                                                 .toString(u"dd/MM/yyyy"_s) << thisYear << thisMonth;
    // clang-format on
}

void TestKvCal::setDataShowsAndSelectsWithoutEvent()
{
    QFETCH(QString, text);
    QFETCH(QString, year);
    QFETCH(int, monthIndex);
    kvCal control;
    QSignalSpy picked(&control, &kvCal::DataSelecionada);
    control.SetData(text);
    QCOMPARE(chooser(control, "cboYear")->currentText(), year);
    QCOMPARE(chooser(control, "cboMonth")->currentIndex(), monthIndex);
    const int marked = markedPixels(control);
    QVERIFY(marked > 0);
    QCOMPARE(picked.count(), 0);
}

void TestKvCal::choosingMonthOrYearDropsSelection()
{
    kvCal control;
    control.SetData(u"15/06/2026"_s);
    chooser(control, "cboMonth")->setCurrentIndex(1);
    QCOMPARE(markedPixels(control), 0);
    control.SetData(u"15/06/2026"_s);
    chooser(control, "cboYear")->setCurrentIndex(0);
    QCOMPARE(markedPixels(control), 0);
}

void TestKvCal::clickReportsDayOnce_data()
{
    QTest::addColumn<int>("cell");
    QTest::addColumn<QDate>("reported");
    // August 2026 starts on a Saturday.
    QTest::newRow("a day") << 20 << QDate(2026, 8, 15);
    QTest::newRow("a blank cell") << 40 << QDate();
}

void TestKvCal::clickReportsDayOnce()
{
    QFETCH(int, cell);
    QFETCH(QDate, reported);
    kvCal control;
    control.SetData(u"01/08/2026"_s);
    QSignalSpy picked(&control, &kvCal::DataSelecionada);
    QWidget *picture = control.findChild<QWidget *>(u"picCalendar"_s);
    QTest::mouseClick(picture, Qt::LeftButton, {}, pixelOfCell(cell));
    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(5, 5)); // the header row: nothing
    QTest::mouseClick(picture, Qt::RightButton, {}, pixelOfCell(cell));
    QCOMPARE(picked.count(), reported.isValid() ? 1 : 0);
    if (reported.isValid())
        QCOMPARE(picked.at(0).at(0).toDate(), reported);
    QVERIFY(markedPixels(control) > 0);
}

QTEST_MAIN(TestKvCal)
#include "tst_kvcal.moc"
