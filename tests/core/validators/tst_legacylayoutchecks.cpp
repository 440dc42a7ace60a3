/*
 * Tests the modTRs checks for legacy record layouts: model codes, tax situation and rate fields,
 * and the type and total pairs checked by the ValidaTipoTotal90 functions. The first model checks
 * run with no connection, where any code CodigoModelo can read passes. modelsAreLookedUp builds a
 * throwaway server instance in a temporary directory, opens the global gcnBanco on it and resets
 * it afterwards, so later tests again run without one. The pair checks return an optional refusal
 * carrying a message and the box to focus.
 */
#include "../database/LookupInstanceFixture.h"
#include "core/database/LookupQueries.h"
#include "core/validators/LegacyLayoutChecks.h"

#include <QTemporaryDir>

#include <QTest>

using namespace Lumis;
using namespace Qt::StringLiterals;

// Registered so an optional code can be a data column; an empty optional means the value is
// refused.
Q_DECLARE_METATYPE(std::optional<int>)

namespace {
// Expected message for rows the check must accept; totalsPairs compares against it whenever no
// refusal comes back.
const QString Nenhuma = u"-"_s;
}

class TestLegacyLayoutChecks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void modelCodes_data();
    void modelCodes();
    void modelWithoutDatabaseIsAccepted();
    void modelsAreLookedUp_data();
    void modelsAreLookedUp();
    void taxSituationOrRate_data();
    void taxSituationOrRate();
    void taxSituation_data();
    void taxSituation();
    void totalsPairs_data();
    void totalsPairs();
};

void TestLegacyLayoutChecks::modelCodes_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<std::optional<int>>("code");

    QTest::newRow("01 looks up 1") << u"01"_s << std::optional<int>(1);
    // Three digits keep the first and the last: 123 looks up 13, and 505 looks up 55 in the
    // database rows below.
    QTest::newRow("123 looks up 13") << u"123"_s << std::optional<int>(13);
    QTest::newRow("single digit") << u"2"_s << std::optional<int>(2);
    // A letter anywhere refuses the code, and both layout checks agree with CodigoModelo on every
    // row.
    QTest::newRow("1A refused") << u"1A"_s << std::optional<int>();
    QTest::newRow("2B refused") << u"2B"_s << std::optional<int>();
    QTest::newRow("letter first") << u"A1"_s << std::optional<int>();
    QTest::newRow("empty") << QString() << std::optional<int>();
}

void TestLegacyLayoutChecks::modelCodes()
{
    QFETCH(QString, value);
    QFETCH(std::optional<int>, code);
    QCOMPARE(modTRs::CodigoModelo(value), code);
    QCOMPARE(modTRs::ValidaModelo_3199(value), code.has_value());
    QCOMPARE(modTRs::ValidaModelo_6698(value), code.has_value());
}

void TestLegacyLayoutChecks::modelWithoutDatabaseIsAccepted()
{
    // With no open connection the code is not looked up, so 99 passes here but fails in
    // modelsAreLookedUp.
    QVERIFY(modTRs::ValidaModelo_3199(u"99"));
}

void TestLegacyLayoutChecks::modelsAreLookedUp_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("valid");

    // The fixture's database holds the models 1 and 55.
    QTest::newRow("01 is model 1") << u"01"_s << true;
    QTest::newRow("1") << u"1"_s << true;
    QTest::newRow("505 is model 55") << u"505"_s << true;
    QTest::newRow("55") << u"55"_s << true;
    QTest::newRow("99 unknown") << u"99"_s << false;
    QTest::newRow("2 unknown") << u"2"_s << false;
}

