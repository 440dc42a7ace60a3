/*
 * Drives the 142_02 field rules through modConv142_02::ValidaCampo, and the record-level
 * modConvenios::ValidaCampos and ControlaKeyPress, using record types, field names and box names
 * from the dictionary MontaConvenio builds. initTestCase installs that dictionary once for the
 * run. init resets the code lookup to empty and the declared period to January 2024 before each
 * test, so date rows are judged against that month and model or CFOP rows see no lookup unless
 * abreConsulta sets one. ValidaCampo returns no value on acceptance and a message on refusal. The
 * expected messages are built with obrigatorio and invalido.
 */
#include "core/dictionary/modConvenios.h"
#include "core/layouts/CodeChecks.h"
#include "core/layouts/FieldRuleDispatch.h"
#include "core/layouts/v142_02/modConv142_02.h"
#include "core/validators/FieldValidators.h"
#include "core/layouts/LayoutTestSupport.h"

#include <QTest>

using namespace Lumis;
using namespace Lumis::LayoutTestSupport;
using namespace Qt::StringLiterals;

class TestFieldRules142_02 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void checkCodes_data();
    void checkCodes();
    void modelAndCfopAskTheOpenDatabase_data();
    void modelAndCfopAskTheOpenDatabase();
    void periodMessageNamesThePeriod();
    void recordStopsAtFirstFieldInLineOrder();
    void dispatchNeedsA14202Dictionary();
    void keyFilter_data();
    void keyFilter();
};

void TestFieldRules142_02::initTestCase()
{
    // Clearing first makes MontaConvenio build a new dictionary instead of keeping one that is
    // already installed.
    modConvenios::setGConvenio(nullptr);
    modConv142_02::MontaConvenio();
}

void TestFieldRules142_02::init()
{
    // Every test starts with an empty code lookup and a period from 1 to 31 January 2024. A test
    // that zeroes the period or opens a lookup therefore cannot affect the next one.
    modConvenios::setCodeLookup({});
    modGeneral::gDtInicial = QDate(2024, 1, 1);
    modGeneral::gDtFinal = QDate(2024, 1, 31);
}

