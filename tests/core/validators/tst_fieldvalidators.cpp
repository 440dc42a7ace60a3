/*
 * Tests the field checks and key filters in modGeneral with data-driven rows. Most are pure
 * functions of their argument. ValidaCNPJ, though, takes its text by reference and can rewrite it,
 * which cnpj checks through textAfter. DataNoPeriodo reads the global period gDtInicial to
 * gDtFinal. init() resets that period to the zero date before each test row, so a period set by
 * one test cannot leak into the next. period() then sets January 2024 for each of its rows.
 */
#include "core/validators/FieldValidators.h"

#include <QTest>

using namespace Lumis;
using namespace Qt::StringLiterals;

class TestFieldValidators : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cnpj_data();
    void cnpj();
    void federativeUnits_data();
    void federativeUnits();
    void characterClasses_data();
    void characterClasses();
    void dates_data();
    void dates();
    void monthYear_data();
    void monthYear();
    void digitsAndLetters_data();
    void digitsAndLetters();
    void periodBeforeAnyHeader();
    void period_data();
    void period();
    void keyFilters_data();
    void keyFilters();
};

void TestFieldValidators::init()
{
    // zeroDate() is 30 December 1899, as periodBeforeAnyHeader confirms, so the dates tested there
    // fall outside the reset period.
    modGeneral::gDtInicial = modGeneral::zeroDate();
    modGeneral::gDtFinal = modGeneral::zeroDate();
}

void TestFieldValidators::cnpj_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("textAfter");

    QTest::newRow("valid") << u"11222333000181"_s << true << u"11222333000181"_s;
    QTest::newRow("wrong second digit") << u"11222333000182"_s << false << u"11222333000182"_s;
    QTest::newRow("wrong first digit") << u"11222333000191"_s << false << u"11222333000191"_s;
    QTest::newRow("all zeros") << u"00000000000000"_s << false << u"00000000000000"_s;
    // Short text is trimmed and left-padded with zeros to 14 digits before the check, and the
    // padded form is written back: " 191 " becomes 00000000000191, which passes.
    QTest::newRow("short, completed with zeros") << u" 191 "_s << true << u"00000000000191"_s;
    // The padding is written back even when the number then fails.
    QTest::newRow("short and wrong") << u"192"_s << false << u"00000000000192"_s;
    // Blank text counts as valid and is left untouched, not padded with zeros.
    QTest::newRow("blank") << u"   "_s << true << u"   "_s;
    // Punctuation is not stripped: the formatted form fails and stays as typed.
    QTest::newRow("punctuated is not a number")
            << u"11.222.333/0001-81"_s << false << u"11.222.333/0001-81"_s;
}

void TestFieldValidators::cnpj()
{
    QFETCH(QString, text);
    QTEST(modGeneral::ValidaCNPJ(text), "valid");
    QTEST(text, "textAfter");
}

void TestFieldValidators::federativeUnits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");

    const QStringList ufs = u"AC AL AM AP BA CE DF ES GO MA MG MS MT PA PB PE PI PR RJ RN RO RR RS "
                            u"SC SE SP TO"_s.split(u' ');
    // Guards the list itself against a lost or added entry.
    QCOMPARE(ufs.size(), 27);
    for (const QString &uf : ufs)
        QTest::newRow(qPrintable(uf)) << uf << true;
    // Only exact upper-case codes pass; there is no case folding or trimming.
    QTest::newRow("small letters") << u"sp"_s << false;
    QTest::newRow("blank before") << u" SP"_s << false;
    QTest::newRow("EX") << u"EX"_s << false;
    QTest::newRow("empty") << QString() << false;
}

void TestFieldValidators::federativeUnits()
{
    QFETCH(QString, text);
    QTEST(modGeneral::ValidaUF(text), "valid");
}

