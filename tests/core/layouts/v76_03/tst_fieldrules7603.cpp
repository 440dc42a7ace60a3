/*
 * Exercises the 76/03 field rules: the check codes applied by modConv76_03::ValidaCampo, the model
 * and CFOP checks that consult an opened lookup, the period message, record-wide validation
 * through modConvenios::ValidaCampos, and the key filter of modConvenios::ControlaKeyPress.
 * initTestCase assembles the 76/03 dictionary once as the global convenio. init then resets the
 * code lookup and the declared period before every test function, so the date rows rely on January
 * 2024 being the period. Each _data function builds named rows that its partner fetches and
 * compares. An empty expected message means acceptance, matched against value_or(QString()) of the
 * optional that ValidaCampo returns.
 */
#include "core/dictionary/CheckCode.h"
#include "core/dictionary/modConvenios.h"
#include "core/layouts/CodeChecks.h"
#include "core/layouts/FieldRuleDispatch.h"
#include "core/layouts/v76_03/modConv76_03.h"
#include "core/validators/FieldValidators.h"
#include "core/layouts/LayoutTestSupport.h"

#include <QTest>

using namespace Lumis;
using namespace Lumis::LayoutTestSupport;
using namespace Qt::StringLiterals;

class TestFieldRules7603 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void checkCodes_data();
    void checkCodes();
    void modelAndCfopAskTheOpenDatabase_data();
    void modelAndCfopAskTheOpenDatabase();
    void billOfLadingCode_data();
    void billOfLadingCode();
    void overflowingModelIsAnInternalFault();
    void periodMessageNamesThePeriod();
    void recordStopsAtFirstFieldInLineOrder();
    void dispatchChoosesThe7603Rules();
    void keyFilter_data();
    void keyFilter();
};

void TestFieldRules7603::initTestCase()
{
    // Clearing the global convenio first makes MontaConvenio build a fresh dictionary. The layout
    // tests show that assembling the same version again keeps whatever dictionary is already live.
    modConvenios::setGConvenio(nullptr);
    modConv76_03::MontaConvenio();
}

void TestFieldRules7603::init()
{
    // An empty lookup means no database answers, so model and CFOP rows in checkCodes run without
    // a query, and a lookup opened by abreConsulta in one row does not carry into the next.
    modConvenios::setCodeLookup({});
    // Check code 7 and the period message compare against this range: 20240131 passes, while
    // 20240201 and 20231231 fall one day outside it.
    modGeneral::gDtInicial = QDate(2024, 1, 1);
    modGeneral::gDtFinal = QDate(2024, 1, 31);
}

