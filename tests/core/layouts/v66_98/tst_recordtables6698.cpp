/*
 * Checks the 66/98 record tables against the layout and against a fixture file that holds one
 * valid line per record type. Most tests take the fixture's line for a record key and split it
 * into box texts with legacyBoxTexts, then change one box. They then either run legacyFirstRefusal
 * and compare the first refusal's message and box, or rebuild the 126-column line with
 * legacyBuildLine and inspect the columns written. init runs before every test and resets shared
 * global state, an empty code lookup and a period of January 2002, which the lookup and period
 * rows depend on. The helpers stop the whole run with qFatal when the fixture or a record key is
 * missing.
 */
#include "core/common/Blanks.h"
#include "core/document/Windows1252.h"
#include "core/layouts/LayoutTestSupport.h"
#include "core/layouts/CodeChecks.h"
#include "core/layouts/legacy/LegacyDialogFields.h"
#include "core/layouts/legacy/LegacyLayout.h"
#include "core/layouts/v66_98/RecordTables6698.h"
#include "core/validators/FieldValidators.h"

#include <QFile>
#include <QTest>

using namespace Lumis;
using namespace Qt::StringLiterals;

namespace {

/// The lines of the fixture file that holds one valid line of each 66/98 record type.
QStringList fixtureLines()
{
    // The fixture directory comes from the LUMIS_TEST_DATA environment variable, and a file that
    // cannot be opened stops the whole run rather than failing one test.
    QFile file(qEnvironmentVariable("LUMIS_TEST_DATA") + u"/v66_98/all_record_types.txt"_s);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("fixture missing");
    // The file is decoded as Windows-1252 before splitting, and splitting on the full CRLF pair
    // leaves no stray carriage return at the end of any line.
    QStringList lines = Windows1252::decode(file.readAll()).split(u"\r\n"_s);
    // Without this, the empty string after the last break would count as a fourteenth line,
    // failing the count of 13, and table() would stop the run on its empty key.
    lines.removeLast(); // after the final line break
    return lines;
}

// Finds the dialog record for a two-character key in the 66/98 tables; an unknown key ends the
// run, so callers always get a usable reference.
const LegacyRecordFields &table(const QString &key)
{
    const LegacyRecordFields *record
            = legacyDialogRecord(modConv66_98::Tables.dialogRecords(), key);
    if (!record)
        qFatal("no such record");
    return *record;
}

/// The boxes of the fixture's line of record type \a key.
BoxTexts fixtureBoxes(const QString &key)
{
    // Rereads the fixture on every call and takes the first line that begins with the key; a key
    // with no line stops the run.
    for (const QString &line : fixtureLines())
        if (line.startsWith(key))
            return legacyBoxTexts(table(key), line);
    // qFatal does not return, so no return statement is needed after the loop.
    qFatal("no fixture line");
}

/// The line that the dialog of \a key rebuilds from \a boxes.
BuiltLine builtLine(const QString &key, const BoxTexts &boxes)
{
    // The key is passed along with the boxes because the rebuilt line must begin with it;
    // fixtureLinesPassAndRebuildUnchanged compares the whole line, key included.
    return legacyBuildLine(table(key), key, boxes);
}

} // namespace

// Qt Test runs the private slots as tests, with init before each one and before each data row, and
// each _data slot feeds rows to the test slot of the same name.
class TestRecordTables6698 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void tablesFollowTheLayout_data();
    void tablesFollowTheLayout();
    void fixtureLinesPassAndRebuildUnchanged();
    void refusals_data();
    void refusals();
    void periodRefusalNamesThePeriod();
    void lookupsAskTheOpenDatabase_data();
    void lookupsAskTheOpenDatabase();
    void lineBuilderFillsByKind_data();
    void lineBuilderFillsByKind();
};