void TestFieldValidators::characterClasses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("flags"); // digits, letters, cedilla, accents, blank
    QTest::addColumn<QString>("others");
    QTest::addColumn<bool>("valid");

    QTest::newRow("ISENTO") << u"ISENTO"_s << u"DL"_s << QString() << true;
    QTest::newRow("12AB") << u"12AB"_s << u"DL"_s << QString() << true;
    QTest::newRow("empty") << QString() << u"DL"_s << QString() << true;
    // A lone blank passes with every class off, while a blank between characters needs B, as the
    // inner blank rows show.
    QTest::newRow("single blank") << u" "_s << u""_s << QString() << true;
    QTest::newRow("hyphen refused") << u"12-AB"_s << u"DL"_s << QString() << false;
    QTest::newRow("hyphen among others") << u"12-AB"_s << u"DL"_s << u"-/"_s << true;
    QTest::newRow("cedilla refused") << u"AÇO"_s << u"DL"_s << QString() << false;
    // C admits the cedilla; this row shows it in lower case.
    QTest::newRow("small cedilla allowed") << u"aço"_s << u"DLC"_s << QString() << true;
    QTest::newRow("inner blank refused") << u"12 AB"_s << u"DL"_s << QString() << false;
    QTest::newRow("inner blank allowed") << u"12 AB"_s << u"DLB"_s << QString() << true;
    QTest::newRow("accent refused") << u"JOSÉ"_s << u"DL"_s << QString() << false;
    // A admits accented letters such as é and ñ, and B covers the blank between them.
    QTest::newRow("small accent allowed") << u"josé ñ"_s << u"LAB"_s << QString() << true;
    QTest::newRow("digits refused") << u"A1"_s << u"L"_s << QString() << false;
    QTest::newRow("letters refused") << u"1A"_s << u"D"_s << QString() << false;
}

void TestFieldValidators::characterClasses()
{
    QFETCH(QString, text);
    QFETCH(QString, flags);
    QFETCH(QString, others);
    QTEST(modGeneral::ValidaCaracteres(text, flags.contains(u'D'), flags.contains(u'L'),
                                       flags.contains(u'C'), flags.contains(u'A'),
                                       flags.contains(u'B'), others),
          "valid");
}

void TestFieldValidators::dates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");

    QTest::newRow("31 January 2002") << u"20020131"_s << true;
    // Only eight digits read as AAAAMMDD pass, with a real calendar check: 2000 is a leap year and
    // 2001 is not.
    QTest::newRow("29 February 2000") << u"20000229"_s << true;
    QTest::newRow("29 February 2001") << u"20010229"_s << false;
    QTest::newRow("day 00") << u"20020100"_s << false;
    QTest::newRow("month 13") << u"20021301"_s << false;
    // Read as AAAAMMDD, 31012002 is year 3101, month 20, so the day-first form fails.
    QTest::newRow("DDMMAAAA") << u"31012002"_s << false;
    QTest::newRow("with separators") << u"2002/01/31"_s << false;
    QTest::newRow("nine digits") << u"200201311"_s << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("letters") << u"AAAAMMDD"_s << false;
}

void TestFieldValidators::dates()
{
    QFETCH(QString, text);
    QTEST(modGeneral::ValidaData(text), "valid");
}

void TestFieldValidators::monthYear_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");

    QTest::newRow("January 2002") << u"012002"_s << true;
    QTest::newRow("December 2024") << u"122024"_s << true;
    // Five digits are taken as missing a leading zero: 12024 becomes 012024, month 01 of 2024.
    QTest::newRow("five digits read as 0MAAAA") << u"12024"_s << true;
    QTest::newRow("month 00") << u"002002"_s << false;
    QTest::newRow("month 13") << u"132002"_s << false;
    // Read as MMAAAA, 200201 is month 20 of year 0201, so the year-first form fails.
    QTest::newRow("year first is refused") << u"200201"_s << false;
    QTest::newRow("with separator") << u"01/2002"_s << false;
    QTest::newRow("seven digits") << u"0120021"_s << false;
    QTest::newRow("empty") << QString() << false;
}

void TestFieldValidators::monthYear()
{
    QFETCH(QString, text);
    QTEST(modGeneral::ValidaMesAno(text), "valid");
}