void TestFieldRules7603::checkCodes_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("valor");
    QTest::addColumn<QString>("message"); // empty: accepted

    // Adds one named row with an explicit expected message, for cases whose message is neither
    // empty nor invalido(nome).
    const auto row = [](const char *name, const QString &tipo, const QString &nome,
                        const QString &valor, const QString &message) {
        QTest::newRow(name) << tipo << nome << valor << message;
    };
    // Expands a list of values into one row each, named like "9 refuses X". Accepted values expect
    // an empty message and refused ones expect invalido(nome), so only the generic refusal text is
    // checked here.
    const auto rows = [&row](const char *code, const QString &tipo, const QString &nome,
                             std::initializer_list<const char *> valores, bool aceitos) {
        for (const char *valor : valores)
            row(qPrintable(QLatin1StringView(code) + (aceitos ? u" accepts "_s : u" refuses "_s)
                           + QLatin1StringView(valor)),
                tipo, nome, QString::fromLatin1(valor), aceitos ? QString() : invalido(nome));
    };

    // These fields carry no check code, as record 50 declares them. A blank mandatory field gets
    // obrigatorio. A numeric field that is all zeros or has an inner blank gets invalido. A blank
    // optional field passes.
    const QString numero = u"Número"_s;
    row("N mandatory blank", u"50"_s, numero, u""_s, obrigatorio(numero));
    row("N mandatory zeros", u"50"_s, numero, u"000"_s, invalido(numero));
    row("N blank inside", u"50"_s, numero, u"1 2"_s, invalido(numero));
    row("N optional blank", u"50"_s, u"Valor Total"_s, u""_s, u""_s);
    // The 61R rate is mandatory and numeric with no check code, so "0000" is refused as zero
    // rather than read as a 0% rate.
    const QString aliquota61R = u"Alíquota do Produto"_s;
    row("61R rate blank", u"61R"_s, aliquota61R, u""_s, obrigatorio(aliquota61R));
    row("61R rate zeros", u"61R"_s, aliquota61R, u"0000"_s, invalido(aliquota61R));
    row("61R rate", u"61R"_s, aliquota61R, u"1800"_s, u""_s);
    row("61R product blank", u"61R"_s, u"Código do Produto"_s, u""_s,
        obrigatorio(u"Código do Produto"_s));

    // Code 0 accepts ISENTO in any case, plain digits, or blank (record 53's inscription is not
    // mandatory). Accented letters, inner blanks and hyphens are refused.
    const QString ie = u"Inscrição Estadual"_s;
    rows("0", u"53"_s, ie, {"ISENTO", "isento", "123", ""}, true);
    rows("0", u"53"_s, ie, {"AÇO", "É1", "A B", "12-3"}, false);
    rows("1", u"86"_s, u"Unidade da Federação"_s, {"SP", "TO"}, true);
    rows("1", u"86"_s, u"Unidade da Federação"_s, {"EX", "sp"}, false);
    // Code 2 is a calendar check with no period. 2000 is a leap year, so 20000229 passes; 2001 is
    // not, so 20010229 fails, and month 13 fails too.
    rows("2", u"75"_s, u"Data Inicial"_s, {"20000229", "19990101"}, true);
    rows("2", u"75"_s, u"Data Inicial"_s, {"20010229", "20241301"}, false);
    // Code 3 accepts only the structure code 3, which is also the iCodigo the 76/03 dictionary
    // reports.
    rows("3", u"10"_s, u"Código do Convênio"_s, {"3"}, true);
    rows("3", u"10"_s, u"Código do Convênio"_s, {"2", "1"}, false);
    rows("4", u"10"_s, u"Código da Natureza"_s, {"1", "3"}, true);
    rows("4", u"10"_s, u"Código da Natureza"_s, {"4"}, false);
    rows("5", u"10"_s, u"Código da Finalidade"_s, {"1", "2", "3", "5"}, true);
    rows("5", u"10"_s, u"Código da Finalidade"_s, {"4", "6"}, false);
    // With no lookup opened, code 6 passes both 01 and 99. The cases answered by a database are in
    // modelAndCfopAskTheOpenDatabase.
    rows("6", u"85"_s, u"Modelo"_s, {"01", "99"}, true);
    const QString data = u"Data Emissão/Recebimento"_s;
    rows("7", u"53"_s, data, {"20240101", "20240131"}, true);
    rows("7", u"53"_s, data, {"20240230"}, false);
    rows("8", u"70"_s, u"CFOP"_s, {"9999"}, true);
    rows("9", u"53"_s, u"Emitente"_s, {"P", "T"}, true);
    rows("9", u"53"_s, u"Emitente"_s, {"p", "X"}, false);
    // Code 10 accepts the letters N, S, E and X plus the digits 2 and 4, and it is case-sensitive
    // ("n" fails). Record 70's situation field uses the same code.
    rows("10", u"51"_s, u"Situação"_s, {"N", "S", "E", "X", "2", "4"}, true);
    rows("10", u"51"_s, u"Situação"_s, {"3", "n"}, false);
    rows("10", u"70"_s, u"Situação do documento fiscal"_s, {"2", "4"}, true);
    // Code 11 reads month then year. The five-character "12024" is accepted as month 1, while
    // months 13 and 00 are refused.
    rows("11", u"61R"_s, u"Mês e Ano Emissão"_s, {"012024", "12024", "122024"}, true);
    rows("11", u"61R"_s, u"Mês e Ano Emissão"_s, {"132024", "002024"}, false);
    // Code 12 refuses a blank even though record 56's operation type is not mandatory.
    rows("12", u"56"_s, u"Tipo de Operação"_s, {"0", "1", "3"}, true);
    rows("12", u"56"_s, u"Tipo de Operação"_s, {"", "4"}, false);
    rows("13", u"60I"_s, u"Modelo do Documento Fiscal"_s, {"2B", "2C", "2D", "02"}, true);
    rows("13", u"60I"_s, u"Modelo do Documento Fiscal"_s, {"2b", "2E"}, false);
    // Code 14 takes a four-digit rate or one of the listed uppercase words. A three-digit "180"
    // and lowercase "iss" fail.
    rows("14", u"60D"_s, u"Situação Tributária/Alíquota"_s,
         {"1800", "I", "F", "N", "CANC", "DESC", "ISS"}, true);
    rows("14", u"60D"_s, u"Situação Tributária/Alíquota"_s, {"180", "iss"}, false);
    rows("15", u"70"_s, u"CIF/FOB/Outros"_s, {"0", "1", "2"}, true);
    rows("15", u"70"_s, u"CIF/FOB/Outros"_s, {"", "3"}, false);
    rows("16", u"74"_s, u"Código de Posse"_s, {"1", "3"}, true);
    rows("16", u"74"_s, u"Código de Posse"_s, {"4"}, false);
    rows("17", u"77"_s, u"Tipo de Receita"_s, {"1", "2"}, true);
    rows("17", u"77"_s, u"Tipo de Receita"_s, {"3"}, false);

    // Code 19 refuses a blank with invalido even though the CST is optional. Each digit has its
    // own message: "081" fails on the second digit (8), "012" on the third (2), and "011" passes
    // every digit but fails on the pairing of second and third.
    row("19 blank", u"56"_s, u"CST"_s, u""_s, invalido(u"CST"_s));
    rows("19", u"56"_s, u"CST"_s, {"000", "041", "151", "290"}, true);
    row("19 two digits", u"56"_s, u"CST"_s, u"12"_s,
        u"CST não possui quantidade de dígitos válidos.\nNúmero de dígitos válidos é 3."_s);
    row("19 first digit", u"56"_s, u"CST"_s, u"300"_s,
        u"Primeiro dígito da CST inválido.\nDígitos válidos são 0, 1 e 2."_s);
    row("19 second digit", u"56"_s, u"CST"_s, u"081"_s,
        u"Segundo dígito da CST inválido.\nDígitos válidos são de 0 a 9, exceto 8."_s);
    row("19 third digit", u"56"_s, u"CST"_s, u"012"_s,
        u"Terceiro dígito da CST inválido.\nDígitos válidos são 0 e 1."_s);
    row("19 combination", u"56"_s, u"CST"_s, u"011"_s,
        u"Combinação de Segundo e Terceiro dígitos da CST inválida.\nVide Tabela B."_s);

    // Code 20 accepts known uppercase states and EX in either case. Lowercase "sp" and unknown
    // "XX" fail. A blank gets obrigatorio because record 70's UF is mandatory.
    rows("20", u"70"_s, u"UF"_s, {"SP", "EX", "ex"}, true);
    rows("20", u"70"_s, u"UF"_s, {"sp", "XX"}, false);
    row("20 blank", u"70"_s, u"UF"_s, u""_s, obrigatorio(u"UF"_s));
    rows("21", u"85"_s, u"Brancos"_s, {""}, true);
    rows("21", u"85"_s, u"Brancos"_s, {"X"}, false);
    // Code 22 checks the CNPJ check digits: changing only the last digit from 1 to 2 turns
    // acceptance into refusal.
    rows("22", u"55"_s, u"CNPJ"_s, {"11222333000181"}, true);
    rows("22", u"55"_s, u"CNPJ"_s, {"11222333000182"}, false);
    const QString antecipacao = u"Código da Antecipação"_s;
    rows("23", u"53"_s, antecipacao, {"", "1", "6"}, true);
    rows("23", u"53"_s, antecipacao, {"0", "7", "A"}, false);

    // Code 24 is the optional CST. A blank passes, non-numeric text gets its own message, and
    // digit strings go through the same pairing rule as code 19 ("031" fails).
    row("24 blank", u"54"_s, u"CST"_s, u""_s, u""_s);
    row("24 letters", u"54"_s, u"CST"_s, u"ABC"_s, u"CST inválido\nDeve ser numérico ou espaços"_s);
    rows("24", u"54"_s, u"CST"_s, {"000", "090"}, true);
    row("24 combination", u"54"_s, u"CST"_s, u"031"_s,
        u"Combinação de Segundo e Terceiro dígitos da CST inválida.\nVide Tabela B."_s);

    // Code 25 is tested at single values only: 001, 991, 993, 997 and 999 pass, while 994 to 996
    // and 000 fail.
    const QString item = u"Número do Item"_s;
    rows("25", u"56"_s, item, {"001", "991", "993", "997", "999"}, true);
    rows("25", u"56"_s, item, {"994", "995", "996", "000"}, false);
    // Code 26 matches code 14 except that CANC and DESC are refused, which suits the 60R help text
    // that omits them.
    rows("26", u"60R"_s, u"Situação Tributária/Alíquota"_s, {"I", "F", "N", "ISS", "1800"}, true);
    rows("26", u"60R"_s, u"Situação Tributária/Alíquota"_s, {"CANC", "DESC"}, false);
    rows("27", u"85"_s, u"Natureza da Exportação"_s, {"1", "4"}, true);
    rows("27", u"85"_s, u"Natureza da Exportação"_s, {"0", "5"}, false);
    const QString conhecimento = u"Tipo do conhecimento"_s;
    rows("29", u"85"_s, conhecimento, {"01", "4", "6", "14", "16", "20", "91", "93", "99"}, true);
    rows("29", u"85"_s, conhecimento, {"5", "15", "21", "90", "94", "98", "00"}, false);
    // Code 30 accepts only a blank or all zeros, so any other digit such as "1" is refused.
    rows("30", u"85"_s, u"Reservado"_s, {"", "00000000"}, true);
    rows("30", u"85"_s, u"Reservado"_s, {"1"}, false);
    rows("31", u"86"_s, u"Relacionamento"_s, {"0", "3"}, true);
    rows("31", u"86"_s, u"Relacionamento"_s, {"", "4", "9"}, false);
    // Code 32 is an optional date. A blank or all zeros passes; otherwise the value must be a real
    // date, so 20240230 fails.
    rows("32", u"85"_s, u"Data do Registro"_s, {"", "00000000", "20240115"}, true);
    rows("32", u"85"_s, u"Data do Registro"_s, {"20240230"}, false);
    // Code 33 takes only the letters of code 10; the digits 2 and 4 that code 10 allows are
    // refused here.
    rows("33", u"76"_s, u"Situação"_s, {"N", "S", "E", "X"}, true);
    rows("33", u"76"_s, u"Situação"_s, {"2", "4"}, false);
    rows("34", u"74"_s, u"UF"_s, {"", "ex", "SP"}, true);
    rows("34", u"74"_s, u"UF"_s, {"sp"}, false);
}

