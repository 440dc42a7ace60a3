/*
 * Tests the record-type dictionary. It checks how fields appended to a record type get consecutive
 * indices, positions and generated messages. It checks how a dictionary finds its record types by
 * key, by dialog name and by position, and how the live shared dictionary is swapped. Record types
 * are built either from a FieldRow table through recordTypeFromTable or bare, with only the key
 * and dialog name set.
 */
#include "core/dictionary/RecordTypeTable.h"
#include "core/dictionary/clsConvenio.h"
#include "core/dictionary/modConvenios.h"

#include <QTest>

using namespace Lumis;
using namespace Qt::StringLiterals;

namespace {

// clang-format off
constexpr FieldRow Registro90Parcial[] = {
    {u"Tipo", 2,  u"N", u"",        false, CheckCode::NoCheck,   u"\"90\""},
    {u"CNPJ", 14, u"N", u"txtCNPJ", false, CheckCode::NoCheck,   u"CNPJ do informante"},
    {u"UF",   14, u"X", u"txtUF",   true,  CheckCode::StateCode, u"Linha 1\r\nLinha 2"},
};
// clang-format on

clsTR recordType(const QString &tipo, const QString &formName)
{
    // A record type with no fields, which is enough for the lookup tests.
    clsTR tr;
    tr.sTipo = tipo;
    tr.Formulario = formName;
    return tr;
}

clsConvenio dicionarioDeTipos()
{
    clsConvenio convenio;
    convenio.sNome = u"14202"_s;
    convenio.iCodigo = 2;
    convenio.Adiciona_TR(recordType(u"10"_s, u"frm14202_Tr10"_s));
    convenio.Adiciona_TR(recordType(u"60M"_s, u"frm14202_Tr60M"_s));
    convenio.Adiciona_TR(recordType(u"60A"_s, u"frm14202_Tr60A"_s));
    convenio.Adiciona_TR(recordType(u"61"_s, u"frm14202_Tr61"_s));
    // A second record type bound to the same dialog is never reached by the dialog's name.
    convenio.Adiciona_TR(recordType(u"62"_s, u"frm14202_Tr61"_s));
    return convenio;
}

} // namespace

class TestDictionary : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void appendedFieldsTileTheLine();
    void fieldRowsKeepEveryColumn();
    void appendingReplacesMessages();
    void findsRecordTypeByKey_data();
    void findsRecordTypeByKey();
    void findsRecordTypeByDialogName_data();
    void findsRecordTypeByDialogName();
    void findsRecordTypeByPosition();
    void liveDictionaryIsReplacedWhole();
};

void TestDictionary::appendedFieldsTileTheLine()
{
    const clsTR tr = recordTypeFromTable(u"90", u"frm14202_Tr90", Registro90Parcial);

    // After three fields the next index is 4: indices start at 1, and Retorna_Indice reports the
    // one the next field would take.
    QCOMPARE(tr.Quantidade_Campos(), 3);
    QCOMPARE(tr.Retorna_Indice(), qint16(4));
    const QList<std::tuple<qint16, qint16, qint16>> expected{{1, 1, 2}, {2, 3, 16}, {3, 17, 30}};
    for (int i = 1; i <= tr.Quantidade_Campos(); ++i) {
        const clsCampo &field = tr.Retorna_Campo(i);
        QCOMPARE(std::tuple(field.Indice, field.PosicaoIni, field.PosicaoFim), expected.at(i - 1));
    }
    // Retorna_Campo counts from 1 and Retorna_Campos from 0, and both give the same stored object.
    QCOMPARE(&tr.Retorna_Campos().at(1), &tr.Retorna_Campo(2));
}

void TestDictionary::fieldRowsKeepEveryColumn()
{
    const clsTR tr = recordTypeFromTable(u"90", u"frm14202_Tr90", Registro90Parcial);
    QCOMPARE(tr.sTipo, u"90"_s);
    QCOMPARE(tr.Formulario, u"frm14202_Tr90"_s);

    const clsCampo &tipo = tr.Retorna_Campo(1);
    // A row with an empty box name yields a field without a box, and NoCheck maps to -1.
    QVERIFY(!tipo.hasBox());
    QCOMPARE(tipo.FuncaoValidacao, qint16(-1));

    const clsCampo &uf = tr.Retorna_Campo(3);
    QCOMPARE(uf.DenominacaoCampo, u"UF"_s);
    QCOMPARE(uf.DescricaoConteudo, u"Linha 1\r\nLinha 2"_s);
    QCOMPARE(uf.Tamanho, qint16(14));
    QCOMPARE(uf.Formato, u"X"_s);
    QCOMPARE(uf.CaixaTexto, u"txtUF"_s);
    QVERIFY(uf.CampoObrigatorio);
    // StateCode maps to 1.
    QCOMPARE(uf.FuncaoValidacao, qint16(1));
    QCOMPARE(uf.MensagemInvalido, u"Conteúdo do campo \"UF\" inválido."_s);
    QCOMPARE(uf.MensagemObrigatorio, u"O Campo \"UF\" deve ser informado."_s);
}

