/*
 * Tables of FieldTest rows that the record checkers walk, one table per record type or part of
 * one. Each row holds the start of a field, its length, the rule it must keep, whether it runs on
 * its own or only after the row before it passed, and the failure text. Fields follow one another,
 * so a start plus a length gives the next start: record 10's initial date at 108 with length 8
 * leads to the final date at 116. A DatesInOrder row spans both dates it compares, as length 16
 * from 108 does in record 10 and from 3 in record 75.
 */
#pragma once

#include "core/verification/FieldTest.h"

/// The record checks that the 142/02 and the 76/03 checkers share. Every row runs (a "Then"
/// row only after the row before it passed) and each failure is reported. The document status
/// and freight codes that the two layouts accept differently come from the version.
namespace Lumis::DictionaryRecordTests {

using enum FieldRule;
using enum FieldStep;

// clang-format off
inline constexpr FieldTest VerificaTR10[] = {
    {108,  8, PeriodStart,    Test, u" - Data Inicial inválida no registro tipo 10: "},
    {116,  8, PeriodEnd,      Test, u" - Data Final inválida no registro tipo 10: "},
    {108, 16, DatesInOrder,   Test, u" - Data Inicial maior que Data Final no registro tipo 10"},
};

// Record 50. The InPeriod row reads the same eight characters as the Date row and, as a Then row,
// runs only after that date passed, so one bad date is reported once. The issuer row under OneOf
// carries two more texts: the accepted values "P|T" and the sentence that explains them. Model and
// number use NonZero, while the amounts and the rate use Numeric.
inline constexpr FieldTest VerificaTR50[] = {
    {  3, 14, Numeric,        Test, u" - CNPJ/CPF não numérico no registro tipo 50: "},
    { 31,  8, Date,           Test, u" - Data inválida no registro tipo 50: "},
    { 31,  8, InPeriod,       Then, u" - Data fora do período da declaração no registro tipo 50: "},
    { 41,  2, NonZero,        Test, u" - Modelo DF inválido no registro tipo 50: "},
    { 46,  6, NonZero,        Test, u" - Nro DF inválido no registro tipo 50: "},
    { 52,  4, Numeric,        Test, u" - CFOP inválido no registro tipo 50: "},
    { 56,  1, OneOf,          Test, u" - Emitente inválido no registro tipo 50: ", u"P|T", u". Valores aceitos são: P-próprio ou T-terceiros"},
    { 57, 13, Numeric,        Test, u" - Valor Total não numérico no registro tipo 50: "},
    { 70, 13, Numeric,        Test, u" - Base de Cálculo não numérica no registro tipo 50: "},
    { 83, 13, Numeric,        Test, u" - Valor ICMS não numérico no registro tipo 50: "},
    { 96, 13, Numeric,        Test, u" - Valor Isenta não numérico no registro tipo 50: "},
    {109, 13, Numeric,        Test, u" - Valor Outras não numérico no registro tipo 50: "},
    {122,  4, Numeric,        Test, u" - Alíquota não numérica no registro tipo 50: "},
    {126,  1, DocumentStatus, Test, u" - Situação inválida no registro tipo 50: "},
};

// Record 51 has no model or issuer row, and its number starts at 44 instead of 46. Its two amounts
// of 13 characters are at 54 and 67. The status is read at 126, as in record 50, so the positions
// in between are not tested here.
inline constexpr FieldTest VerificaTR51[] = {
    {  3, 14, Numeric,        Test, u" - CNPJ/CPF não numérico no registro tipo 51: "},
    { 31,  8, Date,           Test, u" - Data inválida no registro tipo 51: "},
    { 31,  8, InPeriod,       Then, u" - Data fora do período da declaração no registro tipo 51: "},
    { 44,  6, NonZero,        Test, u" - Nro DF inválido no registro tipo 51: "},
    { 50,  4, Numeric,        Test, u" - CFOP inválido no registro tipo 51: "},
    { 54, 13, Numeric,        Test, u" - Valor Total não numérico no registro tipo 51: "},
    { 67, 13, Numeric,        Test, u" - Valor IPI não numérico no registro tipo 51: "},
    {126,  1, DocumentStatus, Test, u" - Situação inválida no registro tipo 51: "},
};

// Record 53 follows record 50 up to the issuer at 56, then has three amounts of 13 characters
// each. This puts its status at 96 rather than 126.
inline constexpr FieldTest VerificaTR53[] = {
    {  3, 14, Numeric,        Test, u" - CNPJ/CPF não numérico no registro tipo 53: "},
    { 31,  8, Date,           Test, u" - Data inválida no registro tipo 53: "},
    { 31,  8, InPeriod,       Then, u" - Data fora do período da declaração no registro tipo 53: "},
    { 41,  2, NonZero,        Test, u" - Modelo DF inválido no registro tipo 53: "},
    { 46,  6, NonZero,        Test, u" - Nro DF inválido no registro tipo 53: "},
    { 52,  4, Numeric,        Test, u" - CFOP inválido no registro tipo 53: "},
    { 56,  1, OneOf,          Test, u" - Emitente inválido no registro tipo 53: ", u"P|T", u". Valores aceitos são: P-próprio ou T-terceiros"},
    { 57, 13, Numeric,        Test, u" - Base de Cálculo não numérica no registro tipo 53: "},
    { 70, 13, Numeric,        Test, u" - ICMS retido não numérico no registro tipo 53: "},
    { 83, 13, Numeric,        Test, u" - Valor Despesas não numérico no registro tipo 53: "},
    { 96,  1, DocumentStatus, Test, u" - Situação inválida no registro tipo 53: "},
};

/// Record 54 up to its CST (positions 32-34), whose tests differ between the two layouts.
inline constexpr FieldTest VerificaTR54_AteCST[] = {
    {  3, 14, Numeric,        Test, u" - CNPJ/CPF não numérico no registro tipo 54: "},
    { 17,  2, NonZero,        Test, u" - Modelo DF inválido no registro tipo 54: "},
    { 22,  6, NonZero,        Test, u" - Nro DF inválido no registro tipo 54: "},
    { 28,  4, Numeric,        Test, u" - CFOP inválido no registro tipo 54: "},
};

/// Record 54 after its CST.
inline constexpr FieldTest VerificaTR54_AposCST[] = {
    { 35,  3, NonZero,        Test, u" - Nro de Item inválido no registro tipo 54: "},
    { 52, 11, Numeric,        Test, u" - Quantidade inválida no registro tipo 54: "},
    { 63, 12, Numeric,        Test, u" - Valor Produto inválido no registro tipo 54: "},
    { 75, 12, Numeric,        Test, u" - Valor Despesas não numérico no registro tipo 54: "},
    { 87, 12, Numeric,        Test, u" - Base de Cálculo não numérica no registro tipo 54: "},
    { 99, 12, Numeric,        Test, u" - Base de Cálculo ST não numérica no registro tipo 54: "},
    {111, 12, Numeric,        Test, u" - Valor IPI não numérico no registro tipo 54: "},
    {123,  4, Numeric,        Test, u" - Alíquota do ICMS não numérica no registro tipo 54: "},
};

// Record 70 tests its total at 56 with NonZero where record 50 uses Numeric. The four amounts
// after it are 14 characters long. The freight code at 125 and the status at 126 take their
// accepted codes from the version rather than from this table.
inline constexpr FieldTest VerificaTR70[] = {
    {  3, 14, Numeric,        Test, u" - CNPJ/CPF não numérico no registro tipo 70: "},
    { 31,  8, Date,           Test, u" - Data inválida no registro tipo 70: "},
    { 31,  8, InPeriod,       Then, u" - Data fora do período da declaração no registro tipo 70: "},
    { 41,  2, NonZero,        Test, u" - Modelo DF inválido no registro tipo 70: "},
    { 46,  6, NonZero,        Test, u" - Nro DF inválido no registro tipo 70: "},
    { 52,  4, Numeric,        Test, u" - CFOP inválido no registro tipo 70: "},
    { 56, 13, NonZero,        Test, u" - Valor Total inválido no registro tipo 70: "},
    { 69, 14, Numeric,        Test, u" - Base de Cálculo não numérica no registro tipo 70: "},
    { 83, 14, Numeric,        Test, u" - Valor ICMS não numérico no registro tipo 70: "},
    { 97, 14, Numeric,        Test, u" - Valor Isenta não numérico no registro tipo 70: "},
    {111, 14, Numeric,        Test, u" - Valor Outras não numérico no registro tipo 70: "},
    {125,  1, FreightCode,    Test, u" - CIF/FOB inválido no registro tipo 70: "},
    {126,  1, DocumentStatus, Test, u" - Situação inválida no registro tipo 70: "},
};

// Record 71 compares only its first date, at 31, with the declared period through the Then row.
// The invoice date at 82 only has to be a date. Both CNPJ/CPF fields, at 3 and at 54, are tested
// as numeric.
inline constexpr FieldTest VerificaTR71[] = {
    {  3, 14, Numeric,        Test, u" - CNPJ/CPF do tomador não numérico no registro tipo 71: "},
    { 31,  8, Date,           Test, u" - Data inválida no registro tipo 71: "},
    { 31,  8, InPeriod,       Then, u" - Data fora do período da declaração no registro tipo 71: "},
    { 41,  2, NonZero,        Test, u" - Modelo do Conhecimento inválido no registro tipo 71: "},
    { 46,  6, NonZero,        Test, u" - Nro Conhecimento inválido no registro tipo 71: "},
    { 54, 14, Numeric,        Test, u" - CNPJ/CPF Remetente/Destinatário não numérico no registro tipo 71: "},
    { 82,  8, Date,           Test, u" - Data Emissão NF inválida no registro tipo 71: "},
    { 90,  2, NonZero,        Test, u" - Modelo NF inválido no registro tipo 71: "},
    { 95,  6, NonZero,        Test, u" - Número NF inválido no registro tipo 71: "},
    {101, 14, Numeric,        Test, u" - Valor Total NF não numérico no registro tipo 71: "},
};

/// The two dates that open record 75 in both layouts; neither is compared with the period.
inline constexpr FieldTest VerificaTR75_Datas[] = {
    {  3,  8, Date,           Test, u" - Data Inicial inválida no registro tipo 75: "},
    { 11,  8, Date,           Test, u" - Data Final inválida no registro tipo 75: "},
    {  3, 16, DatesInOrder,   Test, u" - Data Inicial maior que Data Final no registro tipo 75"},
};
// clang-format on

} // namespace Lumis::DictionaryRecordTests