void TestRecordTables6698::init()
{
    // Resetting the lookup here keeps a lookup opened by one lookupsAskTheOpenDatabase row out of
    // every later test; rows that expect no database rely on this empty lookup.
    modConvenios::setCodeLookup({});
    // These bounds feed the date checks: periodRefusalNamesThePeriod expects them shown as
    // 01/01/2002 and 31/01/2002 and expects dates outside them to be refused.
    modGeneral::gDtInicial = QDate(2002, 1, 1);
    modGeneral::gDtFinal = QDate(2002, 1, 31);
}

void TestRecordTables6698::tablesFollowTheLayout_data()
{
    QTest::addColumn<QString>("key");
    // One row per dialog record, named by its key, so a layout mismatch reports the record it sits
    // in.
    for (const LegacyDialogRecord &registro : modConv66_98::Tables.dialogRecords())
        QTest::newRow(registro.key.toLatin1().constData()) << registro.key.toString();
}

// Every field follows the previous one up to column 126, at the place, width and kind of the
// 66/98 layout, and every check names a box of the record.
void TestRecordTables6698::tablesFollowTheLayout()
{
    QFETCH(QString, key);
    const LegacyRecordFields &record = table(key);
    const LegacyRecordType *layout = findLegacyRecordType(LegacyVersion::Conv66_98, key);
    QVERIFY(layout);
    QCOMPARE(record.fields.size(), layout->fields.size() - 1); // the layout lists the key too
    // Columns 1 and 2 hold the record key, so the first field starts at 3 and each later field at
    // the previous start plus its width; for example, a field at 3 with width 14 puts the next
    // field at 17.
    int next = 3;
    for (qsizetype i = 0; i < qsizetype(record.fields.size()); ++i) {
        const LegacyBoxField &field = record.fields[i];
        // The layout index is shifted by one because entry 0 of the layout is the key, which the
        // dialog record does not list.
        const LegacyField &layoutField = layout->fields[i + 1];
        QCOMPARE(field.start, next);
        QCOMPARE(field.start, layoutField.start);
        QCOMPARE(field.width, layoutField.width);
        QCOMPARE(field.kind, layoutField.kind);
        // Only record 61's model is written zero-filled while its help calls it alphanumeric.
        const bool numericHelp = field.kind == LegacyFieldKind::Numeric
                                 && !(key == u"61" && field.box == u"txtModelo");
        QCOMPARE(field.type == LegacyHelpType::Numeric, numericHelp);
        next += field.width;
    }
    // The fields end at column 126, which is the line length that lineBuilderFillsByKind checks.
    QCOMPARE(next, 127);
    // Each rule must name a box that exists in the record; on failure the unknown box name is
    // printed.
    for (const LegacyRule &rule : record.rules)
        QVERIFY2(legacyBoxField(record, rule.box), qPrintable(rule.box.toString()));
    // The source name is built from the key; for example, key 50 gives frmTr50_6698.
    QCOMPARE(record.sourceName.toString(), QString(u"frmTr" + key + u"_6698"));
}

void TestRecordTables6698::fixtureLinesPassAndRebuildUnchanged()
{
    const QStringList lines = fixtureLines();
    // The fixture holds 13 lines, one per record type. Each must pass every check and rebuild to
    // exactly the same text, which ties legacyBoxTexts and legacyBuildLine together on valid
    // input.
    QCOMPARE(lines.size(), 13);
    for (const QString &line : lines) {
        // The first two characters of a line are its record key.
        const LegacyRecordFields &record = table(line.left(2));
        const BoxTexts boxes = legacyBoxTexts(record, line);
        const std::optional<FieldRefusal> refusal = legacyFirstRefusal(record, boxes);
        // On failure the output shows the key and the refusal text.
        QVERIFY2(!refusal,
                 qPrintable(line.left(2) + u' ' + (refusal ? refusal->message : QString())));
        QCOMPARE(builtLine(line.left(2), boxes).line, line);
    }
}

