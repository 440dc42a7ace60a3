#include "core/layouts/legacy/LegacyLayout.h"

#include "core/common/Blanks.h"
#include "core/common/Digits.h"
#include "core/versions/LayoutVersions.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace Lumis {

namespace {

constexpr LegacyFieldKind K = LegacyFieldKind::Key;
constexpr LegacyFieldKind S = LegacyFieldKind::Subtype;
constexpr LegacyFieldKind N = LegacyFieldKind::Numeric;
constexpr LegacyFieldKind X = LegacyFieldKind::Text;
constexpr LegacyFieldKind B = LegacyFieldKind::Blank;
constexpr LegacyFieldKind NX = LegacyFieldKind::RateOrCode;

constexpr ReplacementKind Free = ReplacementKind::Free;
constexpr ReplacementKind Digits = ReplacementKind::DigitsOnly;
constexpr ReplacementKind Letters = ReplacementKind::LettersOnly;
constexpr ReplacementKind None = ReplacementKind::NotReplaceable;

using Field = LegacyField;

/// \a head followed by \a tail: the rows two versions share, then those of one version.
template<std::size_t HeadSize, std::size_t TailSize>
constexpr std::array<Field, HeadSize + TailSize> joined(const std::array<Field, HeadSize> &head,
                                                        const std::array<Field, TailSize> &tail)
{
    std::array<Field, HeadSize + TailSize> rows{};
    std::copy(head.begin(), head.end(), rows.begin());
    std::copy(tail.begin(), tail.end(), rows.begin() + HeadSize);
    return rows;
}

constexpr Field Tr{u"TR", 1, 2, K, None};

// Columns: caption, start, width, kind, replacement. Fillers have no caption.
// clang-format off

// Records with one layout in both versions.

constexpr std::array tr11{
    Tr,
    Field{u"Logradouro",                   3, 34, X, Free},
    Field{u"Número",                      37,  5, N, Digits},
    Field{u"Complemento",                 42, 22, X, Free},
    Field{u"Bairro",                      64, 15, X, Free},
    Field{u"Cep",                         79,  8, N, Digits},
    Field{u"Nome",                        87, 28, X, Free},
    Field{u"Telefone",                   115, 12, N, Digits},
};

constexpr std::array tr50{
    Tr,
    Field{u"CNPJ",                         3, 14, N, Digits},
    Field{u"Inscrição Estadual",          17, 14, X, Free},
    Field{u"Data",                        31,  8, N, Digits},
    Field{u"UF",                          39,  2, X, Letters},
    Field{u"Modelo",                      41,  2, N, Digits},
    Field{u"Série",                       43,  3, X, Free},
    Field{u"Subsérie",                    46,  2, X, Free},
    Field{u"Número",                      48,  6, N, Digits},
    Field{u"CFOP",                        54,  3, N, Digits},
    Field{u"Valor Total",                 57, 13, N, Digits},
    Field{u"Base de Cálculo do ICMS",     70, 13, N, Digits},
    Field{u"Valor ICMS",                  83, 13, N, Digits},
    Field{u"Valor Isento",                96, 13, N, Digits},
    Field{u"Outros Valores",             109, 13, N, Digits},
    Field{u"Alíquota",                   122,  4, N, Digits},
    Field{u"Situação",                   126,  1, X, Letters},
};

constexpr std::array tr53{
    Tr,
    Field{u"CNPJ",                         3, 14, N, Digits},
    Field{u"Inscrição Estadual",          17, 14, X, Free},
    Field{u"Data",                        31,  8, N, Digits},
    Field{u"UF",                          39,  2, X, Letters},
    Field{u"Modelo",                      41,  2, N, Digits},
    Field{u"Série",                       43,  3, X, Free},
    Field{u"Subsérie",                    46,  2, X, Free},
    Field{u"Número",                      48,  6, N, Digits},
    Field{u"CFOP",                        54,  3, N, Digits},
    Field{u"Base de Cálculo do ICMS",     57, 13, N, Digits},
    Field{u"ICMS Retido",                 70, 13, N, Digits},
    Field{u"Despesas Acessórias",         83, 13, N, Digits},
    Field{u"Situação",                    96,  1, X, Letters},
    Field{u"",                            97, 30, B, None},
};

constexpr std::array tr70{
    Tr,
    Field{u"CNPJ",                         3, 14, N, Digits},
    Field{u"Inscrição Estadual",          17, 14, X, Free},
    Field{u"Data",                        31,  8, N, Digits},
    Field{u"UF",                          39,  2, X, Letters},
    Field{u"Modelo",                      41,  2, N, Digits},
    Field{u"Série",                       43,  1, X, Free},
    Field{u"Subsérie",                    44,  2, X, Free},
    Field{u"Número",                      46,  6, N, Digits},
    Field{u"CFOP",                        52,  3, N, Digits},
    Field{u"Valor Total",                 55, 14, N, Digits},
    Field{u"Base de Cálculo do ICMS",     69, 14, N, Digits},
    Field{u"Valor do ICMS",               83, 14, N, Digits},
    Field{u"Valor Isento",                97, 14, N, Digits},
    Field{u"Outros Valores",             111, 14, N, Digits},
    Field{u"CIF/FOB",                    125,  1, N, Digits},
    Field{u"Situação",                   126,  1, X, Letters},
};

constexpr std::array tr71{
    Tr,
    Field{u"CNPJ Tomador",                 3, 14, N, Digits},
    Field{u"IE Tomador",                  17, 14, X, Free},
    Field{u"Data do Conhecimento",        31,  8, N, Digits},
    Field{u"UF Tomador",                  39,  2, X, Letters},
    Field{u"Modelo do Conhecimento",      41,  2, N, Digits},
    Field{u"Série do Conhecimento",       43,  1, X, Free},
    Field{u"Subsérie do Conhecimento",    44,  2, X, Free},
    Field{u"Número do Conhecimento",      46,  6, N, Digits},
    Field{u"UF Remetente/Dest.",          52,  2, X, Letters},
    Field{u"CNPJ Remetente/Dest.",        54, 14, N, Digits},
    Field{u"IE Remetente/Dest.",          68, 14, X, Free},
    Field{u"Data da NF",                  82,  8, N, Digits},
    Field{u"Modelo da NF",                90,  2, N, Digits},
    Field{u"Série da NF",                 92,  2, X, Free},
    Field{u"Subsérie da NF",              94,  2, X, Free},
    Field{u"Número da NF",                96,  6, N, Digits},
    Field{u"Valor Toral da NF",          102, 14, N, Digits},
    Field{u"",                           116, 11, B, None},
};

// Of the nine type/total pairs only the first type may be replaced.
constexpr std::array tr90{
    Tr,
    Field{u"CNPJ",                         3, 14, N, Digits},
    Field{u"Inscrição Estadual",          17, 14, X, Free},
    Field{u"1º Tipo",                     31,  2, N, Digits},
    Field{u"Total do 1º Tipo",            33,  8, N, None},
    Field{u"2º Tipo",                     41,  2, N, None},
    Field{u"Total do 2º Tipo",            43,  8, N, None},
    Field{u"3º Tipo",                     51,  2, N, None},
    Field{u"Total do 3º Tipo",            53,  8, N, None},
    Field{u"4º Tipo",                     61,  2, N, None},
    Field{u"Total do 4º Tipo",            63,  8, N, None},
    Field{u"5º Tipo",                     71,  2, N, None},
    Field{u"Total do 5º Tipo",            73,  8, N, None},
    Field{u"6º Tipo",                     81,  2, N, None},
    Field{u"Total do 6º Tipo",            83,  8, N, None},
    Field{u"7º Tipo",                     91,  2, N, None},
    Field{u"Total do 7º Tipo",            93,  8, N, None},
    Field{u"8º Tipo",                    101,  2, N, None},
    Field{u"Total do 8º Tipo",           103,  8, N, None},
    Field{u"9º Tipo",                    111,  2, N, None},
    Field{u"Total do 9º Tipo",           113,  8, N, None},
    Field{u"",                           121,  5, B, None},
    Field{u"Total de Registros Tipo 90", 126,  1, N, Digits},
};

// Shared heads of records 10 and 51, whose ends differ between the versions.

constexpr std::array tr10Head{
    Tr,
    Field{u"CNPJ",                         3, 14, N, Digits},
    Field{u"Inscrição Estadual",          17, 14, X, Free},
    Field{u"Razão Social",                31, 35, X, Free},
    Field{u"Município",                   66, 30, X, Free},
    Field{u"UF",                          96,  2, X, Letters},
    Field{u"Fax",                         98, 10, N, Digits},
    Field{u"Data Inicial",               108,  8, N, Digits},
    Field{u"Data Final",                 116,  8, N, Digits},
};

constexpr std::array tr51Head{
    Tr,
    Field{u"CNPJ",                         3, 14, N, Digits},
    Field{u"Inscrição Estadual",          17, 14, X, Free},
    Field{u"Data",                        31,  8, N, Digits},
    Field{u"UF",                          39,  2, X, Letters},
    Field{u"Série",                       41,  2, X, Free},
    Field{u"Subsérie",                    43,  2, X, Free},
    Field{u"Número",                      45,  6, N, Digits},
    Field{u"CFOP",                        51,  3, N, Digits},
    Field{u"Valor Total",                 54, 13, N, Digits},
    Field{u"Valor do IPI",                67, 13, N, Digits},
    Field{u"Valor Isento",                80, 13, N, Digits},
    Field{u"Outros Valores - IPI",        93, 13, N, Digits},
};

// 31/99.

constexpr auto tr10_3199 = joined(tr10Head, std::array{
    Field{u"Padrão",                     124,  1, X, Digits},
    Field{u"Natureza",                   125,  1, X, Digits},
    Field{u"Finalidade",                 126,  1, X, Digits},
});

constexpr auto tr51_3199 = joined(tr51Head, std::array{
    Field{u"",                           106, 20, B, None},
    Field{u"Situação",                   126,  1, X, Letters},
});

constexpr std::array tr54_3199{
    Tr,
    Field{u"CNPJ",                         3, 14, N, Digits},
    Field{u"Modelo",                      17,  2, N, Digits},
    Field{u"Série",                       19,  3, X, Free},
    Field{u"Subsérie",                    22,  2, X, Free},
    Field{u"Número",                      24,  6, N, Digits},
    Field{u"CFOP",                        30,  3, N, Digits},
    Field{u"Número do Item",              33,  3, N, Digits},
    Field{u"Código do Produto",           36, 14, X, Free},
    Field{u"Quantidade",                  50, 13, N, Digits},
    Field{u"Valor do Produto",            63, 12, N, Digits},
    Field{u"Valor do Desconto",           75, 12, N, Digits},
    Field{u"Base de Cálculo do ICMS",     87, 12, N, Digits},
    Field{u"Base de Cálculo do ICMS - ST", 99, 12, N, Digits},
    Field{u"Valor do IPI",               111, 12, N, Digits},
    Field{u"Alíquota",                   123,  4, N, Digits},
};

constexpr std::array tr55_3199{
    Tr,
    Field{u"CNPJ",                         3, 14, N, Digits},
    Field{u"Inscrição Estadual",          17, 14, X, Free},
    Field{u"Data da GNRE",                31,  8, N, Digits},
    Field{u"UF Substituto",               39,  2, X, Letters},
    Field{u"UF Favorecida",               41,  2, X, Letters},
    Field{u"Banco",                       43,  3, N, Digits},
    Field{u"Agência",                     46,  4, N, Digits},
    Field{u"Número",                      50, 12, N, Digits},
    Field{u"Valor GNRE",                  62, 13, N, Digits},
    Field{u"Data do Vencimento",          75,  8, N, Digits},
    Field{u"Mês/Ano Referência",          83,  6, N, Digits},
    Field{u"Número do Convênio",          89, 30, X, Free},
    Field{u"",                           119,  8, B, None},
};

constexpr std::array tr60M_3199{
    Tr,
    Field{u"Mestre/Analítico",             3,  1, S, None},
    Field{u"Data",                         4,  8, N, Digits},
    Field{u"Número da Máquina",           12,  3, N, Digits},
    Field{u"Número de Série",             15, 15, X, Free},
    Field{u"Modelo",                      30,  2, N, Free},
    Field{u"Número Inicial",              32,  6, N, Digits},
    Field{u"Número Final",                38,  6, N, Digits},
    Field{u"Número de Redução Z",         44,  6, N, Digits},
    Field{u"Valor Total Inicial",         50, 16, N, Digits},
    Field{u"Valor Total Final",           66, 16, N, Digits},
    Field{u"",                            82, 45, B, None},
};

constexpr std::array tr60A_3199{
    Tr,
    Field{u"Mestre/Analítico",             3,  1, S, None},
    Field{u"Data",                         4,  8, N, Digits},
    Field{u"Número da Máquina",           12,  3, N, Digits},
    Field{u"Situação Tributária",         15,  4, NX, Free},
    Field{u"Valor Acumulado",             19, 12, N, Digits},
    Field{u"",                            31, 96, B, None},
};

constexpr std::array tr61_3199{
    Tr,
    Field{u"",                             3, 14, B, None},
    Field{u"",                            17, 14, B, None},
    Field{u"Data",                        31,  8, N, Digits},
    Field{u"Modelo",                      39,  2, N, Digits},
    Field{u"Série",                       41,  3, X, Free},
    Field{u"Subsérie",                    44,  2, X, Free},
    Field{u"Número Inicial",              46,  6, N, Digits},
    Field{u"Número Final",                52,  6, N, Digits},
    Field{u"Valor Total",                 58, 13, N, Digits},
    Field{u"Base de Cálculo do ICMS",     71, 13, N, Digits},
    Field{u"Valor do ICMS",               84, 12, N, Digits},
    Field{u"Valor Isento",                96, 13, N, Digits},
    Field{u"Outros Valores",             109, 13, N, Digits},
    Field{u"Alíquota",                   122,  4, N, Digits},
    Field{u"",                           126,  1, B, None},
};

constexpr std::array tr75_3199{
    Tr,
    Field{u"Data Inicial",                 3,  8, N, Digits},
    Field{u"Data Final",                  11,  8, N, Digits},
    Field{u"Código do Produto",           19, 14, X, Free},
    Field{u"Código NCM",                  33,  8, X, Free},
    Field{u"Descrição",                   41, 53, X, Free},
    Field{u"Unidade de Medida",           94,  6, X, Free},
    Field{u"Situação Tributária",        100,  3, N, Digits},
    Field{u"Alíquota do IPI",            103,  4, N, Digits},
    Field{u"Alíquota do ICMS",           107,  4, N, Digits},
    Field{u"Redução do ICMS",            111,  4, N, Digits},
    Field{u"Base de Cálculo do ICMS - ST", 115, 12, N, Digits},
};

// 66/98.

constexpr auto tr10_6698 = joined(tr10Head, std::array{
    Field{u"Padrão",                     124,  2, N, Digits},
    Field{u"Finalidade",                 126,  1, X, Digits},
});

constexpr auto tr51_6698 = joined(tr51Head, std::array{
    Field{u"Situação Tributária 1",      106,  5, X, Free},
    Field{u"Situação Tributária 2",      111,  5, X, Free},
    Field{u"Situação Tributária 3",      116,  5, X, Free},
    Field{u"Situação Tributária 4",      121,  5, X, Free},
    Field{u"Situação",                   126,  1, X, Letters},
});

constexpr std::array tr54_6698{
    Tr,
    Field{u"CNPJ",                         3, 14, N, Digits},
    Field{u"Data",                        17,  8, N, Digits},
    Field{u"UF",                          25,  2, X, Letters},
    Field{u"Modelo",                      27,  2, N, Digits},
    Field{u"Série",                       29,  3, X, Free},
    Field{u"Subsérie",                    32,  2, X, Free},
    Field{u"Número",                      34,  6, N, Digits},
    Field{u"Número do Item",              40,  2, N, Digits},
    Field{u"Código do Produto",           42, 10, X, Free},
    Field{u"Situação Tributária",         52,  3, N, Digits},
    Field{u"Unidade",                     55,  3, X, Free},
    Field{u"Quantidade",                  58, 13, N, Digits},
    Field{u"Valor do Produto",            71, 13, N, Digits},
    Field{u"Base de Cálculo do ICMS",     84, 13, N, Digits},
    Field{u"Base de Cálculo do ICMS - ST", 97, 13, N, Digits},
    Field{u"Alíquota",                   110,  4, N, Digits},
    Field{u"Valor do IPI",               114, 13, N, Digits},
};

constexpr std::array tr55_6698{
    Tr,
    Field{u"CNPJ",                         3, 14, N, Digits},
    Field{u"Inscrição Estadual",          17, 14, X, Free},
    Field{u"Data da GNR",                 31,  8, N, Digits},
    Field{u"UF Substituto",               39,  2, X, Letters},
    Field{u"Banco",                       41,  3, N, Digits},
    Field{u"Agência",                     44,  4, N, Digits},
    Field{u"Número",                      48, 12, N, Digits},
    Field{u"Valor GNR",                   60, 13, N, Digits},
    Field{u"Data do Vencimento",          73,  8, N, Digits},
    Field{u"Mês/Ano Referência",          81,  6, N, Digits},
    Field{u"Número do Convênio",          87, 30, X, Free},
    Field{u"",                           117, 10, B, None},
};

constexpr std::array tr60_6698{
    Tr,
    Field{u"",                             3, 28, B, None},
    Field{u"Data",                        31,  8, N, Digits},
    Field{u"Número da Máquina",           39,  3, N, Digits},
    Field{u"Modelo",                      42,  2, X, Free},
    Field{u"Número Inicial",              44,  6, N, Digits},
    Field{u"Número Final",                50,  6, N, Digits},
    Field{u"Valor Total Diário",          56, 14, N, Digits},
    Field{u"Valor do ICMS",               70, 13, N, Digits},
    Field{u"",                            83, 44, B, None},
};

constexpr std::array tr61_6698{
    Tr,
    Field{u"",                             3, 28, B, None},
    Field{u"Data",                        31,  8, N, Digits},
    Field{u"Modelo",                      39,  2, N, Free},
    Field{u"Série",                       41,  1, X, Free},
    Field{u"Subsérie",                    42,  3, X, Free},
    Field{u"Número Inicial",              45,  9, N, Digits},
    Field{u"Número Final",                54,  9, N, Digits},
    Field{u"Valor Total",                 63, 16, N, Digits},
    Field{u"",                            79, 48, B, None},
};

constexpr std::array tr75_6698{
    Tr,
    Field{u"CNPJ",                         3, 14, N, Digits},
    Field{u"Código do Produto",           17, 10, X, Free},
    Field{u"Descrição",                   27, 75, X, Free},
    Field{u"",                           102, 25, B, None},
};

constexpr std::array recordTypes3199{
    LegacyRecordType{u"10",  tr10_3199},
    LegacyRecordType{u"11",  tr11},
    LegacyRecordType{u"50",  tr50},
    LegacyRecordType{u"51",  tr51_3199},
    LegacyRecordType{u"53",  tr53},
    LegacyRecordType{u"54",  tr54_3199},
    LegacyRecordType{u"55",  tr55_3199},
    LegacyRecordType{u"60M", tr60M_3199},
    LegacyRecordType{u"60A", tr60A_3199},
    LegacyRecordType{u"61",  tr61_3199},
    LegacyRecordType{u"70",  tr70},
    LegacyRecordType{u"71",  tr71},
    LegacyRecordType{u"75",  tr75_3199},
    LegacyRecordType{u"90",  tr90},
};

constexpr std::array recordTypes6698{
    LegacyRecordType{u"10",  tr10_6698},
    LegacyRecordType{u"11",  tr11},
    LegacyRecordType{u"50",  tr50},
    LegacyRecordType{u"51",  tr51_6698},
    LegacyRecordType{u"53",  tr53},
    LegacyRecordType{u"54",  tr54_6698},
    LegacyRecordType{u"55",  tr55_6698},
    LegacyRecordType{u"60",  tr60_6698},
    LegacyRecordType{u"61",  tr61_6698},
    LegacyRecordType{u"70",  tr70},
    LegacyRecordType{u"71",  tr71},
    LegacyRecordType{u"75",  tr75_6698},
    LegacyRecordType{u"90",  tr90},
};

// clang-format on

} // namespace