void TestFieldRules7603::checkCodes()
{
    QFETCH(QString, tipo);
    QFETCH(QString, nome);
    QFETCH(QString, valor);
    QFETCH(QString, message);
    // ValidaCampo yields no value on acceptance and a message on refusal. value_or turns
    // acceptance into the empty string the rows expect.
    QCOMPARE(modConv76_03::ValidaCampo(field(tipo, nome), valor).value_or(QString()), message);
}

void TestFieldRules7603::modelAndCfopAskTheOpenDatabase_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("valor");
    QTest::addColumn<bool>("hasRow");
    QTest::addColumn<bool>("aceito");

    // hasRow tells abreConsulta whether the opened lookup finds a row. The same value "01" flips
    // between accepted and refused on that alone.
    QTest::newRow("model listed") << u"50"_s << u"Modelo"_s << u"01"_s << true << true;
    QTest::newRow("model not listed") << u"50"_s << u"Modelo"_s << u"01"_s << false << false;
    // On record 70 the models 26, 27, 55 and 57 are accepted even when the lookup has no row.
    for (const char *eletronico : {"26", "27", "55", "57"})
        QTest::addRow("model %s not listed but admitted", eletronico)
                << u"70"_s << u"Modelo"_s << QString::fromLatin1(eletronico) << false << true;
    QTest::newRow("model not a number") << u"50"_s << u"Modelo"_s << u"AB"_s << true << false;
    // Record 60M's model uses code 13 with format X, so "2B" passes without any lookup row.
    QTest::newRow("2B without lookup") << u"60M"_s << u"Modelo"_s << u"2B"_s << false << true;
    QTest::newRow("CFOP listed") << u"53"_s << u"CFOP"_s << u"5102"_s << true << true;
    QTest::newRow("CFOP not listed") << u"53"_s << u"CFOP"_s << u"5102"_s << false << false;
}