void TestRecordTables6698::refusals_data()
{
    // Each row changes one box of a fixture line and names the box that should be refused and its
    // message. An empty message means the line must pass; a message with an empty refused box is a
    // refusal that names no box.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("refusedBox");
    QTest::addColumn<QString>("message");

    const QString ie = u"Informe uma Inscrição Estadual válida."_s;
    const QString uf = u"Informe uma sigla de UF válida."_s;
    const QString date = u"Informe uma Data válida, com o seguinte\nformato: AAAAMMDD."_s;
    const QString sn
            = u"Informe a Situação do documento fiscal.\nValores aceitos para este campo: S ou N."_s;
    // The doubled backslash puts a single backslash in the text; the rows below expect this
    // message to come with no box.
    const QString error10 = u"Erro: frmTr10_6698\\ValidaCampos"_s;
    const QString code
            = u"Informe o Código do Padrão utilizado no arquivo magnético.\nValores aceitos para este campo: 01, 02, 03 ou 04."_s;
    const QString finalidade
            = u"Informe o Código da Finalidade do arquivo magnético.\nValores aceitos para este campo: 1, 2, 3, 4 ou 5."_s;

    // clang-format off
    QTest::newRow("10 IE empty")          << "10" << "txtIE"         << ""         << "txtIE"         << "Informe a Inscrição Estadual.";
    QTest::newRow("10 IE with a hyphen")  << "10" << "txtIE"         << "123-4"    << "txtIE"         << ie;
    QTest::newRow("10 CNPJ empty")        << "10" << "txtCNPJ"       << ""         << "txtCNPJ"       << "Informe o CNPJ/CPF.";
    QTest::newRow("10 UF EX")             << "10" << "txtUF"         << "EX"       << "txtUF"         << uf;
    QTest::newRow("10 start zeros")       << "10" << "txtDtInicial"  << "00000000" << "txtDtInicial"  << "Informe a data inicial das operações prestadas.";
    QTest::newRow("10 start 30 Feb")      << "10" << "txtDtInicial"  << "20020230" << "txtDtInicial"  << "Informe uma data inicial válida, com o\nseguinte formato: AAAAMMDD.";
    // The end date is compared with the start date: 20011231 is refused here, while 20020101 on
    // the next row passes.
    QTest::newRow("10 end before start")  << "10" << "txtDtFinal"    << "20011231" << "txtDtFinal"    << "Informe uma data final maior ou igual a data inicial.";
    QTest::newRow("10 end equals start")  << "10" << "txtDtFinal"    << "20020101" << ""              << "";
    // A single 1 passes even though the message lists 01 to 04, while 00 and 5 are refused with
    // that same message.
    QTest::newRow("10 padrao 1")          << "10" << "txtPadrao"     << "1"        << ""              << "";
    QTest::newRow("10 padrao 00")         << "10" << "txtPadrao"     << "00"       << "txtPadrao"     << code;
    QTest::newRow("10 padrao 5")          << "10" << "txtPadrao"     << "5"        << "txtPadrao"     << code;
    QTest::newRow("10 finalidade 6")      << "10" << "txtFinalidade" << "6"        << "txtFinalidade" << finalidade;
    QTest::newRow("10 finalidade 0")      << "10" << "txtFinalidade" << "0"        << "txtFinalidade" << finalidade;
    // An empty or non-digit finalidade gives the general error with no box, unlike 0 and 6, which
    // are refused at the box itself.
    QTest::newRow("10 finalidade empty")  << "10" << "txtFinalidade" << ""         << ""              << error10;
    QTest::newRow("10 finalidade letter") << "10" << "txtFinalidade" << "A"        << ""              << error10;
    QTest::newRow("11 CEP zeros")         << "11" << "txtCEP"        << "00000000" << "txtCEP"        << "Informe o CEP.";
    QTest::newRow("11 contact blanks")    << "11" << "txtNome"       << "   "      << "txtNome"       << "Informe o Contato.";
    QTest::newRow("11 phone 0")           << "11" << "txtTelefone"   << "0"        << "txtTelefone"   << "Informe o Telefone.";
    QTest::newRow("11 number empty")      << "11" << "txtNumero"     << ""         << ""              << "";
    // Record 50 is looser than record 10 here: an empty IE passes, EX is accepted as a UF, and an
    // all-zero CNPJ passes.
    QTest::newRow("50 IE empty passes")   << "50" << "txtIE"         << ""         << ""              << "";
    QTest::newRow("50 IE accented")       << "50" << "txtIE"         << "ISENTÓ"   << "txtIE"         << ie;
    QTest::newRow("50 UF empty")          << "50" << "txtUF"         << ""         << "txtUF"         << "Informe a sigla da Unidade da Federação.";
    QTest::newRow("50 UF EX passes")      << "50" << "txtUF"         << "EX"       << ""              << "";
    QTest::newRow("50 UF XX")             << "50" << "txtUF"         << "XX"       << "txtUF"         << uf;
    QTest::newRow("50 CNPJ zeros pass")   << "50" << "txtCNPJ"       << "00000000000000" << ""        << "";
    QTest::newRow("50 model 00")          << "50" << "txtModelo"     << "00"       << "txtModelo"     << "Informe o modelo da nota fiscal.";
    QTest::newRow("50 date 30 Feb")       << "50" << "txtData"       << "20020230" << "txtData"       << date;
    QTest::newRow("50 CFOP 000")          << "50" << "txtCfop"       << "000"      << "txtCfop"       << "Informe o CFOP.";
    QTest::newRow("50 total zero")        << "50" << "txtVlrTotal"   << ""         << "txtVlrTotal"   << "Informe o Valor Total da NF.";
    QTest::newRow("50 total zeros")       << "50" << "txtVlrTotal"   << "0000000000000" << "txtVlrTotal" << "Informe o Valor Total da NF.";
    QTest::newRow("50 rate zeros")        << "50" << "txtAliquota"   << "0000"     << "txtAliquota"   << "Informe a Alíquota do ICMS.";
    QTest::newRow("50 situation X")       << "50" << "txtSituacao"   << "X"        << "txtSituacao"   << sn;
    // The situation check is case-sensitive: a lowercase s is refused just like X.
    QTest::newRow("50 situation s")       << "50" << "txtSituacao"   << "s"        << "txtSituacao"   << sn;
    QTest::newRow("51 number zeros")      << "51" << "txtNro"        << "000000"   << "txtNro"        << "Informe o Número da Nota Fiscal.";
    QTest::newRow("51 IPI empty passes")  << "51" << "txtVlrIPI"     << ""         << ""              << "";
    QTest::newRow("53 UF EX")             << "53" << "txtUF"         << "EX"       << "txtUF"         << uf;
    // For record 53 an empty situation gets the S-or-N message and no separate message for an
    // empty box.
    QTest::newRow("53 situation empty")   << "53" << "txtSituacao"   << ""         << "txtSituacao"   << sn;
    QTest::newRow("54 CNPJ empty")        << "54" << "txtCNPJ"       << ""         << "txtCNPJ"       << "Informe o CNPJ/CPF.";
    QTest::newRow("54 item 00")           << "54" << "txtNroItem"    << "00"       << "txtNroItem"    << "Informe o Número de Ordem do Item na NF.";
    QTest::newRow("54 item 99 passes")    << "54" << "txtNroItem"    << "99"       << ""              << "";
    QTest::newRow("54 unit empty")        << "54" << "txtUnidade"    << ""         << "txtUnidade"    << "Informe a Unidade de Medida do produto.";
    QTest::newRow("54 quantity empty")    << "54" << "txtQtd"        << ""         << "txtQtd"        << "Informe a Quatidade do produto.";
    // For record 54 an empty quantity is refused but 0 passes, whereas record 50's total is
    // refused both empty and all zeros.
    QTest::newRow("54 quantity 0 passes") << "54" << "txtQtd"        << "0"        << ""              << "";
    QTest::newRow("54 value empty")       << "54" << "txtVlrProduto" << ""         << "txtVlrProduto" << "Informe o Valor do produto.";
    QTest::newRow("55 UF empty")          << "55" << "txtUF"         << ""         << "txtUF"         << "Informe a sigla da Unidade da Federação do\nsubstituto tributário.";
    QTest::newRow("55 UF EX")             << "55" << "txtUF"         << "EX"       << "txtUF"         << "Informe uma sigla de UF válida para o substituto tributário.";
    QTest::newRow("55 CNPJ zeros")        << "55" << "txtCNPJ"       << "00000000000000" << "txtCNPJ" << "Informe o CNPJ.";
    // Fourteen digits that are not all zero are still refused when the CNPJ check digits do not
    // match.
    QTest::newRow("55 CNPJ check digits") << "55" << "txtCNPJ"       << "11222333000182" << "txtCNPJ" << "Informe um CNPJ válido.";
    QTest::newRow("55 payment zeros")     << "55" << "txtData"       << "00000000" << "txtData"       << "Informe Data de Pagamento da GNR.";
    QTest::newRow("55 bank 000")          << "55" << "txtBanco"      << "000"      << "txtBanco"      << "Informe o código do Banco onde foi efetuado o recolhimento.";
    QTest::newRow("55 due 30 Feb")        << "55" << "txtDataVenc"   << "20020230" << "txtDataVenc"   << "Informe uma data válida, com o seguinte\nformato: AAAAMMDD.";
    // The due date is only checked for being a real date, so a date far after the period passes;
    // rows 208 and 230 show the same for other dates.
    QTest::newRow("55 due outside passes") << "55" << "txtDataVenc"  << "20051231" << ""              << "";
    QTest::newRow("55 month zeros")       << "55" << "txtMesAnoRef"  << "000000"   << "txtMesAnoRef"  << "Informe Mês/Ano referente à ocorrência do fato gerador.";
    // In MMAAAA form month 13 is refused, while 121999 on the next row passes even though it lies
    // before the period.
    QTest::newRow("55 month 13")          << "55" << "txtMesAnoRef"  << "132002"   << "txtMesAnoRef"  << "Informe uma data válida, com o seguinte\nformato: MMAAAA.";
    QTest::newRow("55 December 1999")     << "55" << "txtMesAnoRef"  << "121999"   << ""              << "";
    QTest::newRow("60 date zeros")        << "60" << "txtData"       << "00000000" << "txtData"       << "Informe Data de Emissão dos cupons fiscais.";
    QTest::newRow("60 date outside passes") << "60" << "txtData"     << "20050101" << ""              << "";
    QTest::newRow("60 equipment 0")       << "60" << "txtNroEquipamento" << "0"    << "txtNroEquipamento" << "Informe o número atribuído pelo estabelecimento ao equipamento.";
    QTest::newRow("60 model empty")       << "60" << "txtModelo"     << ""         << "txtModelo"     << "Informe o Modelo do cupom fiscal.";
    // Model codes are case-sensitive, so 2b is refused, and so is a bare 2.
    QTest::newRow("60 model 2b")          << "60" << "txtModelo"     << "2b"       << "txtModelo"     << "Informe um código de Modelo válido.\nCódigos aceitos: 2B, 2C e 2D.";
    QTest::newRow("60 model 2")           << "60" << "txtModelo"     << "2"        << "txtModelo"     << "Informe um código de Modelo válido.\nCódigos aceitos: 2B, 2C e 2D.";
    QTest::newRow("60 ICMS empty passes") << "60" << "txtVlrIcms"    << ""         << ""              << "";
    QTest::newRow("60 total zero")        << "60" << "txtVlrTotal"   << "0"        << "txtVlrTotal"   << "Informe o Valor do Total diário.";
    // Record 61's messages end without a full stop, and QCOMPARE needs the exact text.
    QTest::newRow("61 date 30 Feb")       << "61" << "txtData"       << "20020230" << "txtData"       << "Informe uma data válida, com o seguinte\nformato: AAAAMMDD";
    QTest::newRow("61 model empty")       << "61" << "txtModelo"     << ""         << "txtModelo"     << "Informe o Modelo do documento fiscal";
    QTest::newRow("61 model 2B")          << "61" << "txtModelo"     << "2B"       << "txtModelo"     << "Informe um código de Modelo válido.\nCódigos aceitos: 2A ou algum dos códigos de\nmodelo disponíveis para consulta no menu Tabelas";
    // A bare 1 passes for record 61's model, while 2B, valid for record 60, is refused.
    QTest::newRow("61 model 1 passes")    << "61" << "txtModelo"     << "1"        << ""              << "";
    QTest::newRow("61 total zero")        << "61" << "txtVlrTotal"   << ""         << "txtVlrTotal"   << "Informe o Valor Total/Movimento Diário";
    QTest::newRow("70 IE empty")          << "70" << "txtIE"         << ""         << "txtIE"         << "Informe a Inscrição Estadual.";
    QTest::newRow("70 model 00")          << "70" << "txtModelo"     << "00"       << "txtModelo"     << "Informe o modelo do documento fiscal.";
    QTest::newRow("70 CIF/FOB 3")         << "70" << "txtCifFob"     << "3"        << "txtCifFob"     << "Informe a Modalidade do frete.\nValores aceitos para este campo: 1 (CIF) ou 2 (FOB).";
    QTest::newRow("70 total zero")        << "70" << "txtVlrTotal"   << "0"        << "txtVlrTotal"   << "Informe o Valor Total do documento fiscal.";
    QTest::newRow("71 taker IE empty")    << "71" << "txtIET"        << ""         << "txtIET"        << "Informe a Inscrição Estadual do tomador.";
    QTest::newRow("71 taker CNPJ empty")  << "71" << "txtCNPJT"      << ""         << "txtCNPJT"      << "Informe o CNPJ/CPF do Tomador.";
    QTest::newRow("71 document zeros")    << "71" << "txtDataCon"    << "00000000" << "txtDataCon"    << "Informe uma Data de Emissão do Conhecimento válida, com o seguinte\nformato: AAAAMMDD.";
    QTest::newRow("71 partner UF XX")     << "71" << "txtUFRD"       << "XX"       << "txtUFRD"       << "Informe uma sigla de UF válida para o remetente/destinatário.";
    QTest::newRow("71 partner CNPJ")      << "71" << "txtCnpjRD"     << ""         << "txtCnpjRD"     << "Informe o CNPJ/CPF do Remtente/Destinatário.";
    QTest::newRow("71 invoice zeros")     << "71" << "txtDataNF"     << "00000000" << "txtDataNF"     << "Informe Data de Emissão da NF.";
    QTest::newRow("71 invoice outside")   << "71" << "txtDataNF"     << "20050101" << ""              << "";
    QTest::newRow("75 code blanks")       << "75" << "txtCodigo"     << "  "       << "txtCodigo"     << "Informe o Código do produto ou serviço.\nCódigos da NCM e NBM estão disponíveis para consulta no menu Tabelas.";
    QTest::newRow("75 description empty") << "75" << "txtDescricao"  << ""         << "txtDescricao"  << "Informe a Descrição do produto ou serviço.";
    QTest::newRow("90 IE with Ç")         << "90" << "txtIE"         << "AÇ1"      << "txtIE"         << ie;
    // On record 90 the type and total boxes come in pairs: a type of 0 leads to a refusal at the
    // matching total, and a total with no type is refused at the type. Setting the first total to
    // 0 is refused at that total.
    QTest::newRow("90 type 0 no total")   << "90" << "txtTipo6"      << "0"        << "txtTotTipo6"   << "Informe o Total do 6º Tipo";
    QTest::newRow("90 total without type") << "90" << "txtTotTipo7"  << "12"       << "txtTipo7"      << "Informe o Tipo do 7º Total";
    QTest::newRow("90 first pair first")  << "90" << "txtTotTipo1"   << "0"        << "txtTotTipo1"   << "Informe o Total do 1º Tipo";
    QTest::newRow("90 count zero")        << "90" << "txtNumRegT90"  << "0"        << "txtNumRegT90"  << "Informe o Número de Registros tipo 90 existentes no arquivo.";
    // clang-format on
}

