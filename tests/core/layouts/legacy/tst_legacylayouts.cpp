/*
 * Fixes the record layouts of the two versions laid out by fixed tables, 31/99 and 66/98, to the
 * file format, and checks the helpers built on them. Every record type must tile the 126
 * characters of a line, starting with its two-character key. fieldsFollowTheFileFormat compares
 * each field with a table of caption, start, width and kind. replacementKinds sorts the columns by
 * what a replacement may put in them. The remaining tests cover the lists of record types and
 * columns, field widths by position or column, the column at a text offset, and reading and
 * writing one field's text.
 */
#include "core/layouts/legacy/LegacyColumns.h"
#include "core/layouts/legacy/LegacyModules.h"
#include "core/layouts/legacy/LegacyTestSupport.h"

#include <QTest>

#include <numeric>

using namespace Lumis;
using namespace Qt::StringLiterals;

namespace {

/// A field as the layout tables of the file format list it: column index (-1 for a filler),
/// caption, start, width and kind (K key, S subtype, N, X, B filler, R rate or code).
struct Row
{
    // Position among the type's columns only, so a filler takes -1 and the column after it takes
    // the next number. In 31/99 51, "Situação" is column 13 although it is the fifteenth field.
    int index;
    QString caption;
    // 1-based like the layouts. Each row's start plus its width is the next row's start.
    int start;
    int width;
    // One of the letters kindLetter gives, compared letter for letter.
    char kind;
};
using Rows = QList<Row>;
using Columns = QList<int>;
using Items = QList<LegacyColumnItem>;

// Turns a field kind into the letter the tables use, so a whole row reads and compares as text. A
// value outside the six kinds gives '?', which matches no row.
char kindLetter(LegacyFieldKind kind)
{
    switch (kind) {
    case LegacyFieldKind::Key:
        return 'K';
    case LegacyFieldKind::Subtype:
        return 'S';
    case LegacyFieldKind::Numeric:
        return 'N';
    case LegacyFieldKind::Text:
        return 'X';
    case LegacyFieldKind::Blank:
        return 'B';
    case LegacyFieldKind::RateOrCode:
        return 'R';
    }
    return '?';
}

/// The column indexes of \a type whose replacement kind is \a kind.
Columns columnsOfKind(const LegacyRecordType &type, ReplacementKind kind)
{
    Columns columns;
    // index counts columns only, with the same numbering as Row::index and legacyColumn, so a
    // filler is neither listed nor shifts the numbers after it.
    int index = 0;
    for (const LegacyField &field : type.fields) {
        if (!field.isColumn())
            continue;
        // The list comes out in rising column order, which the expected lists in
        // replacementKinds_data must follow.
        if (field.replacement == kind)
            columns.append(index);
        ++index;
    }
    return columns;
}

} // namespace

// Lets addColumn and QFETCH carry LegacyFieldKind in writingFields.
Q_DECLARE_METATYPE(Lumis::LegacyFieldKind)

class TestLegacyLayouts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyLayoutTilesTheLine_data();
    void everyLayoutTilesTheLine();
    // Runs over the same rows as everyLayoutTilesTheLine: one per record type of every fixed-table
    // version.
    void rebuiltLinesBlankTheFillers_data() { everyLayoutTilesTheLine_data(); }
    void rebuiltLinesBlankTheFillers();
    void fieldsFollowTheFileFormat_data();
    void fieldsFollowTheFileFormat();
    void replacementKinds_data();
    void replacementKinds();
    void recordTypeLists();
    void columnLists_data();
    void columnLists();
    void columnListSizes_data();
    void columnListSizes();
    void widths_data();
    void widths();
    void columnIndex_data();
    void columnIndex();
    void readingFields();
    void writingFields_data();
    void writingFields();
};

void TestLegacyLayouts::everyLayoutTilesTheLine_data()
{
    // Rows come from the version table itself, so a record type added there is covered here
    // without a new row.
    LegacyTestSupport::addRecordTypeRows();
}

void TestLegacyLayouts::everyLayoutTilesTheLine()
{
    QFETCH(LegacyVersion, version);
    QFETCH(QString, key);
    // findLegacyRecordType must find every key the version table lists. A null type ends the case
    // at QVERIFY, before any field is read.
    const LegacyRecordType *type = findLegacyRecordType(version, key);
    QVERIFY(type);
    // next holds the 1-based position where the following field must start. Starting at 1 and
    // ending at 127 means the fields cover positions 1 to 126 with no gap or overlap.
    int next = 1;
    for (const LegacyField &field : type->fields) {
        QCOMPARE(field.start, next);
        QVERIFY(field.width > 0);
        // A field has a caption exactly when it is a column, so fillers are the fields with no
        // caption.
        QCOMPARE(field.caption.isEmpty(), !field.isColumn());
        next = field.end() + 1;
    }
    QCOMPARE(next, 127);
    const LegacyField &first = type->fields.front();
    // Every type begins with its key, "TR", two characters wide. The column lists and indexes
    // below rely on it as column 0.
    QCOMPARE(first.caption, u"TR");
    QCOMPARE(first.kind, LegacyFieldKind::Key);
    QCOMPARE(first.width, 2);
}

void TestLegacyLayouts::rebuiltLinesBlankTheFillers()
{
    QFETCH(LegacyVersion, version);
    QFETCH(QString, key);
    const LegacyRecordType *type = findLegacyRecordType(version, key);
    QVERIFY(type);
    // A line of all '7's gives every field a text that each column kind keeps as it is, so after
    // the round trip only the fillers may differ.
    const QString line(126, u'7');
    QString rebuilt;
    QString expected;
    for (const LegacyField &field : type->fields) {
        // Each field is read from the line and written back with its own kind and width. Appended
        // in order, the pieces rebuild a line of 126 characters.
        rebuilt += writeLegacyField(field.kind, field.width, legacyFieldText(line, field));
        // Columns keep their sevens and fillers turn to blanks, whatever the line held there.
        expected += QString(field.width, field.isColumn() ? u'7' : u' ');
        // The field found at a field's last position must be that very field, compared by address,
        // so positions map into the type's own field table.
        QCOMPARE(legacyFieldAtPosition(*type, field.end()), &field);
    }
    QCOMPARE(rebuilt, expected);
    // Positions run from 1 to 126, so 0 and 127 find no field.
    QVERIFY(!legacyFieldAtPosition(*type, 0));
    QVERIFY(!legacyFieldAtPosition(*type, 127));
}