void TestFieldRules7603::modelAndCfopAskTheOpenDatabase()
{
    QFETCH(QString, tipo);
    QFETCH(QString, nome);
    QFETCH(QString, valor);
    QFETCH(bool, hasRow);
    QFETCH(bool, aceito);
    abreConsulta(hasRow);
    // The negated optional is true exactly when no refusal message came back.
    QCOMPARE(!modConv76_03::ValidaCampo(field(tipo, nome), valor), aceito);
}

void TestFieldRules7603::billOfLadingCode_data()
{
    QTest::addColumn<QString>("valor");
    QTest::addColumn<QString>("message");
    QTest::newRow("number") << u"123"_s << QString();
    QTest::newRow("PROPRIO") << u"PROPRIO"_s << QString();
    // Surrounding blanks and lower case are tolerated for PROPRIO.
    QTest::newRow("proprio") << u" proprio "_s << QString();
    // The expected text differs from MensagemInvalido set on the field, so this code reports its
    // own message.
    QTest::newRow("other text") << u"AB12"_s << u"Nº do conhecimento de embarque inválido"_s;
}

// No field of the layouts carries this code; a field of its own shows its rule.
void TestFieldRules7603::billOfLadingCode()
{
    QFETCH(QString, valor);
    QFETCH(QString, message);
    clsCampo conhecimento;
    conhecimento.Formato = u"X"_s;
    // FuncaoValidacao holds the check code as a qint16, so the enum value is cast before it is
    // stored.
    conhecimento.FuncaoValidacao = qint16(CheckCode::BillOfLadingNumber);
    conhecimento.MensagemInvalido = invalido(u"Conhecimento"_s);
    QCOMPARE(modConv76_03::ValidaCampo(conhecimento, valor).value_or(QString()), message);
}

