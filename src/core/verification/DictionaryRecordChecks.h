/*
 * Tables of FieldCheck rows that the record checkers walk, one table per record type or part of
 * one. Each row gives where a field starts and how long it is, the rule it must keep, whether it
 * runs always or only after the row before it passed, and the text of a failure. Positions run on
 * from one field to the next: the CFOP of record 54 starts at 28 with length 4, so it ends right
 * before the CST at 32. A DatesInOrder row spans both dates it compares, so record 10's row of
 * length 16 from 108 covers the initial date at 108 and the final date at 116.
 */
#pragma once

#include "core/verification/FieldCheck.h"

/// The record checks that the 142/02 and the 76/03 checkers share. Every row runs (a "Then"
/// row only after the row before it passed) and each failure is reported. The document status
/// and freight codes that the two layouts accept differently come from the version.
namespace Lumis::DictionaryRecordChecks {

using enum FieldRule;
using enum FieldStep;

// clang-format off
inline constexpr FieldCheck VerificaTR10[] = {
    {108,  8, PeriodStart,    Always, u" - Data Inicial inválida no registro tipo 10: "},
    {116,  8, PeriodEnd,      Always, u" - Data Final inválida no registro tipo 10: "},
    {108, 16, DatesInOrder,   Always, u" - Data Inicial maior que Data Final no registro tipo 10"},
};

// Record 50. The InPeriod row reads the same eight characters as the Date row before it. As a Then
// row it runs only when that date was valid, so one bad date gives one message, not two. The OneOf
// row for the issuer carries two more texts: the accepted values "P|T" and the sentence that names
// them for the user. Model and number use the NonZero rule, while the amounts and the rate use
// Numeric.
inline constexpr FieldCheck VerificaTR50[] = {
    {  3, 14, Numeric,        Always, u" - CNPJ/CPF não numérico no registro tipo 50: "},
    { 31,  8, Date,           Always, u" - Data inválida no registro tipo 50: "},
    { 31,  8, InPeriod,       Then, u" - Data fora do período da declaração no registro tipo 50: "},
    { 41,  2, NonZero,        Always, u" - Modelo DF inválido no registro tipo 50: "},
    { 46,  6, NonZero,        Always, u" - Nro DF inválido no registro tipo 50: "},
    { 52,  4, Numeric,        Always, u" - CFOP inválido no registro tipo 50: "},
    { 56,  1, OneOf,          Always, u" - Emitente inválido no registro tipo 50: ", u"P|T", u". Valores aceitos são: P-próprio ou T-terceiros"},
    { 57, 13, Numeric,        Always, u" - Valor Total não numérico no registro tipo 50: "},
    { 70, 13, Numeric,        Always, u" - Base de Cálculo não numérica no registro tipo 50: "},
    { 83, 13, Numeric,        Always, u" - Valor ICMS não numérico no registro tipo 50: "},
    { 96, 13, Numeric,        Always, u" - Valor Isenta não numérico no registro tipo 50: "},
    {109, 13, Numeric,        Always, u" - Valor Outras não numérico no registro tipo 50: "},
    {122,  4, Numeric,        Always, u" - Alíquota não numérica no registro tipo 50: "},
    {126,  1, DocumentStatus, Always, u" - Situação inválida no registro tipo 50: "},
};

// Record 51 has no model or issuer row, and its number starts at 44, two places earlier than in
// record 50. Its two amounts follow at 54 and 67, 13 characters each. Its status is still read at
// 126, as in record 50, so the positions from 80 up to 125 are not checked here.
inline constexpr FieldCheck VerificaTR51[] = {
    {  3, 14, Numeric,        Always, u" - CNPJ/CPF não numérico no registro tipo 51: "},
    { 31,  8, Date,           Always, u" - Data inválida no registro tipo 51: "},
    { 31,  8, InPeriod,       Then,   u" - Data fora do período da declaração no registro tipo 51: "},
    { 44,  6, NonZero,        Always, u" - Nro DF inválido no registro tipo 51: "},
    { 50,  4, Numeric,        Always, u" - CFOP inválido no registro tipo 51: "},
    { 54, 13, Numeric,        Always, u" - Valor Total não numérico no registro tipo 51: "},
    { 67, 13, Numeric,        Always, u" - Valor IPI não numérico no registro tipo 51: "},
    {126,  1, DocumentStatus, Always, u" - Situação inválida no registro tipo 51: "},
};

// Record 53 repeats the head of record 50 up to the issuer at 56. It has three amounts of 13
// characters each after it, so its status sits at 96 instead of 126.
inline constexpr FieldCheck VerificaTR53[] = {
    {  3, 14, Numeric,        Always, u" - CNPJ/CPF não numérico no registro tipo 53: "},
    { 31,  8, Date,           Always, u" - Data inválida no registro tipo 53: "},
    { 31,  8, InPeriod,       Then, u" - Data fora do período da declaração no registro tipo 53: "},
    { 41,  2, NonZero,        Always, u" - Modelo DF inválido no registro tipo 53: "},
    { 46,  6, NonZero,        Always, u" - Nro DF inválido no registro tipo 53: "},
    { 52,  4, Numeric,        Always, u" - CFOP inválido no registro tipo 53: "},
    { 56,  1, OneOf,          Always, u" - Emitente inválido no registro tipo 53: ", u"P|T", u". Valores aceitos são: P-próprio ou T-terceiros"},
    { 57, 13, Numeric,        Always, u" - Base de Cálculo não numérica no registro tipo 53: "},
    { 70, 13, Numeric,        Always, u" - ICMS retido não numérico no registro tipo 53: "},
    { 83, 13, Numeric,        Always, u" - Valor Despesas não numérico no registro tipo 53: "},
    { 96,  1, DocumentStatus, Always, u" - Situação inválida no registro tipo 53: "},
};

/// Record 54 up to its CST (positions 32-34), whose checks differ between the two layouts.
inline constexpr FieldCheck VerificaTR54_AteCST[] = {
    {  3, 14, Numeric,        Always, u" - CNPJ/CPF não numérico no registro tipo 54: "},
    { 17,  2, NonZero,        Always, u" - Modelo DF inválido no registro tipo 54: "},
    { 22,  6, NonZero,        Always, u" - Nro DF inválido no registro tipo 54: "},
    { 28,  4, Numeric,        Always, u" - CFOP inválido no registro tipo 54: "},
};

/// Record 54 after its CST.
inline constexpr FieldCheck VerificaTR54_AposCST[] = {
    { 35,  3, NonZero,        Always, u" - Nro de Item inválido no registro tipo 54: "},
    { 52, 11, Numeric,        Always, u" - Quantidade inválida no registro tipo 54: "},
    { 63, 12, Numeric,        Always, u" - Valor Produto inválido no registro tipo 54: "},
    { 75, 12, Numeric,        Always, u" - Valor Despesas não numérico no registro tipo 54: "},
    { 87, 12, Numeric,        Always, u" - Base de Cálculo não numérica no registro tipo 54: "},
    { 99, 12, Numeric,        Always, u" - Base de Cálculo ST não numérica no registro tipo 54: "},
    {111, 12, Numeric,        Always, u" - Valor IPI não numérico no registro tipo 54: "},
    {123,  4, Numeric,        Always, u" - Alíquota do ICMS não numérica no registro tipo 54: "},
};

// Record 70 checks its total at 56 with the NonZero rule where record 50 uses Numeric. The four
// amounts after the total are 14 characters long instead of 13. The freight code at 125 and the
// status at 126 are rules whose accepted codes come from the version, not from this table.
inline constexpr FieldCheck VerificaTR70[] = {
    {  3, 14, Numeric,        Always, u" - CNPJ/CPF não numérico no registro tipo 70: "},
    { 31,  8, Date,           Always, u" - Data inválida no registro tipo 70: "},
    { 31,  8, InPeriod,       Then,   u" - Data fora do período da declaração no registro tipo 70: "},
    { 41,  2, NonZero,        Always, u" - Modelo DF inválido no registro tipo 70: "},
    { 46,  6, NonZero,        Always, u" - Nro DF inválido no registro tipo 70: "},
    { 52,  4, Numeric,        Always, u" - CFOP inválido no registro tipo 70: "},
    { 56, 13, NonZero,        Always, u" - Valor Total inválido no registro tipo 70: "},
    { 69, 14, Numeric,        Always, u" - Base de Cálculo não numérica no registro tipo 70: "},
    { 83, 14, Numeric,        Always, u" - Valor ICMS não numérico no registro tipo 70: "},
    { 97, 14, Numeric,        Always, u" - Valor Isenta não numérico no registro tipo 70: "},
    {111, 14, Numeric,        Always, u" - Valor Outras não numérico no registro tipo 70: "},
    {125,  1, FreightCode,    Always, u" - CIF/FOB inválido no registro tipo 70: "},
    {126,  1, DocumentStatus, Always, u" - Situação inválida no registro tipo 70: "},
};

// Record 71 has two dates. The one at 31 is followed by an InPeriod Then row. The invoice date at
// 82 only has to be a date and is not compared with the declared period. The taker's and the
// sender's or receiver's CNPJ/CPF are both checked as numeric, at 3 and at 54.
inline constexpr FieldCheck VerificaTR71[] = {
    {  3, 14, Numeric,        Always, u" - CNPJ/CPF do tomador não numérico no registro tipo 71: "},
    { 31,  8, Date,           Always, u" - Data inválida no registro tipo 71: "},
    { 31,  8, InPeriod,       Then,   u" - Data fora do período da declaração no registro tipo 71: "},
    { 41,  2, NonZero,        Always, u" - Modelo do Conhecimento inválido no registro tipo 71: "},
    { 46,  6, NonZero,        Always, u" - Nro Conhecimento inválido no registro tipo 71: "},
    { 54, 14, Numeric,        Always, u" - CNPJ/CPF Remetente/Destinatário não numérico no registro tipo 71: "},
    { 82,  8, Date,           Always, u" - Data Emissão NF inválida no registro tipo 71: "},
    { 90,  2, NonZero,        Always, u" - Modelo NF inválido no registro tipo 71: "},
    { 95,  6, NonZero,        Always, u" - Número NF inválido no registro tipo 71: "},
    {101, 14, Numeric,        Always, u" - Valor Total NF não numérico no registro tipo 71: "},
};

/// The two dates that open record 75 in both layouts; neither is compared with the period.
inline constexpr FieldCheck VerificaTR75_Datas[] = {
    {  3,  8, Date,           Always, u" - Data Inicial inválida no registro tipo 75: "},
    { 11,  8, Date,           Always, u" - Data Final inválida no registro tipo 75: "},
    {  3, 16, DatesInOrder,   Always, u" - Data Inicial maior que Data Final no registro tipo 75"},
};
// clang-format on

} // namespace Lumis::DictionaryRecordChecks