void TestFieldRules142_02::checkCodes_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("valor");
    QTest::addColumn<QString>("message"); // empty: accepted

    // Each row names a record type and a field in it by display name. The leading number in a row
    // name is the rule number that the layout tables of tst_layouts142_02 give that field, and N
    // or X is the field's type letter.
    const auto row = [](const char *name, const QString &tipo, const QString &nome,
                        const QString &valor, const QString &message) {
        QTest::newRow(name) << tipo << nome << valor << message;
    };
    const QString numero = u"Número"_s;
    // Número in record 50 is mandatory, so a blank value gets the mandatory message. All zeros, an
    // inner blank or a letter gets the invalid one, while the optional Valor Total accepts 000.
    row("N mandatory blank", u"50"_s, numero, u""_s, obrigatorio(numero));
    row("N mandatory zeros", u"50"_s, numero, u"00"_s, invalido(numero));
    row("N blank inside", u"50"_s, numero, u"1 2"_s, invalido(numero));
    row("N letter", u"50"_s, numero, u"12A"_s, invalido(numero));
    row("N optional zeros", u"50"_s, u"Valor Total"_s, u"000"_s, u""_s);
    row("X mandatory blank", u"11"_s, u"Logradouro"_s, u""_s, obrigatorio(u"Logradouro"_s));

    const QString ie = u"Inscrição Estadual"_s;
    // Rule 0 accepts ISENTO, plain digits, and an empty value on this optional field. A hyphen, a
    // slash or an inner blank is refused.
    row("0 ISENTO", u"50"_s, ie, u"ISENTO"_s, u""_s);
    row("0 digits", u"50"_s, ie, u"123456"_s, u""_s);
    row("0 empty optional", u"50"_s, ie, u""_s, u""_s);
    row("0 hyphen", u"50"_s, ie, u"12-3"_s, invalido(ie));
    row("0 slash", u"50"_s, ie, u"12/3"_s, invalido(ie));
    row("0 blank inside", u"50"_s, ie, u"A B"_s, invalido(ie));
    // Rule 1 wants an upper-case code: sp is refused, and so is EX, unlike rule 20 below, which
    // accepts both ex and EX.
    row("1 SP", u"10"_s, u"UF"_s, u"SP"_s, u""_s);
    row("1 sp", u"10"_s, u"UF"_s, u"sp"_s, invalido(u"UF"_s));
    row("1 EX", u"10"_s, u"UF"_s, u"EX"_s, invalido(u"UF"_s));
    // Rule 2 checks calendar dates, so 29 February passes in 2000 and fails in 2001. Unlike rule
    // 7, it is not held to the January 2024 period.
    row("2 leap day", u"10"_s, u"Data Inicial"_s, u"20000229"_s, u""_s);
    row("2 no leap day", u"10"_s, u"Data Inicial"_s, u"20010229"_s, invalido(u"Data Inicial"_s));
    row("3 structure 2", u"10"_s, u"Código do Convênio"_s, u"2"_s, u""_s);
    row("3 structure 3", u"10"_s, u"Código do Convênio"_s, u"3"_s,
        invalido(u"Código do Convênio"_s));
    const QString natureza = u"Código da Natureza"_s;
    row("4 one", u"10"_s, natureza, u"1"_s, u""_s);
    row("4 three", u"10"_s, natureza, u"3"_s, u""_s);
    row("4 four", u"10"_s, natureza, u"4"_s, invalido(natureza));
    const QString finalidade = u"Código da Finalidade"_s;
    // Rule 5 accepts 1, 2, 3 and 5 and refuses 0, 4 and 6.
    for (const char *aceito : {"1", "2", "3", "5"})
        row(qPrintable(u"5 accepts "_s + QLatin1StringView(aceito)), u"10"_s, finalidade,
            QString::fromLatin1(aceito), u""_s);
    for (const char *refused : {"4", "0", "6"})
        row(qPrintable(u"5 refuses "_s + QLatin1StringView(refused)), u"10"_s, finalidade,
            QString::fromLatin1(refused), invalido(finalidade));
    // With the empty lookup from init, rule 6 accepts model 55 and rule 8 accepts CFOP 9999. The
    // lookup cases are in modelAndCfopAskTheOpenDatabase.
    row("6 without connection", u"50"_s, u"Modelo"_s, u"55"_s, u""_s);
    const QString data = u"Data Emissão/Recebimento"_s;
    // Rule 7 takes only dates inside the declared period, here January 2024. 20240230 is not a
    // date at all.
    row("7 first day", u"50"_s, data, u"20240101"_s, u""_s);
    row("7 last day", u"50"_s, data, u"20240131"_s, u""_s);
    row("7 not a date", u"50"_s, data, u"20240230"_s, invalido(data));
    row("8 without connection", u"50"_s, u"CFOP"_s, u"9999"_s, u""_s);
    row("9 P", u"50"_s, u"Emitente"_s, u"P"_s, u""_s);
    row("9 p", u"50"_s, u"Emitente"_s, u"p"_s, invalido(u"Emitente"_s));
    row("10 X", u"50"_s, u"Situação"_s, u"X"_s, u""_s);
    row("10 A", u"50"_s, u"Situação"_s, u"A"_s, invalido(u"Situação"_s));
    const QString mesAno = u"Mês e Ano de Referência"_s;
    // Rule 11 accepts 012002 and also the five-digit 12002, but refuses month 00.
    row("11 January 2002", u"55"_s, mesAno, u"012002"_s, u""_s);
    row("11 five digits", u"55"_s, mesAno, u"12002"_s, u""_s);
    row("11 month 00", u"55"_s, mesAno, u"002002"_s, invalido(mesAno));
    row("12 three", u"56"_s, u"Tipo de Operação"_s, u"3"_s, u""_s);
    row("12 four", u"56"_s, u"Tipo de Operação"_s, u"4"_s, invalido(u"Tipo de Operação"_s));
    row("12 zero", u"56"_s, u"Tipo de Operação"_s, u"0"_s, invalido(u"Tipo de Operação"_s));
    const QString modeloDoc = u"Modelo do Documento Fiscal"_s;
    // Rule 13 takes 2B only in upper case and also takes a numeric model such as 02.
    row("13 2B", u"60I"_s, modeloDoc, u"2B"_s, u""_s);
    row("13 2b", u"60I"_s, modeloDoc, u"2b"_s, invalido(modeloDoc));
    row("13 numeric", u"60M"_s, u"Modelo"_s, u"02"_s, u""_s);
    const QString aliquota = u"Situação Tributária/Alíquota"_s;
    // Rule 14 accepts a four-digit rate such as 1700 and codes such as CANC and ISS. The
    // three-digit 170 and ICMS are refused.
    for (const char *aceito : {"1700", "CANC", "ISS"})
        row(qPrintable(u"14 accepts "_s + QLatin1StringView(aceito)), u"60A"_s, aliquota,
            QString::fromLatin1(aceito), u""_s);
    for (const char *refused : {"170", "ICMS"})
        row(qPrintable(u"14 refuses "_s + QLatin1StringView(refused)), u"60A"_s, aliquota,
            QString::fromLatin1(refused), invalido(aliquota));
    row("15 two", u"70"_s, u"CIF/FOB"_s, u"2"_s, u""_s);
    row("15 three", u"70"_s, u"CIF/FOB"_s, u"3"_s, invalido(u"CIF/FOB"_s));
    row("16 three", u"74"_s, u"Código de Posse"_s, u"3"_s, u""_s);
    row("16 four", u"74"_s, u"Código de Posse"_s, u"4"_s, invalido(u"Código de Posse"_s));
    row("17 two", u"76"_s, u"Tipo de Receita"_s, u"2"_s, u""_s);
    row("17 three", u"76"_s, u"Tipo de Receita"_s, u"3"_s, invalido(u"Tipo de Receita"_s));
    const QString sit = u"Situação Tributária"_s;
    // Origin 0 with taxation 00 is the mandatory field's code "000", not a missing value.
    for (const char *aceito : {"000", "010", "120", "290"})
        row(qPrintable(u"18 accepts "_s + QLatin1StringView(aceito)), u"75"_s, sit,
            QString::fromLatin1(aceito), u""_s);
    for (const char *refused : {"081", "301", "011", "10", "0 0"})
        row(qPrintable(u"18 refuses "_s + QLatin1StringView(refused)), u"75"_s, sit,
            QString::fromLatin1(refused), invalido(sit));
    row("18 blank", u"75"_s, sit, u""_s, obrigatorio(sit));
    // CST is not mandatory, yet a blank still gets the invalid message. The other refusals carry
    // their own text naming the digit at fault.
    row("19 blank", u"54"_s, u"CST"_s, u""_s, invalido(u"CST"_s));
    row("19 two digits", u"54"_s, u"CST"_s, u"12"_s,
        u"CST não possui quantidade de dígitos válidos.\nNúmero de dígitos válidos é 3."_s);
    row("19 first digit", u"54"_s, u"CST"_s, u"300"_s,
        u"Primeiro dígito da CST inválido.\nDígitos válidos são 0, 1 e 2."_s);
    row("19 second digit", u"54"_s, u"CST"_s, u"080"_s,
        u"Segundo dígito da CST inválido.\nDígitos válidos são de 0 a 9, exceto 8."_s);
    row("19 third digit", u"54"_s, u"CST"_s, u"002"_s,
        u"Terceiro dígito da CST inválido.\nDígitos válidos são 0 e 1."_s);
    for (const char *aceito : {"000", "010", "020", "101", "291"})
        row(qPrintable(u"19 accepts "_s + QLatin1StringView(aceito)), u"54"_s, u"CST"_s,
            QString::fromLatin1(aceito), u""_s);
    // Rule 20 accepts ex in either case. This UF is mandatory, so a blank gets the mandatory
    // message, and XX is refused.
    row("20 ex", u"50"_s, u"UF"_s, u"ex"_s, u""_s);
    row("20 EX", u"50"_s, u"UF"_s, u"EX"_s, u""_s);
    row("20 blank", u"50"_s, u"UF"_s, u""_s, obrigatorio(u"UF"_s));
    row("20 XX", u"50"_s, u"UF"_s, u"XX"_s, invalido(u"UF"_s));
    // Rule 21 accepts only blanks.
    row("21 blank", u"51"_s, u"Brancos"_s, u""_s, u""_s);
    row("21 text", u"51"_s, u"Brancos"_s, u"X"_s, invalido(u"Brancos"_s));
    // Rule 22 checks the CNPJ check digits: changing the last digit from 1 to 2 fails, and
    // fourteen zeros fail as well.
    row("22 check digits", u"55"_s, u"CNPJ"_s, u"11222333000181"_s, u""_s);
    row("22 wrong digits", u"55"_s, u"CNPJ"_s, u"11222333000182"_s, invalido(u"CNPJ"_s));
    row("22 all zeros", u"55"_s, u"CNPJ"_s, u"00000000000000"_s, invalido(u"CNPJ"_s));
    // Rule 34 sits on an optional UF, so a blank passes. EX passes and XX fails.
    row("34 blank", u"74"_s, u"UF"_s, u""_s, u""_s);
    row("34 EX", u"74"_s, u"UF"_s, u"EX"_s, u""_s);
    row("34 XX", u"74"_s, u"UF"_s, u"XX"_s, invalido(u"UF"_s));
}