void TestRecordTables6698::refusals()
{
    QFETCH(QString, key);
    QFETCH(QString, box);
    QFETCH(QString, value);
    QFETCH(QString, refusedBox);
    QFETCH(QString, message);
    BoxTexts boxes = fixtureBoxes(key);
    // This guards against a misspelt box name: insert would otherwise add a new key that no field
    // reads, and the row would test nothing.
    QVERIFY(boxes.contains(box));
    boxes.insert(box, value);
    const std::optional<FieldRefusal> refusal = legacyFirstRefusal(table(key), boxes);
    // A refusal must exist exactly when a message is expected.
    QCOMPARE(refusal.has_value(), !message.isEmpty());
    if (refusal) {
        QCOMPARE(refusal->message, message);
        QCOMPARE(refusal->box, refusedBox);
    }
}

// Dates one day outside January 2002 on either side are refused with a message that names the
// period set in init, and both end days pass, so the bounds are inclusive.
void TestRecordTables6698::periodRefusalNamesThePeriod()
{
    // The period is written as dd/MM/yyyy between quotes; each lead-in below ends with the opening
    // quote.
    const QString tail = u"01/01/2002' até '31/01/2002'."_s;
    // Each tuple gives a record key, the box holding its period-checked date, and the start of
    // that record's message.
    for (const auto &[key, box, leadIn] :
         {std::tuple{u"50"_s, u"txtData"_s, u"Informe uma Data no período de '"_s},
          std::tuple{u"54"_s, u"txtData"_s, u"Informe uma Data no período de '"_s},
          std::tuple{u"71"_s, u"txtDataCon"_s,
                     u"Informe a Data de Emissão do Conhecimento no período de '"_s}}) {
        for (const QString &date : {u"20011231"_s, u"20020201"_s}) {
            BoxTexts boxes = fixtureBoxes(key);
            boxes.insert(box, date);
            const std::optional<FieldRefusal> refusal = legacyFirstRefusal(table(key), boxes);
            QVERIFY(refusal);
            QCOMPARE(refusal->message, leadIn + tail);
            QCOMPARE(refusal->box, box);
        }
        for (const QString &date : {u"20020101"_s, u"20020131"_s}) {
            BoxTexts boxes = fixtureBoxes(key);
            boxes.insert(box, date);
            QVERIFY(!legacyFirstRefusal(table(key), boxes));
        }
    }
}

