/*
 * Builds the 142/02 checker from the shared dictionary record checks, adding its own CST test for
 * record 54 and its own Situação Tributária test for record 75. Record 54 runs three spans in
 * turn: the part before the CST, the CST at characters 32-34, and the part after it. Record 75
 * runs its dates and then the rows below. The three CST rows are all Always, none chained to
 * another, so each digit is judged by its own list: 0, 1 or 2 for the first, any digit but 8 for
 * the second, and 0 or 1 for the third.
 */
#include "core/verification/clsConv142_02.h"

#include "core/verification/DictionaryRecordChecks.h"

namespace Lumis {

namespace {

using namespace DictionaryRecordChecks;

// clang-format off
constexpr FieldCheck VerificaTR54_CST[] = {
    { 32,  3, FirstCharacterOneOf,  Always, u" - Primeiro dígito da CST inválido no registro tipo 54: ", u"0|1|2",             u". Valores válidos são 0, 1 e 2."},
    { 32,  3, SecondCharacterOneOf, Always, u" - Segundo dígito da CST inválido no registro tipo 54: ",  u"0|1|2|3|4|5|6|7|9", u". Valores válidos são de 0 a 9, exceto 8."},
    { 32,  3, ThirdCharacterOneOf,  Always, u" - Terceiro dígito da CST inválido no registro tipo 54: ", u"0|1",               u". Valores válidos são 0 e 1."},
};

// The Situação Tributária at 100-102 gets the same three digit tests as the CST of record 54. The
// rates at 103-106, 107-110 and 111-114 and the ST base at 115-126 then follow in line order.
constexpr FieldCheck VerificaTR75[] = {
    {100,  3, FirstCharacterOneOf,  Always, u" - Primeiro dígito da Situação Tributária inválido no registro tipo 75: ", u"0|1|2",             u". Valores válidos são 0, 1 e 2."},
    {100,  3, SecondCharacterOneOf, Always, u" - Segundo dígito da Situação Tributária inválido no registro tipo 75: ",  u"0|1|2|3|4|5|6|7|9", u". Valores válidos são de 0 a 9, exceto 8."},
    {100,  3, ThirdCharacterOneOf,  Always, u" - Terceiro dígito da Situação Tributária inválido no registro tipo 75: ", u"0|1",               u". Valores válidos são 0 e 1."},
    {103,  4, Numeric,              Always, u" - Alíquota IPI não numérica no registro tipo 75: "},
    {107,  4, Numeric,              Always, u" - Alíquota ICMS não numérica no registro tipo 75: "},
    {111,  4, Numeric,              Always, u" - Percentual redução BCálculo não numérico no registro tipo 75: "},
    {115, 12, Numeric,              Always, u" - Base cálculo ST não numérico no registro tipo 75: "},
};
// clang-format on

constexpr FileChecker::RecordChecks Records[] = {
        {u"10", DictionaryRecordChecks::VerificaTR10},
        {u"50", DictionaryRecordChecks::VerificaTR50},
        {u"51", DictionaryRecordChecks::VerificaTR51},
        {u"53", DictionaryRecordChecks::VerificaTR53},
        {u"54", VerificaTR54_AteCST, VerificaTR54_CST, VerificaTR54_AposCST},
        {u"70", DictionaryRecordChecks::VerificaTR70},
        {u"71", DictionaryRecordChecks::VerificaTR71},
        {u"75", VerificaTR75_Datas, VerificaTR75},
};

} // namespace

// With stopsAtFirstFailure false, the run does not end at the first failure. Records 54 and 75 are
// counted so that a 54 with no 75 is reported. N, S, E and X are accepted as document status
// codes, and only 1 or 2 as freight codes.
clsConv142_02::clsConv142_02(QObject *parent)
    : FileChecker(VersionRules{.stopsAtFirstFailure = false,
                               .countsItemsAndProducts = true,
                               .itemsWithoutProducts = u"Existe Tr54 sem Tr75. Arquivo incompleto.",
                               .hasExportRecords = false,
                               .documentStatusCodes = u"N|S|E|X",
                               .freightCodes = u"1|2",
                               .records = Records},
                  parent)
{ }

} // namespace Lumis