void TestFieldRules142_02::checkCodes()
{
    QFETCH(QString, tipo);
    QFETCH(QString, nome);
    QFETCH(QString, valor);
    QFETCH(QString, message);
    // value_or turns an acceptance into an empty string, so one comparison covers both outcomes.
    QCOMPARE(modConv142_02::ValidaCampo(field(tipo, nome), valor).value_or(QString()), message);
}

void TestFieldRules142_02::modelAndCfopAskTheOpenDatabase_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("valor");
    QTest::addColumn<bool>("hasRow");
    QTest::addColumn<bool>("aceito");

    // hasRow decides how abreConsulta sets up the lookup, and the same model 01 or CFOP 5102
    // passes or fails on that alone. Models 26, 27, 55 and 57 are refused even when listed. 2B in
    // record 60M passes with no lookup.
    QTest::newRow("model listed") << u"50"_s << u"Modelo"_s << u"01"_s << true << true;
    QTest::newRow("model not listed") << u"50"_s << u"Modelo"_s << u"01"_s << false << false;
    for (const char *proibido : {"26", "27", "55", "57"})
        QTest::addRow("model %s listed but refused", proibido)
                << u"50"_s << u"Modelo"_s << QString::fromLatin1(proibido) << true << false;
    QTest::newRow("2B without lookup") << u"60M"_s << u"Modelo"_s << u"2B"_s << false << true;
    QTest::newRow("CFOP listed") << u"50"_s << u"CFOP"_s << u"5102"_s << true << true;
    QTest::newRow("CFOP not listed") << u"50"_s << u"CFOP"_s << u"5102"_s << false << false;
}

