/*
 * Checks the conversions between twips and pixels: single values round to the nearest whole pixel,
 * and points, sizes and rectangles convert each coordinate on its own. The rows work out to 15
 * twips a pixel, for example 3000 twips to 200 pixels.
 */
#include "core/common/Twips.h"

#include <QTest>

using namespace Lumis;

class TestTwips : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void twipsRoundToTheNearestPixel_data();
    void twipsRoundToTheNearestPixel();
    void eachAxisKeepsItsOwnValue();
};

void TestTwips::twipsRoundToTheNearestPixel_data()
{
    QTest::addColumn<double>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("zero") << 0.0 << 0;
    QTest::newRow("under half a pixel") << 7.0 << 0;
    // 7.5 twips is exactly half of 15, and a half pixel rounds up to 1.
    QTest::newRow("half a pixel") << 7.5 << 1;
    QTest::newRow("over half a pixel") << 8.0 << 1;
    // 22 twips is about 1.47 pixels, which rounds down to 1.
    QTest::newRow("a pixel and under a half") << 22.0 << 1;
    QTest::newRow("whole pixels") << 3000.0 << 200;
}

void TestTwips::twipsRoundToTheNearestPixel()
{
    QFETCH(double, twips);
    QTEST(twipsToPixels(twips), "pixels");
}

// Points, sizes and rectangles whose parts all differ, so a part converted into another's place
// shows.
void TestTwips::eachAxisKeepsItsOwnValue()
{
    QCOMPARE(twipsToPixels(QPoint(150, 3000)), QPoint(10, 200));
    QCOMPARE(pixelsToTwips(QPoint(10, 200)), QPoint(150, 3000));
    QCOMPARE(twipsToPixels(QSize(150, 3000)), QSize(10, 200));
    QCOMPARE(pixelsToTwips(QSize(10, 200)), QSize(150, 3000));
    // Pixels to twips on a QRect answers a QRectF: 1, 2, 3, 4 each times 15 gives 15, 30, 45, 60.
    QCOMPARE(pixelsToTwips(QRect(1, 2, 3, 4)), QRectF(15, 30, 45, 60));
    // Each edge value is rounded on its own.
    QCOMPARE(twipsToPixels(QRectF(7, 8, 52, 53)), QRect(0, 1, 3, 4));
}

QTEST_GUILESS_MAIN(TestTwips)
#include "tst_twips.moc"