void TestFieldRules7603::overflowingModelIsAnInternalFault()
{
    abreConsulta(true);
    // Five digits in a two-digit model field produce an internal error string naming the module
    // and "6 - Overflow" instead of an ordinary refusal message.
    QCOMPARE(modConv76_03::ValidaCampo(field(u"50"_s, u"Modelo"_s), u"99999"_s),
             u"Erro: modConv76_03\\ValidaCampo\r\n6 - Overflow"_s);
}

void TestFieldRules7603::periodMessageNamesThePeriod()
{
    // Brazilian short dates whatever the locale (the tests run under C).
    const QString esperado = u"Informe uma Data no período de '01/01/2024' até '31/01/2024'."_s;
    // Record 71's emission date uses code 7 and 20240201 is one day past the period, so the
    // message quotes both period ends as dd/MM/yyyy.
    QCOMPARE(modConv76_03::ValidaCampo(field(u"71"_s, u"Data Emissão"_s), u"20240201"_s), esperado);
    QCOMPARE(modConv76_03::ValidaCampo(field(u"60M"_s, u"Data de Emissão"_s), u"20231231"_s),
             esperado);
    // The covering note's date and record 75's validity need only be dates.
    QVERIFY(!modConv76_03::ValidaCampo(field(u"71"_s, u"Data"_s), u"20240201"_s));
    QVERIFY(!modConv76_03::ValidaCampo(field(u"75"_s, u"Data Final"_s), u"20991231"_s));
}

