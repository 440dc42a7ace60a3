/*
 * Checks the 31/99 dialog record tables against the layout tables and against a fixture of valid
 * 126-character lines, one per record key. initTestCase fixes a one-month global period and
 * installs a stub code lookup that cleanupTestCase removes, and the rule rows depend on both. The
 * layout and round-trip tests share one row per dialog record. fieldRules starts from the fixture
 * line for a key, overwrites one box and compares the first refusal's box and message. The last
 * test builds a type 90 line from hand-set boxes and inspects fixed columns of the result.
 */
#include "core/common/Blanks.h"
#include "core/layouts/CodeChecks.h"
#include "core/layouts/LayoutTestSupport.h"
#include "core/layouts/v31_99/RecordTables3199.h"
#include "core/validators/FieldValidators.h"

#include <QFile>
#include <QTest>

using namespace Lumis;
using namespace Qt::StringLiterals;

namespace {

// Callers dereference the result without a check, so every key they pass must have a dialog
// record.
const LegacyRecordFields *dialogRecord(QStringView key)
{
    return legacyDialogRecord(modConv31_99::Tables.dialogRecords(), key);
}

/// The lines of the fixture of all 31/99 record types, each valid, by record key.
QHash<QString, QString> fixtureLines()
{
    QFile file(qEnvironmentVariable("LUMIS_TEST_DATA") + u"/v31_99/all_record_types.txt"_s);
    // A missing file yields an empty hash, so every lookup below gets an empty line.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QHash<QString, QString> lines;
    // Splitting on LF and dropping CR lets the fixture read the same with either line ending.
    for (const QByteArray &bytes : file.readAll().split('\n')) {
        const QString line = QString::fromLatin1(bytes).remove(u'\r');
        // Only full 126-character records are kept, so blank or stray lines are skipped. Type 60
        // lines are keyed by three characters to tell their subtypes apart: a line starting 60M
        // goes under 60M, and one starting 50 goes under 50. A later line with the same key
        // replaces an earlier one.
        if (line.size() == 126)
            lines.insert(line.startsWith(u"60") ? line.left(3) : line.left(2), line);
    }
    return lines;
}

} // namespace

class tst_RecordTables3199 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void fieldsFollowTheLayout_data();
    void fieldsFollowTheLayout();
    void fixtureLinesPassAndRebuildUnchanged_data();
    void fixtureLinesPassAndRebuildUnchanged();
    void fieldRules_data();
    void fieldRules();
    void totalsWriteEmptyPairsAsBlanks();
};

void tst_RecordTables3199::initTestCase()
{
    // This is the global period the date rules are checked against; the periodo message below
    // quotes its bounds, so the two must change together.
    modGeneral::gDtInicial = QDate(2026, 1, 1);
    modGeneral::gDtFinal = QDate(2026, 1, 31);
    // An open lookup database that knows models 1, 2 and 8 and the CFOPs 512, 535 and 611.
    LayoutTestSupport::abreConsultaCom([](const QString &sql, const QVariant &value) {
        // The stub answers by SQL text: a query mentioning CFOP is matched against the CFOP list,
        // and any other query against the model list.
        const QStringList known = sql.contains(u"CFOP"_s)
                                          ? QStringList{u"512"_s, u"535"_s, u"611"_s}
                                          : QStringList{u"1"_s, u"2"_s, u"8"_s};
        return known.contains(value.toString());
    });
}

void tst_RecordTables3199::cleanupTestCase()
{
    // Removes the stub so nothing after this test sees the lookup it installed.
    modConvenios::setCodeLookup({});
}

void tst_RecordTables3199::fieldsFollowTheLayout_data()
{
    QTest::addColumn<QString>("key");
    // One row per dialog record, named by its key; fixtureLinesPassAndRebuildUnchanged reuses
    // these rows.
    for (const LegacyDialogRecord &registro : modConv31_99::Tables.dialogRecords())
        QTest::newRow(registro.key.toLatin1().constData()) << registro.key.toString();
}

