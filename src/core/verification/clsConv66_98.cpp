/*
 * Builds the 66/98 checker. Records 50, 51, 53 and 71 and the values of 70 come from the shared
 * fixed-layout tables, while record 54, the start of 70 and record 75 use the tables here. Unlike
 * 31/99, its record 54 carries a date at 17-24 that is tested against the declared period. Its
 * record 10 goes through the legacy header check, which reads the codes as digit values.
 */
#include "core/verification/clsConv66_98.h"

#include "core/verification/LegacyRecordChecks.h"
#include "core/versions/LayoutVersions.h"

namespace Lumis {

namespace {

using enum FieldRule;
using enum FieldStep;

// clang-format off
constexpr FieldCheck VerificaTR54[] = {
    {  3, 14, Numeric,        Always, u" - CNPJ/CPF não numérico no registro tipo 54: "},
    { 17,  8, Date,           Always, u" - Data inválida no registro tipo 54: "},
    { 17,  8, InPeriod,       Then,   u" - Data fora do período da declaração: "},
    { 27,  2, Numeric,        Always, u" - Modelo DF não numérico no registro tipo 54: "},
    { 34,  6, Numeric,        Always, u" - Nro DF não numérico no registro tipo 54: "},
    { 40,  2, Numeric,        Always, u" - Nro de Item não numérico no registro tipo 54: "},
    { 52,  3, Numeric,        Always, u" - Código Situação Tributária não numérica no registro tipo 54: "},
    { 58, 13, Numeric,        Always, u" - Quantidade não numérica no registro tipo 54: "},
    { 71, 13, Numeric,        Always, u" - Valor Produto não numérico no registro tipo 54: "},
    { 84, 13, Numeric,        Always, u" - Base de Cálculo não numérica no registro tipo 54: "},
    { 97, 13, Numeric,        Always, u" - Base de Cálculo ST não numérica no registro tipo 54: "},
    {110,  4, Numeric,        Always, u" - Valor Alíquota ICMS não numérica no registro tipo 54: "},
    {114, 13, Numeric,        Always, u" - Valor IPI não numérico no registro tipo 54: "},
};

// Covers the same fields as 31/99's start of record 70, but the CFOP at 52-54 is tested right
// after the CNPJ and before the date. Because the first failure ends the check, a line with both
// faults reports its CFOP here.
constexpr FieldCheck VerificaTR70_AteCFOP[] = {
    {  3, 14, Numeric,        Always, u" - CNPJ/CPF não numérico no registro tipo 70: "},
    { 52,  3, Numeric,        Always, u" - CFOP não numérico no registro tipo 70: "},
    { 31,  8, Date,           Always, u" - Data inválida no registro tipo 70: "},
    { 31,  8, InPeriod,       Then,   u" - Data fora do período da declaração: "},
    { 41,  2, Numeric,        Always, u" - Modelo DF não numérico no registro tipo 70: "},
    { 46,  6, Numeric,        Always, u" - Nro DF não numérico no registro tipo 70: "},
};

// Record 75 gets a single row: only characters 3-16 are tested, for being numeric.
constexpr FieldCheck VerificaTR75[] = {
    {  3, 14, Numeric,        Always, u" - CNPJ/CPF não numérico no registro tipo 75: "},
};
// clang-format on

constexpr FileChecker::RecordChecks Records[] = {
        {u"50", LegacyRecordChecks::VerificaTR50},
        {u"51", LegacyRecordChecks::VerificaTR51},
        {u"53", LegacyRecordChecks::VerificaTR53},
        {u"54", VerificaTR54},
        {u"70", VerificaTR70_AteCFOP, LegacyRecordChecks::VerificaTR70_Valores},
        {u"71", LegacyRecordChecks::VerificaTR71},
        {u"75", VerificaTR75},
};

} // namespace

// Does not count records 54 and 75, so a 54 without a 75 raises no finding. S and N are the only
// document status codes accepted, and the run stops at the first failure.
clsConv66_98::clsConv66_98(QObject *parent)
    : FileChecker(VersionRules{.stopsAtFirstFailure = true,
                               .countsItemsAndProducts = false,
                               .itemsWithoutProducts = nullptr,
                               .hasExportRecords = false,
                               .documentStatusCodes = u"S|N",
                               .freightCodes = u"",
                               .records = Records},
                  parent)
{ }

// Uses HeaderCodes::Digits, so the structure and purpose codes are read as digit values; any other
// character reads 0, and the messages name the header's own line.
bool clsConv66_98::VerificaTR10(qint32 lLinha)
{
    return checkLegacyHeader(lLinha, layoutVersionOf(LegacyVersion::Conv66_98).code,
                             HeaderCodes::Digits);
}

} // namespace Lumis