void TestRecordTables6698::lookupsAskTheOpenDatabase_data()
{
    // Rows with databaseOpen false keep init's empty lookup. A code in the right format then
    // passes without a lookup, while a code with a letter where the row expects digits is still
    // refused.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("databaseOpen");
    QTest::addColumn<QString>("message");

    const QString model
            = u"Informe um código de Modelo válido.\nCódigos disponíveis para consulta no menu Tabelas."_s;
    const QString cfop
            = u"Informe um código de CFOP válido.\nCódigos disponíveis para consulta no menu Tabelas."_s;
    // clang-format off
    QTest::newRow("50 model, no database")  << "50" << "txtModelo"    << "99"  << false << "";
    QTest::newRow("50 model missing")       << "50" << "txtModelo"    << "99"  << true  << model;
    QTest::newRow("50 model pasted 1A")     << "50" << "txtModelo"    << "1A"  << false << "Informe o modelo da nota fiscal.";
    QTest::newRow("51 CFOP missing")        << "51" << "txtCfop"      << "999" << true  << cfop;
    QTest::newRow("53 CFOP, no database")   << "53" << "txtCfop"      << "999" << false << "";
    QTest::newRow("54 model missing")       << "54" << "txtModelo"    << "01"  << true  << model;
    QTest::newRow("70 CFOP pasted 5X")      << "70" << "txtCfop"      << "5X"  << false << "Informe o CFOP.";
    QTest::newRow("71 invoice model")       << "71" << "txtModeloNF"  << "01"  << true  << model;
    // On record 61, 2A passes with the database open even though the other models here are refused
    // when missing.
    QTest::newRow("61 model 2A, database")  << "61" << "txtModelo"    << "2A"  << true  << "";
    // clang-format on
}

