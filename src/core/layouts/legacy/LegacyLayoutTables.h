/*
 * Holds the fixed record layouts of the two legacy versions as compile-time tables of Row, each
 * turned by tiled into a LegacyField array whose starts are running sums of the widths. Rows that
 * both versions share are written once, in head arrays, and joined puts them before each version's
 * own tail before tiling, so changing a head moves every later start in both versions. The widths
 * of every table here sum to 126, the line length LegacyRecordType promises, always with the key
 * Tr at positions 1-2. The one- and two-letter constants keep each row on one aligned line.
 */
#pragma once

#include "core/layouts/legacy/LegacyLayout.h"

#include <algorithm>
#include <array>
#include <cstddef>

/// The record layouts of 31/99 and 66/98, one row per field in line order. Only widths are
/// written: each field starts where the one before it ends, so a record is its widths.
namespace Lumis::LegacyLayoutTables {

/// One field as a layout table writes it: its caption (empty for a filler), its width, how it is
/// written and how it may be replaced.
struct Row
{
    // An empty caption does not make a field a filler: isColumn looks only at kind, so a non-Blank
    // row with an empty caption would still take a column index.
    QStringView caption;
    // The only positional data a row carries; because tiled derives each start from the widths
    // before it, widening one field shifts every later field and must be balanced elsewhere to
    // keep the line at 126.
    qint16 width;
    // Blank both writes blanks when a line is rebuilt and removes the field from the column
    // indices that legacyColumn counts.
    LegacyFieldKind kind;
    // Independent of kind: the tr90 totals are Numeric yet Never, and the record 10 tails are Text
    // yet accept only digits.
    ReplacementKind replacement;
};

/// The fields of \a rows laid side by side from position 1.
template<std::size_t Size>
consteval std::array<LegacyField, Size> tiled(const std::array<Row, Size> &rows)
{
    // consteval makes every table be built at compile time; the elements are filled in place, one
    // per row and in row order.
    std::array<LegacyField, Size> fields{};
    // Positions are 1-based, so each record's first row gets start 1. In tr11, Tr takes 1-2,
    // Logradouro (width 34) takes 3-36 and Número starts at 37.
    qint16 start = 1;
    for (std::size_t i = 0; i < Size; ++i) {
        fields[i] = {rows[i].caption, start, rows[i].width, rows[i].kind, rows[i].replacement};
        // After the last row start is one past the line, 127 for a 126-character record; qint16
        // holds such sums with room to spare.
        start += rows[i].width;
    }
    return fields;
}

/// \a head followed by \a tail: the rows two versions share, then those of one version.
template<std::size_t HeadSize, std::size_t TailSize>
consteval std::array<Row, HeadSize + TailSize> joined(const std::array<Row, HeadSize> &head,
                                                      const std::array<Row, TailSize> &tail)
{
    // The head rows take indices 0 to HeadSize-1 and the tail follows, both in their own order;
    // tr10Head's 9 rows plus the 3 rows of the 31/99 tail give 12 rows.
    std::array<Row, HeadSize + TailSize> rows{};
    std::copy(head.begin(), head.end(), rows.begin());
    std::copy(tail.begin(), tail.end(), rows.begin() + HeadSize);
    return rows;
}

// Field-kind shorthands for the rows below; NX is the rate-or-code kind used only by the 31/99
// record 60A.
inline constexpr LegacyFieldKind K = LegacyFieldKind::Key;
inline constexpr LegacyFieldKind S = LegacyFieldKind::Subtype;
inline constexpr LegacyFieldKind N = LegacyFieldKind::Numeric;
inline constexpr LegacyFieldKind X = LegacyFieldKind::Text;
inline constexpr LegacyFieldKind B = LegacyFieldKind::Blank;
inline constexpr LegacyFieldKind NX = LegacyFieldKind::RateOrCode;

// Replacement shorthands; Digits and Letters name what the find window accepts, not how the field
// is written.
inline constexpr ReplacementKind Free = ReplacementKind::Free;
inline constexpr ReplacementKind Digits = ReplacementKind::DigitsOnly;
inline constexpr ReplacementKind Letters = ReplacementKind::LettersOnly;
inline constexpr ReplacementKind Never = ReplacementKind::NotReplaceable;

// The key row every table starts with: width 2, so the first data field always starts at position
// 3, and it is never replaceable.
inline constexpr Row Tr{u"TR", 2, K, Never};

// Columns: caption, width, kind, replacement; each field starts where the one before it ends.
// Fillers have no caption.
// clang-format off

// Records with one layout in both versions.

inline constexpr auto tr11 = tiled(std::array{
    Tr,
    Row{u"Logradouro",                   34, X, Free},
    Row{u"Número",                        5, N, Digits},
    Row{u"Complemento",                  22, X, Free},
    Row{u"Bairro",                       15, X, Free},
    Row{u"Cep",                           8, N, Digits},
    Row{u"Nome",                         28, X, Free},
    Row{u"Telefone",                     12, N, Digits},
});

// No filler here: positions 1-56 hold the fields up to CFOP, the five 13-wide values take 57-121,
// Alíquota 122-125 and Situação 126.
inline constexpr auto tr50 = tiled(std::array{
    Tr,
    Row{u"CNPJ",                         14, N, Digits},
    Row{u"Inscrição Estadual",           14, X, Free},
    Row{u"Data",                          8, N, Digits},
    Row{u"UF",                            2, X, Letters},
    Row{u"Modelo",                        2, N, Digits},
    Row{u"Série",                         3, X, Free},
    Row{u"Subsérie",                      2, X, Free},
    Row{u"Número",                        6, N, Digits},
    Row{u"CFOP",                          3, N, Digits},
    Row{u"Valor Total",                  13, N, Digits},
    Row{u"Base de Cálculo do ICMS",      13, N, Digits},
    Row{u"Valor ICMS",                   13, N, Digits},
    Row{u"Valor Isento",                 13, N, Digits},
    Row{u"Outros Valores",               13, N, Digits},
    Row{u"Alíquota",                      4, N, Digits},
    Row{u"Situação",                      1, X, Letters},
});

// Situação sits at 96 and the 30-wide filler pads 97-126; being Blank, the filler takes no column
// index, so Situação is the last column, index 13.
inline constexpr auto tr53 = tiled(std::array{
    Tr,
    Row{u"CNPJ",                         14, N, Digits},
    Row{u"Inscrição Estadual",           14, X, Free},
    Row{u"Data",                          8, N, Digits},
    Row{u"UF",                            2, X, Letters},
    Row{u"Modelo",                        2, N, Digits},
    Row{u"Série",                         3, X, Free},
    Row{u"Subsérie",                      2, X, Free},
    Row{u"Número",                        6, N, Digits},
    Row{u"CFOP",                          3, N, Digits},
    Row{u"Base de Cálculo do ICMS",      13, N, Digits},
    Row{u"ICMS Retido",                  13, N, Digits},
    Row{u"Despesas Acessórias",          13, N, Digits},
    Row{u"Situação",                      1, X, Letters},
    Row{u"",                             30, B, Never},
});

// Série is 1 wide here, so the five 14-wide values fill 55-124, leaving CIF/FOB at 125 and
// Situação at 126.
inline constexpr auto tr70 = tiled(std::array{
    Tr,
    Row{u"CNPJ",                         14, N, Digits},
    Row{u"Inscrição Estadual",           14, X, Free},
    Row{u"Data",                          8, N, Digits},
    Row{u"UF",                            2, X, Letters},
    Row{u"Modelo",                        2, N, Digits},
    Row{u"Série",                         1, X, Free},
    Row{u"Subsérie",                      2, X, Free},
    Row{u"Número",                        6, N, Digits},
    Row{u"CFOP",                          3, N, Digits},
    Row{u"Valor Total",                  14, N, Digits},
    Row{u"Base de Cálculo do ICMS",      14, N, Digits},
    Row{u"Valor do ICMS",                14, N, Digits},
    Row{u"Valor Isento",                 14, N, Digits},
    Row{u"Outros Valores",               14, N, Digits},
    Row{u"CIF/FOB",                       1, N, Digits},
    Row{u"Situação",                      1, X, Letters},
});

// The fields up to Valor Toral da NF end at 115; the 11-wide filler covers 116-126.
inline constexpr auto tr71 = tiled(std::array{
    Tr,
    Row{u"CNPJ Tomador",                 14, N, Digits},
    Row{u"IE Tomador",                   14, X, Free},
    Row{u"Data do Conhecimento",          8, N, Digits},
    Row{u"UF Tomador",                    2, X, Letters},
    Row{u"Modelo do Conhecimento",        2, N, Digits},
    Row{u"Série do Conhecimento",         1, X, Free},
    Row{u"Subsérie do Conhecimento",      2, X, Free},
    Row{u"Número do Conhecimento",        6, N, Digits},
    Row{u"UF Remetente/Dest.",            2, X, Letters},
    Row{u"CNPJ Remetente/Dest.",         14, N, Digits},
    Row{u"IE Remetente/Dest.",           14, X, Free},
    Row{u"Data da NF",                    8, N, Digits},
    Row{u"Modelo da NF",                  2, N, Digits},
    Row{u"Série da NF",                   2, X, Free},
    Row{u"Subsérie da NF",                2, X, Free},
    Row{u"Número da NF",                  6, N, Digits},
    Row{u"Valor Toral da NF",            14, N, Digits},
    Row{u"",                             11, B, Never},
});

// Of the nine type/total pairs only the first type may be replaced.
inline constexpr auto tr90 = tiled(std::array{
    Tr,
    Row{u"CNPJ",                         14, N, Digits},
    Row{u"Inscrição Estadual",           14, X, Free},
    Row{u"1º Tipo",                       2, N, Digits},
    Row{u"Total do 1º Tipo",              8, N, Never},
    Row{u"2º Tipo",                       2, N, Never},
    Row{u"Total do 2º Tipo",              8, N, Never},
    Row{u"3º Tipo",                       2, N, Never},
    Row{u"Total do 3º Tipo",              8, N, Never},
    Row{u"4º Tipo",                       2, N, Never},
    Row{u"Total do 4º Tipo",              8, N, Never},
    Row{u"5º Tipo",                       2, N, Never},
    Row{u"Total do 5º Tipo",              8, N, Never},
    Row{u"6º Tipo",                       2, N, Never},
    Row{u"Total do 6º Tipo",              8, N, Never},
    Row{u"7º Tipo",                       2, N, Never},
    Row{u"Total do 7º Tipo",              8, N, Never},
    Row{u"8º Tipo",                       2, N, Never},
    Row{u"Total do 8º Tipo",              8, N, Never},
    Row{u"9º Tipo",                       2, N, Never},
    Row{u"Total do 9º Tipo",              8, N, Never},
    Row{u"",                              5, B, Never},
    Row{u"Total de Registros Tipo 90",    1, N, Digits},
});

// Shared heads of records 10 and 51, whose ends differ between the versions.

inline constexpr std::array tr10Head{
    Tr,
    Row{u"CNPJ",                         14, N, Digits},
    Row{u"Inscrição Estadual",           14, X, Free},
    Row{u"Razão Social",                 35, X, Free},
    Row{u"Município",                    30, X, Free},
    Row{u"UF",                            2, X, Letters},
    Row{u"Fax",                          10, N, Digits},
    Row{u"Data Inicial",                  8, N, Digits},
    Row{u"Data Final",                    8, N, Digits},
};

// These 13 rows cover 1-105; each version's tail fills the remaining 21 characters, 20 of them
// before a one-character Situação, so both versions keep Situação at 126.
inline constexpr std::array tr51Head{
    Tr,
    Row{u"CNPJ",                         14, N, Digits},
    Row{u"Inscrição Estadual",           14, X, Free},
    Row{u"Data",                          8, N, Digits},
    Row{u"UF",                            2, X, Letters},
    Row{u"Série",                         2, X, Free},
    Row{u"Subsérie",                      2, X, Free},
    Row{u"Número",                        6, N, Digits},
    Row{u"CFOP",                          3, N, Digits},
    Row{u"Valor Total",                  13, N, Digits},
    Row{u"Valor do IPI",                 13, N, Digits},
    Row{u"Valor Isento",                 13, N, Digits},
    Row{u"Outros Valores - IPI",         13, N, Digits},
};

// 31/99.

inline constexpr auto tr10_3199 = tiled(joined(tr10Head, std::array{
    Row{u"Padrão",                        1, X, Digits},
    Row{u"Natureza",                      1, X, Digits},
    Row{u"Finalidade",                    1, X, Digits},
}));

// The filler takes 106-125 without a column index, so Situação at 126 is column 13 here.
inline constexpr auto tr51_3199 = tiled(joined(tr51Head, std::array{
    Row{u"",                             20, B, Never},
    Row{u"Situação",                      1, X, Letters},
}));

// No Inscrição Estadual and no filler: the fields up to Valor do IPI reach 122 and Alíquota closes
// the line at 123-126.
inline constexpr auto tr54_3199 = tiled(std::array{
    Tr,
    Row{u"CNPJ",                         14, N, Digits},
    Row{u"Modelo",                        2, N, Digits},
    Row{u"Série",                         3, X, Free},
    Row{u"Subsérie",                      2, X, Free},
    Row{u"Número",                        6, N, Digits},
    Row{u"CFOP",                          3, N, Digits},
    Row{u"Número do Item",                3, N, Digits},
    Row{u"Código do Produto",            14, X, Free},
    Row{u"Quantidade",                   13, N, Digits},
    Row{u"Valor do Produto",             12, N, Digits},
    Row{u"Valor do Desconto",            12, N, Digits},
    Row{u"Base de Cálculo do ICMS",      12, N, Digits},
    Row{u"Base de Cálculo do ICMS - ST", 12, N, Digits},
    Row{u"Valor do IPI",                 12, N, Digits},
    Row{u"Alíquota",                      4, N, Digits},
});

// The fields end with Número do Convênio at 89-118; the 8-wide filler covers 119-126.
inline constexpr auto tr55_3199 = tiled(std::array{
    Tr,
    Row{u"CNPJ",                         14, N, Digits},
    Row{u"Inscrição Estadual",           14, X, Free},
    Row{u"Data da GNRE",                  8, N, Digits},
    Row{u"UF Substituto",                 2, X, Letters},
    Row{u"UF Favorecida",                 2, X, Letters},
    Row{u"Banco",                         3, N, Digits},
    Row{u"Agência",                       4, N, Digits},
    Row{u"Número",                       12, N, Digits},
    Row{u"Valor GNRE",                   13, N, Digits},
    Row{u"Data do Vencimento",            8, N, Digits},
    Row{u"Mês/Ano Referência",            6, N, Digits},
    Row{u"Número do Convênio",           30, X, Free},
    Row{u"",                              8, B, Never},
});

// The subtype letter sits at position 3 and is Never replaceable, so Data starts at 4; the values
// end at 81 and the filler covers 82-126.
inline constexpr auto tr60M_3199 = tiled(std::array{
    Tr,
    Row{u"Mestre/Analítico",              1, S, Never},
    Row{u"Data",                          8, N, Digits},
    Row{u"Número da Máquina",             3, N, Digits},
    Row{u"Número de Série",              15, X, Free},
    Row{u"Modelo",                        2, N, Free},
    Row{u"Número Inicial",                6, N, Digits},
    Row{u"Número Final",                  6, N, Digits},
    Row{u"Número de Redução Z",           6, N, Digits},
    Row{u"Valor Total Inicial",          16, N, Digits},
    Row{u"Valor Total Final",            16, N, Digits},
    Row{u"",                             45, B, Never},
});

// Situação Tributária takes 15-18 as RateOrCode: with width 4, writeLegacyField writes "7" as
// "0007" (a non-zero number), but "0000" and "F" left-aligned as Text. The filler covers 31-126.
inline constexpr auto tr60A_3199 = tiled(std::array{
    Tr,
    Row{u"Mestre/Analítico",              1, S, Never},
    Row{u"Data",                          8, N, Digits},
    Row{u"Número da Máquina",             3, N, Digits},
    Row{u"Situação Tributária",           4, NX, Free},
    Row{u"Valor Acumulado",              12, N, Digits},
    Row{u"",                             96, B, Never},
});

// Two 14-wide fillers cover 3-30 without columns, so Data is column 1 and starts at 31; Alíquota
// takes 122-125 and a one-character filler ends the line at 126.
inline constexpr auto tr61_3199 = tiled(std::array{
    Tr,
    Row{u"",                             14, B, Never},
    Row{u"",                             14, B, Never},
    Row{u"Data",                          8, N, Digits},
    Row{u"Modelo",                        2, N, Digits},
    Row{u"Série",                         3, X, Free},
    Row{u"Subsérie",                      2, X, Free},
    Row{u"Número Inicial",                6, N, Digits},
    Row{u"Número Final",                  6, N, Digits},
    Row{u"Valor Total",                  13, N, Digits},
    Row{u"Base de Cálculo do ICMS",      13, N, Digits},
    Row{u"Valor do ICMS",                12, N, Digits},
    Row{u"Valor Isento",                 13, N, Digits},
    Row{u"Outros Valores",               13, N, Digits},
    Row{u"Alíquota",                      4, N, Digits},
    Row{u"",                              1, B, Never},
});

// No filler: the 53-wide Descrição takes 41-93 and Base de Cálculo do ICMS - ST ends the line at
// 115-126.
inline constexpr auto tr75_3199 = tiled(std::array{
    Tr,
    Row{u"Data Inicial",                  8, N, Digits},
    Row{u"Data Final",                    8, N, Digits},
    Row{u"Código do Produto",            14, X, Free},
    Row{u"Código NCM",                    8, X, Free},
    Row{u"Descrição",                    53, X, Free},
    Row{u"Unidade de Medida",             6, X, Free},
    Row{u"Situação Tributária",           3, N, Digits},
    Row{u"Alíquota do IPI",               4, N, Digits},
    Row{u"Alíquota do ICMS",              4, N, Digits},
    Row{u"Redução do ICMS",               4, N, Digits},
    Row{u"Base de Cálculo do ICMS - ST", 12, N, Digits},
});

// 66/98.

inline constexpr auto tr10_6698 = tiled(joined(tr10Head, std::array{
    Row{u"Padrão",                        2, N, Digits},
    Row{u"Finalidade",                    1, X, Digits},
}));

// The four 5-wide Situação Tributária columns take 106-125, each a column of its own, so Situação
// at 126 is column 17 here.
inline constexpr auto tr51_6698 = tiled(joined(tr51Head, std::array{
    Row{u"Situação Tributária 1",         5, X, Free},
    Row{u"Situação Tributária 2",         5, X, Free},
    Row{u"Situação Tributária 3",         5, X, Free},
    Row{u"Situação Tributária 4",         5, X, Free},
    Row{u"Situação",                      1, X, Letters},
}));

// The fields up to Alíquota reach 113, and Valor do IPI ends the line at 114-126 with no filler.
inline constexpr auto tr54_6698 = tiled(std::array{
    Tr,
    Row{u"CNPJ",                         14, N, Digits},
    Row{u"Data",                          8, N, Digits},
    Row{u"UF",                            2, X, Letters},
    Row{u"Modelo",                        2, N, Digits},
    Row{u"Série",                         3, X, Free},
    Row{u"Subsérie",                      2, X, Free},
    Row{u"Número",                        6, N, Digits},
    Row{u"Número do Item",                2, N, Digits},
    Row{u"Código do Produto",            10, X, Free},
    Row{u"Situação Tributária",           3, N, Digits},
    Row{u"Unidade",                       3, X, Free},
    Row{u"Quantidade",                   13, N, Digits},
    Row{u"Valor do Produto",             13, N, Digits},
    Row{u"Base de Cálculo do ICMS",      13, N, Digits},
    Row{u"Base de Cálculo do ICMS - ST", 13, N, Digits},
    Row{u"Alíquota",                      4, N, Digits},
    Row{u"Valor do IPI",                 13, N, Digits},
});

// The fields end with Número do Convênio at 87-116; the 10-wide filler covers 117-126.
inline constexpr auto tr55_6698 = tiled(std::array{
    Tr,
    Row{u"CNPJ",                         14, N, Digits},
    Row{u"Inscrição Estadual",           14, X, Free},
    Row{u"Data da GNR",                   8, N, Digits},
    Row{u"UF Substituto",                 2, X, Letters},
    Row{u"Banco",                         3, N, Digits},
    Row{u"Agência",                       4, N, Digits},
    Row{u"Número",                       12, N, Digits},
    Row{u"Valor GNR",                    13, N, Digits},
    Row{u"Data do Vencimento",            8, N, Digits},
    Row{u"Mês/Ano Referência",            6, N, Digits},
    Row{u"Número do Convênio",           30, X, Free},
    Row{u"",                             10, B, Never},
});

// A 28-wide filler at 3-30 keeps Data at 31; Valor do ICMS ends at 82 and the filler covers
// 83-126.
inline constexpr auto tr60_6698 = tiled(std::array{
    Tr,
    Row{u"",                             28, B, Never},
    Row{u"Data",                          8, N, Digits},
    Row{u"Número da Máquina",             3, N, Digits},
    Row{u"Modelo",                        2, X, Free},
    Row{u"Número Inicial",                6, N, Digits},
    Row{u"Número Final",                  6, N, Digits},
    Row{u"Valor Total Diário",           14, N, Digits},
    Row{u"Valor do ICMS",                13, N, Digits},
    Row{u"",                             44, B, Never},
});

// After the 28-wide filler at 3-30, Valor Total ends at 78 and the closing filler covers 79-126.
inline constexpr auto tr61_6698 = tiled(std::array{
    Tr,
    Row{u"",                             28, B, Never},
    Row{u"Data",                          8, N, Digits},
    Row{u"Modelo",                        2, N, Free},
    Row{u"Série",                         1, X, Free},
    Row{u"Subsérie",                      3, X, Free},
    Row{u"Número Inicial",                9, N, Digits},
    Row{u"Número Final",                  9, N, Digits},
    Row{u"Valor Total",                  16, N, Digits},
    Row{u"",                             48, B, Never},
});

// Descrição takes 27-101 and the 25-wide filler covers 102-126, making this the table with the
// fewest rows.
inline constexpr auto tr75_6698 = tiled(std::array{
    Tr,
    Row{u"CNPJ",                         14, N, Digits},
    Row{u"Código do Produto",            10, X, Free},
    Row{u"Descrição",                    75, X, Free},
    Row{u"",                             25, B, Never},
});

// clang-format on

} // namespace Lumis::LegacyLayoutTables