void TestFieldRules142_02::modelAndCfopAskTheOpenDatabase()
{
    QFETCH(QString, tipo);
    QFETCH(QString, nome);
    QFETCH(QString, valor);
    QFETCH(bool, hasRow);
    QFETCH(bool, aceito);
    abreConsulta(hasRow);
    // ValidaCampo gives no value on acceptance, so its negation is true exactly when the value was
    // accepted.
    QCOMPARE(!modConv142_02::ValidaCampo(field(tipo, nome), valor), aceito);
}

void TestFieldRules142_02::periodMessageNamesThePeriod()
{
    // Brazilian short dates whatever the locale (the tests run under C).
    const QString esperado = u"Informe uma Data no período de '01/01/2024' até '31/01/2024'."_s;
    const clsCampo &data = field(u"50"_s, u"Data Emissão/Recebimento"_s);
    // A real date one day after or one day before January 2024 is refused with the period message.
    QCOMPARE(modConv142_02::ValidaCampo(data, u"20240201"_s), esperado);
    QCOMPARE(modConv142_02::ValidaCampo(data, u"20231231"_s), esperado);

    // Until a header declares a period every real date lies outside it.
    modGeneral::gDtInicial = modGeneral::gDtFinal = modGeneral::zeroDate();
    // With both bounds at zeroDate, even a mid-January date is refused.
    QVERIFY(modConv142_02::ValidaCampo(data, u"20240115"_s).has_value());
}