void TestFieldRules7603::recordStopsAtFirstFieldInLineOrder()
{
    // Retorna_TR_Tipo returns something that is dereferenced below, which relies on record type 86
    // being present in the assembled dictionary.
    const auto tr86 = modConvenios::gConvenio()->Retorna_TR_Tipo(u"86"_s);
    // The sender's boxes are on screen as registration, state, CNPJ; the line has the CNPJ first.
    BoxTexts boxes{{u"txtNroRegExport"_s, u"1"_s},   {u"txtDtRegExport"_s, u"20240115"_s},
                   {u"txtCnpjR"_s, u""_s},           {u"txtIER"_s, u"A-1"_s},
                   {u"txtUFR"_s, u"XX"_s},           {u"txtNroNF"_s, u"1"_s},
                   {u"txtDTEmiss"_s, u"20240115"_s}, {u"txtModelo"_s, u"01"_s},
                   {u"txtCodProd"_s, u"P1"_s},       {u"txtQtdeProd"_s, u"1"_s},
                   {u"txtValUnitProd"_s, u"1"_s},    {u"txtTotProd"_s, u"1"_s},
                   {u"txtRelacionamento"_s, u"0"_s}};
    // ValidaCampos returns the first refusal as a box and message. With the CNPJ blank, the IE
    // "A-1" and the UF "XX" all invalid, the CNPJ at column 23 wins over the IE at 37 and the UF
    // at 51.
    auto refusal = modConvenios::ValidaCampos(*tr86, boxes);
    QVERIFY(refusal);
    QCOMPARE(refusal->box, u"txtCnpjR");
    QCOMPARE(refusal->message, obrigatorio(u"CNPJ do remetente"_s));

    // A CNPJ padded with blanks passes, so the next refusal comes from the sender's inscription.
    boxes[u"txtCnpjR"_s] = u" 11222333000181 "_s;
    refusal = modConvenios::ValidaCampos(*tr86, boxes);
    QVERIFY(refusal);
    QCOMPARE(refusal->box, u"txtIER");
    QCOMPARE(refusal->message, invalido(u"Inscrição Estadual do remetente"_s));

    boxes[u"txtIER"_s] = u"ISENTO"_s;
    boxes[u"txtUFR"_s] = u"SP"_s;
    refusal = modConvenios::ValidaCampos(*tr86, boxes);
    // value_or with an empty FieldRefusal supplies a message for the failure text only when a
    // refusal unexpectedly came back.
    QVERIFY2(!refusal, qPrintable(refusal.value_or(FieldRefusal{}).message));
}

void TestFieldRules7603::dispatchChoosesThe7603Rules()
{
    // Record 53's antecipation code exists only in 76/03, and 2 is a situation only there.
    const auto tr53 = modConvenios::gConvenio()->Retorna_TR_Tipo(u"53"_s);
    // ControlaKeyPress returns the key it lets through, possibly uppercased, or 0 when it refuses
    // the key.
    QCOMPARE(modConvenios::ControlaKeyPress(u"txtCodAntecipacao"_s, *tr53, u'3'), u'3');
    const auto tr51 = modConvenios::gConvenio()->Retorna_TR_Tipo(u"51"_s);
    QCOMPARE(modConvenios::ControlaKeyPress(u"txtSituacao"_s, *tr51, u'2'), u'2');
}