// The boxes are the layout's fields, fillers included, in line order; every check names a box.
void tst_RecordTables3199::fieldsFollowTheLayout()
{
    QFETCH(QString, key);
    const LegacyRecordFields *registro = dialogRecord(key);
    const LegacyRecordType *layout = findLegacyRecordType(LegacyVersion::Conv31_99, key);
    QVERIFY(registro && layout);
    QList<std::pair<int, int>> layoutFields;
    // Key and subtype fields have no box, so they are left out of the layout side before
    // comparing.
    for (const LegacyField &field : layout->fields) {
        if (field.kind != LegacyFieldKind::Key && field.kind != LegacyFieldKind::Subtype)
            layoutFields.append({field.start, field.width});
    }
    QList<std::pair<int, int>> boxFields;
    for (const LegacyBoxField &field : registro->fields)
        boxFields.append({field.start, field.width});
    // Start and width pairs must match in the same order, so a box that is missing, added or moved
    // fails here.
    QCOMPARE(boxFields, layoutFields);
    // A record carries a subtype exactly when its key has three characters.
    QCOMPARE(registro->withSubtype, key.size() == 3);
    // Each rule's box must be one of the record's boxes, or the rule would name text that never
    // exists.
    for (const LegacyRule &rule : registro->rules)
        QVERIFY2(legacyBoxField(*registro, rule.box), qPrintable(rule.box.toString()));
}

void tst_RecordTables3199::fixtureLinesPassAndRebuildUnchanged_data()
{
    fieldsFollowTheLayout_data();
}

void tst_RecordTables3199::fixtureLinesPassAndRebuildUnchanged()
{
    QFETCH(QString, key);
    // The fixture is reread for every row.
    const QString line = fixtureLines().value(key);
    QCOMPARE(line.size(), 126);
    const LegacyRecordFields &record = *dialogRecord(key);
    const BoxTexts boxes = legacyBoxTexts(record, line);
    const std::optional<FieldRefusal> refused = legacyFirstRefusal(record, boxes);
    QVERIFY2(!refused, refused ? qPrintable(refused->message) : "");
    // The line's own key prefix, two or three characters, starts the rebuilt line, which must then
    // equal the fixture line exactly.
    QCOMPARE(legacyBuildLine(record, line.left(key.size()), boxes).line, line);
}