void TestFieldRules142_02::recordStopsAtFirstFieldInLineOrder()
{
    const auto tr70 = modConvenios::gConvenio()->Retorna_TR_Tipo(u"70"_s);
    // Every box filled validly except the date (field 4) and the UF (field 5).
    BoxTexts boxes{
            {u"txtCNPJ"_s, u""_s},         {u"txtIE"_s, u"ISENTO"_s}, {u"txtData"_s, u""_s},
            {u"txtUF"_s, u""_s},           {u"txtModelo"_s, u"08"_s}, {u"txtSerie"_s, u""_s},
            {u"txtSubSerie"_s, u""_s},     {u"txtNro"_s, u"1"_s},     {u"txtCfop"_s, u"5353"_s},
            {u"txtVlrTotal"_s, u"1000"_s}, {u"txtCifFob"_s, u"1"_s},  {u"txtSituacao"_s, u"N"_s}};
    // The refusal reported is the first one in line order, with its box name. So the blank date at
    // column 31 wins over the blank UF at 39. The blank CNPJ, Série and Subsérie pass because
    // those fields are optional in record 70.
    auto refusal = modConvenios::ValidaCampos(*tr70, boxes);
    QVERIFY(refusal);
    QCOMPARE(refusal->box, u"txtData");
    QCOMPARE(refusal->message, obrigatorio(u"Data Emissão/Utilização"_s));

    // The date is accepted with blanks around it, and with UF filled in the whole record passes.
    boxes[u"txtData"_s] = u"  20240110 "_s;
    boxes[u"txtUF"_s] = u"SP"_s;
    refusal = modConvenios::ValidaCampos(*tr70, boxes);
    // value_or with an empty FieldRefusal lets the failure text show a message only when a refusal
    // exists.
    QVERIFY2(!refusal, qPrintable(refusal.value_or(FieldRefusal{}).message));
}

void TestFieldRules142_02::dispatchNeedsA14202Dictionary()
{
    // The installed dictionary and the record 11 layout are taken before a dictionary named 6698
    // is swapped in. The original is restored before any assertion, because a failing QVERIFY
    // returns from the test and would otherwise leave the other dictionary in place for the
    // remaining tests.
    const auto convenio = modConvenios::gConvenio();
    const clsTR tr = modConv142_02::MontaTR_11();
    auto outro = std::make_shared<clsConvenio>();
    outro->sNome = u"6698"_s;
    modConvenios::setGConvenio(outro);
    const auto refusal = modConvenios::ValidaCampos(tr, {});
    const int key = modConvenios::ControlaKeyPress(u"txtNumero"_s, tr, u'a');
    modConvenios::setGConvenio(convenio);

    // Under the other dictionary, the record check refuses with an empty message and the key
    // filter passes the key through unchanged. Back under 14202, txtNumero, a numeric box of
    // record 11, drops the letter.
    QVERIFY(refusal);
    QVERIFY(refusal->message.isEmpty());
    QCOMPARE(key, u'a');
    QCOMPARE(modConvenios::ControlaKeyPress(u"txtNumero"_s, tr, u'a'), 0);
}