void TestFieldRules7603::keyFilter_data()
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
    // Numeric boxes pass digits and Backspace (8) but refuse letters, blanks and Ctrl+V (22).
    // Free-text boxes pass Ctrl+C (3).
    row("numeric digit", "70", "txtNro", '5', '5');
    row("numeric letter", "70", "txtNro", 'a', 0);
    row("numeric blank", "70", "txtNro", ' ', 0);
    row("numeric Ctrl+V", "70", "txtNro", 22, 0);
    row("numeric Backspace", "70", "txtNro", 8, 8);
    row("reserved zero", "85", "txtReservado", '0', '0');
    row("reserved one", "85", "txtReservado", '1', 0);
    row("relationship three", "86", "txtRelacionamento", '3', '3');
    row("relationship four", "86", "txtRelacionamento", '4', 0);
    // Free text is uppercased, including Latin-1 letters: 0xE7 (ç) becomes 0xC7 and 0xE9 (é)
    // becomes 0xC9.
    row("free a", "75", "txtDescricao", 'a', 'A');
    row("free c cedilla", "75", "txtDescricao", 0xE7, 0xC7);
    row("free e acute", "75", "txtDescricao", 0xE9, 0xC9);
    row("free Ctrl+C", "75", "txtDescricao", 3, 3);
    // The inscription box uppercases letters and passes digits and blanks, but refuses ç, hyphen
    // and full stop, matching code 0's refusals.
    row("IE i", "70", "txtIE", 'i', 'I');
    row("IE digit", "70", "txtIE", '7', '7');
    row("IE blank", "70", "txtIE", ' ', ' ');
    row("IE c cedilla", "70", "txtIE", 0xE7, 0);
    row("IE hyphen", "70", "txtIE", '-', 0);
    row("IE full stop", "70", "txtIE", '.', 0);
    row("situation digit", "70", "txtSituacao", '2', '2');
    row("situation 76 letter", "76", "txtSituacao", 'n', 'N');
    row("situation 76 digit", "76", "txtSituacao", '4', '4');
    // UF boxes refuse digits and uppercase letters. Record 74's owner UF lets a digit through.
    row("UF digit", "70", "txtUF", '1', 0);
    row("UF letter", "86", "txtUFR", 's', 'S');
    row("issuer digit", "53", "txtEmitente", '1', 0);
    row("74 UF any", "74", "txtUFProprietario", '1', '1');
    row("Brancos blank", "61R", "txtBrancos", ' ', ' ');
    row("Brancos letter", "61R", "txtBrancos", 'a', 0);
    row("antecipation blank", "53", "txtCodAntecipacao", ' ', ' ');
    row("antecipation six", "53", "txtCodAntecipacao", '6', '6');
    row("antecipation seven", "53", "txtCodAntecipacao", '7', 0);
    row("export nature four", "85", "txtNatExport", '4', '4');
    row("export nature five", "85", "txtNatExport", '5', 0);
    row("export nature blank", "85", "txtNatExport", ' ', 0);
    row("optional CST letter", "54", "txtCST", 'x', 'X');
    // A box not bound to any field of the record refuses printable keys but still passes
    // Backspace.
    row("unbound box", "85", "txtMsg", 'a', 0);
    row("unbound box Backspace", "85", "txtMsg", 8, 8);
}

void TestFieldRules7603::keyFilter()
{
    QFETCH(QString, tipo);
    QFETCH(QString, box);
    QFETCH(int, key);
    QFETCH(int, resultado);
    // Dereferencing assumes every tipo in the rows is a record type of the 76/03 dictionary.
    const auto tr = modConvenios::gConvenio()->Retorna_TR_Tipo(tipo);
    QCOMPARE(modConvenios::ControlaKeyPress(box, *tr, key), resultado);
}

// QTEST_GUILESS_MAIN runs without widgets, so key filtering is exercised through box names and key
// codes only.
QTEST_GUILESS_MAIN(TestFieldRules7603)
#include "tst_fieldrules7603.moc"