// One row per record type, laid out as the file format lists it. Each table sums to 126
// characters; for 31/99 10, 2 + 14 + 14 + 35 + 30 + 2 + 10 + 8 + 8 + 1 + 1 + 1 = 126.
void TestLegacyLayouts::fieldsFollowTheFileFormat_data()
{
    QTest::addColumn<LegacyVersion>("version");
    QTest::addColumn<QString>("key");
    QTest::addColumn<Rows>("rows");

    // clang-format off
    QTest::newRow("3199 10") << LegacyVersion::Conv31_99 << u"10"_s << Rows{
        {  0, u"TR"_s,                             1,  2, 'K'},
        {  1, u"CNPJ"_s,                           3, 14, 'N'},
        {  2, u"Inscrição Estadual"_s,            17, 14, 'X'},
        {  3, u"Razão Social"_s,                  31, 35, 'X'},
        {  4, u"Município"_s,                     66, 30, 'X'},
        {  5, u"UF"_s,                            96,  2, 'X'},
        {  6, u"Fax"_s,                           98, 10, 'N'},
        {  7, u"Data Inicial"_s,                 108,  8, 'N'},
        {  8, u"Data Final"_s,                   116,  8, 'N'},
        {  9, u"Padrão"_s,                       124,  1, 'X'},
        { 10, u"Natureza"_s,                     125,  1, 'X'},
        { 11, u"Finalidade"_s,                   126,  1, 'X'},
    };
    // The 11 record is the same field for field in both versions.
    QTest::newRow("3199 11") << LegacyVersion::Conv31_99 << u"11"_s << Rows{
        {  0, u"TR"_s,                             1,  2, 'K'},
        {  1, u"Logradouro"_s,                     3, 34, 'X'},
        {  2, u"Número"_s,                        37,  5, 'N'},
        {  3, u"Complemento"_s,                   42, 22, 'X'},
        {  4, u"Bairro"_s,                        64, 15, 'X'},
        {  5, u"Cep"_s,                           79,  8, 'N'},
        {  6, u"Nome"_s,                          87, 28, 'X'},
        {  7, u"Telefone"_s,                     115, 12, 'N'},
    };
    QTest::newRow("3199 50") << LegacyVersion::Conv31_99 << u"50"_s << Rows{
        {  0, u"TR"_s,                             1,  2, 'K'},
        {  1, u"CNPJ"_s,                           3, 14, 'N'},
        {  2, u"Inscrição Estadual"_s,            17, 14, 'X'},
        {  3, u"Data"_s,                          31,  8, 'N'},
        {  4, u"UF"_s,                            39,  2, 'X'},
        {  5, u"Modelo"_s,                        41,  2, 'N'},
        {  6, u"Série"_s,                         43,  3, 'X'},
        {  7, u"Subsérie"_s,                      46,  2, 'X'},
        {  8, u"Número"_s,                        48,  6, 'N'},
        {  9, u"CFOP"_s,                          54,  3, 'N'},
        { 10, u"Valor Total"_s,                   57, 13, 'N'},
        { 11, u"Base de Cálculo do ICMS"_s,       70, 13, 'N'},
        { 12, u"Valor ICMS"_s,                    83, 13, 'N'},
        { 13, u"Valor Isento"_s,                  96, 13, 'N'},
        { 14, u"Outros Valores"_s,               109, 13, 'N'},
        { 15, u"Alíquota"_s,                     122,  4, 'N'},
        { 16, u"Situação"_s,                     126,  1, 'X'},
    };
    // The 31/99 51 ends with a 20-character filler at 106, before Situação. The 66/98 51 has four
    // 5-character tax situation columns there instead: 106 + 4 × 5 = 126.
    QTest::newRow("3199 51") << LegacyVersion::Conv31_99 << u"51"_s << Rows{
        {  0, u"TR"_s,                             1,  2, 'K'},
        {  1, u"CNPJ"_s,                           3, 14, 'N'},
        {  2, u"Inscrição Estadual"_s,            17, 14, 'X'},
        {  3, u"Data"_s,                          31,  8, 'N'},
        {  4, u"UF"_s,                            39,  2, 'X'},
        {  5, u"Série"_s,                         41,  2, 'X'},
        {  6, u"Subsérie"_s,                      43,  2, 'X'},
        {  7, u"Número"_s,                        45,  6, 'N'},
        {  8, u"CFOP"_s,                          51,  3, 'N'},
        {  9, u"Valor Total"_s,                   54, 13, 'N'},
        { 10, u"Valor do IPI"_s,                  67, 13, 'N'},
        { 11, u"Valor Isento"_s,                  80, 13, 'N'},
        { 12, u"Outros Valores - IPI"_s,          93, 13, 'N'},
        { -1, u""_s,                             106, 20, 'B'},
        { 13, u"Situação"_s,                     126,  1, 'X'},
    };
    QTest::newRow("3199 53") << LegacyVersion::Conv31_99 << u"53"_s << Rows{
        {  0, u"TR"_s,                             1,  2, 'K'},
        {  1, u"CNPJ"_s,                           3, 14, 'N'},
        {  2, u"Inscrição Estadual"_s,            17, 14, 'X'},
        {  3, u"Data"_s,                          31,  8, 'N'},
        {  4, u"UF"_s,                            39,  2, 'X'},
        {  5, u"Modelo"_s,                        41,  2, 'N'},
        {  6, u"Série"_s,                         43,  3, 'X'},
        {  7, u"Subsérie"_s,                      46,  2, 'X'},
        {  8, u"Número"_s,                        48,  6, 'N'},
        {  9, u"CFOP"_s,                          54,  3, 'N'},
        { 10, u"Base de Cálculo do ICMS"_s,       57, 13, 'N'},
        { 11, u"ICMS Retido"_s,                   70, 13, 'N'},
        { 12, u"Despesas Acessórias"_s,           83, 13, 'N'},
        { 13, u"Situação"_s,                      96,  1, 'X'},
        { -1, u""_s,                              97, 30, 'B'},
    };
    QTest::newRow("3199 54") << LegacyVersion::Conv31_99 << u"54"_s << Rows{
        {  0, u"TR"_s,                             1,  2, 'K'},
        {  1, u"CNPJ"_s,                           3, 14, 'N'},
        {  2, u"Modelo"_s,                        17,  2, 'N'},
        {  3, u"Série"_s,                         19,  3, 'X'},
        {  4, u"Subsérie"_s,                      22,  2, 'X'},
        {  5, u"Número"_s,                        24,  6, 'N'},
        {  6, u"CFOP"_s,                          30,  3, 'N'},
        {  7, u"Número do Item"_s,                33,  3, 'N'},
        {  8, u"Código do Produto"_s,             36, 14, 'X'},
        {  9, u"Quantidade"_s,                    50, 13, 'N'},
        { 10, u"Valor do Produto"_s,              63, 12, 'N'},
        { 11, u"Valor do Desconto"_s,             75, 12, 'N'},
        { 12, u"Base de Cálculo do ICMS"_s,       87, 12, 'N'},
        { 13, u"Base de Cálculo do ICMS - ST"_s,  99, 12, 'N'},
        { 14, u"Valor do IPI"_s,                 111, 12, 'N'},
        { 15, u"Alíquota"_s,                     123,  4, 'N'},
    };
    QTest::newRow("3199 55") << LegacyVersion::Conv31_99 << u"55"_s << Rows{
        {  0, u"TR"_s,                             1,  2, 'K'},
        {  1, u"CNPJ"_s,                           3, 14, 'N'},
        {  2, u"Inscrição Estadual"_s,            17, 14, 'X'},
        {  3, u"Data da GNRE"_s,                  31,  8, 'N'},
        {  4, u"UF Substituto"_s,                 39,  2, 'X'},
        {  5, u"UF Favorecida"_s,                 41,  2, 'X'},
        {  6, u"Banco"_s,                         43,  3, 'N'},
        {  7, u"Agência"_s,                       46,  4, 'N'},
        {  8, u"Número"_s,                        50, 12, 'N'},
        {  9, u"Valor GNRE"_s,                    62, 13, 'N'},
        { 10, u"Data do Vencimento"_s,            75,  8, 'N'},
        { 11, u"Mês/Ano Referência"_s,            83,  6, 'N'},
        { 12, u"Número do Convênio"_s,            89, 30, 'X'},
        { -1, u""_s,                             119,  8, 'B'},
    };
    // The 60M and 60A records of 31/99 carry a one-character subtype, of kind S, at position 3
    // after the key. The single 60 record of 66/98 has a filler there instead.
    QTest::newRow("3199 60M") << LegacyVersion::Conv31_99 << u"60M"_s << Rows{
        {  0, u"TR"_s,                             1,  2, 'K'},
        {  1, u"Mestre/Analítico"_s,               3,  1, 'S'},
        {  2, u"Data"_s,                           4,  8, 'N'},
        {  3, u"Número da Máquina"_s,             12,  3, 'N'},
        {  4, u"Número de Série"_s,               15, 15, 'X'},
        {  5, u"Modelo"_s,                        30,  2, 'N'},
        {  6, u"Número Inicial"_s,                32,  6, 'N'},
        {  7, u"Número Final"_s,                  38,  6, 'N'},
        {  8, u"Número de Redução Z"_s,           44,  6, 'N'},
        {  9, u"Valor Total Inicial"_s,           50, 16, 'N'},
        { 10, u"Valor Total Final"_s,             66, 16, 'N'},
        { -1, u""_s,                              82, 45, 'B'},
    };
    // Situação Tributária in 60A has kind R, the kind that takes either a rate or a code; see the
    // rate and code rows of writingFields.
    QTest::newRow("3199 60A") << LegacyVersion::Conv31_99 << u"60A"_s << Rows{
        {  0, u"TR"_s,                             1,  2, 'K'},
        {  1, u"Mestre/Analítico"_s,               3,  1, 'S'},
        {  2, u"Data"_s,                           4,  8, 'N'},
        {  3, u"Número da Máquina"_s,             12,  3, 'N'},
        {  4, u"Situação Tributária"_s,           15,  4, 'R'},
        {  5, u"Valor Acumulado"_s,               19, 12, 'N'},
        { -1, u""_s,                              31, 96, 'B'},
    };
    // The 31/99 61 starts with two 14-character fillers where other records hold CNPJ and IE. Its
    // first column after the key is Data, column 1, at position 31.
    QTest::newRow("3199 61") << LegacyVersion::Conv31_99 << u"61"_s << Rows{
        {  0, u"TR"_s,                             1,  2, 'K'},
        { -1, u""_s,                               3, 14, 'B'},
        { -1, u""_s,                              17, 14, 'B'},
        {  1, u"Data"_s,                          31,  8, 'N'},
        {  2, u"Modelo"_s,                        39,  2, 'N'},
        {  3, u"Série"_s,                         41,  3, 'X'},
        {  4, u"Subsérie"_s,                      44,  2, 'X'},
        {  5, u"Número Inicial"_s,                46,  6, 'N'},
        {  6, u"Número Final"_s,                  52,  6, 'N'},
        {  7, u"Valor Total"_s,                   58, 13, 'N'},
        {  8, u"Base de Cálculo do ICMS"_s,       71, 13, 'N'},
        {  9, u"Valor do ICMS"_s,                 84, 12, 'N'},
        { 10, u"Valor Isento"_s,                  96, 13, 'N'},
        { 11, u"Outros Valores"_s,               109, 13, 'N'},
        { 12, u"Alíquota"_s,                     122,  4, 'N'},
        { -1, u""_s,                             126,  1, 'B'},
    };
    QTest::newRow("3199 70") << LegacyVersion::Conv31_99 << u"70"_s << Rows{
        {  0, u"TR"_s,                             1,  2, 'K'},
        {  1, u"CNPJ"_s,                           3, 14, 'N'},
        {  2, u"Inscrição Estadual"_s,            17, 14, 'X'},
        {  3, u"Data"_s,                          31,  8, 'N'},
        {  4, u"UF"_s,                            39,  2, 'X'},
        {  5, u"Modelo"_s,                        41,  2, 'N'},
        {  6, u"Série"_s,                         43,  1, 'X'},
        {  7, u"Subsérie"_s,                      44,  2, 'X'},
        {  8, u"Número"_s,                        46,  6, 'N'},
        {  9, u"CFOP"_s,                          52,  3, 'N'},
        { 10, u"Valor Total"_s,                   55, 14, 'N'},
        { 11, u"Base de Cálculo do ICMS"_s,       69, 14, 'N'},
        { 12, u"Valor do ICMS"_s,                 83, 14, 'N'},
        { 13, u"Valor Isento"_s,                  97, 14, 'N'},
        { 14, u"Outros Valores"_s,               111, 14, 'N'},
        { 15, u"CIF/FOB"_s,                      125,  1, 'N'},
        { 16, u"Situação"_s,                     126,  1, 'X'},
    };
    QTest::newRow("3199 71") << LegacyVersion::Conv31_99 << u"71"_s << Rows{
        {  0, u"TR"_s,                             1,  2, 'K'},
        {  1, u"CNPJ Tomador"_s,                   3, 14, 'N'},
        {  2, u"IE Tomador"_s,                    17, 14, 'X'},
        {  3, u"Data do Conhecimento"_s,          31,  8, 'N'},
        {  4, u"UF Tomador"_s,                    39,  2, 'X'},
        {  5, u"Modelo do Conhecimento"_s,        41,  2, 'N'},
        {  6, u"Série do Conhecimento"_s,         43,  1, 'X'},
        {  7, u"Subsérie do Conhecimento"_s,      44,  2, 'X'},
        {  8, u"Número do Conhecimento"_s,        46,  6, 'N'},
        {  9, u"UF Remetente/Dest."_s,            52,  2, 'X'},
        { 10, u"CNPJ Remetente/Dest."_s,          54, 14, 'N'},
        { 11, u"IE Remetente/Dest."_s,            68, 14, 'X'},
        { 12, u"Data da NF"_s,                    82,  8, 'N'},
        { 13, u"Modelo da NF"_s,                  90,  2, 'N'},
        { 14, u"Série da NF"_s,                   92,  2, 'X'},
        { 15, u"Subsérie da NF"_s,                94,  2, 'X'},
        { 16, u"Número da NF"_s,                  96,  6, 'N'},
        { 17, u"Valor Toral da NF"_s,            102, 14, 'N'},
        { -1, u""_s,                             116, 11, 'B'},
    };
    QTest::newRow("3199 75") << LegacyVersion::Conv31_99 << u"75"_s << Rows{
        {  0, u"TR"_s,                             1,  2, 'K'},
        {  1, u"Data Inicial"_s,                   3,  8, 'N'},
        {  2, u"Data Final"_s,                    11,  8, 'N'},
        {  3, u"Código do Produto"_s,             19, 14, 'X'},
        {  4, u"Código NCM"_s,                    33,  8, 'X'},
        {  5, u"Descrição"_s,                     41, 53, 'X'},
        {  6, u"Unidade de Medida"_s,             94,  6, 'X'},
        {  7, u"Situação Tributária"_s,          100,  3, 'N'},
        {  8, u"Alíquota do IPI"_s,              103,  4, 'N'},
        {  9, u"Alíquota do ICMS"_s,             107,  4, 'N'},
        { 10, u"Redução do ICMS"_s,              111,  4, 'N'},
        { 11, u"Base de Cálculo do ICMS - ST"_s, 115, 12, 'N'},
    };
    // In the 90 record, a five-character filler sits between the last total, which ends at 120,
    // and the one-character count at 126.
    QTest::newRow("3199 90") << LegacyVersion::Conv31_99 << u"90"_s << Rows{
        {  0, u"TR"_s,                             1,  2, 'K'},
        {  1, u"CNPJ"_s,                           3, 14, 'N'},
        {  2, u"Inscrição Estadual"_s,            17, 14, 'X'},
        {  3, u"1º Tipo"_s,                       31,  2, 'N'},
        {  4, u"Total do 1º Tipo"_s,              33,  8, 'N'},
        {  5, u"2º Tipo"_s,                       41,  2, 'N'},
        {  6, u"Total do 2º Tipo"_s,              43,  8, 'N'},
        {  7, u"3º Tipo"_s,                       51,  2, 'N'},
        {  8, u"Total do 3º Tipo"_s,              53,  8, 'N'},
        {  9, u"4º Tipo"_s,                       61,  2, 'N'},
        { 10, u"Total do 4º Tipo"_s,              63,  8, 'N'},
        { 11, u"5º Tipo"_s,                       71,  2, 'N'},
        { 12, u"Total do 5º Tipo"_s,              73,  8, 'N'},
        { 13, u"6º Tipo"_s,                       81,  2, 'N'},
        { 14, u"Total do 6º Tipo"_s,              83,  8, 'N'},
        { 15, u"7º Tipo"_s,                       91,  2, 'N'},
        { 16, u"Total do 7º Tipo"_s,              93,  8, 'N'},
        { 17, u"8º Tipo"_s,                      101,  2, 'N'},
        { 18, u"Total do 8º Tipo"_s,             103,  8, 'N'},
        { 19, u"9º Tipo"_s,                      111,  2, 'N'},
        { 20, u"Total do 9º Tipo"_s,             113,  8, 'N'},
        { -1, u""_s,                             121,  5, 'B'},
        { 21, u"Total de Registros Tipo 90"_s,   126,  1, 'N'},
    };
    // 66/98 10 has a two-digit Padrão where 31/99 splits positions 124 and 125 into Padrão and
    // Natureza, so Finalidade is column 10 here, not 11.
    QTest::newRow("6698 10") << LegacyVersion::Conv66_98 << u"10"_s << Rows{
        {  0, u"TR"_s,                             1,  2, 'K'},
        {  1, u"CNPJ"_s,                           3, 14, 'N'},
        {  2, u"Inscrição Estadual"_s,            17, 14, 'X'},
        {  3, u"Razão Social"_s,                  31, 35, 'X'},
        {  4, u"Município"_s,                     66, 30, 'X'},
        {  5, u"UF"_s,                            96,  2, 'X'},
        {  6, u"Fax"_s,                           98, 10, 'N'},
        {  7, u"Data Inicial"_s,                 108,  8, 'N'},
        {  8, u"Data Final"_s,                   116,  8, 'N'},
        {  9, u"Padrão"_s,                       124,  2, 'N'},
        { 10, u"Finalidade"_s,                   126,  1, 'X'},
    };
    QTest::newRow("6698 11") << LegacyVersion::Conv66_98 << u"11"_s << Rows{
        {  0, u"TR"_s,                             1,  2, 'K'},
        {  1, u"Logradouro"_s,                     3, 34, 'X'},
        {  2, u"Número"_s,                        37,  5, 'N'},
        {  3, u"Complemento"_s,                   42, 22, 'X'},
        {  4, u"Bairro"_s,                        64, 15, 'X'},
        {  5, u"Cep"_s,                           79,  8, 'N'},
        {  6, u"Nome"_s,                          87, 28, 'X'},
        {  7, u"Telefone"_s,                     115, 12, 'N'},
    };
    QTest::newRow("6698 50") << LegacyVersion::Conv66_98 << u"50"_s << Rows{
        {  0, u"TR"_s,                             1,  2, 'K'},
        {  1, u"CNPJ"_s,                           3, 14, 'N'},
        {  2, u"Inscrição Estadual"_s,            17, 14, 'X'},
        {  3, u"Data"_s,                          31,  8, 'N'},
        {  4, u"UF"_s,                            39,  2, 'X'},
        {  5, u"Modelo"_s,                        41,  2, 'N'},
        {  6, u"Série"_s,                         43,  3, 'X'},
        {  7, u"Subsérie"_s,                      46,  2, 'X'},
        {  8, u"Número"_s,                        48,  6, 'N'},
        {  9, u"CFOP"_s,                          54,  3, 'N'},
        { 10, u"Valor Total"_s,                   57, 13, 'N'},
        { 11, u"Base de Cálculo do ICMS"_s,       70, 13, 'N'},
        { 12, u"Valor ICMS"_s,                    83, 13, 'N'},
        { 13, u"Valor Isento"_s,                  96, 13, 'N'},
        { 14, u"Outros Valores"_s,               109, 13, 'N'},
        { 15, u"Alíquota"_s,                     122,  4, 'N'},
        { 16, u"Situação"_s,                     126,  1, 'X'},
    };
    QTest::newRow("6698 51") << LegacyVersion::Conv66_98 << u"51"_s << Rows{
        {  0, u"TR"_s,                             1,  2, 'K'},
        {  1, u"CNPJ"_s,                           3, 14, 'N'},
        {  2, u"Inscrição Estadual"_s,            17, 14, 'X'},
        {  3, u"Data"_s,                          31,  8, 'N'},
        {  4, u"UF"_s,                            39,  2, 'X'},
        {  5, u"Série"_s,                         41,  2, 'X'},
        {  6, u"Subsérie"_s,                      43,  2, 'X'},
        {  7, u"Número"_s,                        45,  6, 'N'},
        {  8, u"CFOP"_s,                          51,  3, 'N'},
        {  9, u"Valor Total"_s,                   54, 13, 'N'},
        { 10, u"Valor do IPI"_s,                  67, 13, 'N'},
        { 11, u"Valor Isento"_s,                  80, 13, 'N'},
        { 12, u"Outros Valores - IPI"_s,          93, 13, 'N'},
        { 13, u"Situação Tributária 1"_s,        106,  5, 'X'},
        { 14, u"Situação Tributária 2"_s,        111,  5, 'X'},
        { 15, u"Situação Tributária 3"_s,        116,  5, 'X'},
        { 16, u"Situação Tributária 4"_s,        121,  5, 'X'},
        { 17, u"Situação"_s,                     126,  1, 'X'},
    };
    QTest::newRow("6698 53") << LegacyVersion::Conv66_98 << u"53"_s << Rows{
        {  0, u"TR"_s,                             1,  2, 'K'},
        {  1, u"CNPJ"_s,                           3, 14, 'N'},
        {  2, u"Inscrição Estadual"_s,            17, 14, 'X'},
        {  3, u"Data"_s,                          31,  8, 'N'},
        {  4, u"UF"_s,                            39,  2, 'X'},
        {  5, u"Modelo"_s,                        41,  2, 'N'},
        {  6, u"Série"_s,                         43,  3, 'X'},
        {  7, u"Subsérie"_s,                      46,  2, 'X'},
        {  8, u"Número"_s,                        48,  6, 'N'},
        {  9, u"CFOP"_s,                          54,  3, 'N'},
        { 10, u"Base de Cálculo do ICMS"_s,       57, 13, 'N'},
        { 11, u"ICMS Retido"_s,                   70, 13, 'N'},
        { 12, u"Despesas Acessórias"_s,           83, 13, 'N'},
        { 13, u"Situação"_s,                      96,  1, 'X'},
        { -1, u""_s,                              97, 30, 'B'},
    };
    // 66/98 54 differs from 31/99 54 in nearly every position. It adds date, UF, tax situation and
    // unit, and its IPI value ends the line at 114 + 13 - 1 = 126.
    QTest::newRow("6698 54") << LegacyVersion::Conv66_98 << u"54"_s << Rows{
        {  0, u"TR"_s,                             1,  2, 'K'},
        {  1, u"CNPJ"_s,                           3, 14, 'N'},
        {  2, u"Data"_s,                          17,  8, 'N'},
        {  3, u"UF"_s,                            25,  2, 'X'},
        {  4, u"Modelo"_s,                        27,  2, 'N'},
        {  5, u"Série"_s,                         29,  3, 'X'},
        {  6, u"Subsérie"_s,                      32,  2, 'X'},
        {  7, u"Número"_s,                        34,  6, 'N'},
        {  8, u"Número do Item"_s,                40,  2, 'N'},
        {  9, u"Código do Produto"_s,             42, 10, 'X'},
        { 10, u"Situação Tributária"_s,           52,  3, 'N'},
        { 11, u"Unidade"_s,                       55,  3, 'X'},
        { 12, u"Quantidade"_s,                    58, 13, 'N'},
        { 13, u"Valor do Produto"_s,              71, 13, 'N'},
        { 14, u"Base de Cálculo do ICMS"_s,       84, 13, 'N'},
        { 15, u"Base de Cálculo do ICMS - ST"_s,  97, 13, 'N'},
        { 16, u"Alíquota"_s,                     110,  4, 'N'},
        { 17, u"Valor do IPI"_s,                 114, 13, 'N'},
    };
    QTest::newRow("6698 55") << LegacyVersion::Conv66_98 << u"55"_s << Rows{
        {  0, u"TR"_s,                             1,  2, 'K'},
        {  1, u"CNPJ"_s,                           3, 14, 'N'},
        {  2, u"Inscrição Estadual"_s,            17, 14, 'X'},
        {  3, u"Data da GNR"_s,                   31,  8, 'N'},
        {  4, u"UF Substituto"_s,                 39,  2, 'X'},
        {  5, u"Banco"_s,                         41,  3, 'N'},
        {  6, u"Agência"_s,                       44,  4, 'N'},
        {  7, u"Número"_s,                        48, 12, 'N'},
        {  8, u"Valor GNR"_s,                     60, 13, 'N'},
        {  9, u"Data do Vencimento"_s,            73,  8, 'N'},
        { 10, u"Mês/Ano Referência"_s,            81,  6, 'N'},
        { 11, u"Número do Convênio"_s,            87, 30, 'X'},
        { -1, u""_s,                             117, 10, 'B'},
    };
    // In 66/98 60 the machine model has kind X, while every other column captioned Modelo in these
    // tables has kind N.
    QTest::newRow("6698 60") << LegacyVersion::Conv66_98 << u"60"_s << Rows{
        {  0, u"TR"_s,                             1,  2, 'K'},
        { -1, u""_s,                               3, 28, 'B'},
        {  1, u"Data"_s,                          31,  8, 'N'},
        {  2, u"Número da Máquina"_s,             39,  3, 'N'},
        {  3, u"Modelo"_s,                        42,  2, 'X'},
        {  4, u"Número Inicial"_s,                44,  6, 'N'},
        {  5, u"Número Final"_s,                  50,  6, 'N'},
        {  6, u"Valor Total Diário"_s,            56, 14, 'N'},
        {  7, u"Valor do ICMS"_s,                 70, 13, 'N'},
        { -1, u""_s,                              83, 44, 'B'},
    };
    QTest::newRow("6698 61") << LegacyVersion::Conv66_98 << u"61"_s << Rows{
        {  0, u"TR"_s,                             1,  2, 'K'},
        { -1, u""_s,                               3, 28, 'B'},
        {  1, u"Data"_s,                          31,  8, 'N'},
        {  2, u"Modelo"_s,                        39,  2, 'N'},
        {  3, u"Série"_s,                         41,  1, 'X'},
        {  4, u"Subsérie"_s,                      42,  3, 'X'},
        {  5, u"Número Inicial"_s,                45,  9, 'N'},
        {  6, u"Número Final"_s,                  54,  9, 'N'},
        {  7, u"Valor Total"_s,                   63, 16, 'N'},
        { -1, u""_s,                              79, 48, 'B'},
    };
    QTest::newRow("6698 70") << LegacyVersion::Conv66_98 << u"70"_s << Rows{
        {  0, u"TR"_s,                             1,  2, 'K'},
        {  1, u"CNPJ"_s,                           3, 14, 'N'},
        {  2, u"Inscrição Estadual"_s,            17, 14, 'X'},
        {  3, u"Data"_s,                          31,  8, 'N'},
        {  4, u"UF"_s,                            39,  2, 'X'},
        {  5, u"Modelo"_s,                        41,  2, 'N'},
        {  6, u"Série"_s,                         43,  1, 'X'},
        {  7, u"Subsérie"_s,                      44,  2, 'X'},
        {  8, u"Número"_s,                        46,  6, 'N'},
        {  9, u"CFOP"_s,                          52,  3, 'N'},
        { 10, u"Valor Total"_s,                   55, 14, 'N'},
        { 11, u"Base de Cálculo do ICMS"_s,       69, 14, 'N'},
        { 12, u"Valor do ICMS"_s,                 83, 14, 'N'},
        { 13, u"Valor Isento"_s,                  97, 14, 'N'},
        { 14, u"Outros Valores"_s,               111, 14, 'N'},
        { 15, u"CIF/FOB"_s,                      125,  1, 'N'},
        { 16, u"Situação"_s,                     126,  1, 'X'},
    };
    QTest::newRow("6698 71") << LegacyVersion::Conv66_98 << u"71"_s << Rows{
        {  0, u"TR"_s,                             1,  2, 'K'},
        {  1, u"CNPJ Tomador"_s,                   3, 14, 'N'},
        {  2, u"IE Tomador"_s,                    17, 14, 'X'},
        {  3, u"Data do Conhecimento"_s,          31,  8, 'N'},
        {  4, u"UF Tomador"_s,                    39,  2, 'X'},
        {  5, u"Modelo do Conhecimento"_s,        41,  2, 'N'},
        {  6, u"Série do Conhecimento"_s,         43,  1, 'X'},
        {  7, u"Subsérie do Conhecimento"_s,      44,  2, 'X'},
        {  8, u"Número do Conhecimento"_s,        46,  6, 'N'},
        {  9, u"UF Remetente/Dest."_s,            52,  2, 'X'},
        { 10, u"CNPJ Remetente/Dest."_s,          54, 14, 'N'},
        { 11, u"IE Remetente/Dest."_s,            68, 14, 'X'},
        { 12, u"Data da NF"_s,                    82,  8, 'N'},
        { 13, u"Modelo da NF"_s,                  90,  2, 'N'},
        { 14, u"Série da NF"_s,                   92,  2, 'X'},
        { 15, u"Subsérie da NF"_s,                94,  2, 'X'},
        { 16, u"Número da NF"_s,                  96,  6, 'N'},
        { 17, u"Valor Toral da NF"_s,            102, 14, 'N'},
        { -1, u""_s,                             116, 11, 'B'},
    };
    // 66/98 75 holds only CNPJ, the product code and a 75-character description ending at 101,
    // followed by a 25-character filler: 101 + 25 = 126.
    QTest::newRow("6698 75") << LegacyVersion::Conv66_98 << u"75"_s << Rows{
        {  0, u"TR"_s,                             1,  2, 'K'},
        {  1, u"CNPJ"_s,                           3, 14, 'N'},
        {  2, u"Código do Produto"_s,             17, 10, 'X'},
        {  3, u"Descrição"_s,                     27, 75, 'X'},
        { -1, u""_s,                             102, 25, 'B'},
    };
    QTest::newRow("6698 90") << LegacyVersion::Conv66_98 << u"90"_s << Rows{
        {  0, u"TR"_s,                             1,  2, 'K'},
        {  1, u"CNPJ"_s,                           3, 14, 'N'},
        {  2, u"Inscrição Estadual"_s,            17, 14, 'X'},
        {  3, u"1º Tipo"_s,                       31,  2, 'N'},
        {  4, u"Total do 1º Tipo"_s,              33,  8, 'N'},
        {  5, u"2º Tipo"_s,                       41,  2, 'N'},
        {  6, u"Total do 2º Tipo"_s,              43,  8, 'N'},
        {  7, u"3º Tipo"_s,                       51,  2, 'N'},
        {  8, u"Total do 3º Tipo"_s,              53,  8, 'N'},
        {  9, u"4º Tipo"_s,                       61,  2, 'N'},
        { 10, u"Total do 4º Tipo"_s,              63,  8, 'N'},
        { 11, u"5º Tipo"_s,                       71,  2, 'N'},
        { 12, u"Total do 5º Tipo"_s,              73,  8, 'N'},
        { 13, u"6º Tipo"_s,                       81,  2, 'N'},
        { 14, u"Total do 6º Tipo"_s,              83,  8, 'N'},
        { 15, u"7º Tipo"_s,                       91,  2, 'N'},
        { 16, u"Total do 7º Tipo"_s,              93,  8, 'N'},
        { 17, u"8º Tipo"_s,                      101,  2, 'N'},
        { 18, u"Total do 8º Tipo"_s,             103,  8, 'N'},
        { 19, u"9º Tipo"_s,                      111,  2, 'N'},
        { 20, u"Total do 9º Tipo"_s,             113,  8, 'N'},
        { -1, u""_s,                             121,  5, 'B'},
        { 21, u"Total de Registros Tipo 90"_s,   126,  1, 'N'},
    };
    // clang-format on
}

