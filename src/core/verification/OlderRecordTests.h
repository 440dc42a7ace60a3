/*
 * Holds, as constant FieldTest tables, the same rows as the shared fixed-layout FieldCheck tables
 * for records 50, 51, 53 and 71 and for the values of 70, with each plain row marked Test. A row
 * names a 1-based start and a length, so {57, 13} is characters 57 to 69, followed by the rule,
 * its step and the message that opens the report. A Then row works on the same characters as the
 * row above it, as the period test follows the date test on 31-38.
 */
#pragma once

#include "core/verification/FieldTest.h"

/// The record checks that the 66/98 and the 31/99 checkers share: records 50, 51, 53, 71
/// and most of 70 are tested alike in both layouts. Rows run in order; the first failure ends
/// the check.
namespace Lumis::OlderRecordTests {

using enum FieldRule;
using enum FieldStep;

// clang-format off
inline constexpr FieldTest VerificaTR50[] = {
    {  3, 14, Numeric,        Test, u" - CNPJ/CPF não numérico no registro tipo 50: "},
    { 54,  3, Numeric,        Test, u" - CFOP não numérico no registro tipo 50: "},
    { 31,  8, Date,           Test, u" - Data inválida no registro tipo 50: "},
    { 31,  8, InPeriod,       Then, u" - Data fora do período da declaração: "},
    { 41,  2, Numeric,        Test, u" - Modelo DF não numérico no registro tipo 50: "},
    { 48,  6, Numeric,        Test, u" - Nro DF não numérico no registro tipo 50: "},
    { 57, 13, Numeric,        Test, u" - Valor Total não numérico no registro tipo 50: "},
    { 70, 13, Numeric,        Test, u" - Base de Cálculo não numérica no registro tipo 50: "},
    { 83, 13, Numeric,        Test, u" - Valor ICMS não numérico no registro tipo 50: "},
    { 96, 13, Numeric,        Test, u" - Valor Isenta não numérico no registro tipo 50: "},
    {109, 13, Numeric,        Test, u" - Valor Outras não numérico no registro tipo 50: "},
    {122,  4, Numeric,        Test, u" - Alíquota não numérica no registro tipo 50: "},
    {126,  1, DocumentStatus, Test, u" - Situação inválida no registro tipo 50: "},
};

// Record 51's CFOP sits at 51-53 and its document number at 45-50, so the CFOP is tested ahead of
// the number even though it lies further along the line. The IPI value at 67-79 closes the check.
inline constexpr FieldTest VerificaTR51[] = {
    {  3, 14, Numeric,        Test, u" - CNPJ/CPF não numérico no registro tipo 51: "},
    { 31,  8, Date,           Test, u" - Data inválida no registro tipo 51: "},
    { 31,  8, InPeriod,       Then, u" - Data fora do período da declaração: "},
    { 51,  3, Numeric,        Test, u" - CFOP não numérico no registro tipo 51: "},
    { 45,  6, Numeric,        Test, u" - Nro DF não numérico no registro tipo 51: "},
    { 67, 13, Numeric,        Test, u" - Valor IPI não numérico no registro tipo 51: "},
};

// Record 53 tests the date and its period before the CFOP at 54-56, while record 50 tests the CFOP
// first. Because the first failure ends the check, this order decides which message a line with
// both faults gets.
inline constexpr FieldTest VerificaTR53[] = {
    {  3, 14, Numeric,        Test, u" - CNPJ/CPF não numérico no registro tipo 53: "},
    { 31,  8, Date,           Test, u" - Data inválida no registro tipo 53: "},
    { 31,  8, InPeriod,       Then, u" - Data fora do período da declaração: "},
    { 54,  3, Numeric,        Test, u" - CFOP não numérico no registro tipo 53: "},
    { 41,  2, Numeric,        Test, u" - Modelo DF não numérico no registro tipo 53: "},
    { 48,  6, Numeric,        Test, u" - Nro DF não numérico no registro tipo 53: "},
    { 57, 13, Numeric,        Test, u" - Base de Cálculo não numérica no registro tipo 53: "},
    { 70, 13, Numeric,        Test, u" - ICMS retido não numérico no registro tipo 53: "},
    { 83, 13, Numeric,        Test, u" - Valor Despesas não numérico no registro tipo 53: "},
};

/// Record 70 from its Valor Total on; the two layouts test the fields before it in different
/// orders.
inline constexpr FieldTest VerificaTR70_Valores[] = {
    { 55, 14, Numeric,        Test, u" - Valor Total não numérico no registro tipo 70: "},
    { 69, 14, Numeric,        Test, u" - Base de Cálculo não numérica no registro tipo 70: "},
    { 83, 14, Numeric,        Test, u" - Valor ICMS não numérico no registro tipo 70: "},
    { 97, 14, Numeric,        Test, u" - Valor Isenta não numérico no registro tipo 70: "},
    {111, 14, Numeric,        Test, u" - Valor Outras não numérico no registro tipo 70: "},
    {125,  1, Numeric,        Test, u" - CIF/FOB não numérico no registro tipo 70: "},
    {125,  1, NumberFrom1To2, Then, u" - CIF/FOB inválido no registro tipo 70: "},
    {126,  1, DocumentStatus, Test, u" - Situação inválida no registro tipo 70: "},
};

// Of record 71's two dates, only the first, at 31-38, has a period row after it; the invoice issue
// date at 82-89 is only tested as a date. Nothing past the invoice total at 102-115 is tested.
inline constexpr FieldTest VerificaTR71[] = {
    {  3, 14, Numeric,        Test, u" - CNPJ/CPF do tomador não numérico no registro tipo 71: "},
    { 31,  8, Date,           Test, u" - Data inválida no registro tipo 71: "},
    { 31,  8, InPeriod,       Then, u" - Data fora do período da declaração: "},
    { 41,  2, Numeric,        Test, u" - Modelo DF não numérico no registro tipo 71: "},
    { 46,  6, Numeric,        Test, u" - Nro Conhecimento não numérico no registro tipo 71: "},
    { 54, 14, Numeric,        Test, u" - CNPJ/CPF Remetente/Destinatário não numérico no registro tipo 71: "},
    { 82,  8, Date,           Test, u" - Data Emissão NF inválida no registro tipo 71: "},
    { 90,  2, Numeric,        Test, u" - Modelo NF não numérico no registro tipo 71: "},
    { 96,  6, Numeric,        Test, u" - Nro NF não numérico no registro tipo 71: "},
    {102, 14, Numeric,        Test, u" - Valor Total NF não numérico no registro tipo 71: "},
};
// clang-format on

} // namespace Lumis::OlderRecordTests