void tst_RecordTables3199::fieldRules_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("refusedBox"); // empty: passes
    QTest::addColumn<QString>("message");
    const auto row = [](const char *name, const QString &key, const QString &box,
                        const QString &value, const QString &refusedBox, const QString &message) {
        QTest::newRow(name) << key << box << value << refusedBox << message;
    };
    // Messages shared by several rows; periodo quotes the period set in initTestCase.
    const QString ieValida = u"Informe uma Inscrição Estadual válida."_s;
    const QString ufValida = u"Informe uma sigla de UF válida."_s;
    const QString periodo = u"Informe uma Data no período de '01/01/2026' até '31/01/2026'."_s;
    const QString modelo
            = u"Informe um código de Modelo válido.\nCódigos disponíveis para consulta no menu Tabelas."_s;
    const QString cfop
            = u"Informe um código de CFOP válido.\nCódigos disponíveis para consulta no menu Tabelas."_s;

    // Header.
    row("10 IE empty", u"10"_s, u"txtIE"_s, u""_s, u"txtIE"_s, u"Informe a Inscrição Estadual."_s);
    row("10 IE dot", u"10"_s, u"txtIE"_s, u"12.345"_s, u"txtIE"_s, ieValida);
    // Lower-case letters pass, while a value with a dot is refused.
    row("10 IE small letters", u"10"_s, u"txtIE"_s, u"isento"_s, {}, {});
    row("10 CNPJ empty", u"10"_s, u"txtCNPJ"_s, u""_s, u"txtCNPJ"_s, u"Informe o CNPJ/CPF."_s);
    // An all-zero CNPJ passes in the header, while the same value is refused for type 55 below.
    row("10 CNPJ zeros", u"10"_s, u"txtCNPJ"_s, u"00000000000000"_s, {}, {});
    row("10 UF EX", u"10"_s, u"txtUF"_s, u"EX"_s, u"txtUF"_s, ufValida);
    row("10 31 February", u"10"_s, u"txtDtInicial"_s, u"20260231"_s, u"txtDtInicial"_s,
        u"Informe uma data inicial válida, com o\nseguinte formato: AAAAMMDD."_s);
    row("10 final before initial", u"10"_s, u"txtDtFinal"_s, u"20251231"_s, u"txtDtFinal"_s,
        u"Informe uma data final maior ou igual a data inicial."_s);
    row("10 equal dates", u"10"_s, u"txtDtFinal"_s, u"20260101"_s, {}, {});
    row("10 padrao 2", u"10"_s, u"txtPadrao"_s, u"2"_s, u"txtPadrao"_s,
        u"Informe o Código de Identificação do Convênio.\nValor aceito para este campo: 1"_s);
    row("10 natureza 4", u"10"_s, u"txtNatureza"_s, u"4"_s, u"txtNatureza"_s,
        u"Informe o Código da Natureza das operações informadas.\nValores aceitos para este campo: 1, 2 ou 3"_s);
    // Clearing this box is expected to give a refusal with this message and an empty box, so both
    // columns are compared as given.
    row("10 natureza empty", u"10"_s, u"txtNatureza"_s, u""_s, {},
        u"Erro: frmTr10_3199\\ValidaCampos"_s);
    row("10 finalidade 5", u"10"_s, u"txtFinalidade"_s, u"5"_s, {}, {});
    row("10 finalidade 6", u"10"_s, u"txtFinalidade"_s, u"6"_s, u"txtFinalidade"_s,
        u"Informe o Código da Finalidade do arquivo magnético.\nValores aceitos para este campo: 1, 2, 3, 4 ou 5."_s);
    row("11 CEP zeros", u"11"_s, u"txtCEP"_s, u"00000000"_s, u"txtCEP"_s, u"Informe o CEP."_s);
    row("11 telefone empty", u"11"_s, u"txtTelefone"_s, u""_s, u"txtTelefone"_s,
        u"Informe o Telefone."_s);

    // Invoices.
    row("50 UF EX", u"50"_s, u"txtUF"_s, u"EX"_s, {}, {});
    row("50 UF ex", u"50"_s, u"txtUF"_s, u"ex"_s, u"txtUF"_s, ufValida);
    row("50 model letters", u"50"_s, u"txtModelo"_s, u"A"_s, u"txtModelo"_s,
        u"O Modelo da Nota Fiscal deve ser numérico."_s);
    row("50 model 01 known", u"50"_s, u"txtModelo"_s, u"01"_s, {}, {});
    row("50 model unknown", u"50"_s, u"txtModelo"_s, u"55"_s, u"txtModelo"_s, modelo);
    // A zero invoice number passes for type 50 but is refused for type 51.
    row("50 number zero passes", u"50"_s, u"txtNro"_s, u"000000"_s, {}, {});
    row("50 day before period", u"50"_s, u"txtData"_s, u"20251231"_s, u"txtData"_s, periodo);
    row("50 last day of period", u"50"_s, u"txtData"_s, u"20260131"_s, {}, {});
    row("50 CFOP unknown", u"50"_s, u"txtCfop"_s, u"999"_s, u"txtCfop"_s, cfop);
    row("50 situacao empty", u"50"_s, u"txtSituacao"_s, u""_s, u"txtSituacao"_s,
        u"Informe a Situação do documento fiscal.\nValores aceitos para este campo: S ou N."_s);
    row("51 number zero", u"51"_s, u"txtNro"_s, u"000000"_s, u"txtNro"_s,
        u"Informe o Número da Nota Fiscal."_s);
    // 050 is refused with the lookup message because 50 is not among the stub's CFOPs, while 5A is
    // refused with the plain CFOP message.
    row("51 CFOP 050 read as 50", u"51"_s, u"txtCfop"_s, u"050"_s, u"txtCfop"_s, cfop);
    row("51 CFOP letters after digits", u"51"_s, u"txtCfop"_s, u"5A"_s, u"txtCfop"_s,
        u"Informe o CFOP."_s);
    row("53 UF EX", u"53"_s, u"txtUF"_s, u"EX"_s, u"txtUF"_s, ufValida);
    row("53 model zeros", u"53"_s, u"txtModelo"_s, u"00"_s, u"txtModelo"_s,
        u"Informe o modelo da nota fiscal."_s);
    row("54 item zeros", u"54"_s, u"txtNroItem"_s, u"000"_s, u"txtNroItem"_s,
        u"Informe o Número de Ordem do Item na NF."_s);
    row("54 quantity empty", u"54"_s, u"txtQtd"_s, u""_s, u"txtQtd"_s,
        u"Informe a Quatidade do produto."_s);
    row("54 rate zeros", u"54"_s, u"txtAliquota"_s, u"0000"_s, u"txtAliquota"_s,
        u"Informe a Alíquota do ICMS."_s);

    // Payment guide.
    row("55 CNPJ zeros", u"55"_s, u"txtCNPJ"_s, u"00000000000000"_s, u"txtCNPJ"_s,
        u"Informe um valor de CNPJ."_s);
    row("55 CNPJ check digit", u"55"_s, u"txtCNPJ"_s, u"11222333000182"_s, u"txtCNPJ"_s,
        u"Informe um CNPJ válido."_s);
    row("55 UF EX", u"55"_s, u"txtUFFav"_s, u"EX"_s, u"txtUFFav"_s,
        u"Informe uma sigla de UF válida para UF favorecida."_s);
    row("55 month 13", u"55"_s, u"txtMesAnoRef"_s, u"132026"_s, u"txtMesAnoRef"_s,
        u"Informe uma data válida, com o seguinte\nformato: MMAAAA."_s);
    // A five-digit month and year is expected to pass.
    row("55 five digits", u"55"_s, u"txtMesAnoRef"_s, u"12026"_s, {}, {});

    // Equipment.
    row("60M model 2B", u"60M"_s, u"txtModelo"_s, u"2B"_s, {}, {});
    // 2B passes, while 2E is refused with the message listing the accepted codes.
    row("60M model 2E", u"60M"_s, u"txtModelo"_s, u"2E"_s, u"txtModelo"_s,
        u"Informe um código de Modelo válido.\nCódigos aceitos: 2B, 2C e 2D ou algum dos códigos\nde modelo disponíveis para consulta no menu Tabelas."_s);
    // A single space counts as an empty serial number.
    row("60M serial empty", u"60M"_s, u"txtNroSerieEquip"_s, u" "_s, u"txtNroSerieEquip"_s,
        u"Informe o Número de Série do equipamento."_s);
    row("60A code CANC", u"60A"_s, u"txtAliquota"_s, u"CANC"_s, {}, {});
    row("60A mixed", u"60A"_s, u"txtAliquota"_s, u"1F"_s, u"txtAliquota"_s,
        u"Informe o Identificador da Situação Tributária/Alíquota do ICMS.\nValores aceitos para este campo: numérico com 2 casas decimais,\nF, I, N, CANC, DESC ou ISS."_s);
    row("60A total zero", u"60A"_s, u"txtVlrAcumulado"_s, u"0"_s, u"txtVlrAcumulado"_s,
        u"Informe o valor acumulado no final do dia no \ntotalizador parcial."_s);
    row("61 date", u"61"_s, u"txtData"_s, u"20261301"_s, u"txtData"_s,
        u"Informe uma data válida, com o seguinte.\nformato: AAAAMMDD"_s);
    row("61 total zero", u"61"_s, u"txtVlrTotal"_s, u""_s, u"txtVlrTotal"_s,
        u"Informe o Valor Total/Movimento Diário."_s);

    // Transport.
    row("70 CFOP zero", u"70"_s, u"txtCfop"_s, u"000"_s, u"txtCfop"_s, u"Informe o CFOP"_s);
    row("70 CIF/FOB 3", u"70"_s, u"txtCifFob"_s, u"3"_s, u"txtCifFob"_s,
        u"Informe a Modalidade do frete.\nValores aceitos para este campo: 1 (CIF) ou 2 (FOB)."_s);
    row("70 situacao small", u"70"_s, u"txtSituacao"_s, u"s"_s, u"txtSituacao"_s,
        u"Informe a Situação do documento fiscal.\nValores aceitos para este campo: S ou N."_s);
    row("71 taker IE first", u"71"_s, u"txtIET"_s, u""_s, u"txtIET"_s,
        u"Informe a Inscrição Estadual do tomador."_s);
    row("71 document date outside", u"71"_s, u"txtDataCon"_s, u"20260201"_s, u"txtDataCon"_s,
        u"Informe a Data de Emissão de Conhecimento no período de '01/01/2026' até '31/01/2026'."_s);
    // Only the type 71 document date is held to the period; its invoice date is not, and the type
    // 75 row below passes a date outside the period too.
    row("71 invoice date outside passes", u"71"_s, u"txtDataNF"_s, u"20250101"_s, {}, {});
    row("71 sender CNPJ empty", u"71"_s, u"txtCnpjRD"_s, u""_s, u"txtCnpjRD"_s,
        u"Informe CNPJ/CPF do Remtente/Destinatário."_s);

    // Products and totals.
    row("75 situation 080", u"75"_s, u"txtSitTributaria"_s, u"080"_s, u"txtSitTributaria"_s,
        u"A Situação Tributária é composta por:\n1º dígito: 0, 1 ou 2\n2º dígito: de 0 a 9, exceto 8\n3º dígito: sempre 0"_s);
    row("75 situation 090", u"75"_s, u"txtSitTributaria"_s, u"090"_s, {}, {});
    row("75 situation 000", u"75"_s, u"txtSitTributaria"_s, u"000"_s, {}, {});
    row("75 period outside the file's", u"75"_s, u"txtDtFinal"_s, u"20301231"_s, {}, {});
    // For the type 90 totals, the refusal can land on a box other than the one changed: a total of
    // 12 without a type is refused on txtTipo9.
    row("90 pair without total", u"90"_s, u"txtTotTipo2"_s, u"0"_s, u"txtTotTipo2"_s,
        u"Informe o Total do 2º Tipo"_s);
    row("90 pair without type", u"90"_s, u"txtTipo9"_s, u"00"_s, {}, {});
    row("90 total without type", u"90"_s, u"txtTotTipo9"_s, u"12"_s, u"txtTipo9"_s,
        u"Informe o Tipo do 9º Total"_s);
    row("90 count empty", u"90"_s, u"txtNumRegT90"_s, u""_s, u"txtNumRegT90"_s,
        u"Informe o Número de Registros tipo 90 existentes no arquivo."_s);
}

