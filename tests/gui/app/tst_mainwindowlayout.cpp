/*
 * Checks the main window's pure layout functions against fixed widths and rectangles. It covers
 * how the last two status panels share the width the first three leave, where the document and a
 * dialog below it go in the client area, and how wide the help frame and its text become. Each
 * *_data function feeds named rows to the test of the same name, and each test compares exact
 * values with QCOMPARE.
 */
#include "gui/app/MainWindowLayout.h"

#include <QTest>

using namespace Lumis;

class TestMainWindowLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void statusPanels_data();
    void statusPanels();
    void documentAndDialog_data();
    void documentAndDialog();
    void documentAloneKeepsItsPlaceAboveADialog();
    void helpPanelFollowsTheDialog();
};

void TestMainWindowLayout::statusPanels_data()
{
    QTest::addColumn<double>("windowWidth");
    QTest::addColumn<bool>("changes");
    QTest::addColumn<double>("panel4");
    QTest::addColumn<double>("panel5");

    // Panels 1 to 3 take 1440 + 700 + 1440 = 3580, so 12580 leaves 9000, split 6000 and 3000.
    QTest::newRow("two thirds and one third") << 12580.0 << true << 6000.0 << 3000.0;
    QTest::newRow("fractional thirds") << 3590.0 << true << 10.0 / 3 * 2 << 10 - 10.0 / 3 * 2;
    QTest::newRow("nothing left") << 3580.0 << true << 0.0 << 0.0;
    // 3582.5 leaves 2.5, which rounds to 2 before the split; 3583.5 leaves 3.5, which rounds to 4.
    QTest::newRow("half rounds to even, down") << 3582.5 << true << 2.0 / 3 * 2 << 2 - 2.0 / 3 * 2;
    QTest::newRow("half rounds to even, up") << 3583.5 << true << 4.0 / 3 * 2 << 4 - 4.0 / 3 * 2;
    QTest::newRow("panels 1 to 3 wider than the window") << 3000.0 << false << 1440.0 << 1440.0;
}

void TestMainWindowLayout::statusPanels()
{
    QFETCH(double, windowWidth);
    QFETCH(bool, changes);
    QFETCH(double, panel4);
    QFETCH(double, panel5);

    const auto widths = resizedStatusPanels(windowWidth, DesignStatusPanelWidths);
    QCOMPARE(widths.has_value(), changes);
    // Below the 3580 the first three panels need, no widths come back, and the test stops after
    // checking that.
    if (!widths)
        return;
    // The first three panels keep their design widths in every row.
    QCOMPARE((*widths)[0], 1440.0);
    QCOMPARE((*widths)[1], 700.0);
    QCOMPARE((*widths)[2], 1440.0);
    QCOMPARE((*widths)[3], panel4);
    QCOMPARE((*widths)[4], panel5);
}

void TestMainWindowLayout::documentAndDialog_data()
{
    QTest::addColumn<QSizeF>("client");
    QTest::addColumn<QRectF>("dialogBefore");
    QTest::addColumn<QRectF>("document");
    QTest::addColumn<QRectF>("dialog");

    // 3650 less the dialog's 3825 is negative, so the document keeps a height of 850 and the
    // dialog sits just under it at the left edge.
    QTest::newRow("small area keeps the dialog's width")
            << QSizeF(7850, 3650) << QRectF(300, 2000, 9000, 3825) << QRectF(0, 0, 7850, 850)
            << QRectF(0, 850, 9000, 3825);
    // 7650 − 3825 leaves the document 3825 high; at 11940 wide the dialog takes the full width,
    // while 11939 leaves it at 9000.
    QTest::newRow("wide area widens the dialog")
            << QSizeF(11940, 7650) << QRectF(0, 0, 9000, 3825) << QRectF(0, 0, 11940, 3825)
            << QRectF(0, 3825, 11940, 3825);
    QTest::newRow("just too narrow to widen")
            << QSizeF(11939, 7650) << QRectF(0, 0, 9000, 3825) << QRectF(0, 0, 11939, 3825)
            << QRectF(0, 3825, 9000, 3825);
    // The document gets 7650 less the old dialog's 2000 = 5650, and the new dialog is 3825 high
    // below it.
    QTest::newRow("height of the dialog before counts")
            << QSizeF(14850, 7650) << QRectF(0, 0, 9000, 2000) << QRectF(0, 0, 14850, 5650)
            << QRectF(0, 5650, 14850, 3825);
}

void TestMainWindowLayout::documentAndDialog()
{
    QFETCH(QSizeF, client);
    QFETCH(QRectF, dialogBefore);
    QFETCH(QRectF, document);
    QFETCH(QRectF, dialog);

    const DocumentLayout layout = layOutDocument(client, dialogBefore);
    QCOMPARE(layout.document, document);
    QCOMPARE(layout.dialog, dialog);
}

void TestMainWindowLayout::documentAloneKeepsItsPlaceAboveADialog()
{
    // The 1000-high area gives the same 850 the document keeps in the first layout row.
    QCOMPARE(layOutDocumentAlone(QSizeF(14850, 7650)), QRectF(0, 0, 14850, 3825));
    QCOMPARE(layOutDocumentAlone(QSizeF(3000, 1000)), QRectF(0, 0, 3000, 850));
}

void TestMainWindowLayout::helpPanelFollowsTheDialog()
{
    QCOMPARE(helpFrameWidth(11940, 120), 11770.0);
    // In both calls the text width is the width less the left position less 90: 11770 − 60 − 90
    // and 5920 − 1080 − 90.
    QCOMPARE(helpTextWidth(11770, 60), 11620.0);
    // The invalid-record panel's help box stands further right and ends as far from the edge.
    QCOMPARE(helpTextWidth(5920, 1080), 4750.0);
}

// Expands to a main that builds the application object and runs every private slot in declaration
// order.
QTEST_MAIN(TestMainWindowLayout)
#include "tst_mainwindowlayout.moc"
