/*
 * Table-driven tests of the FieldPredicates functions that read a field's bytes. They cover number
 * recognition and conversion under the default NumberFormat and under given separators, the
 * leading value of a field, eight-character dates, matching against "|"-separated alternatives in
 * capitals, and membership of a value in a list of ranges. Each _data slot adds columns that its
 * paired slot reads by name with QFETCH, so names and types must match on both sides.
 */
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
    void separators_data();
    void separators();
    void leadingValues_data();
    void leadingValues();
    void dates_data();
    void dates();
    void capitals_data();
    void capitals();
    void valueLists_data();
    void valueLists();
};

void TestFieldPredicates::numbers_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<bool>("numeric");
    QTest::addColumn<double>("value");
    // clang-format off
    QTest::newRow("zero-filled")         << "0000000012345"_ba << true  << 12345.0;
    QTest::newRow("leading blanks")      << "           12"_ba << true  << 12.0;
    QTest::newRow("trailing blanks")     << "12   "_ba         << true  << 12.0;
    QTest::newRow("sign")                << "  -12"_ba         << true  << -12.0;
    QTest::newRow("decimal point")       << "12.50"_ba         << true  << 12.5;
    QTest::newRow("thousands")           << "1,234"_ba         << true  << 1234.0;
    QTest::newRow("point last")          << "5."_ba            << true  << 5.0;
    QTest::newRow("blanks only")         << "     "_ba         << false << 0.0;
    QTest::newRow("blank between digits")<< "1 2"_ba           << false << 0.0;
    QTest::newRow("letter")              << "5X2"_ba           << false << 0.0;
    QTest::newRow("word")                << "nan"_ba           << false << 0.0;
    QTest::newRow("sign alone")          << "-"_ba             << false << 0.0;
    QTest::newRow("two points")          << "1.2.3"_ba         << false << 0.0;
    QTest::newRow("separator first")     << ",123"_ba          << false << 0.0;
    // The literal is split because a hex escape takes every hex digit after it: "\x812" would be
    // one escape, not the byte followed by the digit 2.
    QTest::newRow("control character")   << "1\x81" "2"_ba     << false << 0.0;
    QTest::newRow("superscript two")     << "1\xB2"_ba         << false << 0.0;
    // clang-format on
}

void TestFieldPredicates::numbers()
{
    QFETCH(QByteArray, field);
    QFETCH(bool, numeric);
    QFETCH(double, value);
    // isNumber and numberOf must agree row by row; the value is compared only on numeric rows,
    // since the others carry 0.0 merely to fill the column.
    QCOMPARE(isNumber(field, NumberFormat()), numeric);
    const std::optional<double> number = numberOf(field, NumberFormat());
    QCOMPARE(number.has_value(), numeric);
    if (numeric)
        QCOMPARE(*number, value);
}

void TestFieldPredicates::separators_data()
{
    QTest::addColumn<QChar>("decimalPoint");
    QTest::addColumn<QChar>("groupSeparator");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<bool>("numeric");
    const QChar narrowBlank(0x202F); // no byte of the file writes it
    // clang-format off
    QTest::newRow("comma decimal")       << QChar(u',') << QChar(u'.') << "1.234,5"_ba   << true;
    // With "," as decimal point, "." becomes the group separator, so "12.50" is still accepted as
    // a number.
    QTest::newRow("point as thousands")  << QChar(u',') << QChar(u'.') << "12.50"_ba     << true;
    QTest::newRow("no-break blank")      << QChar(u',') << QChar(0xA0) << "1\xA0" "234"_ba << true;
    // The group separator has no byte in the file, so the "?" standing between the digits is not
    // taken as one and the field is refused.
    QTest::newRow("unwritable separator")<< QChar(u',') << narrowBlank  << "1?234"_ba     << false;
    // clang-format on
}