void TestFieldValidators::digitsAndLetters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("digits");
    QTest::addColumn<bool>("letters");

    // Empty text passes both checks.
    QTest::newRow("empty") << QString() << true << true;
    // SoNumeros ignores surrounding blanks, but an inner blank (next row) fails both checks.
    QTest::newRow("digits with blanks around") << u" 0123 "_s << true << false;
    QTest::newRow("letters") << u"abcXYZ"_s << false << true;
    QTest::newRow("inner blank") << u"12 3"_s << false << false;
    // Ç and the accented É count as letters for neither check.
    QTest::newRow("cedilla") << u"Ç"_s << false << false;
    QTest::newRow("accented") << u"É"_s << false << false;
    QTest::newRow("sign") << u"-1"_s << false << false;
}

void TestFieldValidators::digitsAndLetters()
{
    QFETCH(QString, text);
    QTEST(modGeneral::SoNumeros(text), "digits");
    QTEST(modGeneral::SoLetras(text), "letters");
}

void TestFieldValidators::periodBeforeAnyHeader()
{
    // init() has just run, so the period still holds the zero date.
    QCOMPARE(modGeneral::gDtInicial, QDate(1899, 12, 30));
    QVERIFY(!modGeneral::DataNoPeriodo(u"20240101"));
    // Neither a current date nor one long before 1899 falls inside the reset period.
    QVERIFY(!modGeneral::DataNoPeriodo(u"01000101"));
}

void TestFieldValidators::period_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("inPeriod");

    QTest::newRow("first day") << u"20240101"_s << true;
    QTest::newRow("inside") << u"20240115"_s << true;
    QTest::newRow("last day") << u"20240131"_s << true;
    QTest::newRow("day before") << u"20231231"_s << false;
    QTest::newRow("day after") << u"20240201"_s << false;
    // Seven digits are not a date, so they are never in the period.
    QTest::newRow("not a date") << u"2024013"_s << false;
}

void TestFieldValidators::period()
{
    QFETCH(QString, text);
    // Set for each row; init() resets it before the next one.
    modGeneral::gDtInicial = QDate(2024, 1, 1);
    modGeneral::gDtFinal = QDate(2024, 1, 31);
    QTEST(modGeneral::DataNoPeriodo(text), "inPeriod");
}

void TestFieldValidators::keyFilters_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("numeric");
    QTest::addColumn<int>("capitals");

    // A 0 in an expected column means the filter swallows the key. FiltraMaiusculas returns
    // letters upper-cased, so 'a' (97) becomes 'A' (65), and FiltraNumeros passes only digits.
    QTest::newRow("a") << int('a') << 0 << int('A');
    QTest::newRow("s") << int('s') << 0 << int('S');
    QTest::newRow("Z") << int('Z') << 0 << int('Z');
    QTest::newRow("0") << int('0') << int('0') << 0;
    QTest::newRow("9") << int('9') << int('9') << 0;
    QTest::newRow("blank") << int(' ') << 0 << 0;
    QTest::newRow("hyphen") << int('-') << 0 << 0;
    // Latin-1 codes for ç and É are swallowed by both filters, not upper-cased.
    QTest::newRow("ç") << 0xE7 << 0 << 0;
    QTest::newRow("É") << 0xC9 << 0 << 0;
    // The editing keys pass through both filters unchanged.
    for (const int editing : {3, 8, 22, 24, 26})
        QTest::addRow("editing key %d", editing) << editing << editing << editing;
    // Enter (13) is swallowed, unlike the editing keys above.
    QTest::newRow("Enter") << 13 << 0 << 0;
}

void TestFieldValidators::keyFilters()
{
    QFETCH(int, key);
    QTEST(modGeneral::FiltraNumeros(key), "numeric");
    QTEST(modGeneral::FiltraMaiusculas(key), "capitals");
}

QTEST_GUILESS_MAIN(TestFieldValidators)
#include "tst_fieldvalidators.moc"