void TestFieldRules142_02::keyFilter_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("resultado");

    const auto row
            = [](const char *name, const char *tipo, const char *box, int key, int resultado) {
                  QTest::newRow(name) << QString::fromLatin1(tipo) << QString::fromLatin1(box)
                                      << key << resultado;
              };
    // The key filter returns the character to insert, or 0 to drop the key. Numeric boxes take
    // digits and Backspace (8) only, and they drop blanks, signs and the control codes 3, 22, 24
    // and 26.
    row("numeric digit", "50", "txtNro", '5', '5');
    row("numeric letter", "50", "txtNro", 'a', 0);
    row("numeric minus", "50", "txtNro", '-', 0);
    row("numeric comma", "50", "txtNro", ',', 0);
    row("numeric blank", "50", "txtNro", ' ', 0);
    row("numeric Ctrl+C", "50", "txtNro", 3, 0);
    row("numeric Ctrl+V", "50", "txtNro", 22, 0);
    row("numeric Ctrl+X", "50", "txtNro", 24, 0);
    row("numeric Ctrl+Z", "50", "txtNro", 26, 0);
    row("numeric Backspace", "50", "txtNro", 8, 8);
    // Letters come back upper-cased, Latin-1 ones included: in the name box 0xE9 becomes 0xC9 and
    // 0xE7 becomes 0xC7. The UF box drops 0xE7 and digits, while the IE box takes digits and drops
    // / and -.
    row("UF s", "50", "txtUF", 's', 'S');
    row("UF digit", "10", "txtUF", '1', 0);
    row("UF blank", "50", "txtUF", ' ', ' ');
    row("UF c cedilla", "50", "txtUF", 0xE7, 0);
    row("IE i", "50", "txtIE", 'i', 'I');
    row("IE digit", "50", "txtIE", '7', '7');
    row("IE slash", "50", "txtIE", '/', 0);
    row("IE hyphen", "50", "txtIE", '-', 0);
    row("IE blank", "50", "txtIE", ' ', ' ');
    // The Brancos box takes only a blank.
    row("Brancos blank", "51", "txtBrancos", ' ', ' ');
    row("Brancos letter", "51", "txtBrancos", 'a', 0);
    row("Brancos digit", "51", "txtBrancos", '1', 0);
    row("name e acute", "10", "txtNome", 0xE9, 0xC9);
    row("name c cedilla", "10", "txtNome", 0xE7, 0xC7);
    row("name digit", "10", "txtNome", '9', '9');
    row("name punctuation", "10", "txtNome", '.', '.');
    // The name box lets through 22, which numeric boxes drop.
    row("name Ctrl+V", "10", "txtNome", 22, 22);
    row("situation letter", "60A", "txtAliquota", 'c', 'C');
    row("situation digit", "60A", "txtAliquota", '1', '1');
    // txtMsg is not a box of record 50, so it drops letters but still passes Backspace.
    row("unbound box", "50", "txtMsg", 'a', 0);
    row("unbound box Backspace", "50", "txtMsg", 8, 8);
}

void TestFieldRules142_02::keyFilter()
{
    QFETCH(QString, tipo);
    QFETCH(QString, box);
    QFETCH(int, key);
    QFETCH(int, resultado);
    const auto tr = modConvenios::gConvenio()->Retorna_TR_Tipo(tipo);
    QCOMPARE(modConvenios::ControlaKeyPress(box, *tr, key), resultado);
}

QTEST_GUILESS_MAIN(TestFieldRules142_02)
#include "tst_fieldrules142_02.moc"