void TestRecordTables6698::lookupsAskTheOpenDatabase()
{
    QFETCH(QString, key);
    QFETCH(QString, box);
    QFETCH(QString, value);
    QFETCH(bool, databaseOpen);
    QFETCH(QString, message);
    if (databaseOpen)
        LayoutTestSupport::abreConsulta(false);
    BoxTexts boxes = fixtureBoxes(key);
    boxes.insert(box, value);
    const std::optional<FieldRefusal> refusal = legacyFirstRefusal(table(key), boxes);
    // Comparing only the message, with an empty string standing for no refusal, covers passing and
    // refused rows in one check.
    QCOMPARE(refusal ? refusal->message : QString(), message);
    if (refusal && message.startsWith(u"Erro"))
        QVERIFY(refusal->box.isEmpty()); // a check that cannot run focuses no box
}

void TestRecordTables6698::lineBuilderFillsByKind_data()
{
    // start is the 1-based column of the box's field, and written is the exact text expected
    // there. N fields are right-aligned and zero-filled, X fields lose their leading blanks and
    // are padded with spaces, and B fields are all spaces whatever the box holds.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("written");

    // clang-format off
    QTest::newRow("N empty")              << "50" << "txtVlrBIcms"  << ""        << 70  << "0000000000000";
    QTest::newRow("X trimmed left")       << "50" << "txtSerie"     << " 1 "     << 43  << "1  ";
    // Zero-filling does not filter characters: a1 in a width-3 N field becomes 0a1.
    QTest::newRow("N keeps any char")     << "54" << "txtSituacao"  << "a1"      << 52  << "0a1";
    QTest::newRow("B drops its text")     << "53" << "txtBrancos"   << "123"     << 97  << QString(30, u' ');
    QTest::newRow("61 model zero-filled") << "61" << "txtModelo"    << "1"       << 39  << "01";
    QTest::newRow("61 model 2A")          << "61" << "txtModelo"    << "2A"      << 39  << "2A";
    // On record 90 a type of 0 is written 00 and an empty type as two blanks, while a total of all
    // zeros is written as blanks and a total of 7 is zero-filled to 00000007.
    QTest::newRow("90 type 0")            << "90" << "txtTipo6"     << "0"       << 81  << "00";
    QTest::newRow("90 type empty")        << "90" << "txtTipo1"     << ""        << 31  << "  ";
    QTest::newRow("90 total zeros")       << "90" << "txtTotTipo1"  << "00000000" << 33 << "        ";
    QTest::newRow("90 total 7")           << "90" << "txtTotTipo1"  << "7"       << 33  << "00000007";
    QTest::newRow("90 blanks")            << "90" << "txtBrancos"   << "  x"     << 121 << "     ";
    // clang-format on
}

void TestRecordTables6698::lineBuilderFillsByKind()
{
    QFETCH(QString, key);
    QFETCH(QString, box);
    QFETCH(QString, value);
    QFETCH(int, start);
    QFETCH(QString, written);
    BoxTexts boxes = fixtureBoxes(key);
    boxes.insert(box, value);
    const BuiltLine built = builtLine(key, boxes);
    // The built line is always 126 columns, whatever was typed; start - 1 turns the 1-based column
    // into a QString index, so column 70 is index 69.
    QCOMPARE(built.line.size(), 126);
    QCOMPARE(built.line.mid(start - 1, written.size()), written);
    // The box shows what the line holds, as the line fills it.
    QCOMPARE(built.boxes.value(box), trimBlanks(written));
}

// The tests create no widgets, so a GUI-less main with a core application is enough to run them.
QTEST_GUILESS_MAIN(TestRecordTables6698)
#include "tst_recordtables6698.moc"