/// The locale's separators are matched as the file's bytes.
void TestFieldPredicates::separators()
{
    QFETCH(QChar, decimalPoint);
    QFETCH(QChar, groupSeparator);
    QFETCH(QByteArray, field);
    QFETCH(bool, numeric);
    QCOMPARE(isNumber(field, NumberFormat::of(decimalPoint, groupSeparator)), numeric);
}

void TestFieldPredicates::leadingValues_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<double>("value");
    // clang-format off
    QTest::newRow("blanks")        << "      "_ba << 0.0;
    QTest::newRow("zeros")         << "000000"_ba << 0.0;
    QTest::newRow("signed zero")   << "-000.0"_ba << 0.0;
    QTest::newRow("letter first")  << "AB"_ba     << 0.0;
    QTest::newRow("sign alone")    << "- 1"_ba    << -1.0;
    QTest::newRow("point alone")   << ".A1"_ba    << 0.0;
    QTest::newRow("digit, letter") << "1A"_ba     << 1.0;
    QTest::newRow("blanks inside") << " 1 2 "_ba  << 12.0;
    QTest::newRow("decimal point") << "0.5"_ba    << 0.5;
    QTest::newRow("comma stops")   << "0,5"_ba    << 0.0;
    // clang-format on
}

/// The value at the start of a field, and whether it is 0 without converting it.
void TestFieldPredicates::leadingValues()
{
    QFETCH(QByteArray, field);
    QFETCH(double, value);
    QCOMPARE(leadingValue(field), value);
    // The QString overload must give the same value as the byte one, and startsWithNonZero must
    // follow value != 0 without converting: "-000.0" counts as zero.
    QCOMPARE(leadingValue(QString::fromLatin1(field)), value);
    QCOMPARE(startsWithNonZero(field), value != 0);
}

void TestFieldPredicates::dates_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QDate>("date");
    // clang-format off
    QTest::newRow("date")              << "20020115"_ba << QDate(2002, 1, 15);
    QTest::newRow("leap day")          << "20040229"_ba << QDate(2004, 2, 29);
    QTest::newRow("not a leap year")   << "20030229"_ba << QDate();
    QTest::newRow("month 13")          << "20021301"_ba << QDate();
    QTest::newRow("year 100")          << "01001231"_ba << QDate(100, 12, 31);
    QTest::newRow("year 99")           << "00991231"_ba << QDate();
    QTest::newRow("short, zero-filled")<< " 1001231"_ba << QDate(100, 12, 31);
    QTest::newRow("blanks")            << "        "_ba << QDate();
    QTest::newRow("blank inside")      << "2002 115"_ba << QDate();
    QTest::newRow("sign")              << "+2002011"_ba << QDate();
    // clang-format on
}

void TestFieldPredicates::dates()
{
    QFETCH(QByteArray, field);
    QFETCH(QDate, date);
    // value_or turns "no date" into an invalid QDate, so one column holds both outcomes.
    QCOMPARE(dateOf(field).value_or(QDate()), date);
}

void TestFieldPredicates::capitals_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("accepted");
    QTest::addColumn<bool>("oneOf");
    // clang-format off
    QTest::newRow("small letter")     << "s"_ba    << u"N|S"_s << true;
    QTest::newRow("other letter")     << "x"_ba    << u"N|S"_s << false;
    QTest::newRow("accented letter")  << "\xE9"_ba << u"É|S"_s << true;
    QTest::newRow("sharp s")          << "\xDF"_ba << u"N|SS"_s << true;
    QTest::newRow("blank")            << " "_ba    << u"N| "_s  << true;
    // clang-format on
}

/// Fields are compared in capitals as the text they stand for, beyond ASCII too.
void TestFieldPredicates::capitals()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, accepted);
    QFETCH(bool, oneOf);
    QCOMPARE(isOneOfInCapitals(field, accepted), oneOf);
}

void TestFieldPredicates::valueLists_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("accepted");
    // Each range end is tested with its neighbours: 4 and 6 are accepted and 5 refused, 0 and 100
    // lie outside, and 1.5 is refused although it lies between 1 and 4.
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