void TestLegacyLayouts::fieldsFollowTheFileFormat()
{
    QFETCH(LegacyVersion, version);
    QFETCH(QString, key);
    QFETCH(Rows, rows);
    const LegacyRecordType *type = findLegacyRecordType(version, key);
    QVERIFY(type);
    // The field count includes fillers, so it must equal the number of table rows, not the number
    // of columns.
    QCOMPARE(qsizetype(type->fields.size()), rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const Row &row = rows.at(i);
        const LegacyField &field = type->fields[std::size_t(i)];
        QCOMPARE(field.caption, row.caption);
        QCOMPARE(field.start, row.start);
        QCOMPARE(field.width, row.width);
        QCOMPARE(kindLetter(field.kind), row.kind);
        // Fillers have no column index, so only columns are looked up. The lookup must return the
        // field in the type's own table, compared by address.
        if (row.index >= 0)
            QCOMPARE(legacyColumn(*type, row.index), &field);
    }
    // Columns are numbered 0 to count - 1 with no gaps, so one past the last and -1 must both find
    // nothing. For 31/99 51, its 14 columns make 14 the first index without a column.
    const int columns = int(std::count_if(rows.cbegin(), rows.cend(),
                                          [](const Row &row) { return row.index >= 0; }));
    QVERIFY(!legacyColumn(*type, columns));
    QVERIFY(!legacyColumn(*type, -1));
}

