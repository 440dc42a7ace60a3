#include "core/verification/clsConv31_99.h"

#include "core/verification/LegacyRecordChecks.h"
#include "core/versions/LayoutVersions.h"

namespace Lumis {

namespace {

using enum FieldRule;
using enum FieldStep;

// clang-format off
constexpr FieldCheck VerificaTR54[] = {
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

constexpr FieldCheck VerificaTR70_AteCFOP[] = {
    {  3, 14, Numeric,        Always, u" - CNPJ/CPF não numérico no registro tipo 70: "},
    { 31,  8, Date,           Always, u" - Data inválida no registro tipo 70: "},
    { 31,  8, InPeriod,       Then,   u" - Data fora do período da declaração: "},
    { 41,  2, Numeric,        Always, u" - Modelo DF não numérico no registro tipo 70: "},
    { 46,  6, Numeric,        Always, u" - Nro DF não numérico no registro tipo 70: "},
    { 52,  3, Numeric,        Always, u" - CFOP não numérico no registro tipo 70: "},
};

constexpr FieldCheck VerificaTR75[] = {
    {  3,  8, Date,           Always, u" - Data inválida no registro tipo 75: "},
    { 11,  8, Date,           Always, u" - Data inválida no registro tipo 75: "},
    {100,  3, Numeric,        Always, u" - Situação Tributária não numérica no registro tipo 75: "},
    {103,  4, Numeric,        Always, u" - Alíquota IPI não numérica no registro tipo 75: "},
    {107,  4, Numeric,        Always, u" - Alíquota ICMS não numérica no registro tipo 75: "},
    {111,  4, Numeric,        Always, u" - Percentual redução BCálculo não numérico no registro tipo 75: "},
    {115, 12, Numeric,        Always, u" - Base cálculo ST não numérico no registro tipo 75: "},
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

clsConv31_99::clsConv31_99(QObject *parent)
    : FileChecker(VersionRules{.stopsAtFirstFailure = true,
                               .countsItemsAndProducts = true,
                               .itemsWithoutProducts = u"Existe Tr54 sem Tr75. Arquivo incompleto.",
                               .hasExportRecords = false,
                               .documentStatusCodes = u"S|N",
                               .freightCodes = u"",
                               .records = Records},
                  parent)
{ }

bool clsConv31_99::VerificaTR10(qint32 lLinha)
{
    return checkLegacyHeader(lLinha, layoutVersionOf(LegacyVersion::Conv31_99).code,
                             HeaderCodes::Characters);
}

} // namespace Lumis
