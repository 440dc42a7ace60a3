/*
 * Builds the 76/03 checker from the shared dictionary record checks plus its own tables: the
 * antecipation code of record 53, the CST and values of records 54 and 75, and the export records
 * 85 and 86. Record 53 runs its shared rows and then accepts a blank or 1 to 6 at character 97.
 * Record 54 runs the part before the CST, then the CST chain at 32-34, then the part after it.
 * Many export fields are tested in two steps on the same characters, a Numeric row followed by a
 * NonZero row marked Then.
 */
#include "core/verification/clsConv76_03.h"

#include "core/verification/DictionaryRecordChecks.h"

namespace Lumis {

namespace {

using namespace DictionaryRecordChecks;

// clang-format off
constexpr FieldCheck VerificaTR53_Antecipacao[] = {
    { 97,  1, OneOf,                Always, u" - Código de Antecipação inválido no registro tipo 53: ", u" |1|2|3|4|5|6"},
};

/// One check in steps: the first step that fails gives the one message; three blanks pass.
constexpr FieldCheck VerificaTR54_CST[] = {
    { 32,  3, NumericOrBlank,       Always, u" - CST inválido no registro tipo 54: ",                                 u"",                                 u". Deve ser numérico ou espaços."},
    { 32,  3, ThreeCharacters,      Then,   u" - CST não possui quantidade de dígitos válidos.tipo 54: ",             u"",                                 u". Número de dígitos válidos é 3."},
    { 32,  3, FirstCharacterOneOf,  Then,   u" - Primeiro dígito da CST inválido no registro tipo 54: ",              u"0|1|2",                            u". Valores válidos são 0, 1 e 2."},
    { 32,  3, SecondCharacterOneOf, Then,   u" - Segundo dígito da CST inválido no registro tipo 54: ",               u"0|1|2|3|4|5|6|7|9",                u". Valores válidos são de 0 a 9, exceto 8."},
    { 32,  3, ThirdCharacterOneOf,  Then,   u" - Terceiro dígito da CST inválido no registro tipo 54: ",              u"0|1",                              u". Valores válidos são 0 e 1."},
    { 32,  3, LastTwoOneOf,         Then,   u" - Combinação de Segundo e Terceiro dígitos da CST inválida tipo 54: ", u"00|10|20|30|40|41|50|51|60|70|90", u". Vide Tabela B."},
};

// Record 75's rates are laid out wider than 142/02's: IPI at 100-104 and the reduction at 109-113
// take five characters, ICMS at 105-108 takes four, and the ST base runs from 114 to the end of
// the line at 126.
constexpr FieldCheck VerificaTR75[] = {
    {100,  5, Numeric,              Always, u" - Alíquota IPI não numérica no registro tipo 75: "},
    {105,  4, Numeric,              Always, u" - Alíquota ICMS não numérica no registro tipo 75: "},
    {109,  5, Numeric,              Always, u" - Percentual redução BCálculo não numérico no registro tipo 75: "},
    {114, 13, Numeric,              Always, u" - Base cálculo ST não numérico no registro tipo 75: "},
};

// Record 85 allows listed exceptions: the dates at 35-42 and 59-66 may be zeros, and the bill of
// lading number at 43-58 may be the word PROPRIO instead of digits. The type at 67-68 must fall in
// one of the listed ranges, so 05, 15 and 21 fail while 12 and 99 pass. The reserved field 73-80
// is held to the single value 0, and characters 108-126 must be blank.
constexpr FieldCheck VerificaTR85[] = {
    {  3, 11, Numeric,              Always, u" - Nº da Declaração de Exportação / Nº Declaração Simplificada de Exportação não numérico no registro tipo 85: "},
    {  3, 11, NonZero,              Then, u" - Nº da Declaração de Exportação / Nº Declaração Simplificada de Exportação inválido no registro tipo 85: "},
    { 14,  8, Date,                 Always, u" - Data da Declaração inválida no registro tipo 85: "},
    { 22,  1, OneOfInCapitals,      Always, u" - Natureza da Exportação inválida no registro tipo 85: ", u"1|2|3|4"},
    { 23, 12, Numeric,              Always, u" - Nº do Registro de Exportação não numérico no registro tipo 85: "},
    { 35,  8, DateOrZero,           Always, u" - Data do Registro de Exportação inválida no registro tipo 85: "},
    { 43, 16, NumericOrWord,        Always, u" - Nº do conhecimento de embarque inválido no registro tipo 85: ", u"PROPRIO"},
    { 59,  8, DateOrZero,           Always, u" - Data do Conhecimento de Embarque inválida no registro tipo 85: "},
    { 67,  2, NumericValueIn,       Always, u" - Tipo do conhecimento inválido no registro tipo 85: ", u"1-4|6-14|16-20|91-93|99"},
    { 69,  4, Numeric,              Always, u" - Código do país não numérico no registro tipo 85: "},
    { 73,  8, NumericValueIn,       Always, u" - Campo Reservado diferente de zeros no registro tipo 85: ", u"0"},
    { 81,  8, Date,                 Always, u" - Data da Averbação da Declaração de Exportação inválida no registro tipo 85: "},
    { 89,  6, Numeric,              Always, u" - Número de Nota fiscal de exportação não numérico no registro tipo 85: "},
    { 89,  6, NonZero,              Then, u" - Número de Nota fiscal de exportação inválido no registro tipo 85: "},
    { 95,  8, DateOrNumeric,        Always, u" - Data da emissão da NF de exportação / revenda -- inválida no registro tipo 85: "},
    {103,  2, NumericNonZero,       Always, u" - Modelo DF inválido no registro tipo 85: "},
    {108, 19, Blank,                Always, u" - Campo BRANCOS deve estar não preenchido ou com conteúdo preenchido com brancostipo 85: "},
};

// The numbers at 3-14, 23-36, 53-58, 67-68, 86-96, 97-108 and 109-120 are each tested first as
// numeric and then, by a Then row, as non-zero. So a zero quantity at 86-96 reports "Quantidade
// inválida", while one holding letters reports the non-numeric message. The state at 51-52 goes to
// StateCode, the product code at 72-85 must be filled, the relationship at 121 must be 0 to 3, and
// characters 122-126 must be blank.
constexpr FieldCheck VerificaTR86[] = {
    {  3, 12, Numeric,              Always, u" - Nº do Registro de Exportação não numérico no registro tipo 86: "},
    {  3, 12, NonZero,              Then, u" - Nº do Registro de Exportação inválido no registro tipo 86: "},
    { 15,  8, DateOrNumeric,        Always, u" - Data do Registro de Exportação inválida no registro tipo 86: "},
    { 23, 14, Numeric,              Always, u" - CNPJ do remetente não numérico no registro tipo 86: "},
    { 23, 14, NonZero,              Then, u" - CNPJ do remetente inválido no registro tipo 86: "},
    { 37, 14, LettersAndDigits,     Always, u" - Inscrição Estadual com caracteres inválidos no registro tipo 86: "},
    { 51,  2, StateCode,            Always, u" - UF inválida no registro tipo 86: "},
    { 53,  6, Numeric,              Always, u" - Número da Nota fiscal não numérico no registro tipo 86: "},
    { 53,  6, NonZero,              Then, u" - Número da Nota fiscal inválido no registro tipo 86: "},
    { 59,  8, DateOrNumeric,        Always, u" - Data de emissão inválida no registro tipo 86: "},
    { 67,  2, Numeric,              Always, u" - Código do modelo do documento fiscal não numérico no registro tipo 86: "},
    { 67,  2, NonZero,              Then, u" - Código do modelo do documento fiscal inválido no registro tipo 86: "},
    { 72, 14, Filled,               Always, u" - Código do Produto inválido no registro tipo 86: "},
    { 86, 11, Numeric,              Always, u" - Quantidade não numérica no registro tipo 86: "},
    { 86, 11, NonZero,              Then, u" - Quantidade inválida no registro tipo 86: "},
    { 97, 12, Numeric,              Always, u" - Valor unitário do produto não numérico no registro tipo 86: "},
    { 97, 12, NonZero,              Then, u" - Valor unitário do produto inválido no registro tipo 86: "},
    {109, 12, Numeric,              Always, u" - Valor total do produto não numérico no registro tipo 86: "},
    {109, 12, NonZero,              Then, u" - Valor total do produto inválido no registro tipo 86: "},
    {121,  1, Numeric,              Always, u" - Relacionamento não numérico no registro tipo 86: "},
    {121,  1, NumericValueIn,       Then, u" - Relacionamento inválido no registro tipo 86: ", u"0-3"},
    {122,  5, Blank,                Always, u" - Campo BRANCOS deve estar não preenchido ou com conteúdo preenchido com brancostipo 86: "},
};
// clang-format on

constexpr FileChecker::RecordChecks Records[] = {
        {u"10", DictionaryRecordChecks::VerificaTR10},
        {u"50", DictionaryRecordChecks::VerificaTR50},
        {u"51", DictionaryRecordChecks::VerificaTR51},
        {u"53", DictionaryRecordChecks::VerificaTR53, VerificaTR53_Antecipacao},
        {u"54", VerificaTR54_AteCST, VerificaTR54_CST, VerificaTR54_AposCST},
        {u"70", DictionaryRecordChecks::VerificaTR70},
        {u"71", DictionaryRecordChecks::VerificaTR71},
        {u"75", VerificaTR75_Datas, VerificaTR75},
        {u"85", VerificaTR85},
        {u"86", VerificaTR86},
};

} // namespace

// Does not end at the first failure. It counts records 54 and 75, reporting a 54 without a 75, and
// also counts 85 and 86. It widens the accepted codes: the status takes N, S, E, X, 2 or 4, and
// the freight code takes 0 as well as 1 and 2.
clsConv76_03::clsConv76_03(QObject *parent)
    : FileChecker(
            VersionRules{.stopsAtFirstFailure = false,
                         .countsItemsAndProducts = true,
                         .itemsWithoutProducts = u"Existe TR 54 sem TR 75. Arquivo incompleto.",
                         .hasExportRecords = true,
                         .documentStatusCodes = u"N|S|E|X|2|4",
                         .freightCodes = u"0|1|2",
                         .records = Records},
            parent)
{ }

} // namespace Lumis
