#include "colours/ReadableColour.h"

#include <QTest>

using namespace Lumis;
using namespace Qt::StringLiterals;

/// What readableOn() makes of a design colour.
enum class Shown {
    AsDesigned,
    Lightened, // just enough to stand out DarkBackgroundTextContrast
    White,
};
Q_DECLARE_METATYPE(Shown)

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
    QTest::addColumn<Shown>("shown");

    const QColor lightWindow(0xEFEFEF); // Qt's light palette
    const QColor breezeWindow(0x2A2E32);
    const QColor breezeView(0x1B1E20);
    const QColor adwaitaView(0x2D2D2D);
    const QColor steelBlue(0x4682B4); // HSL lightness 0.49, yet black stands out more
    const QColor royalBlue(0x4169E1); // HSL lightness 0.57, yet white stands out more
    // clang-format off
    QTest::newRow("navy on white")                  << QColor(0x000080) << QColor(Qt::white) << Shown::AsDesigned;
    QTest::newRow("navy on a light window")         << QColor(0x000080) << lightWindow       << Shown::AsDesigned;
    QTest::newRow("dark red on the band's grey")    << QColor(0x800000) << QColor(0xE0E0E0)  << Shown::AsDesigned;
    // The design's red stands 3.5:1 there: a light desktop keeps the design.
    QTest::newRow("red on a light window")          << QColor(Qt::red)  << lightWindow       << Shown::AsDesigned;
    QTest::newRow("light red on black, 8.7:1")      << QColor(0xFF8080) << QColor(Qt::black) << Shown::AsDesigned;
    QTest::newRow("red on black, 5.3:1")            << QColor(Qt::red)  << QColor(Qt::black) << Shown::Lightened;
    QTest::newRow("navy on a dark window")          << QColor(0x000080) << breezeWindow      << Shown::Lightened;
    QTest::newRow("dark red on a dark text area")   << QColor(0x800000) << breezeView        << Shown::Lightened;
    QTest::newRow("red on a dark text area")        << QColor(Qt::red)  << adwaitaView       << Shown::Lightened;
    QTest::newRow("dark red on black")              << QColor(0x800000) << QColor(Qt::black) << Shown::Lightened;
    QTest::newRow("black on a dark grey")           << QColor(Qt::black) << QColor(0x595959) << Shown::Lightened;
    // Middle lightness: the background is light where black stands out on it at least as much
    // as white, and no colour stands out 7:1 on a middle one that is not.
    QTest::newRow("navy on middle grey")            << QColor(0x000080) << QColor(0x808080)  << Shown::AsDesigned;
    QTest::newRow("navy on the darkest light grey") << QColor(0x000080) << QColor(0x767676)  << Shown::AsDesigned;
    QTest::newRow("navy on the lightest dark grey") << QColor(0x000080) << QColor(0x757575)  << Shown::White;
    QTest::newRow("dark red on a light mid blue")   << QColor(0x800000) << steelBlue         << Shown::AsDesigned;
    QTest::newRow("navy on a dark mid blue")        << QColor(0x000080) << royalBlue         << Shown::White;
    // clang-format on
}

// A colour the design gives text stays where the background is light; on a dark one it keeps
// its hue and saturation and becomes just light enough to stand out 7:1, or white, which stands
// out MinimumTextContrast on any background that is not light.
void TestReadableColour::readableOn()
{
    QFETCH(QColor, design);
    QFETCH(QColor, background);
    QFETCH(Shown, shown);
    const QColor readable = Lumis::readableOn(design, background);
    const double ratio = Lumis::contrastRatio(readable, background);
    const QString verdict = readable.name() + u" stands "_s + QString::number(ratio) + u":1"_s;
    switch (shown) {
    case Shown::AsDesigned:
        QVERIFY2(readable == design, qPrintable(verdict));
        return;
    case Shown::White:
        QVERIFY2(readable == QColor(Qt::white), qPrintable(verdict));
        QVERIFY2(ratio >= MinimumTextContrast, qPrintable(verdict));
        return;
    case Shown::Lightened:
        break;
    }
    QVERIFY2(ratio >= DarkBackgroundTextContrast, qPrintable(verdict));
    QVERIFY2(ratio < DarkBackgroundTextContrast + 0.3,
             qPrintable(verdict + u", lighter than needed"_s));
    QVERIFY2(qAbs(readable.hslHue() - design.hslHue()) <= 1, qPrintable(verdict));
    QVERIFY2(qAbs(readable.hslSaturation() - design.hslSaturation()) <= 2, qPrintable(verdict));
}

QTEST_GUILESS_MAIN(TestReadableColour)
#include "tst_readablecolour.moc"