// One box of a valid line changed: the first refusal is that box's, with its exact message.
void tst_RecordTables3199::fieldRules()
{
    QFETCH(QString, key);
    QFETCH(QString, box);
    QFETCH(QString, value);
    QFETCH(QString, refusedBox);
    QFETCH(QString, message);
    const LegacyRecordFields &record = *dialogRecord(key);
    BoxTexts boxes = legacyBoxTexts(record, fixtureLines().value(key));
    QVERIFY(boxes.contains(box));
    // Only this box is overwritten; every other box keeps its fixture value, which passes on its
    // own.
    boxes[box] = value;
    const std::optional<FieldRefusal> refused = legacyFirstRefusal(record, boxes);
    // A passing row expects both an empty message and an empty box, and the message is compared
    // first.
    QCOMPARE(refused ? refused->message : QString(), message);
    QCOMPARE(refused ? refused->box : QString(), refusedBox);
}

void tst_RecordTables3199::totalsWriteEmptyPairsAsBlanks()
{
    const LegacyRecordFields &record = *dialogRecord(u"90");
    BoxTexts boxes = legacyBoxTexts(record, fixtureLines().value(u"90"_s));
    // Pair 1 gets short values to check padding, pair 2 is an empty pair with type 00 and no
    // total, and the filler box gets a stray character.
    boxes[u"txtTipo1"_s] = u"5"_s;
    boxes[u"txtTotTipo1"_s] = u"7"_s;
    boxes[u"txtTipo2"_s] = u"00"_s;
    boxes[u"txtTotTipo2"_s] = u""_s;
    boxes[u"txtBrancos"_s] = u"x"_s;
    const BuiltLine built = legacyBuildLine(record, u"90", boxes);
    // Each pair takes ten columns starting at column 30. 5 becomes 05 and 7 becomes 00000007,
    // giving 0500000007, and the empty second pair is written as ten spaces.
    QCOMPARE(built.line.mid(30, 20), u"0500000007          ");
    // The filler columns come out as blanks even though txtBrancos holds x.
    QCOMPARE(built.line.mid(120, 5), u"     ");
    // The boxes returned with the built line show the empty pair's type box as empty, not 00.
    QCOMPARE(built.boxes.value(u"txtTipo2"_s), QString());
    QCOMPARE(built.line.size(), 126);
}

QTEST_GUILESS_MAIN(tst_RecordTables3199)
#include "tst_recordtables3199.moc"