// Each row lists, by column index, which columns a replacement may fill freely, with digits only,
// with letters only, or not at all. In 31/99 10 the four lists name each of its 12 columns once: 3
// + 7 + 1 + 1. Padrão, Natureza and Finalidade are text fields in the layout, yet they take digits
// only.
void TestLegacyLayouts::replacementKinds_data()
{
    QTest::addColumn<LegacyVersion>("version");
    QTest::addColumn<QString>("key");
    QTest::addColumn<Columns>("free");
    QTest::addColumn<Columns>("digits");
    QTest::addColumn<Columns>("letters");
    QTest::addColumn<Columns>("notReplaceable");

    // clang-format off
    QTest::newRow("31_99 10") << LegacyVersion::Conv31_99 << u"10"_s << Columns{2, 3, 4} << Columns{1, 6, 7, 8, 9, 10, 11} << Columns{5} << Columns{0};
    // 66/98 10 has one column fewer, so its digit list stops at 10, Finalidade.
    QTest::newRow("66_98 10") << LegacyVersion::Conv66_98 << u"10"_s << Columns{2, 3, 4} << Columns{1, 6, 7, 8, 9, 10} << Columns{5} << Columns{0};
    QTest::newRow("31_99 11") << LegacyVersion::Conv31_99 << u"11"_s << Columns{1, 3, 4, 6} << Columns{2, 5, 7} << Columns{} << Columns{0};
    QTest::newRow("66_98 11") << LegacyVersion::Conv66_98 << u"11"_s << Columns{1, 3, 4, 6} << Columns{2, 5, 7} << Columns{} << Columns{0};
    QTest::newRow("31_99 50") << LegacyVersion::Conv31_99 << u"50"_s << Columns{2, 6, 7} << Columns{1, 3, 5, 8, 9, 10, 11, 12, 13, 14, 15} << Columns{4, 16} << Columns{0};
    QTest::newRow("66_98 50") << LegacyVersion::Conv66_98 << u"50"_s << Columns{2, 6, 7} << Columns{1, 3, 5, 8, 9, 10, 11, 12, 13, 14, 15} << Columns{4, 16} << Columns{0};
    QTest::newRow("31_99 51") << LegacyVersion::Conv31_99 << u"51"_s << Columns{2, 5, 6} << Columns{1, 3, 7, 8, 9, 10, 11, 12} << Columns{4, 13} << Columns{0};
    // 66/98 51 adds its four situation columns, 13 to 16, to the free list. Its Situação moves to
    // the letters list as column 17.
    QTest::newRow("66_98 51") << LegacyVersion::Conv66_98 << u"51"_s << Columns{2, 5, 6, 13, 14, 15, 16} << Columns{1, 3, 7, 8, 9, 10, 11, 12} << Columns{4, 17} << Columns{0};
    QTest::newRow("31_99 53") << LegacyVersion::Conv31_99 << u"53"_s << Columns{2, 6, 7} << Columns{1, 3, 5, 8, 9, 10, 11, 12} << Columns{4, 13} << Columns{0};
    QTest::newRow("66_98 53") << LegacyVersion::Conv66_98 << u"53"_s << Columns{2, 6, 7} << Columns{1, 3, 5, 8, 9, 10, 11, 12} << Columns{4, 13} << Columns{0};
    QTest::newRow("31_99 54") << LegacyVersion::Conv31_99 << u"54"_s << Columns{3, 4, 8} << Columns{1, 2, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15} << Columns{} << Columns{0};
    // 66/98 54 lists UF, column 3, under letters; 31/99 54 has no UF column and nothing under
    // letters.
    QTest::newRow("66_98 54") << LegacyVersion::Conv66_98 << u"54"_s << Columns{5, 6, 9, 11} << Columns{1, 2, 4, 7, 8, 10, 12, 13, 14, 15, 16, 17} << Columns{3} << Columns{0};
    QTest::newRow("31_99 55") << LegacyVersion::Conv31_99 << u"55"_s << Columns{2, 12} << Columns{1, 3, 6, 7, 8, 9, 10, 11} << Columns{4, 5} << Columns{0};
    QTest::newRow("66_98 55") << LegacyVersion::Conv66_98 << u"55"_s << Columns{2, 11} << Columns{1, 3, 5, 6, 7, 8, 9, 10} << Columns{4} << Columns{0};
    // In 60M and 60A the subtype, column 1, is as fixed as the key, so neither may be replaced.
    QTest::newRow("31_99 60M") << LegacyVersion::Conv31_99 << u"60M"_s << Columns{4, 5} << Columns{2, 3, 6, 7, 8, 9, 10} << Columns{} << Columns{0, 1};
    QTest::newRow("31_99 60A") << LegacyVersion::Conv31_99 << u"60A"_s << Columns{4} << Columns{2, 3, 5} << Columns{} << Columns{0, 1};
    QTest::newRow("66_98 60") << LegacyVersion::Conv66_98 << u"60"_s << Columns{3} << Columns{1, 2, 4, 5, 6, 7} << Columns{} << Columns{0};
    QTest::newRow("31_99 61") << LegacyVersion::Conv31_99 << u"61"_s << Columns{3, 4} << Columns{1, 2, 5, 6, 7, 8, 9, 10, 11, 12} << Columns{} << Columns{0};
    QTest::newRow("66_98 61") << LegacyVersion::Conv66_98 << u"61"_s << Columns{2, 3, 4} << Columns{1, 5, 6, 7} << Columns{} << Columns{0};
    QTest::newRow("31_99 70") << LegacyVersion::Conv31_99 << u"70"_s << Columns{2, 6, 7} << Columns{1, 3, 5, 8, 9, 10, 11, 12, 13, 14, 15} << Columns{4, 16} << Columns{0};
    QTest::newRow("66_98 70") << LegacyVersion::Conv66_98 << u"70"_s << Columns{2, 6, 7} << Columns{1, 3, 5, 8, 9, 10, 11, 12, 13, 14, 15} << Columns{4, 16} << Columns{0};
    QTest::newRow("31_99 71") << LegacyVersion::Conv31_99 << u"71"_s << Columns{2, 6, 7, 11, 14, 15} << Columns{1, 3, 5, 8, 10, 12, 13, 16, 17} << Columns{4, 9} << Columns{0};
    QTest::newRow("66_98 71") << LegacyVersion::Conv66_98 << u"71"_s << Columns{2, 6, 7, 11, 14, 15} << Columns{1, 3, 5, 8, 10, 12, 13, 16, 17} << Columns{4, 9} << Columns{0};
    QTest::newRow("31_99 75") << LegacyVersion::Conv31_99 << u"75"_s << Columns{3, 4, 5, 6} << Columns{1, 2, 7, 8, 9, 10, 11} << Columns{} << Columns{0};
    // 66/98 75 has four columns: the key, CNPJ as digits, and the product code and description as
    // free text.
    QTest::newRow("66_98 75") << LegacyVersion::Conv66_98 << u"75"_s << Columns{2, 3} << Columns{1} << Columns{} << Columns{0};
    // In the 90 record only CNPJ, IE, the first type and the record count may be replaced. Columns
    // 4 to 20 may not: the first total and all later type and total pairs.
    QTest::newRow("31_99 90") << LegacyVersion::Conv31_99 << u"90"_s << Columns{2} << Columns{1, 3, 21} << Columns{} << Columns{0, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    QTest::newRow("66_98 90") << LegacyVersion::Conv66_98 << u"90"_s << Columns{2} << Columns{1, 3, 21} << Columns{} << Columns{0, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    // clang-format on
}

void TestLegacyLayouts::replacementKinds()
{
    QFETCH(LegacyVersion, version);
    QFETCH(QString, key);
    const LegacyRecordType *type = findLegacyRecordType(version, key);
    QVERIFY(type);
    // Each list is compared whole, so both its members and their order count.
    QTEST(columnsOfKind(*type, ReplacementKind::Free), "free");
    QTEST(columnsOfKind(*type, ReplacementKind::DigitsOnly), "digits");
    QTEST(columnsOfKind(*type, ReplacementKind::LettersOnly), "letters");
    QTEST(columnsOfKind(*type, ReplacementKind::NotReplaceable), "notReplaceable");
}

void TestLegacyLayouts::recordTypeLists()
{
    // The 31/99 list names 60M and 60A where the 66/98 list names 60, in layout order: 14 keys
    // against 13.
    QCOMPARE(modConv31_99::MontaCboTr_3199(),
             (QStringList{u"10"_s, u"11"_s, u"50"_s, u"51"_s, u"53"_s, u"54"_s, u"55"_s, u"60M"_s,
                          u"60A"_s, u"61"_s, u"70"_s, u"71"_s, u"75"_s, u"90"_s}));
    QCOMPARE(modConv66_98::MontaCboTr_6698(),
             (QStringList{u"10"_s, u"11"_s, u"50"_s, u"51"_s, u"53"_s, u"54"_s, u"55"_s, u"60"_s,
                          u"61"_s, u"70"_s, u"71"_s, u"75"_s, u"90"_s}));
    // Versions are named by their digits without the slash. A name with no fixed-table version
    // behind it, such as "14202", gives nullopt.
    QCOMPARE(legacyVersionFromName(u"3199"), LegacyVersion::Conv31_99);
    QCOMPARE(legacyVersionFromName(u"6698"), LegacyVersion::Conv66_98);
    QCOMPARE(legacyVersionFromName(u"14202"), std::nullopt);
}

// Each item pairs a caption with the 0-based offset where the next column starts, which is that
// column's 1-based start minus 1. The list opens with an empty item, and the last column's item
// holds 0. In 66/98 75, CNPJ holds 16 because "Código do Produto" starts at 17.
void TestLegacyLayouts::columnLists_data()
{
    QTest::addColumn<LegacyVersion>("version");
    QTest::addColumn<QString>("key");
    QTest::addColumn<Items>("items");

    const auto v3199 = LegacyVersion::Conv31_99;
    const auto v6698 = LegacyVersion::Conv66_98;
    // clang-format off
    QTest::newRow("66/98 75") << v6698 << u"75"_s << Items{
        {u""_s, 0}, {u"TR"_s, 2}, {u"CNPJ"_s, 16}, {u"Código do Produto"_s, 26}, {u"Descrição"_s, 0}};
    QTest::newRow("31/99 10") << v3199 << u"10"_s << Items{
        {u""_s, 0}, {u"TR"_s, 2}, {u"CNPJ"_s, 16}, {u"Inscrição Estadual"_s, 30},
        {u"Razão Social"_s, 65}, {u"Município"_s, 95}, {u"UF"_s, 97}, {u"Fax"_s, 107},
        {u"Data Inicial"_s, 115}, {u"Data Final"_s, 123}, {u"Padrão"_s, 124},
        {u"Natureza"_s, 125}, {u"Finalidade"_s, 0}};
    // 66/98 10's Padrão is two wide, so its item holds 125, Finalidade's start less one. 31/99
    // holds 124 there and adds Natureza at 125.
    QTest::newRow("66/98 10") << v6698 << u"10"_s << Items{
        {u""_s, 0}, {u"TR"_s, 2}, {u"CNPJ"_s, 16}, {u"Inscrição Estadual"_s, 30},
        {u"Razão Social"_s, 65}, {u"Município"_s, 95}, {u"UF"_s, 97}, {u"Fax"_s, 107},
        {u"Data Inicial"_s, 115}, {u"Data Final"_s, 123}, {u"Padrão"_s, 125},
        {u"Finalidade"_s, 0}};
    // The subtype is listed as a column: Mestre/Analítico holds 3, Data's start of 4 less one. The
    // trailing 45-character filler still leaves the last column at 0.
    QTest::newRow("31/99 60M") << v3199 << u"60M"_s << Items{
        {u""_s, 0}, {u"TR"_s, 2}, {u"Mestre/Analítico"_s, 3}, {u"Data"_s, 11},
        {u"Número da Máquina"_s, 14}, {u"Número de Série"_s, 29}, {u"Modelo"_s, 31},
        {u"Número Inicial"_s, 37}, {u"Número Final"_s, 43}, {u"Número de Redução Z"_s, 49},
        {u"Valor Total Inicial"_s, 65}, {u"Valor Total Final"_s, 0}};
    // Fillers get no item but move the offsets. TR holds 30 because the next column, Data, starts
    // at 31, after the 28-character filler.
    QTest::newRow("66/98 61") << v6698 << u"61"_s << Items{
        {u""_s, 0}, {u"TR"_s, 30}, {u"Data"_s, 38}, {u"Modelo"_s, 40}, {u"Série"_s, 41},
        {u"Subsérie"_s, 44}, {u"Número Inicial"_s, 53}, {u"Número Final"_s, 62},
        {u"Valor Total"_s, 0}};
    // A key of the other version, a key in another case, an empty key or a key in neither version
    // gives only the opening empty item.
    QTest::newRow("60M is no 66/98 key") << v6698 << u"60M"_s << Items{{u""_s, 0}};
    QTest::newRow("60 is no 31/99 key") << v3199 << u"60"_s << Items{{u""_s, 0}};
    // Lookup is exact, so "60m" finds nothing, although the document scan reads a lower-case
    // subtype as a capital.
    QTest::newRow("keys compare exactly") << v3199 << u"60m"_s << Items{{u""_s, 0}};
    QTest::newRow("empty key") << v6698 << u""_s << Items{{u""_s, 0}};
    QTest::newRow("unknown key") << v3199 << u"56"_s << Items{{u""_s, 0}};
    // clang-format on
}

void TestLegacyLayouts::columnLists()
{
    QFETCH(LegacyVersion, version);
    QFETCH(QString, key);
    // legacyColumnItems serves both versions; columnListSizes reaches the 31/99 lists through
    // modConv31_99::MontaCboColunas instead.
    QTEST(legacyColumnItems(version, key), "items");
}

// 31/99 only. Each size is the column count plus the opening empty item; the 12 columns of 10 give
// 13.
void TestLegacyLayouts::columnListSizes_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("lastData"); // data of the entry before the last: the last column's start

    // 31/99, with the entry of no column
    // clang-format off
    QTest::newRow("10")  << u"10"_s  << 13 << 125;
    QTest::newRow("11")  << u"11"_s  <<  9 << 114;
    QTest::newRow("50")  << u"50"_s  << 18 << 125;
    QTest::newRow("51")  << u"51"_s  << 15 << 125;
    // 53 ends with a filler, so its last column, Situação at 96, gives 95, although the line runs
    // to 126.
    QTest::newRow("53")  << u"53"_s  << 15 <<  95;
    QTest::newRow("54")  << u"54"_s  << 17 << 122;
    QTest::newRow("55")  << u"55"_s  << 14 <<  88;
    QTest::newRow("60M") << u"60M"_s << 12 <<  65;
    // 60A has six columns plus the empty item, and its last column, Valor Acumulado, starts at 19,
    // giving 18.
    QTest::newRow("60A") << u"60A"_s <<  7 <<  18;
    // In 61 the two fillers after the key get no item, so 13 columns give 14.
    QTest::newRow("61")  << u"61"_s  << 14 << 121;
    QTest::newRow("70")  << u"70"_s  << 18 << 125;
    QTest::newRow("71")  << u"71"_s  << 19 << 101;
    QTest::newRow("75")  << u"75"_s  << 13 << 114;
    // 90 has 22 columns. Its count at 126 gives 125, even with a filler just before it.
    QTest::newRow("90")  << u"90"_s  << 23 << 125;
    // clang-format on
}

void TestLegacyLayouts::columnListSizes()
{
    QFETCH(QString, key);
    QFETCH(int, size);
    const Items items = modConv31_99::MontaCboColunas(key);
    QCOMPARE(items.size(), size);
    // size - 2 is the item of the column before the last, whose offset is where the last column
    // starts. The last item must hold 0.
    QTEST(items.at(size - 2).dado, "lastData");
    QCOMPARE(items.last().dado, 0);
    // Item 1, right after the empty item, is the key in every row.
    QCOMPARE(items.at(1).texto, u"TR"_s);
}

// With byPosition set, n is a 1-based position in the line and the width is that of the field
// covering it, fillers included. Otherwise n is a column index, as in legacyColumn. Anything that
// finds no field gives 0.
void TestLegacyLayouts::widths_data()
{
    QTest::addColumn<LegacyVersion>("version");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("byPosition");
    QTest::addColumn<int>("width");

    const auto v3199 = LegacyVersion::Conv31_99;
    const auto v6698 = LegacyVersion::Conv66_98;
    // clang-format off
    QTest::newRow("31/99 50 position 1")       << v3199 << u"50"_s  <<   1 << true  <<  2;
    // Positions 1 and 2 both lie in the key, so both give its width, 2.
    QTest::newRow("31/99 50 position 2")       << v3199 << u"50"_s  <<   2 << true  <<  2;
    QTest::newRow("66/98 60 position 2")       << v6698 << u"60"_s  <<   2 << true  <<  2;
    QTest::newRow("position 0")                << v3199 << u"50"_s  <<   0 << true  <<  0;
    QTest::newRow("position 127")              << v6698 << u"50"_s  << 127 << true  <<  0;
    // Position 110 falls in the 20-character filler from 106 to 125 of 31/99 51, and a filler
    // reports its own width.
    QTest::newRow("31/99 51 filler")           << v3199 << u"51"_s  << 110 << true  << 20;
    QTest::newRow("31/99 51 position 126")     << v3199 << u"51"_s  << 126 << true  <<  1;
    // By index, 13 is Situação, the column after that filler, and 14 is one past the last column.
    QTest::newRow("31/99 51 Situação")         << v3199 << u"51"_s  <<  13 << false <<  1;
    QTest::newRow("31/99 51 no index 14")      << v3199 << u"51"_s  <<  14 << false <<  0;
    // 31/99 61 has two 14-character fillers in a row, 3 to 16 and 17 to 30. Each position finds
    // its own filler, not a single one of 28.
    QTest::newRow("31/99 61 first filler")     << v3199 << u"61"_s  <<   3 << true  << 14;
    QTest::newRow("31/99 61 second filler")    << v3199 << u"61"_s  <<  17 << true  << 14;
    QTest::newRow("31/99 61 last filler")      << v3199 << u"61"_s  << 126 << true  <<  1;
    QTest::newRow("31/99 61 Data")             << v3199 << u"61"_s  <<   1 << false <<  8;
    QTest::newRow("66/98 60 filler")           << v6698 << u"60"_s  <<   3 << true  << 28;
    // Position 100 lies in the closing filler of 66/98 60, which runs from 83 to 126 and is 44
    // wide.
    QTest::newRow("66/98 60 end filler")       << v6698 << u"60"_s  << 100 << true  << 44;
    QTest::newRow("66/98 60 Valor do ICMS")    << v6698 << u"60"_s  <<   7 << false << 13;
    QTest::newRow("66/98 60 no index 8")       << v6698 << u"60"_s  <<   8 << false <<  0;
    QTest::newRow("31/99 70 Situação")         << v3199 << u"70"_s  <<  16 << false <<  1;
    QTest::newRow("31/99 70 no index 17")      << v3199 << u"70"_s  <<  17 << false <<  0;
    QTest::newRow("66/98 70 Situação")         << v6698 << u"70"_s  <<  16 << false <<  1;
    QTest::newRow("66/98 70 no index 17")      << v6698 << u"70"_s  <<  17 << false <<  0;
    // Index 0 is the key, 2 wide; a negative index gives 0.
    QTest::newRow("index 0 is the key")        << v6698 << u"90"_s  <<   0 << false <<  2;
    QTest::newRow("negative index")            << v6698 << u"90"_s  <<  -1 << false <<  0;
    // Each version knows only its own keys: 60M is no 66/98 key, and 60 is no 31/99 key.
    QTest::newRow("31/99 key in 66/98")        << v6698 << u"60M"_s <<   1 << true  <<  0;
    QTest::newRow("66/98 key in 31/99")        << v3199 << u"60"_s  <<   1 << true  <<  0;
    // 65537 has 1 in its low 16 bits, and position 1 would find the key. The row expects 0, so the
    // full value must be looked up.
    QTest::newRow("beyond 16 bits")            << v3199 << u"50"_s  << 65537 << true << 0;
    // clang-format on
}

void TestLegacyLayouts::widths()
{
    QFETCH(LegacyVersion, version);
    QFETCH(QString, key);
    QFETCH(int, n);
    QFETCH(bool, byPosition);
    // Each version has its own TamanhoCampo; the qint16 result is widened to int for the
    // comparison.
    const qint16 width = version == LegacyVersion::Conv31_99
                                 ? modConv31_99::TamanhoCampo(key, n, byPosition)
                                 : modConv66_98::TamanhoCampo(key, n, byPosition);
    QTEST(int(width), "width");
}

// offset is a text offset, and lineStart is the offset where the record's line begins. A column is
// found only when offset - lineStart equals its 1-based start minus 1. Any other offset gives 0,
// which is also the key's index. For 31/99 50, 5121 - 5000 = 121, Alíquota's start of 122 less
// one, gives 15.
void TestLegacyLayouts::columnIndex_data()
{
    QTest::addColumn<LegacyVersion>("version");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("lineStart");
    QTest::addColumn<int>("index");

    const auto v3199 = LegacyVersion::Conv31_99;
    const auto v6698 = LegacyVersion::Conv66_98;
    // clang-format off
    QTest::newRow("31/99 10 Padrão")           << v3199 << u"10"_s  <<  123 <<    0 <<  9;
    QTest::newRow("31/99 10 Natureza")         << v3199 << u"10"_s  <<  124 <<    0 << 10;
    QTest::newRow("31/99 10 Finalidade")       << v3199 << u"10"_s  <<  125 <<    0 << 11;
    QTest::newRow("66/98 10 Padrão")           << v6698 << u"10"_s  <<  123 <<    0 <<  9;
    // Offset 124 is the second character of the two-wide Padrão in 66/98, not the start of a
    // column, so it gives 0.
    QTest::newRow("66/98 10 inside Padrão")    << v6698 << u"10"_s  <<  124 <<    0 <<  0;
    QTest::newRow("66/98 10 Finalidade")       << v6698 << u"10"_s  <<  125 <<    0 << 10;
    // For the 10 record the offset is taken as if the line began at 0, whatever lineStart is.
    // Offset 1002 gives 0 even though it is CNPJ's start past 1000, while offset 2 gives column 1,
    // CNPJ.
    QTest::newRow("10 below line 1")           << v3199 << u"10"_s  << 1002 << 1000 <<  0;
    QTest::newRow("10 at line 1's offsets")    << v3199 << u"10"_s  <<    2 << 1000 <<  1;
    QTest::newRow("31/99 50 Alíquota")         << v3199 << u"50"_s  << 5121 << 5000 << 15;
    QTest::newRow("31/99 50 Situação")         << v3199 << u"50"_s  << 5125 << 5000 << 16;
    QTest::newRow("31/99 50 inside CNPJ")      << v3199 << u"50"_s  << 5005 << 5000 <<  0;
    // The key's own start, offset 0 into the line, gives 0, the key's index, the same as a miss.
    QTest::newRow("31/99 50 TR")               << v3199 << u"50"_s  << 5000 << 5000 <<  0;
    QTest::newRow("66/98 61 Data")             << v6698 << u"61"_s  <<  430 <<  400 <<  1;
    QTest::newRow("66/98 61 Número Final")     << v6698 << u"61"_s  <<  453 <<  400 <<  6;
    QTest::newRow("66/98 61 Valor Total")      << v6698 << u"61"_s  <<  462 <<  400 <<  7;
    // Offset 2 into 66/98 61 is the filler's start, and fillers have no index, so it gives 0.
    QTest::newRow("66/98 61 filler")           << v6698 << u"61"_s  <<  402 <<  400 <<  0;
    // In 60A the subtype at position 3 is column 1.
    QTest::newRow("31/99 60A Mestre/Analítico") << v3199 << u"60A"_s <<  302 <<  300 <<  1;
    // 325 - 200 = 125, the start of the count at 126, which is column 21.
    QTest::newRow("31/99 90 last column")      << v3199 << u"90"_s  <<  325 <<  200 << 21;
    QTest::newRow("before the line")           << v3199 << u"90"_s  <<  199 <<  200 <<  0;
    // A key of the other version finds no layout and gives 0, even at an offset that would be a
    // column start.
    QTest::newRow("31/99 key in 66/98")        << v6698 << u"60M"_s <<  303 <<  300 <<  0;
    QTest::newRow("66/98 key in 31/99")        << v3199 << u"60"_s  <<  330 <<  300 <<  0;
    // clang-format on
}

void TestLegacyLayouts::columnIndex()
{
    QFETCH(LegacyVersion, version);
    QFETCH(QString, key);
    QFETCH(int, offset);
    QFETCH(int, lineStart);
    // Each version has its own IndiceColuna, returning a qint16.
    const qint16 index = version == LegacyVersion::Conv31_99
                                 ? modConv31_99::IndiceColuna(key, offset, lineStart)
                                 : modConv66_98::IndiceColuna(key, offset, lineStart);
    QTEST(int(index), "index");
}

void TestLegacyLayouts::readingFields()
{
    const LegacyRecordType *type = findLegacyRecordType(LegacyVersion::Conv31_99, u"50");
    QVERIFY(type);
    // The line is 53 characters of a 31/99 50 record: key, CNPJ up to 16, IE padded to 30, date,
    // UF, model, then Série "  1" at 43 to 45, Subsérie " A", and Número "000123" at 48 to 53.
    const QString line = u"5012345678000195ISENTO        20240115SP01  1 A000123"_s;
    // The text comes back trimmed: the blanks after IE and before Série's "1" are dropped.
    QCOMPARE(legacyFieldText(line, *legacyColumn(*type, 2)), u"ISENTO"_s);
    QCOMPARE(legacyFieldText(line, *legacyColumn(*type, 6)), u"1"_s);
    // A field that begins before the end of a short line reads what is there.
    QCOMPARE(legacyFieldText(line, *legacyColumn(*type, 8)), u"000123"_s);
    // Cut to 50 characters, the line keeps only positions 48 to 50 of Número, "000".
    QCOMPARE(legacyFieldText(line.left(50), *legacyColumn(*type, 8)), u"000"_s);
    // Situação at 126 lies wholly past the end of the line, so it reads as empty text.
    QCOMPARE(legacyFieldText(line, *legacyColumn(*type, 16)), QString());
}

void TestLegacyLayouts::writingFields_data()
{
    QTest::addColumn<LegacyFieldKind>("kind");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("written");

    // clang-format off
    QTest::newRow("N zero-filled")       << LegacyFieldKind::Numeric    << 3 << u" 7 "_s   << u"007"_s;
    // Numbers are trimmed, zero-filled on the left and cut from the left, keeping the last digits:
    // "1234" in a width of 3 gives "234".
    QTest::newRow("N keeps the right")   << LegacyFieldKind::Numeric    << 3 << u"1234"_s  << u"234"_s;
    // A numeric model with a letter, "2B", is written as it stands, so N keeps non-digits.
    QTest::newRow("N model 2B")          << LegacyFieldKind::Numeric    << 2 << u"2B"_s    << u"2B"_s;
    QTest::newRow("N model 1")           << LegacyFieldKind::Numeric    << 2 << u"1"_s     << u"01"_s;
    // Text is blank-filled on the right and cut on the right: "ABCD" in a width of 3 gives "ABC".
    QTest::newRow("X blank-filled")      << LegacyFieldKind::Text       << 3 << u"A"_s     << u"A  "_s;
    QTest::newRow("X keeps the left")    << LegacyFieldKind::Text       << 3 << u"ABCD"_s  << u"ABC"_s;
    // A model of 2 in the X-kind Modelo of 66/98 60 is written left-aligned as "2 ", where an
    // N-kind model gives "01".
    QTest::newRow("X model of 60")       << LegacyFieldKind::Text       << 2 << u"2"_s     << u"2 "_s;
    // A filler always writes blanks of its width, whatever value it is given.
    QTest::newRow("filler")              << LegacyFieldKind::Blank      << 4 << u"junk"_s  << u"    "_s;
    // R treats a numeric value as a rate and zero-fills it to the width ("840" becomes "0840"). A
    // value with letters is treated as a code and blank-filled on the right ("F" becomes "F   ").
    QTest::newRow("rate 1800")           << LegacyFieldKind::RateOrCode << 4 << u"1800"_s  << u"1800"_s;
    QTest::newRow("rate 840")            << LegacyFieldKind::RateOrCode << 4 << u"840"_s   << u"0840"_s;
    QTest::newRow("code CANC")           << LegacyFieldKind::RateOrCode << 4 << u"CANC"_s  << u"CANC"_s;
    QTest::newRow("code F")              << LegacyFieldKind::RateOrCode << 4 << u"F"_s     << u"F   "_s;
    // A one-character subtype is written as given.
    QTest::newRow("subtype")             << LegacyFieldKind::Subtype    << 1 << u"M"_s     << u"M"_s;
    // clang-format on
}

void TestLegacyLayouts::writingFields()
{
    QFETCH(LegacyFieldKind, kind);
    QFETCH(int, width);
    QFETCH(QString, value);
    // The width is cast to qint16 for writeLegacyField, and the written text is compared with the
    // row's "written" column.
    QTEST(writeLegacyField(kind, qint16(width), value), "written");
}

QTEST_GUILESS_MAIN(TestLegacyLayouts)
#include "tst_legacylayouts.moc"