void TestLegacyLayoutChecks::modelsAreLookedUp()
{
    QFETCH(QString, value);
    // The instance lives under this directory, which QTemporaryDir removes when it goes out of
    // scope at the end of the row.
    QTemporaryDir servers;
    const QString serverName = u"HOST\\SQLNORVIK"_s;
    QVERIFY(Testing::createInstance(servers.path(), serverName, Testing::programTables({})));
    // The ValidaModelo checks read this global connection, so it is set for this row only and
    // reset after the checks.
    modGeneral::gcnBanco = std::make_unique<DatabaseConnection>(
            ConnectionSettings{serverName, u"Sys"_s, Testing::ProgramLogin, 7, servers.path()});
    QVERIFY(modGeneral::gcnBanco->open());

    QTEST(modTRs::ValidaModelo_3199(value), "valid");
    QTEST(modTRs::ValidaModelo_6698(value), "valid");
    modGeneral::gcnBanco.reset();
}

void TestLegacyLayoutChecks::taxSituationOrRate_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("numeric"); // read only when valid

    QTest::newRow("rate 1700") << u"1700"_s << true << true;
    QTest::newRow("rate 0000") << u"0000"_s << false << false;
    // A comma ends the number: 12,5 is read as 12, a nonzero rate, while 0,5 reads as 0 and is
    // refused like 0000.
    QTest::newRow("12,5 reads as 12") << u"12,5"_s << true << true;
    QTest::newRow("0,5 reads as 0") << u"0,5"_s << false << false;
    // Unlike 0,5, the dotted 0.5 is accepted as a numeric rate.
    QTest::newRow("0.5") << u"0.5"_s << true << true;
    // Listed words pass as non-numeric situations, in any case and with surrounding blanks.
    QTest::newRow("ISS") << u"ISS"_s << true << false;
    QTest::newRow("canc in small letters") << u"canc"_s << true << false;
    QTest::newRow("F with blanks") << u" F  "_s << true << false;
    QTest::newRow("word not listed") << u"ABCD"_s << false << false;
    QTest::newRow("mixed") << u"17A0"_s << false << false;
    // Characters after the fourth do not decide: 1700A passes, while the A inside 17A0 refuses it.
    QTest::newRow("letter after the fourth") << u"1700A"_s << true << true;
    QTest::newRow("blanks") << u"    "_s << false << false;
    QTest::newRow("empty") << QString() << false << false;
}

void TestLegacyLayoutChecks::taxSituationOrRate()
{
    QFETCH(QString, value);
    QFETCH(bool, valid);
    QFETCH(bool, numeric);
    // Starts as the opposite of the expected flag, so the test can tell a write from no write.
    bool numerica = !numeric;
    QCOMPARE(modTRs::ValidaSitTribAliquota(value, numerica), valid);
    if (valid)
        QCOMPARE(numerica, numeric);
    else
        QCOMPARE(numerica, !numeric); // untouched
}

void TestLegacyLayoutChecks::taxSituation_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("valid");

    QTest::newRow("000") << u"000"_s << true;
    QTest::newRow("070") << u"070"_s << true;
    QTest::newRow("290") << u"290"_s << true;
    // The only two-digit value accepted here is 00; 01 and a single 0 are refused.
    QTest::newRow("00") << u"00"_s << true;
    QTest::newRow("080") << u"080"_s << false;
    QTest::newRow("300") << u"300"_s << false;
    QTest::newRow("01") << u"01"_s << false;
    QTest::newRow("0") << u"0"_s << false;
    QTest::newRow("letter") << u"A00"_s << false;
    QTest::newRow("empty") << QString() << false;
}

void TestLegacyLayoutChecks::taxSituation()
{
    QFETCH(QString, value);
    QTEST(modTRs::ValidaSitTributaria(value), "valid");
}