void TestDictionary::appendingReplacesMessages()
{
    clsCampo field;
    field.DenominacaoCampo = u"Número"_s;
    field.Tamanho = 5;
    field.MensagemInvalido = u"antes"_s;
    field.MensagemObrigatorio = u"antes"_s;
    clsTR tr;
    // Messages set before appending are overwritten from the field name. The first field starts at
    // 1, so its end equals its width.
    tr.Adiciona_Campo(field);

    QCOMPARE(tr.Retorna_Campo(1).MensagemInvalido, u"Conteúdo do campo \"Número\" inválido."_s);
    QCOMPARE(tr.Retorna_Campo(1).MensagemObrigatorio, u"O Campo \"Número\" deve ser informado."_s);
    QCOMPARE(tr.Retorna_Campo(1).PosicaoFim, qint16(5));
}

// Keys are trimmed and upper-cased before an exact match, so "60" matches neither 60M nor 60A, and
// an empty key finds nothing.
void TestDictionary::findsRecordTypeByKey_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("found");

    QTest::newRow("exact") << u"10"_s << u"10"_s;
    QTest::newRow("blanks and lower case") << u" 60m "_s << u"60M"_s;
    QTest::newRow("subtype A") << u"60a"_s << u"60A"_s;
    QTest::newRow("record 60 without subtype") << u"60"_s << QString();
    QTest::newRow("two-character 61") << u"61"_s << u"61"_s;
    QTest::newRow("unknown") << u"85"_s << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TestDictionary::findsRecordTypeByKey()
{
    QFETCH(QString, key);
    QFETCH(QString, found);
    const clsConvenio convenio = dicionarioDeTipos();
    const auto tr = convenio.Retorna_TR_Tipo(key);
    QCOMPARE(tr ? tr->sTipo : QString(), found);
}

// Dialog names match exactly, with no trimming or case folding. When two types are bound to one
// dialog, the first one added wins.
void TestDictionary::findsRecordTypeByDialogName_data()
{
    QTest::addColumn<QString>("formName");
    QTest::addColumn<QString>("found");

    QTest::newRow("exact") << u"frm14202_Tr60M"_s << u"60M"_s;
    QTest::newRow("other capitals") << u"FRM14202_TR60M"_s << QString();
    QTest::newRow("blank around") << u" frm14202_Tr60M"_s << QString();
    QTest::newRow("first of two bound") << u"frm14202_Tr61"_s << u"61"_s;
    QTest::newRow("unknown") << u"frm7603_Tr85"_s << QString();
}

void TestDictionary::findsRecordTypeByDialogName()
{
    QFETCH(QString, formName);
    QFETCH(QString, found);
    const clsConvenio convenio = dicionarioDeTipos();
    const auto tr = convenio.Retorna_TR_Form(formName);
    QCOMPARE(tr ? tr->sTipo : QString(), found);
}

void TestDictionary::findsRecordTypeByPosition()
{
    // Retorna_TR_Indice counts from 1 and Retorna_TRs from 0, both in the order the types were
    // added.
    const clsConvenio convenio = dicionarioDeTipos();
    QCOMPARE(convenio.Quantidade_TRs(), 5);
    QCOMPARE(convenio.Retorna_TR_Indice(1)->sTipo, u"10"_s);
    QCOMPARE(convenio.Retorna_TR_Indice(5)->sTipo, u"62"_s);
    QCOMPARE(convenio.Retorna_TRs().at(1)->sTipo, u"60M"_s);
}

void TestDictionary::liveDictionaryIsReplacedWhole()
{
    // Requires that no dictionary be installed beforehand; the test ends by installing nullptr, so
    // later tests start the same way.
    QVERIFY(!modConvenios::gConvenio());

    modConvenios::setGConvenio(std::make_shared<const clsConvenio>(dicionarioDeTipos()));
    // Holding this shared pointer keeps the old dictionary alive after it is replaced.
    const auto antigo = modConvenios::gConvenio();
    QCOMPARE(antigo->sNome, u"14202"_s);

    clsConvenio novo;
    novo.sNome = u"7603"_s;
    novo.iCodigo = 3;
    modConvenios::setGConvenio(std::make_shared<const clsConvenio>(std::move(novo)));

    QCOMPARE(modConvenios::gConvenio()->sNome, u"7603"_s);
    // A holder of the previous dictionary still reads it whole.
    QCOMPARE(antigo->Quantidade_TRs(), 5);
    modConvenios::setGConvenio(nullptr);
}

QTEST_GUILESS_MAIN(TestDictionary)
#include "tst_dictionary.moc"
