/*
 * Decides whether a value typed in the find window may replace one column of a record in a legacy
 * layout, in two stages. legacyReplacementAllowed first finds the version's record type and asks
 * the column's replacement kind whether it takes the value at all. It then trims the value's
 * blanks, writes the trimmed text back into the caller's string and runs the column's rule. A rule
 * is the rows of the table rules that match the record key, the column and the version, tried in
 * table order; the first row whose test fails sends its message through the MessageSink and
 * refuses. Most tests hand off to modGeneral and modTRs validators, and Model runs a lookup on the
 * model table.
 */
#include "core/layouts/legacy/LegacyReplacement.h"

#include "core/common/Blanks.h"
#include "core/common/Digits.h"
#include "core/database/LookupQueries.h"
#include "core/layouts/legacy/LegacySharedDialogs.h"
#include "core/validators/FieldValidators.h"
#include "core/validators/LegacyLayoutChecks.h"

#include <algorithm>
#include <array>

namespace Lumis {

namespace {

/// The tests a replacement value may have to pass, each refusing with its row's message.
enum class Test {
    // Checked by isEmpty alone, so a single zero or a blank-free "0" passes where NonZero would
    // refuse it.
    Filled,             ///< not empty
    // Checked through isZero, so an empty value counts as zero and is refused by this test too.
    NonZero,            ///< not empty and not zeros only
    Numeric,            ///< a number: digits only, not empty
    Registration,       ///< digits and letters A-Z only, any case (empty passes)
    State,              ///< one of the 27 state codes, in capitals
    StateOrAbroad,      ///< a state code or "EX" in any case
    Date,               ///< a calendar date AAAAMMDD
    // Only the dates themselves are checked here; Date normally comes before it in a column's
    // rows, so a malformed date gets the format message before this one is reached.
    Period,             ///< a date inside the declared period (the message names the period)
    Model,              ///< a document model of the lookup table
    YesOrNo,            ///< "S" or "N", any case
    // Compared case by case with legacyStructureCode of the version passed to passes, so the same
    // row gives a different accepted value per version.
    StructureCode,      ///< exactly the structure code of the version being replaced
    OneOrTwo,           ///< exactly "1" or "2"
    OneToThree,         ///< a number from 1 to 3
    OneToFour,          ///< a number from 1 to 4
    OneToFive,          ///< a number from 1 to 5
    MonthYear,          ///< a month MMAAAA
    // The table half goes through modTRs::ValidaModelo_3199 whatever the version being replaced.
    CouponModelOrTable, ///< "2B", "2C", "2D" (any case) or a model of the lookup table
    CouponModel,        ///< "2B", "2C", "2D" (any case)
    // The table half goes through modTRs::ValidaModelo_6698 whatever the version being replaced.
    DocumentModel,      ///< "2A" (any case) or a model of the lookup table
    RateOrCode,         ///< a rate other than 0, or "F", "I", "N", "CANC", "DESC", "ISS"
    TaxSituation,       ///< zero, or a three-digit tax-situation code
    CnpjCheckDigits,    ///< zero, or a CNPJ with both check digits right
};

/// Which versions a rule row holds for: one bit per version.
using Versions = unsigned;

// Bit of one version in a Versions mask. For example, a version whose enum value is 1 gives 1u <<
// 1, the mask 0b10. It relies on every LegacyVersion value being below the bit width of unsigned.
constexpr Versions only(LegacyVersion version)
{
    return 1u << unsigned(version);
}

// One test on one column of one record type, for the versions in its mask. A column whose rule
// needs several tests has several rows, and their order in the table is the order in which they
// run.
struct RuleRow
{
    // Record-type key, compared exactly with the tipo passed in, e.g. "60M" or "10".
    QStringView key;
    // Column number in the same numbering as the coluna that legacyReplacementAllowed receives;
    // the same number may name different fields in the two versions, hence rows split by version.
    qint16 column;
    // Mask built from only(); the row is used only when holdsFor finds the replaced version's bit
    // in it.
    Versions versions;
    // Which case of passes judges the value.
    Test test;
    /// Unused by Period, whose message is built from the period; StructureCode's is followed by
    /// the version's code.
    QStringView message;
};

// Mask for rows that apply only to the 31/99 layout.
constexpr Versions V3199 = only(LegacyVersion::Conv31_99);
// Mask for rows that apply only to the 66/98 layout.
constexpr Versions V6698 = only(LegacyVersion::Conv66_98);
// Mask for rows shared by both layouts; a row of Both with a version-specific twin would run
// twice, so per-version wording is kept in separate V3199 and V6698 rows instead.
constexpr Versions Both = V3199 | V6698;

// Texts that several rows share; a second line follows a line feed alone.
constexpr QStringView MsgCnpj = u"CNPJ deve ser numérico.";
// Used where a column takes either kind of taxpayer number, e.g. record 70 column 1 in 66/98 and
// record 71 column 10 in 31/99.
constexpr QStringView MsgCnpjCpf = u"CNPJ/CPF deve ser numérico.";
constexpr QStringView MsgRegistration = u"Informe uma Inscrição Estadual válida.";
constexpr QStringView MsgIE = u"Informe a Inscrição Estadual.";
constexpr QStringView MsgState = u"Informe a sigla da Unidade da Federação.";
constexpr QStringView MsgValidState = u"Informe uma sigla de UF válida.";
// The format message most Date rows use; a few rows carry their own variant of it inline.
constexpr QStringView MsgDate = u"Informe uma data válida, com o seguinte\nformato: AAAAMMDD.";
constexpr QStringView MsgModel = u"Informe um código de Modelo válido.\nCódigos disponíveis para "
                                 u"consulta no menu Tabelas.";
constexpr QStringView MsgYesOrNo
        = u"Informe a Situação do documento fiscal.\nValores aceitos para este campo: S ou N.";
constexpr QStringView MsgInvoiceDate = u"Informe Data de Emissão/Recebimento.";
constexpr QStringView MsgInvoiceModel = u"Informe o modelo da nota fiscal.";
constexpr QStringView MsgInvoiceNumber = u"Informe o Número da Nota Fiscal.";
constexpr QStringView MsgCfop = u"Informe o CFOP.";
// Same words as MsgCfop without the final stop; rows pick one or the other per version, so the
// text shown depends on which version is replaced.
constexpr QStringView MsgCfopNoStop = u"Informe o CFOP";
constexpr QStringView MsgInvoiceTotal = u"Informe o Valor Total da NF.";
constexpr QStringView MsgIcmsRate = u"Informe a Alíquota do ICMS.";
// Shared by the start-date columns of records 10 and 75; MsgEndDate is its twin for the end dates.
constexpr QStringView MsgStartDate
        = u"Informe uma data inicial válida, com o\nseguinte formato: AAAAMMDD.";
constexpr QStringView MsgEndDate
        = u"Informe uma data final válida, com o\nseguinte formato: AAAAMMDD.";
constexpr QStringView MsgPurpose = u"Informe o Código da Finalidade do arquivo magnético.\nValores "
                                   u"aceitos para este campo: 1, 2, 3, 4 ou 5.";
constexpr QStringView MsgSubstituteState
        = u"Informe a sigla da Unidade da Federação do\nsubstituto tributário.";
constexpr QStringView MsgBank = u"Informe o código do Banco onde foi efetuado o recolhimento.";
constexpr QStringView MsgBranch = u"Informe a Agência onde foi efetuado o recolhimento.";
constexpr QStringView MsgAuthentication
        = u"Informe o Número de autenticação bancária do documento de arrecadação.";
constexpr QStringView MsgPaid = u"Informe o Valor recolhido.";
constexpr QStringView MsgDueDate = u"Informe Data de Vencimento do ICMS substituído.";
constexpr QStringView MsgReference = u"Informe Mês/Ano referente à ocorrência do fato gerador.";
// Shown by the MonthYear rows of record 55, after a NonZero row has already refused an empty or
// all-zero month.
constexpr QStringView MsgMonthYear = u"Informe uma data válida, com o seguinte\nformato: MMAAAA.";
constexpr QStringView MsgDocumentsDate = u"Informe Data de Emissão dos documentos fiscais.";
constexpr QStringView MsgEquipment
        = u"Informe o número atribuído pelo estabelecimento ao equipamento.";
constexpr QStringView MsgFirstDocument = u"Informe o Número do 1º documento fiscal emitido no dia.";
constexpr QStringView MsgLastDocument
        = u"Informe o Número do último documento fiscal emitido no dia.";
constexpr QStringView MsgDailyTotal = u"Informe o Valor Total/Movimento Diário.";
constexpr QStringView MsgItemNumber = u"Informe o Número de Ordem do Item na NF.";
constexpr QStringView MsgQuantity = u"Informe a Quatidade do produto.";
constexpr QStringView MsgProductValue = u"Informe o Valor do produto.";
// Last shared text; rows whose wording is used once carry it inline in the table below.
constexpr QStringView MsgDescription = u"Informe a Descrição do produto ou serviço.";

// The rule of a column is its rows, in order; a column without rows has no rule.
// clang-format off
constexpr std::array rules{
    // Record 10
    RuleRow{u"10",  1, Both,  Test::Numeric,            MsgCnpj},
    RuleRow{u"10",  2, Both,  Test::Filled,             MsgIE},
    RuleRow{u"10",  2, Both,  Test::Registration,       MsgRegistration},
    RuleRow{u"10",  3, Both,  Test::Filled,             u"Informe o nome do Contribuinte."},
    RuleRow{u"10",  4, Both,  Test::Filled,             u"Informe o Município."},
    RuleRow{u"10",  5, Both,  Test::Filled,             MsgState},
    RuleRow{u"10",  5, Both,  Test::State,              MsgValidState},
    RuleRow{u"10",  7, Both,  Test::NonZero,            u"Informe a data inicial das operações prestadas."},
    RuleRow{u"10",  7, Both,  Test::Date,               MsgStartDate},
    RuleRow{u"10",  7, V6698, Test::Period,             {}},
    RuleRow{u"10",  8, Both,  Test::NonZero,            u"Informe a data final das operações prestadas."},
    RuleRow{u"10",  8, Both,  Test::Date,               MsgEndDate},
    RuleRow{u"10",  8, V6698, Test::Period,             {}},
    RuleRow{u"10",  9, V3199, Test::StructureCode,      u"Informe o Código de Identificação do Convênio.\nValor aceito para este campo: "},
    RuleRow{u"10", 10, V3199, Test::OneToThree,         u"Informe o Código da Natureza das operações informadas.\nValores aceitos para este campo: 1, 2 ou 3"},
    RuleRow{u"10", 11, V3199, Test::OneToFive,          MsgPurpose},
    RuleRow{u"10",  9, V6698, Test::OneToFour,          u"Informe o Código do Padrão utilizado no arquivo magnético.\nValores aceitos para este campo: 01, 02, 03 ou 04."},
    RuleRow{u"10", 10, V6698, Test::OneToFive,          MsgPurpose},

    // Record 11
    RuleRow{u"11",  1, Both,  Test::Filled,             u"Informe o Logradouro."},
    RuleRow{u"11",  5, Both,  Test::NonZero,            u"Informe o CEP."},
    RuleRow{u"11",  6, Both,  Test::Filled,             u"Informe o Contato."},
    RuleRow{u"11",  7, Both,  Test::NonZero,            u"Informe o Telefone."},

    // Record 50
    RuleRow{u"50",  1, Both,  Test::Numeric,            MsgCnpj},
    RuleRow{u"50",  2, Both,  Test::Registration,       MsgRegistration},
    RuleRow{u"50",  3, Both,  Test::NonZero,            MsgInvoiceDate},
    RuleRow{u"50",  3, V3199, Test::Date,               MsgDate},
    RuleRow{u"50",  3, V6698, Test::Date,               u"Informe uma data válida, com o seguinte.\nformato: AAAAMMDD"},
    RuleRow{u"50",  3, Both,  Test::Period,             {}},
    RuleRow{u"50",  4, Both,  Test::Filled,             MsgState},
    RuleRow{u"50",  4, Both,  Test::StateOrAbroad,      MsgValidState},
    RuleRow{u"50",  5, Both,  Test::NonZero,            MsgInvoiceModel},
    RuleRow{u"50",  5, Both,  Test::Model,              MsgModel},
    RuleRow{u"50",  8, Both,  Test::NonZero,            MsgInvoiceNumber},
    RuleRow{u"50",  9, V3199, Test::NonZero,            MsgCfop},
    RuleRow{u"50",  9, V6698, Test::NonZero,            MsgCfopNoStop},
    RuleRow{u"50", 10, Both,  Test::NonZero,            MsgInvoiceTotal},
    RuleRow{u"50", 15, Both,  Test::NonZero,            MsgIcmsRate},
    RuleRow{u"50", 16, Both,  Test::YesOrNo,            MsgYesOrNo},

    // Record 51
    RuleRow{u"51",  1, Both,  Test::Numeric,            MsgCnpj},
    RuleRow{u"51",  2, Both,  Test::Registration,       MsgRegistration},
    RuleRow{u"51",  3, Both,  Test::NonZero,            MsgInvoiceDate},
    RuleRow{u"51",  3, Both,  Test::Date,               MsgDate},
    RuleRow{u"51",  3, Both,  Test::Period,             {}},
    RuleRow{u"51",  4, Both,  Test::Filled,             MsgState},
    RuleRow{u"51",  4, Both,  Test::StateOrAbroad,      MsgValidState},
    RuleRow{u"51",  7, Both,  Test::NonZero,            MsgInvoiceNumber},
    RuleRow{u"51",  8, V3199, Test::NonZero,            MsgCfop},
    RuleRow{u"51",  8, V6698, Test::NonZero,            MsgCfopNoStop},
    RuleRow{u"51",  9, Both,  Test::NonZero,            MsgInvoiceTotal},
    RuleRow{u"51", 13, V3199, Test::YesOrNo,            u"Informe a Situação do documento fiscal.\nValores aceitos para este campo: S ou N"},
    RuleRow{u"51", 17, V6698, Test::YesOrNo,            MsgYesOrNo},

    // Record 53
    RuleRow{u"53",  1, V3199, Test::Numeric,            MsgCnpj},
    RuleRow{u"53",  1, V6698, Test::Numeric,            u"Informe o CNPJ."},
    RuleRow{u"53",  2, Both,  Test::Registration,       MsgRegistration},
    RuleRow{u"53",  3, Both,  Test::NonZero,            MsgInvoiceDate},
    RuleRow{u"53",  3, Both,  Test::Date,               MsgDate},
    RuleRow{u"53",  3, Both,  Test::Period,             {}},
    RuleRow{u"53",  4, Both,  Test::Filled,             MsgState},
    RuleRow{u"53",  4, Both,  Test::State,              MsgValidState},
    RuleRow{u"53",  5, V3199, Test::NonZero,            u"Informe o modelo da nota fiscal"},
    RuleRow{u"53",  5, V6698, Test::NonZero,            MsgInvoiceModel},
    RuleRow{u"53",  5, Both,  Test::Model,              MsgModel},
    RuleRow{u"53",  8, Both,  Test::NonZero,            MsgInvoiceNumber},
    RuleRow{u"53",  9, Both,  Test::NonZero,            MsgCfop},
    RuleRow{u"53", 13, Both,  Test::YesOrNo,            MsgYesOrNo},

    // Record 54
    RuleRow{u"54",  1, Both,  Test::Numeric,            MsgCnpj},
    RuleRow{u"54",  2, V3199, Test::NonZero,            MsgInvoiceModel},
    RuleRow{u"54",  2, V3199, Test::Model,              MsgModel},
    RuleRow{u"54",  5, V3199, Test::NonZero,            MsgInvoiceNumber},
    RuleRow{u"54",  6, V3199, Test::NonZero,            MsgCfop},
    RuleRow{u"54",  7, V3199, Test::NonZero,            MsgItemNumber},
    RuleRow{u"54",  9, V3199, Test::Numeric,            MsgQuantity},
    RuleRow{u"54", 10, V3199, Test::Numeric,            MsgProductValue},
    RuleRow{u"54", 15, V3199, Test::NonZero,            MsgIcmsRate},
    RuleRow{u"54",  2, V6698, Test::NonZero,            u"Informe Data de Emissão/Recebimento"},
    RuleRow{u"54",  2, V6698, Test::Date,               u"Informe uma data válida, com o seguinte\nformato: AAAAMMDD"},
    RuleRow{u"54",  2, V6698, Test::Period,             {}},
    RuleRow{u"54",  3, V6698, Test::Filled,             MsgState},
    RuleRow{u"54",  3, V6698, Test::State,              MsgValidState},
    RuleRow{u"54",  4, V6698, Test::NonZero,            MsgInvoiceModel},
    RuleRow{u"54",  4, V6698, Test::Model,              MsgModel},
    RuleRow{u"54",  7, V6698, Test::NonZero,            MsgInvoiceNumber},
    RuleRow{u"54",  8, V6698, Test::NonZero,            MsgItemNumber},
    RuleRow{u"54", 11, V6698, Test::Filled,             u"Informe a Unidade de Medida do produto."},
    RuleRow{u"54", 12, V6698, Test::Numeric,            MsgQuantity},
    RuleRow{u"54", 13, V6698, Test::Numeric,            MsgProductValue},

    // Record 55
    RuleRow{u"55",  1, Both,  Test::Numeric,            MsgCnpj},
    RuleRow{u"55",  2, Both,  Test::Filled,             MsgIE},
    RuleRow{u"55",  2, Both,  Test::Registration,       MsgRegistration},
    RuleRow{u"55",  3, V3199, Test::NonZero,            u"Informe Data de Pagamento da GNRE."},
    RuleRow{u"55",  3, V6698, Test::NonZero,            u"Informe Data de Pagamento da GNR."},
    RuleRow{u"55",  3, Both,  Test::Date,               MsgDate},
    RuleRow{u"55",  3, Both,  Test::Period,             {}},
    RuleRow{u"55",  4, Both,  Test::Filled,             MsgSubstituteState},
    RuleRow{u"55",  4, V3199, Test::State,              u"Informe uma sigla de UF válida para substituto tributário."},
    RuleRow{u"55",  4, V6698, Test::State,              MsgValidState},
    RuleRow{u"55",  5, V3199, Test::Filled,             u"Informe a sigla da Unidade da Federação favorecida."},
    RuleRow{u"55",  5, V3199, Test::State,              u"Informe uma sigla de UF válida para UF favorecida."},
    RuleRow{u"55",  6, V3199, Test::NonZero,            MsgBank},
    RuleRow{u"55",  7, V3199, Test::NonZero,            MsgBranch},
    RuleRow{u"55",  8, V3199, Test::NonZero,            MsgAuthentication},
    RuleRow{u"55",  9, V3199, Test::NonZero,            MsgPaid},
    RuleRow{u"55", 10, V3199, Test::NonZero,            MsgDueDate},
    RuleRow{u"55", 10, V3199, Test::Date,               MsgDate},
    RuleRow{u"55", 11, V3199, Test::NonZero,            MsgReference},
    RuleRow{u"55", 11, V3199, Test::MonthYear,          MsgMonthYear},
    RuleRow{u"55",  5, V6698, Test::NonZero,            MsgBank},
    RuleRow{u"55",  6, V6698, Test::NonZero,            MsgBranch},
    RuleRow{u"55",  7, V6698, Test::NonZero,            MsgAuthentication},
    RuleRow{u"55",  8, V6698, Test::NonZero,            MsgPaid},
    RuleRow{u"55",  9, V6698, Test::NonZero,            MsgDueDate},
    RuleRow{u"55",  9, V6698, Test::Date,               MsgDate},
    RuleRow{u"55",  9, V6698, Test::Period,             {}},
    RuleRow{u"55", 10, V6698, Test::NonZero,            MsgReference},
    RuleRow{u"55", 10, V6698, Test::MonthYear,          MsgMonthYear},

    // Records 60M and 60A (31/99) and 60 (66/98)
    RuleRow{u"60M", 2, V3199, Test::NonZero,            MsgDocumentsDate},
    RuleRow{u"60M", 2, V3199, Test::Date,               MsgDate},
    RuleRow{u"60M", 2, V3199, Test::Period,             {}},
    RuleRow{u"60M", 3, V3199, Test::NonZero,            MsgEquipment},
    RuleRow{u"60M", 4, V3199, Test::Filled,             u"Informe o Número de Série do equipamento."},
    RuleRow{u"60M", 5, V3199, Test::Filled,             u"Informe o Modelo do documento fiscal."},
    RuleRow{u"60M", 5, V3199, Test::CouponModelOrTable, u"Informe um código de Modelo válido.\nCódigos aceitos: 2B, 2C e 2D ou algum dos códigos\nde modelo disponíveis para consulta no menu Tabelas."},
    RuleRow{u"60M", 6, V3199, Test::NonZero,            u"Informe o Número do 1º documento emitido no dia."},
    RuleRow{u"60M", 7, V3199, Test::NonZero,            u"Informe o Número do último documento emitido no dia."},
    RuleRow{u"60M", 8, V3199, Test::NonZero,            u"Informe o Número do contador de redução."},
    RuleRow{u"60M", 9, V3199, Test::NonZero,            u"Informe o valor do Totalizador Geral no início do dia."},
    RuleRow{u"60M",10, V3199, Test::NonZero,            u"Informe o valor do Totalizador Geral no final do dia."},
    RuleRow{u"60A", 2, V3199, Test::NonZero,            MsgDocumentsDate},
    RuleRow{u"60A", 2, V3199, Test::Date,               MsgDate},
    RuleRow{u"60A", 2, V3199, Test::Period,             {}},
    RuleRow{u"60A", 3, V3199, Test::NonZero,            MsgEquipment},
    RuleRow{u"60A", 4, V3199, Test::RateOrCode,         u"Informe o Identificador da Situação Tributária/Alíquota do ICMS.\nValores aceitos para este campo: numérico com 2 casas decimais,\nF, I, N, CANC, DESC ou ISS."},
    RuleRow{u"60A", 5, V3199, Test::NonZero,            u"Informe o valor acumulado no final do dia no \ntotalizador parcial."},
    RuleRow{u"60",  1, V6698, Test::NonZero,            u"Informe Data de Emissão dos cupons fiscais."},
    RuleRow{u"60",  1, V6698, Test::Date,               MsgDate},
    RuleRow{u"60",  1, V6698, Test::Period,             {}},
    RuleRow{u"60",  2, V6698, Test::NonZero,            MsgEquipment},
    RuleRow{u"60",  3, V6698, Test::Filled,             u"Informe o Modelo do cupom fiscal."},
    RuleRow{u"60",  3, V6698, Test::CouponModel,        u"Informe um código de Modelo válido.\nCódigos aceitos: 2B, 2C e 2D."},
    RuleRow{u"60",  4, V6698, Test::NonZero,            u"Informe o Número do 1º cupom fiscal emitido no dia."},
    RuleRow{u"60",  5, V6698, Test::NonZero,            u"Informe o Número do último cupom fiscal emitido no dia."},
    RuleRow{u"60",  6, V6698, Test::NonZero,            u"Informe o Valor do Total diário."},

    // Record 61
    RuleRow{u"61",  1, Both,  Test::NonZero,            MsgDocumentsDate},
    RuleRow{u"61",  1, Both,  Test::Date,               MsgDate},
    RuleRow{u"61",  1, V3199, Test::Period,             {}},
    RuleRow{u"61",  2, V3199, Test::NonZero,            MsgInvoiceModel},
    RuleRow{u"61",  2, V3199, Test::Model,              MsgModel},
    RuleRow{u"61",  2, V6698, Test::Filled,             u"Informe o Modelo do documento fiscal."},
    RuleRow{u"61",  2, V6698, Test::DocumentModel,      u"Informe um código de Modelo válido.\nCódigos aceitos: 2A ou algum dos códigos de\nmodelo disponíveis para consulta no menu Tabelas."},
    RuleRow{u"61",  5, Both,  Test::NonZero,            MsgFirstDocument},
    RuleRow{u"61",  6, Both,  Test::NonZero,            MsgLastDocument},
    RuleRow{u"61",  7, Both,  Test::NonZero,            MsgDailyTotal},
    RuleRow{u"61", 12, V3199, Test::NonZero,            MsgIcmsRate},

    // Record 70
    RuleRow{u"70",  1, V3199, Test::Numeric,            MsgCnpj},
    RuleRow{u"70",  1, V6698, Test::Numeric,            MsgCnpjCpf},
    RuleRow{u"70",  2, Both,  Test::Filled,             MsgIE},
    RuleRow{u"70",  2, Both,  Test::Registration,       MsgRegistration},
    RuleRow{u"70",  3, Both,  Test::NonZero,            u"Informe Data de Emissão/Utilização."},
    RuleRow{u"70",  3, Both,  Test::Date,               MsgDate},
    RuleRow{u"70",  3, Both,  Test::Period,             {}},
    RuleRow{u"70",  4, Both,  Test::Filled,             MsgState},
    RuleRow{u"70",  4, Both,  Test::StateOrAbroad,      MsgValidState},
    RuleRow{u"70",  5, Both,  Test::NonZero,            u"Informe o modelo do documento fiscal."},
    RuleRow{u"70",  5, Both,  Test::Model,              MsgModel},
    RuleRow{u"70",  8, Both,  Test::NonZero,            u"Informe o Número do documento fiscal."},
    RuleRow{u"70",  9, V3199, Test::NonZero,            MsgCfopNoStop},
    RuleRow{u"70",  9, V6698, Test::NonZero,            MsgCfop},
    RuleRow{u"70", 10, Both,  Test::NonZero,            u"Informe o Valor Total do documento fiscal."},
    RuleRow{u"70", 15, Both,  Test::OneOrTwo,           u"Informe a Modalidade do frete.\nValores aceitos para este campo: 1 (CIF) ou 2 (FOB)."},
    RuleRow{u"70", 16, Both,  Test::YesOrNo,            MsgYesOrNo},

    // Record 71
    RuleRow{u"71",  1, V3199, Test::Numeric,            MsgCnpj},
    RuleRow{u"71",  1, V6698, Test::CnpjCheckDigits,    u"Informe um CNPJ válido"},
    RuleRow{u"71",  2, Both,  Test::Filled,             u"Informe a Inscrição Estadual do tomador."},
    RuleRow{u"71",  2, Both,  Test::Registration,       MsgRegistration},
    RuleRow{u"71",  3, Both,  Test::NonZero,            u"Informe Data de Emissão do conhecimento."},
    RuleRow{u"71",  3, Both,  Test::Date,               MsgDate},
    RuleRow{u"71",  3, Both,  Test::Period,             {}},
    RuleRow{u"71",  4, Both,  Test::Filled,             u"Informe a sigla da Unidade da Federação do tomador."},
    RuleRow{u"71",  4, V3199, Test::StateOrAbroad,      u"Informe uma sigla de UF válida para tomador."},
    RuleRow{u"71",  4, V6698, Test::StateOrAbroad,      u"Informe uma sigla de UF válida para o tomador."},
    RuleRow{u"71",  5, Both,  Test::NonZero,            u"Informe o modelo do conhecimento."},
    RuleRow{u"71",  5, Both,  Test::Model,              MsgModel},
    RuleRow{u"71",  8, Both,  Test::NonZero,            u"Informe o Número do conhecimento."},
    RuleRow{u"71",  9, Both,  Test::Filled,             u"Informe a sigla da Unidade da Federação do remetente/destinatário."},
    RuleRow{u"71",  9, V3199, Test::StateOrAbroad,      u"Informe uma sigla de UF válida para remetente/destinatário."},
    RuleRow{u"71",  9, V6698, Test::StateOrAbroad,      u"Informe uma sigla de UF válida para o remetente/destinatário."},
    RuleRow{u"71", 10, V3199, Test::Numeric,            MsgCnpjCpf},
    RuleRow{u"71", 10, V6698, Test::Numeric,            MsgCnpj},
    RuleRow{u"71", 11, Both,  Test::Filled,             u"Informe a Inscrição Estadual do remetente/destinatário."},
    RuleRow{u"71", 11, Both,  Test::Registration,       MsgRegistration},
    RuleRow{u"71", 12, Both,  Test::NonZero,            u"Informe Data de Emissão da NF."},
    RuleRow{u"71", 12, Both,  Test::Date,               MsgDate},
    RuleRow{u"71", 12, Both,  Test::Period,             {}},
    RuleRow{u"71", 13, V3199, Test::NonZero,            u"Informe o modelo da NF"},
    RuleRow{u"71", 13, V6698, Test::NonZero,            u"Informe o modelo da NF."},
    RuleRow{u"71", 13, Both,  Test::Model,              MsgModel},
    RuleRow{u"71", 16, Both,  Test::NonZero,            u"Informe o Número da NF."},
    RuleRow{u"71", 17, Both,  Test::NonZero,            MsgInvoiceTotal},

    // Record 75
    RuleRow{u"75",  1, V3199, Test::NonZero,            u"Informe a data inicial do período."},
    RuleRow{u"75",  1, V3199, Test::Date,               MsgStartDate},
    RuleRow{u"75",  1, V3199, Test::Period,             {}},
    RuleRow{u"75",  2, V3199, Test::NonZero,            u"Informe a data final do período."},
    RuleRow{u"75",  2, V3199, Test::Date,               MsgEndDate},
    RuleRow{u"75",  2, V3199, Test::Period,             {}},
    RuleRow{u"75",  3, V3199, Test::Filled,             u"Informe o Código do produto ou serviço.\nCódigos da NCM estão disponíveis para consulta no menu Tabelas."},
    RuleRow{u"75",  5, V3199, Test::Filled,             MsgDescription},
    RuleRow{u"75",  6, V3199, Test::Filled,             u"Informe Unidade de Medida."},
    RuleRow{u"75",  7, V3199, Test::TaxSituation,       u"A Situação Tributária é composta por:\n1º dígito: 0, 1 ou 2\n2º dígito: de 0 a 9, exceto 8\n3º dígito: sempre 0"},
    RuleRow{u"75",  9, V3199, Test::NonZero,            MsgIcmsRate},
    RuleRow{u"75",  1, V6698, Test::Numeric,            MsgCnpj},
    RuleRow{u"75",  2, V6698, Test::Filled,             u"Informe o Código do produto ou serviço.\nCódigos da NCM e NBM estão disponíveis para consulta no menu Tabelas."},
    RuleRow{u"75",  3, V6698, Test::Filled,             MsgDescription},

    // Record 90
    RuleRow{u"90",  1, Both,  Test::Numeric,            MsgCnpj},
    RuleRow{u"90",  2, Both,  Test::Filled,             MsgIE},
    RuleRow{u"90",  2, Both,  Test::Registration,       MsgRegistration},
    RuleRow{u"90", 21, Both,  Test::NonZero,            u"Informe o Número de Registros tipo 90 existentes no arquivo."},
};
// clang-format on

bool holdsFor(Versions versions, LegacyVersion version)
{
    // True when the row's mask has the version's bit, e.g. Both & only(Conv66_98) is non-zero,
    // while V3199 & only(Conv66_98) is zero.
    return (versions & only(version)) != 0;
}

/// Zero as a number reads it: nothing, or zeros only.
bool isZero(QStringView valor)
{
    // std::all_of is true on an empty range, so "" counts as zero just like "000"; "0100" is not
    // zero because of its "1".
    return std::all_of(valor.begin(), valor.end(), [](QChar c) { return c == u'0'; });
}

// Exact, case-sensitive match against the list; case-insensitive tests pass the capitalised text
// instead.
bool isOneOf(QStringView valor, std::initializer_list<QStringView> accepted)
{
    // std::find uses QStringView equality, so "s" is not found in {u"S", u"N"} unless it was
    // capitalised first.
    return std::find(accepted.begin(), accepted.end(), valor) != accepted.end();
}

// Accepts a whole number from lowest to highest inclusive. For example "01" reads as 1 and passes
// 1..3, "4" fails 1..3, and "" or "1a" fails because the read reports no number.
bool isInRange(QStringView valor, int lowest, int highest)
{
    bool isNumber = false;
    // Read as a 64-bit number so long digit strings fail the range check instead of the
    // conversion.
    const qlonglong number = valor.toLongLong(&isNumber);
    return isNumber && number >= lowest && number <= highest;
}

/// The model lookup of the replacement rules: the value read as a whole number. No open
/// connection, or a lookup that cannot run, refuses nothing; a number beyond 32 bits names no
/// model.
bool isModelInTable(QStringView valor)
{
    // Set by toInt, which reports failure on non-numbers and on values that do not fit an int.
    bool isNumber = false;
    const int code = valor.toInt(&isNumber);
    // A value that is not a whole number is refused before any query runs, e.g. "5A".
    if (!isNumber)
        return false;
    // The code is bound to the placeholder as a parameter; the unique_ptr owns the recordset and
    // releases it when the function returns.
    const std::unique_ptr<Recordset> models = modGeneral::AbreRecordset(
            QStringLiteral("SELECT * FROM TabModelosDF WHERE Codigo = ?"), {code});
    // A Result so that a failing lookup can be told apart from a lookup that found no rows.
    const Result<bool> isEmpty = modGeneral::RecordsetVazio(models.get());
    // Refuses only when the lookup succeeded and reported no row for the code; an error result
    // lets the value through.
    return !(isEmpty.isOk() && isEmpty.value());
}

// Test of CnpjCheckDigits: zero or empty passes at once, anything else must satisfy ValidaCNPJ.
bool isValidCnpjOrZero(QStringView valor)
{
    QString cnpj = valor.toString(); // ValidaCNPJ rewrites its argument; the value stays as typed
    // isZero runs first, so "" and "00000000000000" are accepted without ever reaching ValidaCNPJ.
    return isZero(valor) || modGeneral::ValidaCNPJ(cnpj);
}

// Whether valor passes one test for the version being replaced; version matters only to
// StructureCode. Called once per matching row, so a column with three rows may call it three
// times.
bool passes(Test test, const QString &valor, LegacyVersion version)
{
    // Capitalised once for the tests that accept any case: StateOrAbroad, YesOrNo, the coupon and
    // document models.
    const QString capitals = valor.toUpper();
    // Receives the out flag of ValidaSitTribAliquota; only the returned bool decides the test.
    bool isRate = false;
    switch (test) {
    case Test::Filled:
        return !valor.isEmpty();
    case Test::NonZero:
        return !isZero(valor);
    // The emptiness check comes first, so an empty value is refused whatever onlyDigits says of
    // it.
    case Test::Numeric:
        return !valor.isEmpty() && onlyDigits(valor);
    // Empty passes, so columns that must be filled pair this with an earlier Filled row, e.g.
    // record 10 column 2.
    case Test::Registration:
        return modGeneral::ValidaCaracteres(valor, true, true, false, false, false, {});
    case Test::State:
        return modGeneral::ValidaUF(valor);
    case Test::StateOrAbroad:
        // "ex" and "Ex" pass as well, since only the capitalised text is compared with "EX".
        return modGeneral::ValidaUF(valor) || capitals == u"EX";
    case Test::Date:
        return modGeneral::ValidaData(valor);
    case Test::Period:
        return modGeneral::DataNoPeriodo(valor);
    case Test::Model:
        return isModelInTable(valor);
    case Test::YesOrNo:
        return isOneOf(capitals, {u"S", u"N"});
    case Test::StructureCode:
        // Case-sensitive and exact; refusalMessage appends the same code to the refusal text.
        return valor == legacyStructureCode(version);
    case Test::OneOrTwo:
        // Exact strings, so "01" is refused here although isInRange would read it as 1.
        return isOneOf(valor, {u"1", u"2"});
    case Test::OneToThree:
        // "01", "2" and "003" all pass, since the text is read as a number.
        return isInRange(valor, 1, 3);
    case Test::OneToFour:
        return isInRange(valor, 1, 4);
    case Test::OneToFive:
        return isInRange(valor, 1, 5);
    case Test::MonthYear:
        return modGeneral::ValidaMesAno(valor);
    case Test::CouponModelOrTable:
        // The fixed codes are matched in any case before the validator is asked.
        return isOneOf(capitals, {u"2B", u"2C", u"2D"}) || modTRs::ValidaModelo_3199(valor);
    case Test::CouponModel:
        return isOneOf(capitals, {u"2B", u"2C", u"2D"});
    case Test::DocumentModel:
        return capitals == u"2A" || modTRs::ValidaModelo_6698(valor);
    case Test::RateOrCode:
        // The returned bool alone decides; the rate flag written into isRate is dropped.
        return modTRs::ValidaSitTribAliquota(valor, isRate);
    case Test::TaxSituation:
        // "", "0" and "000" pass through isZero; anything else is checked as a tax-situation code.
        return isZero(valor) || modTRs::ValidaSitTributaria(valor);
    case Test::CnpjCheckDigits:
        return isValidCnpjOrZero(valor);
    }
    // Reached only for a value outside the enumerators above, which is refused.
    return false;
}

/// The message of \a row refusing a value of \a version. The period and the structure code are
/// the version's own, so a row that names them holds for any version.
QString refusalMessage(const RuleRow &row, LegacyVersion version)
{
    // Period and StructureCode build their text from the version; every other test uses the row's
    // own message.
    switch (row.test) {
    case Test::Period:
        // Period rows hold an empty message; the text is the shared period message filled with the
        // declared period.
        return modGeneral::withDeclaredPeriod(LegacyShared::MsgPeriodo);
    case Test::StructureCode:
        // For example, the record 10 column 9 row of 31/99 ends its text with "Valor aceito para
        // este campo: " and the version's structure code completes it.
        return row.message + legacyStructureCode(version);
    default:
        return row.message.toString();
    }
}

/// The kind stage: whether column \a coluna may take \a valor at all.
bool isKindAccepted(const LegacyRecordType &type, int coluna, QStringView valor,
                    const MessageSink &showMessage)
{
    // A column number the record type does not have yields null, which is handled as
    // NotReplaceable.
    const LegacyField *column = legacyColumn(type, coluna);
    // The kind comes from the layout's column list, not from the rule table, so a column with
    // rules can still be refused here.
    switch (column ? column->replacement : ReplacementKind::NotReplaceable) {
    case ReplacementKind::Free:
        return true;
    case ReplacementKind::DigitsOnly:
        if (modGeneral::SoNumeros(valor))
            return true;
        // Sent before refusing so the user learns why; the rule stage is never reached.
        showMessage(QStringLiteral("Para substituir esta coluna, informe somente números"));
        return false;
    case ReplacementKind::LettersOnly:
        if (modGeneral::SoLetras(valor))
            return true;
        showMessage(QStringLiteral("Para substituir esta coluna, informe somente letras"));
        return false;
    case ReplacementKind::NotReplaceable:
        // Refused without a message, unlike the digit and letter kinds.
        return false;
    }
    // Reached only for a kind value outside the enumerators above.
    return false;
}

/// The field stage: the rows of the column's rule, the first failing one refusing.
bool isRuleAccepted(LegacyVersion version, QStringView tipo, int coluna, const QString &valor,
                    const MessageSink &showMessage)
{
    // Scans the whole table on every call; the rows of one column run in table order. For example
    // record 10 column 7 under 66/98 runs NonZero, then Date, then Period, so "" gets the "Informe
    // a data inicial" text rather than the format message.
    for (const RuleRow &row : rules) {
        // Rows of other record types, other columns, or the other version are skipped; a column
        // with no matching row is accepted.
        if (row.key != tipo || row.column != coluna || !holdsFor(row.versions, version))
            continue;
        // Every matching row must pass; the loop goes on to the next row.
        if (passes(row.test, valor, version))
            continue;
        // Only the first failing row speaks; later rows of the column are not tried.
        showMessage(refusalMessage(row, version));
        return false;
    }
    return true;
}

} // namespace

// Both stages must accept. valor is in-out: after the kind stage it is replaced by its trimmed
// text, whatever the rule stage then decides. Refusals for an unknown record type or a
// non-replaceable column send no message.
bool legacyReplacementAllowed(LegacyVersion version, QStringView tipo, int coluna, QString &valor,
                              const MessageSink &showMessage)
{
    // Looked up under the version being replaced, so a record key that exists only in the other
    // version is refused here.
    const LegacyRecordType *type = findLegacyRecordType(version, tipo);
    // Short-circuits: isKindAccepted runs only when the record type exists, and sees the value as
    // typed, before trimming.
    if (!type || !isKindAccepted(*type, coluna, valor, showMessage))
        return false;
    // Trimmed before the rules so that padding blanks do not fail Numeric, YesOrNo or the
    // exact-match tests; the caller keeps the trimmed text.
    valor = trimBlanks(valor);
    // Runs on the trimmed text, with the same version and key used for the record-type lookup.
    return isRuleAccepted(version, tipo, coluna, valor, showMessage);
}

} // namespace Lumis