constexpr LegacyTables modConv31_99::Tables{LegacyVersion::Conv31_99, recordTypes3199};
constexpr LegacyTables modConv66_98::Tables{LegacyVersion::Conv66_98, recordTypes6698};

std::span<const LegacyRecordType> legacyRecordTypes(LegacyVersion version)
{
    return layoutVersionOf(version).legacy->recordTypes;
}

const LegacyRecordType *findLegacyRecordType(LegacyVersion version, QStringView key)
{
    const std::span<const LegacyRecordType> types = legacyRecordTypes(version);
    const auto found
            = std::find_if(types.begin(), types.end(),
                           [key](const LegacyRecordType &type) { return type.key == key; });
    return found == types.end() ? nullptr : &*found;
}

const LegacyField *legacyFieldAtPosition(const LegacyRecordType &recordType, int position)
{
    for (const LegacyField &field : recordType.fields)
        if (position >= field.start && position <= field.end())
            return &field;
    return nullptr;
}

QString legacyFieldText(QStringView line, const LegacyField &field)
{
    const qsizetype first = field.start - 1;
    if (first >= line.size())
        return {};
    return trimBlanks(line.sliced(first, std::min<qsizetype>(field.width, line.size() - first)));
}

QString writeLegacyField(LegacyFieldKind kind, qint16 width, QStringView value)
{
    const QString text = trimBlanks(value);
    const bool isNumber = !text.isEmpty() && onlyDigits(text);
    const bool isNonZeroNumber = isNumber && std::any_of(text.cbegin(), text.cend(), [](QChar c) {
                                     return c != u'0';
                                 });
    if (kind == LegacyFieldKind::RateOrCode)
        kind = isNonZeroNumber ? LegacyFieldKind::Numeric : LegacyFieldKind::Text;
    switch (kind) {
    case LegacyFieldKind::Numeric:
        return QString(QString(width, u'0') + text).right(width);
    case LegacyFieldKind::Blank:
        return QString(width, u' ');
    default:
        return QString(text + QString(width, u' ')).left(width);
    }
}

const LegacyField *legacyColumn(const LegacyRecordType &recordType, int column)
{
    int index = 0;
    for (const LegacyField &field : recordType.fields) {
        if (!field.isColumn())
            continue;
        if (index == column)
            return &field;
        ++index;
    }
    return nullptr;
}

} // namespace Lumis
