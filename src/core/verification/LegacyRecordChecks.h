/*
 * Holds, as constant tables, the field checks that the fixed-layout checkers hand to FileChecker
 * through their RecordChecks rows. Each row gives a 1-based start and a length in characters of
 * the 126-character line, the rule to apply, whether it is a plain step (Always) or a step on the
 * same characters that follows the row above (Then), and the message that opens the report. For
 * example, {31, 8} covers characters 31 to 38, and its InPeriod row holds that date against the
 * declared period after the Date row has tested it. Rules whose accepted codes differ by version,
 * such as DocumentStatus, take those codes from the checker's VersionRules, so one table serves
 * both 66/98 and 31/99.
 */
#pragma once

#include "core/verification/FieldCheck.h"

/// The record checks of the versions laid out by fixed tables, for their checkers to share:
/// records 50, 51, 53, 71 and most of 70 are tested alike by 66/98 and 31/99; the tables named
/// "_3199" are 31/99's own, here for a version laid out as 31/99. Rows run in order; the first
/// failure ends the check.
namespace Lumis::LegacyRecordChecks {

using enum FieldRule;
using enum FieldStep;

// clang-format off
inline constexpr FieldCheck VerificaTR50[] = {
    {  3, 14, Numeric,        Always, u" - CNPJ/CPF não numérico no registro tipo 50: "},
    { 54,  3, Numeric,        Always, u" - CFOP não numérico no registro tipo 50: "},
    { 31,  8, Date,           Always, u" - Data inválida no registro tipo 50: "},
    { 31,  8, InPeriod,       Then,   u" - Data fora do período da declaração: "},
    { 41,  2, Numeric,        Always, u" - Modelo DF não numérico no registro tipo 50: "},
    { 48,  6, Numeric,        Always, u" - Nro DF não numérico no registro tipo 50: "},
    { 57, 13, Numeric,        Always, u" - Valor Total não numérico no registro tipo 50: "},
    { 70, 13, Numeric,        Always, u" - Base de Cálculo não numérica no registro tipo 50: "},
    { 83, 13, Numeric,        Always, u" - Valor ICMS não numérico no registro tipo 50: "},
    { 96, 13, Numeric,        Always, u" - Valor Isenta não numérico no registro tipo 50: "},
    {109, 13, Numeric,        Always, u" - Valor Outras não numérico no registro tipo 50: "},
    {122,  4, Numeric,        Always, u" - Alíquota não numérica no registro tipo 50: "},
    {126,  1, DocumentStatus, Always, u" - Situação inválida no registro tipo 50: "},
};

// Record 51 reads its CFOP at 51-53 and its document number at 45-50, nearer the front than record
// 50 does. The CFOP is still tested ahead of the number, and the IPI value at 67-79 closes the
// check. The period row after the date carries the general period message, not one that names
// record 51.
inline constexpr FieldCheck VerificaTR51[] = {
    {  3, 14, Numeric,        Always, u" - CNPJ/CPF não numérico no registro tipo 51: "},
    { 31,  8, Date,           Always, u" - Data inválida no registro tipo 51: "},
    { 31,  8, InPeriod,       Then,   u" - Data fora do período da declaração: "},
    { 51,  3, Numeric,        Always, u" - CFOP não numérico no registro tipo 51: "},
    { 45,  6, Numeric,        Always, u" - Nro DF não numérico no registro tipo 51: "},
    { 67, 13, Numeric,        Always, u" - Valor IPI não numérico no registro tipo 51: "},
};

// Record 53 matches record 50 up to its document number, CFOP at 54-56 included, but tests the
// date before the CFOP. Since the first failure ends the check, a line with a bad CFOP and a bad
// date reports the date here and the CFOP in record 50. Its three values take 13 characters each,
// at 57-69, 70-82 and 83-95.
inline constexpr FieldCheck VerificaTR53[] = {
    {  3, 14, Numeric,        Always, u" - CNPJ/CPF não numérico no registro tipo 53: "},
    { 31,  8, Date,           Always, u" - Data inválida no registro tipo 53: "},
    { 31,  8, InPeriod,       Then,   u" - Data fora do período da declaração: "},
    { 54,  3, Numeric,        Always, u" - CFOP não numérico no registro tipo 53: "},
    { 41,  2, Numeric,        Always, u" - Modelo DF não numérico no registro tipo 53: "},
    { 48,  6, Numeric,        Always, u" - Nro DF não numérico no registro tipo 53: "},
    { 57, 13, Numeric,        Always, u" - Base de Cálculo não numérica no registro tipo 53: "},
    { 70, 13, Numeric,        Always, u" - ICMS retido não numérico no registro tipo 53: "},
    { 83, 13, Numeric,        Always, u" - Valor Despesas não numérico no registro tipo 53: "},
};

// Record 54 as 31/99 lays it out has no date, so it has no period test, and its fields are tested
// in line order, from the CNPJ at 3-16 to the ICMS rate at 123-126. The quantity takes 13
// characters (50-62), while the four values after it take 12 each (63-74 through 99-110).
inline constexpr FieldCheck VerificaTR54_3199[] = {
    {  3, 14, Numeric,        Always, u" - CNPJ/CPF não numérico no registro tipo 54: "},
    { 17,  2, Numeric,        Always, u" - Modelo DF não numérico no registro tipo 54: "},
    { 24,  6, Numeric,        Always, u" - Nro DF não numérico no registro tipo 54: "},
    { 30,  3, Numeric,        Always, u" - CFOP não numérico no registro tipo 54: "},
    { 33,  3, Numeric,        Always, u" - Nro de Item não numérico no registro tipo 54: "},
    { 50, 13, Numeric,        Always, u" - Quantidade não numérica no registro tipo 54: "},
    { 63, 12, Numeric,        Always, u" - Valor Produto não numérico no registro tipo 54: "},
    { 75, 12, Numeric,        Always, u" - Valor Despesas não numérico no registro tipo 54: "},
    { 87, 12, Numeric,        Always, u" - Base de Cálculo não numérica no registro tipo 54: "},
    { 99, 12, Numeric,        Always, u" - Base de Cálculo ST não numérica no registro tipo 54: "},
    {111, 12, Numeric,        Always, u" - Valor IPI não numérico no registro tipo 54: "},
    {123,  4, Numeric,        Always, u" - Valor Alíquota ICMS não numérica no registro tipo 54: "},
};

/// Record 70 of 31/99 up to its CFOP.
inline constexpr FieldCheck VerificaTR70_AteCFOP_3199[] = {
    {  3, 14, Numeric,        Always, u" - CNPJ/CPF não numérico no registro tipo 70: "},
    { 31,  8, Date,           Always, u" - Data inválida no registro tipo 70: "},
    { 31,  8, InPeriod,       Then,   u" - Data fora do período da declaração: "},
    { 41,  2, Numeric,        Always, u" - Modelo DF não numérico no registro tipo 70: "},
    { 46,  6, Numeric,        Always, u" - Nro DF não numérico no registro tipo 70: "},
    { 52,  3, Numeric,        Always, u" - CFOP não numérico no registro tipo 70: "},
};

/// Record 70 from its Valor Total on; 66/98 and 31/99 check the fields before it in different
/// orders.
inline constexpr FieldCheck VerificaTR70_Valores[] = {
    { 55, 14, Numeric,        Always, u" - Valor Total não numérico no registro tipo 70: "},
    { 69, 14, Numeric,        Always, u" - Base de Cálculo não numérica no registro tipo 70: "},
    { 83, 14, Numeric,        Always, u" - Valor ICMS não numérico no registro tipo 70: "},
    { 97, 14, Numeric,        Always, u" - Valor Isenta não numérico no registro tipo 70: "},
    {111, 14, Numeric,        Always, u" - Valor Outras não numérico no registro tipo 70: "},
    {125,  1, Numeric,        Always, u" - CIF/FOB não numérico no registro tipo 70: "},
    {125,  1, NumberFrom1To2, Then,   u" - CIF/FOB inválido no registro tipo 70: "},
    {126,  1, DocumentStatus, Always, u" - Situação inválida no registro tipo 70: "},
};

// Record 71 carries two dates. Only the first, at 31-38, is held against the declared period,
// while the invoice's issue date at 82-89 is only tested for being a valid date. The check ends at
// the invoice total, 102-115.
inline constexpr FieldCheck VerificaTR71[] = {
    {  3, 14, Numeric,        Always, u" - CNPJ/CPF do tomador não numérico no registro tipo 71: "},
    { 31,  8, Date,           Always, u" - Data inválida no registro tipo 71: "},
    { 31,  8, InPeriod,       Then,   u" - Data fora do período da declaração: "},
    { 41,  2, Numeric,        Always, u" - Modelo DF não numérico no registro tipo 71: "},
    { 46,  6, Numeric,        Always, u" - Nro Conhecimento não numérico no registro tipo 71: "},
    { 54, 14, Numeric,        Always, u" - CNPJ/CPF Remetente/Destinatário não numérico no registro tipo 71: "},
    { 82,  8, Date,           Always, u" - Data Emissão NF inválida no registro tipo 71: "},
    { 90,  2, Numeric,        Always, u" - Modelo NF não numérico no registro tipo 71: "},
    { 96,  6, Numeric,        Always, u" - Nro NF não numérico no registro tipo 71: "},
    {102, 14, Numeric,        Always, u" - Valor Total NF não numérico no registro tipo 71: "},
};

// Both dates, at 3-10 and 11-18, share one message, so the report alone does not tell which of
// them failed, and neither is held against the declared period. The rates and the ST base that
// follow run back to back, from 100-102 through 115-126.
inline constexpr FieldCheck VerificaTR75_3199[] = {
    {  3,  8, Date,           Always, u" - Data inválida no registro tipo 75: "},
    { 11,  8, Date,           Always, u" - Data inválida no registro tipo 75: "},
    {100,  3, Numeric,        Always, u" - Situação Tributária não numérica no registro tipo 75: "},
    {103,  4, Numeric,        Always, u" - Alíquota IPI não numérica no registro tipo 75: "},
    {107,  4, Numeric,        Always, u" - Alíquota ICMS não numérica no registro tipo 75: "},
    {111,  4, Numeric,        Always, u" - Percentual redução BCálculo não numérico no registro tipo 75: "},
    {115, 12, Numeric,        Always, u" - Base cálculo ST não numérico no registro tipo 75: "},
};
// clang-format on

} // namespace Lumis::LegacyRecordChecks
