#include "core/verification/FieldPredicates.h"

#include <QTest>

using namespace Lumis;
using namespace Lumis::FieldPredicates;
using namespace Qt::StringLiterals;

class TestFieldPredicates : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void numbers_data();
    void numbers();
    void leadingValues_data();
    void leadingValues();
    void valueLists_data();
    void valueLists();
};

void TestFieldPredicates::numbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("numeric");
    QTest::addColumn<double>("value");
    // clang-format off
    QTest::newRow("zero-filled")         << u"0000000012345"_s << true  << 12345.0;
    QTest::newRow("leading blanks")      << u"           12"_s << true  << 12.0;
    QTest::newRow("trailing blanks")     << u"12   "_s         << true  << 12.0;
    QTest::newRow("sign")                << u"  -12"_s         << true  << -12.0;
    QTest::newRow("decimal point")       << u"12.50"_s         << true  << 12.5;
    QTest::newRow("thousands")           << u"1,234"_s         << true  << 1234.0;
    QTest::newRow("blanks only")         << u"     "_s         << false << 0.0;
    QTest::newRow("blank between digits")<< u"1 2"_s           << false << 0.0;
    QTest::newRow("letter")              << u"5X2"_s           << false << 0.0;
    QTest::newRow("word")                << u"nan"_s           << false << 0.0;
    QTest::newRow("sign alone")          << u"-"_s             << false << 0.0;
    QTest::newRow("two points")          << u"1.2.3"_s         << false << 0.0;
    QTest::newRow("control character")   << u"1\u00812"_s      << false << 0.0;
    // clang-format on
}

void TestFieldPredicates::numbers()
{
    QFETCH(QString, text);
    QFETCH(bool, numeric);
    QFETCH(double, value);
    const std::optional<double> number = numberOf(text, NumberFormat());
    QCOMPARE(number.has_value(), numeric);
    if (numeric)
        QCOMPARE(*number, value);
}

void TestFieldPredicates::leadingValues_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    // clang-format off
    QTest::newRow("blanks")        << u"      "_s << 0.0;
    QTest::newRow("zeros")         << u"000000"_s << 0.0;
    QTest::newRow("letter first")  << u"AB"_s     << 0.0;
    QTest::newRow("digit, letter") << u"1A"_s     << 1.0;
    QTest::newRow("blanks inside") << u" 1 2 "_s  << 12.0;
    QTest::newRow("decimal point") << u"0.5"_s    << 0.5;
    // clang-format on
}

void TestFieldPredicates::leadingValues()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(leadingValue(text), value);
}

void TestFieldPredicates::valueLists_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("accepted");
    const QList<std::pair<double, bool>> cases
            = {{1, true},   {4, true},   {5, false},  {6, true},   {14, true},   {15, false},
               {16, true},  {20, true},  {21, false}, {90, false}, {91, true},   {93, true},
               {94, false}, {98, false}, {99, true},  {0, false},  {100, false}, {1.5, false}};
    for (const auto &[value, accepted] : cases)
        QTest::addRow("%g", value) << value << accepted;
}

/// The accepted kinds of shipping document of the export record.
void TestFieldPredicates::valueLists()
{
    QFETCH(double, value);
    QFETCH(bool, accepted);
    QCOMPARE(isValueIn(value, u"1-4|6-14|16-20|91-93|99"), accepted);
}

QTEST_GUILESS_MAIN(TestFieldPredicates)
#include "tst_fieldpredicates.moc"