void TestLegacyLayoutChecks::totalsPairs_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("message"); // Nenhuma: accepted
    QTest::addColumn<bool>("focusOnTotal");

    // The messages carry the ordinal passed as the third argument, here 3. Several end with a
    // blank that must match exactly.
    const QString brancos3
            = u"Quando o tipo de registro for brancos o total do tipo de registro deve "
              u"ser brancos. Altere o registro que contém o 3º Tipo e/ou 3º Total "_s;
    const QString tipoZero
            = u"Tipo de registro não pode ser zero. Altere o registro que contém o 3º Tipo"_s;
    const QString totalBrancos = u"Total do tipo de registro não pode ser brancos. Altere o "
                                 u"registro que contém o 3º Total "_s;
    const QString totalZero = u"Total do tipo de registro não pode ser zero. Altere o registro "
                              u"que contém o 3º Total "_s;
    const QString informeTotal = u"Informe o Total do 3º Tipo"_s;
    const QString informeTipo = u"Informe o Tipo do 3º Total"_s;

    QTest::newRow("142/02 both blank") << u"14202"_s << u"  "_s << u""_s << Nenhuma << false;
    QTest::newRow("142/02 filled") << u"14202"_s << u"50"_s << u"12"_s << Nenhuma << false;
    // Blank type with blank total passes for 142/02, but blank type with total 0 is refused, so a
    // zero total is not taken as blank there.
    QTest::newRow("142/02 type blank, total 0")
            << u"14202"_s << u""_s << u"0"_s << brancos3 << false;
    QTest::newRow("142/02 type 00") << u"14202"_s << u"00"_s << u"5"_s << tipoZero << false;
    // The refusal focuses the total box for a blank or zero total, and the type box otherwise.
    QTest::newRow("142/02 total blank") << u"14202"_s << u"50"_s << u" "_s << totalBrancos << true;
    QTest::newRow("142/02 total 0") << u"14202"_s << u"50"_s << u"00000000"_s << totalZero << true;
    // For 31/99, type 00 with a blank total is an empty pair and passes; for 66/98 the same pair
    // asks for the total.
    QTest::newRow("31/99 type 00, total blank")
            << u"3199"_s << u"00"_s << u""_s << Nenhuma << false;
    QTest::newRow("31/99 both filled") << u"3199"_s << u"50"_s << u"3"_s << Nenhuma << false;
    QTest::newRow("31/99 total missing") << u"3199"_s << u"50"_s << u"0"_s << informeTotal << true;
    QTest::newRow("31/99 type missing") << u"3199"_s << u""_s << u"3"_s << informeTipo << false;
    QTest::newRow("66/98 type 00, total blank")
            << u"6698"_s << u"00"_s << u""_s << informeTotal << true;
    QTest::newRow("66/98 type missing") << u"6698"_s << u" "_s << u"3"_s << informeTipo << false;
    // 66/98 takes blank type with total 0 as an empty pair and accepts it.
    QTest::newRow("66/98 both empty") << u"6698"_s << u""_s << u"0"_s << Nenhuma << false;
}

void TestLegacyLayoutChecks::totalsPairs()
{
    QFETCH(QString, version);
    QFETCH(QString, type);
    QFETCH(QString, total);
    QFETCH(QString, message);
    QFETCH(bool, focusOnTotal);

    // Picks the check by version string; anything other than 14202 or 3199 uses the 66/98 check.
    const auto check = version == u"14202"  ? modTRs::ValidaTipoTotal90_14202
                       : version == u"3199" ? modTRs::ValidaTipoTotal90_3199
                                            : modTRs::ValidaTipoTotal90_6698;
    // The third argument is the ordinal that each message repeats.
    const std::optional<modTRs::PairRefusal> refusal = check(type, total, u"3");
    // A missing refusal is compared as Nenhuma, so one column covers both accepted and refused
    // rows.
    QCOMPARE(refusal ? refusal->message : Nenhuma, message);
    // Focus is checked only on a refusal; accepted rows leave focusOnTotal unread.
    if (refusal)
        QCOMPARE(refusal->focus == modTRs::PairBox::Total, focusOnTotal);
}

QTEST_GUILESS_MAIN(TestLegacyLayoutChecks)
#include "tst_legacylayoutchecks.moc"
