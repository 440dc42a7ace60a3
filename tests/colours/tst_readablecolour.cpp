#include "colours/ReadableColour.h"

#include <QTest>

using namespace Lumis;
using namespace Qt::StringLiterals;

class TestReadableColour : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void contrastRatio_data();
    void contrastRatio();
    void readableOn_data();
    void readableOn();
};

void TestReadableColour::contrastRatio_data()
{
    QTest::addColumn<QColor>("first");
    QTest::addColumn<QColor>("second");
    QTest::addColumn<double>("ratio");

    // clang-format off
    QTest::newRow("black on white")      << QColor(Qt::black)   << QColor(Qt::white)    << 21.0;
    QTest::newRow("white on black")      << QColor(Qt::white)   << QColor(Qt::black)    << 21.0;
    QTest::newRow("one colour")          << QColor(0x800000)    << QColor(0x800000)     << 1.0;
    QTest::newRow("the lightest AA grey")<< QColor(0x767676)    << QColor(Qt::white)    << 4.54;
    QTest::newRow("red on white")        << QColor(Qt::red)     << QColor(Qt::white)    << 4.0;
    QTest::newRow("navy on black")       << QColor(0x000080)    << QColor(Qt::black)    << 1.31;
    // clang-format on
}

void TestReadableColour::contrastRatio()
{
    QFETCH(QColor, first);
    QFETCH(QColor, second);
    QFETCH(double, ratio);
    QVERIFY2(qAbs(Lumis::contrastRatio(first, second) - ratio) < 0.01,
             qPrintable(QString::number(Lumis::contrastRatio(first, second))));
}

void TestReadableColour::readableOn_data()
{
    QTest::addColumn<QColor>("design");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<bool>("kept");

    const QColor lightWindow(0xEFEFEF); // Qt's light palette
    const QColor breezeWindow(0x2A2E32);
    const QColor breezeView(0x1B1E20);
    const QColor adwaitaView(0x2D2D2D);
    // clang-format off
    QTest::newRow("navy on white")                  << QColor(0x000080) << QColor(Qt::white) << true;
    QTest::newRow("navy on a light window")         << QColor(0x000080) << lightWindow       << true;
    QTest::newRow("dark red on the band's grey")    << QColor(0x800000) << QColor(0xE0E0E0)  << true;
    // The design's red stands 3.5:1 there: a light desktop keeps the design.
    QTest::newRow("red on a light window")          << QColor(Qt::red)  << lightWindow       << true;
    QTest::newRow("light red on black, 8.7:1")      << QColor(0xFF8080) << QColor(Qt::black) << true;
    QTest::newRow("red on black, 5.3:1")            << QColor(Qt::red)  << QColor(Qt::black) << false;
    QTest::newRow("navy on a dark window")          << QColor(0x000080) << breezeWindow      << false;
    QTest::newRow("dark red on a dark text area")   << QColor(0x800000) << breezeView        << false;
    QTest::newRow("red on a dark text area")        << QColor(Qt::red)  << adwaitaView       << false;
    QTest::newRow("dark red on black")              << QColor(0x800000) << QColor(Qt::black) << false;
    QTest::newRow("black on a dark grey")           << QColor(Qt::black) << QColor(0x595959) << false;
    // clang-format on
}

// A colour the design gives text stays where the background is light; on a dark one it keeps
// its hue and saturation and becomes just light enough to stand out 7:1.
void TestReadableColour::readableOn()
{
    QFETCH(QColor, design);
    QFETCH(QColor, background);
    QFETCH(bool, kept);
    const QColor shown = Lumis::readableOn(design, background);
    if (kept) {
        QCOMPARE(shown, design);
        return;
    }
    const double ratio = Lumis::contrastRatio(shown, background);
    const QString verdict = shown.name() + u" stands "_s + QString::number(ratio) + u":1"_s;
    QVERIFY2(ratio >= DarkBackgroundTextContrast, qPrintable(verdict));
    QVERIFY2(ratio < DarkBackgroundTextContrast + 0.3,
             qPrintable(verdict + u", lighter than needed"_s));
    QVERIFY2(qAbs(shown.hslHue() - design.hslHue()) <= 1, qPrintable(verdict));
    QVERIFY2(qAbs(shown.hslSaturation() - design.hslSaturation()) <= 2, qPrintable(verdict));
}

QTEST_GUILESS_MAIN(TestReadableColour)
#include "tst_readablecolour.moc"
