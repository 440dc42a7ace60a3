/*
 * Builds the Convênio 31/99 tables that drive the editing dialog for each record type. Each record
 * has a box table and a rule table. The box table, made by legacyBoxes, binds every input box to a
 * field of a layout table by the field's start position and adds a help type, key filter, help
 * title and help text. The rule table lists, in the dialog's order, a box, a check function and
 * the message for that check. The registros array joins each record code to its dialog name, a
 * flag, both tables and, for type 90 only, a hook that picks the field kind when writing.
 * recordTypes maps the same codes to their layout tables, and Tables bundles the version tag,
 * recordTypes and dialogRecords.
 */
#include "core/layouts/v31_99/RecordTables3199.h"

#include "core/layouts/legacy/LegacyLayoutTables.h"
#include "core/layouts/legacy/LegacySharedDialogs.h"

#include "core/common/Blanks.h"
#include "core/layouts/NumericText.h"
#include "core/validators/LegacyLayoutChecks.h"

#include <array>

namespace Lumis::modConv31_99 {

namespace {

using namespace LegacyChecks;
using namespace LegacyShared;

// Short aliases for the help type, so that the third column of every box row below stays narrow
// and aligned.
constexpr LegacyHelpType Num = LegacyHelpType::Numeric;
constexpr LegacyHelpType Alfa = LegacyHelpType::Alphanumeric;

// Short aliases for the key filters that fill the fourth column of the box rows. A row must use
// one of these enum values, and the choice differs between record types even for similar boxes:
// for example, UF uses FL in records 10 and 70 but FM in records 50, 51, 53, 55 and 71.
constexpr LegacyKeyFilter Any = LegacyKeyFilter::Any;
constexpr LegacyKeyFilter FN = LegacyKeyFilter::FiltraNumeros;
constexpr LegacyKeyFilter FM = LegacyKeyFilter::FiltraMaiusculas;
constexpr LegacyKeyFilter FD = LegacyKeyFilter::FiltraDigitos;
constexpr LegacyKeyFilter CM = LegacyKeyFilter::ConverteMaiusculas;
constexpr LegacyKeyFilter FL = LegacyKeyFilter::FiltraLetras;
constexpr LegacyKeyFilter FB = LegacyKeyFilter::FiltraBrancos;
constexpr LegacyKeyFilter FA = LegacyKeyFilter::FiltraAliquota;

// The model of a fiscal-receipt equipment: "2B", "2C", "2D" or a model of the lookup table.
LegacyCheck invalidCouponModel(QStringView texto, const BoxTexts &)
{
    // The three fixed codes are compared against the untrimmed text. A padded entry such as "2B "
    // does not match here and is judged instead by the table lookup on the trimmed text below.
    if (texto == u"2B" || texto == u"2C" || texto == u"2D")
        return LegacyCheck::Passes;
    // Only texts other than the three literal codes reach this line. The check's result follows
    // the lookup's answer for the blank-trimmed model, negated, so a model that the lookup rejects
    // makes the check fail.
    return failsWhen(!modTRs::ValidaModelo_3199(trimBlanks(texto)));
}

// Accepts either a numeric rate or one of the situation codes listed in the help for the 60A
// aliquota box. The validator decides between these, and this wrapper passes it the text as typed,
// without trimming.
LegacyCheck invalidTaxSituationOrRate(QStringView texto, const BoxTexts &)
{
    // The validator's signature requires this out flag, which reports whether the text was
    // numeric. The flag's value is never read afterwards, so only the returned validity matters.
    bool numerica = false;
    // The check fails when the validator rejects the text, in either of its numeric or coded
    // forms.
    return failsWhen(!modTRs::ValidaSitTribAliquota(texto, numerica));
}

// A tax situation other than zero must be composed as the tables say; it holds digits only.
LegacyCheck invalidTaxSituation(QStringView texto, const BoxTexts &boxes)
{
    // leadsWithZero is used in the other rule tables as the "value missing" test. Here its Fails
    // result is turned into Passes, so an empty or zero situation is accepted without the
    // composition lookup ever running.
    if (leadsWithZero(texto, boxes) == LegacyCheck::Fails)
        return LegacyCheck::Passes;
    // A situation that is present but holds non-digits yields Error, a result distinct from Fails,
    // and the table lookup is skipped. The digit test uses the trimmed text, so leading and
    // trailing blanks alone do not cause Error.
    if (!onlyDigits(trimBlanks(texto)))
        return LegacyCheck::Error;
    // The composition validator gets the text as typed, untrimmed, while the digit test above saw
    // it trimmed. Any change to trimming must keep these two consistent.
    return failsWhen(!modTRs::ValidaSitTributaria(texto));
}

// A type/total pair of the totals record is complete or empty (a value of zero is no value).
template<int Par>
constexpr LegacyCheckFunction totalMissing
        = pairRefused<Par, modTRs::ValidaTipoTotal90_3199, modTRs::PairBox::Total>;
// Same pairRefused instance as totalMissing except for the box it reports: PairBox::Tipo here,
// PairBox::Total there. Both use ValidaTipoTotal90_3199 to judge pair number Par. regrasTr90
// instantiates each template for pairs 1 to 9, and each Par must match the digit of the box the
// rule is attached to.
template<int Par>
constexpr LegacyCheckFunction typeMissing
        = pairRefused<Par, modTRs::ValidaTipoTotal90_3199, modTRs::PairBox::Tipo>;

// The pairs of the totals record are written as blanks when their value is zero.
LegacyFieldKind pairsBlankWhenZero(const LegacyBoxField &field, QStringView texto)
{
    // Only the boxes txtTipo1..9 and txtTotTipo1..9 of record 90 match these prefixes. CNPJ, IE,
    // Brancos and txtNumRegT90 keep the kind their layout field declares. This hook is registered
    // only on the 90 entry of registros.
    if (!field.box.startsWith(u"txtTipo") && !field.box.startsWith(u"txtTotTipo"))
        return field.kind;
    // A pair box is written as blanks when its leading number is zero and as a number otherwise.
    // For example, a type box holding "00" gives 0 and is written as blanks, while "54" gives 54
    // and is written as a number. This replaces the layout field's own kind for these boxes in
    // both cases.
    return leadingNumber(texto) == 0 ? LegacyFieldKind::Blank : LegacyFieldKind::Numeric;
}

// Texts several dialogs share; help lines are joined with CR LF, message lines with LF.
constexpr QStringView HelpCnpjNota
        = u"CNPJ do remetente nas entradas e do destinatário nas saídas.\r\n"
          u"- Em se tratando de pessoas não obrigadas à inscrção no CNPJ, preencher com o CPF.\r\n"
          u"- Tratando-se de operações com o exterior ou com pessoa física não inscrita no CPF, "
          u"zerar o campo.";

// Box, start of the layout field it edits (width and kind are the field's), help type, key filter,
// help title, help text; in line order.
// Checks: box, test, message; in the dialog's order.
// clang-format off

constexpr auto camposTr10 = legacyBoxes(LegacyLayoutTables::tr10_3199, {
    {u"txtCNPJ",        3, Num,  FD,  u"CNPJ",               u"CNPJ do estabelecimento informante"},
    {u"txtIE",         17, Alfa, CM,  u"Inscrição Estadual", u"Inscrição estadual do estabelecimento informante"},
    {u"txtNome",       31, Alfa, Any, u"Razão Social",       u"Nome comercial ( Razão Social / denominação) do contribuinte"},
    {u"txtMunicipio",  66, Alfa, Any, u"Município",          u"Município onde está domiciliado o estabelecimento informante"},
    {u"txtUF",         96, Alfa, FL,  u"UF",                 u"Unidade da federação referente ao Município"},
    {u"txtFAX",        98, Num,  FD,  u"FAX",                u"Número do FAX do estabelecimento informante"},
    {u"txtDtInicial", 108, Num,  FD,  u"Data Inicial",       u"A data do início do período referente às informações prestadas"},
    {u"txtDtFinal",   116, Num,  FD,  u"Data Final",         u"A data do fim do período referente às informações prestadas"},
    {u"txtPadrao",    124, Alfa, FD, u"Padrão",
     u"Código da identificação do Convênio utilizado no arquivo magnético, conforme tabelas abaixo: \r\n\r\n"
     u"1 - Convênio 31/99"},
    {u"txtNatureza",  125, Alfa, FD, u"Natureza",
     u"Código da identificação da natureza das operações informadas, conforme tabelas abaixo: \r\n\r\n"
     u"1 - Interestaduais. Somente operações sujeitas ao regime de SubstituiçãoTributária\r\n"
     u"2 - Interestaduais. Operações com ou sem Substituição Tributária\r\n"
     u"3 - Totalidade das operações do informante"},
    {u"txtFinalidade", 126, Alfa, FD, u"Finalidade",
     u"Código da finalidade do arquivo, conforme tabelas abaixo: \r\n\r\n"
     u"1 - Normal\r\n"
     u"2 - Retificação total de arquivo. Subtituição total de informações prestadas pelo contribuinte referentes a este período\r\n"
     u"3 - Retificação aditiva de arquivo. Acréscimo de informações não incluídas em arquivos já apresentados\r\n"
     u"4 - Retificação corretiva de arquivo. Subtituição de informação relativa a documento já informado\r\n"
     u"5 - Desfazimento. Arquivo de informação referente a operações/prestações não efetivadas. Neste caso, o arquivo deverá conter, além dos registro tipo 10 e tipo 90, apenas os registros referentes as operações/pretações não efetivadas"},
});
// Rules for record 10. For txtIE, the empty test comes before the registration test, so a blank IE
// is reported with the "inform" message rather than the validity one. Both dates are tested for
// presence and format before endDateBeforeStart compares them. txtPadrao is checked against the
// structure code held by this file's Tables, and txtNatureza and txtFinalidade are bounded by
// codeOutOfRange with the limits 3 and 5 that their messages name.
constexpr LegacyRule regrasTr10[] = {
    {u"txtIE",         emptyText,                      MsgIe},
    {u"txtIE",         invalidRegistration,            MsgIeValida},
    {u"txtCNPJ",       notNumeric,                     MsgCnpj},
    {u"txtNome",       emptyText,                      u"Informe o nome do Contribuinte."},
    {u"txtMunicipio",  emptyText,                      u"Informe o Município."},
    {u"txtUF",         emptyText,                      MsgUf},
    {u"txtUF",         invalidState,                   MsgUfValida},
    {u"txtDtInicial",  leadsWithZero,                  u"Informe a data inicial das operações prestadas."},
    {u"txtDtInicial",  invalidDate,                    u"Informe uma data inicial válida, com o\nseguinte formato: AAAAMMDD."},
    {u"txtDtFinal",    leadsWithZero,                  u"Informe a data final das operações prestadas."},
    {u"txtDtFinal",    invalidDate,                    u"Informe uma data final válida, com o\nseguinte formato: AAAAMMDD."},
    {u"txtDtFinal",    endDateBeforeStart,             MsgDataFinalMaior},
    {u"txtPadrao",     otherThanStructureCode<Tables>, u"Informe o Código de Identificação do Convênio.\nValor aceito para este campo: 1"},
    {u"txtNatureza",   codeOutOfRange<3>,              u"Informe o Código da Natureza das operações informadas.\nValores aceitos para este campo: 1, 2 ou 3"},
    {u"txtFinalidade", codeOutOfRange<5>,              u"Informe o Código da Finalidade do arquivo magnético.\nValores aceitos para este campo: 1, 2, 3, 4 ou 5."},
};

// Boxes of record 50, bound to the shared tr50 layout table, which has no version suffix. Each
// start value must equal the start of a field in that table, because width and kind come from the
// field. Moving a field in tr50 therefore means editing the number here too. Numeric boxes use FN,
// UF and Situação use FM, and IE uses CM.
constexpr auto camposTr50 = legacyBoxes(LegacyLayoutTables::tr50, {
    {u"txtCNPJ",         3, Num,  FN,  u"CNPJ",                    HelpCnpjNota},
    {u"txtIE",          17, Alfa, CM,  u"Inscrição Estadual",      u"Inscrição estadual do remetente nas entradas e do destinatário nas saídas.\r\n"
                                                                          u"- Tratando-se de operações com o exterior ou com pessoas não obrigadas à inscrição estadual, preencher com ISENTO\r\n"
                                                                          u"- Na hipótese de registro referente a fornecimento feito por produtor agropecuário, em que seja obrigatória a emissão de Nota Fiscal de Entrada, a unidade da Federação poderá dispor sobre qual informação pretende neste campo;"},
    {u"txtData",        31, Num,  FN,  u"Data",                    HelpDataNota},
    {u"txtUF",          39, Alfa, FM,  u"UF",                      HelpUfNota},
    {u"txtModelo",      41, Num,  FN,  u"Modelo",                  u"Código do modelo da nota fiscal.\r\nPreencher conforme códigos da tabela de Modelos de Documentos Fiscais;"},
    {u"txtSerie",       43, Alfa, Any, u"Série",                   HelpSerieNota},
    {u"txtSubSerie",    46, Alfa, Any, u"Subsérie",                HelpSubSerieNota},
    {u"txtNro",         48, Num,  FN,  u"Número",                  HelpNroNota},
    {u"txtCfop",        54, Num,  FN,  u"Cfop",                    HelpCfop},
    {u"txtVlrTotal",    57, Num,  FN,  u"Valor Total",             u"Valor total da nota fiscal, com 2 casas decimais"},
    {u"txtVlrBIcms",    70, Num,  FN,  u"Base de cálculo do ICMS",
     u"Base de cálculo do ICMS, com 2 casas decimais.\r\n"
     u"1 - Colocar o valor da base de cálculo do ICMS, quando não se tratar de operação ou prestação com substituição tributária;\r\n"
     u"2 - Quando se tratar de operação ou prestação com substituição tributária deve-se:\r\n"
     u"2.1 - colocar o valor da base de cálculo ICMS próprio, quando se tratar de operação de saída  e  o informante for o substituto tributário;\r\n"
     u"2.2 - zerar o campo quando o informante não for o substituto tributário"},
    {u"txtVlrIcms",     83, Num,  FN,  u"Valor ICMS",
     u"Montante do imposto, com 2 casas decimais.\r\n"
     u"1 - Colocar o valor do ICMS, quando não se tratar de operação com substituição tributária;\r\n"
     u"2 - Quando se tratar de operação com substituição tributária deve-se:\r\n"
     u"2.1 - colocar o valor do  ICMS próprio, quando se tratar de operação de saída  e  o informante for o substituto tributário;\r\n"
     u"2.2 - zerar o campo quando o informante não for o substituto tributário."},
    {u"txtVlrIsentas",  96, Num,  FN,  u"Isenta ou Não Tributada", u"Valor amparado por isenção ou não incidência, com 2 casas decimais"},
    {u"txtVlrOutras",  109, Num,  FN,  u"Outras",                  u"Valor que não confira débito ou crédito do ICMS, com 2 casas decimais"},
    {u"txtAliquota",   122, Num,  FN,  u"Alíquota",                u"Alíquota do ICMS, com 2 casas decimais"},
    {u"txtSituacao",   126, Alfa, FM,  u"Situação",                HelpSituacaoNota},
});
// Rules for record 50. IE has no empty test, only the registration validity test, unlike records
// 10, 55, 70 and 90. The date must be valid before outsidePeriod tests it against the period.
// Series, subseries, base, ICMS, exempt and other values carry no rule at all.
constexpr LegacyRule regrasTr50[] = {
    {u"txtIE",       invalidRegistration,   MsgIeValida},
    {u"txtUF",       emptyText,             MsgUf},
    {u"txtUF",       neitherStateNorAbroad, MsgUfValida},
    {u"txtCNPJ",     notNumeric,            MsgCnpj},
    {u"txtModelo",   notNumeric,            u"O Modelo da Nota Fiscal deve ser numérico."},
    {u"txtModelo",   unknownModel,          MsgModeloValido},
    {u"txtNro",      notNumeric,            u"O Número da Nota Fiscal de ser numérico."},
    {u"txtData",     invalidDate,           MsgData},
    {u"txtData",     outsidePeriod,         MsgPeriodo},
    {u"txtCfop",     notNumeric,            u"Informe CFOP."},
    {u"txtCfop",     unknownCfop,           MsgCfopValido},
    {u"txtVlrTotal", notNumeric,            u"O Valor Total da NF deve ser numérico."},
    {u"txtAliquota", notNumeric,            u"A Alíquota do ICMS deve ser numérica."},
    {u"txtSituacao", neitherSNorN,          MsgSituacao},
};

// Boxes of record 51, bound to tr51_3199. This layout has no model field, so series starts at 41
// instead of 43 as in record 50. A blank-filler box at 106 sits before the situation box at 126.
constexpr auto camposTr51 = legacyBoxes(LegacyLayoutTables::tr51_3199, {
    {u"txtCNPJ",         3, Num,  FN,  u"CNPJ",               HelpCnpjNota},
    {u"txtIE",          17, Alfa, CM,  u"Inscrição Estadual", HelpIeNota},
    {u"txtData",        31, Num,  FN,  u"Data",               HelpDataNota},
    {u"txtUF",          39, Alfa, FM,  u"UF",                 HelpUfNota},
    {u"txtSerie",       41, Alfa, Any, u"Série",              HelpSerieNota},
    {u"txtSubSerie",    43, Alfa, Any, u"Subsérie",           HelpSubSerieNota},
    {u"txtNro",         45, Num,  FN,  u"Número",             HelpNroNota},
    {u"txtCfop",        51, Num,  FN,  u"Cfop",               HelpCfop},
    {u"txtVlrTotal",    54, Num,  FN,  u"Valor Total",        u"Valor total da nota fiscal, com 2 casas decimais"},
    {u"txtVlrIPI",      67, Num,  FN,  u"Valor IPI",          u"Montante do IPI, com 2 casas decimais"},
    {u"txtVlrIsentas",  80, Num,  FN,  u"Valor Isentas",      u"Valor amparado por isenção ou não incidência do IPI, com 2 casas decimais"},
    {u"txtVlrOutras",   93, Num,  FN,  u"Valor Outras",       u"Valor que não confira débito ou crédito do IPI, com 2 casas decimais"},
    {u"txtBrancos",    106, Alfa, FN,  u"Brancos",            HelpBrancos},
    {u"txtSituacao",   126, Alfa, FM,  u"Situação",           HelpSituacaoNota},
});
// Rules for record 51. Number, CFOP and total value use leadsWithZero, which requires a non-zero
// value, where record 50 tests number and total with notNumeric. The IPI, exempt and other values
// have no rule.
constexpr LegacyRule regrasTr51[] = {
    {u"txtIE",       invalidRegistration,   MsgIeValida},
    {u"txtUF",       emptyText,             MsgUf},
    {u"txtUF",       neitherStateNorAbroad, MsgUfValida},
    {u"txtCNPJ",     notNumeric,            MsgCnpj},
    {u"txtNro",      leadsWithZero,         MsgNroNota},
    {u"txtData",     invalidDate,           MsgData},
    {u"txtData",     outsidePeriod,         MsgPeriodo},
    {u"txtCfop",     leadsWithZero,         MsgCfop},
    {u"txtCfop",     unknownCfop,           MsgCfopValido},
    {u"txtVlrTotal", leadsWithZero,         u"Informe o Valor Total da NF."},
    {u"txtSituacao", neitherSNorN,          MsgSituacao},
};

// Boxes of record 53, bound to tr53. Here the one-position situation box at 96 precedes the blank
// filler at 97, the reverse of record 51's order, so the start values must follow tr53's own field
// order.
constexpr auto camposTr53 = legacyBoxes(LegacyLayoutTables::tr53, {
    {u"txtCNPJ",          3, Num,  FN,  u"CNPJ",                u"CNPJ do contribuinte substituído."},
    {u"txtIE",           17, Alfa, CM,  u"Inscrição Estadual",  u"Inscrição Estadual do contribuinte substituído.\r\n"
                                                                       u"- Tratando-se de operações com o exterior ou com pessoas não obrigadas à inscrição estadual, preencher com ISENTO"},
    {u"txtData",         31, Num,  FN,  u"Data",                HelpDataNota},
    {u"txtUF",           39, Alfa, FM,  u"UF",                  u"Sigla da unidade da federação do contribuinte substituído."},
    {u"txtModelo",       41, Num,  FN,  u"Modelo",              u"Código do modelo da nota fiscal"},
    {u"txtSerie",        43, Alfa, Any, u"Série",               HelpSerieNota},
    {u"txtSubSerie",     46, Alfa, Any, u"Subsérie",            HelpSubSerieNota},
    {u"txtNro",          48, Num,  FN,  u"Número",              HelpNroNota},
    {u"txtCfop",         54, Num,  FN,  u"Cfop",                HelpCfop},
    {u"txtVlrBIcms",     57, Num,  FN,  u"Base ICMS",           u"Base de cálculo de retenção do ICMS, com 2 casas decimais."},
    {u"txtVlrIcms",      70, Num,  FN,  u"Valor ICMS",          u"ICMS retido pelo substituto, com 2 casas decimais."},
    {u"txtVlrDespesas",  83, Num,  FN,  u"Despesas Acessórias", u"Soma das despesas acessórias (frete, seguro e outras), com 2 casas decimais."},
    {u"txtSituacao",     96, Alfa, FM,  u"Situação",            HelpSituacaoNota},
    {u"txtBrancos",      97, Alfa, FN,  u"Brancos",             HelpBrancos},
});
// Rules for record 53. UF is tested with invalidState, while records 50, 51, 70 and 71 use
// neitherStateNorAbroad for their UF boxes. The model is required to be non-zero and then looked
// up, before the number, date and CFOP rules.
constexpr LegacyRule regrasTr53[] = {
    {u"txtIE",       invalidRegistration, MsgIeValida},
    {u"txtUF",       emptyText,           MsgUf},
    {u"txtUF",       invalidState,        MsgUfValida},
    {u"txtCNPJ",     notNumeric,          MsgCnpj},
    {u"txtModelo",   leadsWithZero,       MsgModeloNota},
    {u"txtModelo",   unknownModel,        MsgModeloValido},
    {u"txtNro",      leadsWithZero,       MsgNroNota},
    {u"txtData",     invalidDate,         MsgData},
    {u"txtData",     outsidePeriod,       MsgPeriodo},
    {u"txtCfop",     leadsWithZero,       MsgCfop},
    {u"txtCfop",     unknownCfop,         MsgCfopValido},
    {u"txtSituacao", neitherSNorN,        MsgSituacao},
};

// Boxes of record 54, bound to tr54_3199. This record has no IE, UF or date box; it starts with
// CNPJ at 3 and model at 17. The item-number help lists ranges 001 to 990 and the codes 991, 992
// and 999, and the product code box takes any key.
constexpr auto camposTr54 = legacyBoxes(LegacyLayoutTables::tr54_3199, {
    {u"txtCNPJ",          3, Num,  FN,  u"CNPJ",                                u"CNPJ do remetente nas entradas e do destinatário nas saídas."},
    {u"txtModelo",       17, Num,  FN,  u"Modelo",                              u"Código do modelo da nota fiscal"},
    {u"txtSerie",        19, Alfa, Any, u"Série",                               HelpSerieNota},
    {u"txtSubSerie",     22, Alfa, Any, u"Subsérie",                            HelpSubSerieNota},
    {u"txtNro",          24, Num,  FN,  u"Número",                              HelpNroNota},
    {u"txtCfop",         30, Num,  FN,  u"Cfop",                                HelpCfop},
    {u"txtNroItem",      33, Num,  FN,  u"Número do Item",
     u"Número de ordem do item na nota fiscal.\r\n"
     u"Deve refletir a posição seqüencial de cada produto ou serviço na nota fiscal, obedecendo aos seguintes critérios: \r\n\r\n"
     u"001 a 990 - Número seqüencial do produto ou serviço;\r\n"
     u"991 - Identifica o registro do frete;\r\n"
     u"992 - Identifica o registro do seguro;\r\n"
     u"999 - Identifica o registro de outras despesas acessórias."},
    {u"txtCodProduto",   36, Alfa, Any, u"Produto ou Serviço",
     u"Código do produto ou serviço do informante.\r\n"
     u"- Quando o emitente não empregar codificação própria, utilizar o sistema de codificação da Nomenclatura Comum do Mercosul;\r\n"
     u"- Em se tratando de registros para indicar o valor do frete, seguro e outras despesas acessórias discriminados na nota fiscal, deixar em branco."},
    {u"txtQtd",          50, Num,  FN,  u"Quantidade",                          u"Quantidade do produto, com 3 casas decimais."},
    {u"txtVlrProduto",   63, Num,  FN,  u"Valor do Produto",                    u"Valor bruto do produto (valor unitário multiplicado por quantidade), com 2 casas decimais."},
    {u"txtVlrDesconto",  75, Num,  FN,  u"Valor do Desconto/Despesa Acessória",
     u"Valor do desconto concedido no item, com 2 casas decimais.\r\n"
     u"Preencher com o valor de desconto concedido para o produto ou, quando se tratar dos itens referenciados nas observações 14.1.5.2 a 14.1.5.4, com o valor constante da nota fiscal do respectivo campo."},
    {u"txtVlrBCalc",     87, Num,  FN,  u"Base de cálculo do ICMS",
     u"Base de cálculo do ICMS, com 2 casas decimais\r\n"
     u"Colocar o valor da base de cálculo do ICMS, quando não se tratar de operação ou prestação com substituição tributária. Quando se tratar de operação ou prestação com substituição tributária, deve-se:\r\n\r\n"
     u"- Colocar o valor da base de cálculo ICMS próprio (quando se tratar de operação de saída e o informante for o substituto tributário);\r\n"
     u"- Zerar o campo (quando o informante não for o substituto tributário)."},
    {u"txtVlrBCalcST",   99, Num,  FN,  u"ICMS para Substituição Tributária",
     u"Base de cálculo do ICMS de retenção na substituição tributária, com 2 casas decimais\r\n\r\n"
     u"Deve-se: \r\n"
     u"- Zerar o campo quando não se tratar de operação ou prestação com substituição tributária;\r\n"
     u"- Colocar o valor da base de cálculo do ICMS na substituição tributária, para as operações de entrada (informante substituído) e saída (informante substituído e substituto tributário)."},
    {u"txtVlrIPI",      111, Num,  FN,  u"Valor IPI",                           u"Valor do IPI, com 2 casas decimais"},
    {u"txtAliquota",    123, Num,  FN,  u"Alíquota do ICMS",                    u"Alíquota utilizada no cálculo do ICMS, com 2 casas decimais"},
});
// Rules for record 54. The item number only has to be non-zero: the ranges in its help are not
// checked here. Quantity and product value must be numeric, and the product code has no rule.
constexpr LegacyRule regrasTr54[] = {
    {u"txtCNPJ",       notNumeric,    MsgCnpj},
    {u"txtModelo",     leadsWithZero, MsgModeloNota},
    {u"txtModelo",     unknownModel,  MsgModeloValido},
    {u"txtNro",        leadsWithZero, MsgNroNota},
    {u"txtCfop",       leadsWithZero, MsgCfop},
    {u"txtCfop",       unknownCfop,   MsgCfopValido},
    {u"txtNroItem",    leadsWithZero, u"Informe o Número de Ordem do Item na NF."},
    {u"txtQtd",        notNumeric,    u"Informe a Quatidade do produto."},
    {u"txtVlrProduto", notNumeric,    u"Informe o Valor do produto."},
    {u"txtAliquota",   leadsWithZero, MsgAliquotaIcms},
};

// Boxes of record 55, bound to tr55_3199. Two UF boxes are used, at 39 for the substitute and at
// 41 for the favoured state. Two date boxes are used, at 31 for the payment date and at 75 for the
// due date. Month/year sits at 83, and the blank filler at 119.
constexpr auto camposTr55 = legacyBoxes(LegacyLayoutTables::tr55_3199, {
    {u"txtCNPJ",         3, Num,  FN,  u"CNPJ",                    u"CNPJ do contribuinte substituto tributário."},
    {u"txtIE",          17, Alfa, CM,  u"Inscrição Estadual",
     u"Inscrição Estadual (na Unidade da Federação destinatária) do contribuinte substituto tributário.\r\n\r\n"
     u"Caso o informante, substituto tributário, não possua inscrição estadual na Unidade da Federação destinatária, preencher com 'INEXISTENTE'."},
    {u"txtData",        31, Num,  FN,  u"Data da GNRE",            u"Data do pagamento do documento de arrecadação."},
    {u"txtUF",          39, Alfa, FM,  u"UF do Substituto",        u"Sigla da Unidade da Federação do contribuinte substituto tributário."},
    {u"txtUFFav",       41, Alfa, FM,  u"UF Favorecida",           u"Sigla da Unidade da Federação de destino (favorecida)."},
    {u"txtBanco",       43, Num,  FN,  u"Banco",                   u"Código do Banco onde foi efetuado o recolhimento."},
    {u"txtAgencia",     46, Num,  FN,  u"Agência",                 u"Agência onde foi efetuado o recolhimento."},
    {u"txtNumero",      50, Num,  FN,  u"Número",                  u"Número de autenticação bancária do documento de arrecadação."},
    {u"txtVlrGnre",     62, Num,  FN,  u"Valor",
     u"Valor recolhido, com 2 casas decimais.\r\n\r\n"
     u"Valor líquido após a compensação: resultado do ICMS por substituição devido, descontados os valores relativos a devoluções e ressarcimentos decorrentes de operações efetuadas sob o regime de substituição tributária."},
    {u"txtDataVenc",    75, Num,  FN,  u"Data do Vencimento",      u"Data do vencimento do ICMS substituído."},
    {u"txtMesAnoRef",   83, Num,  FN,  u"Mês e Ano de Referência", u"Mês e ano referente à ocorrência do fato gerador, no formato MMAAAA."},
    {u"txtNrConvenio",  89, Alfa, Any, u"Número do Convênio",
     u"Número do convênio  ou protocolo/mercadoria.\r\n\r\n"
     u"Preencher com o conteúdo do campo 15 da GNRE."},
    {u"txtBrancos",    119, Alfa, FN,  u"Brancos",                 HelpBrancos},
});
// Rules for record 55. This is the only rule table in this file that runs invalidCnpj, after a
// non-zero test. Both UF boxes go through emptyText and then invalidState. The payment and due
// dates are tested for presence and format but not against the period, and the month/year box uses
// invalidMonthYear, whose message names the MMAAAA layout.
constexpr LegacyRule regrasTr55[] = {
    {u"txtIE",        emptyText,           MsgIe},
    {u"txtIE",        invalidRegistration, MsgIeValida},
    {u"txtUF",        emptyText,           u"Informe a sigla da Unidade da Federação do\nsubstituto tributário."},
    {u"txtUF",        invalidState,        u"Informe uma sigla de UF válida para substituto tributário."},
    {u"txtCNPJ",      leadsWithZero,       u"Informe um valor de CNPJ."},
    {u"txtCNPJ",      invalidCnpj,         u"Informe um CNPJ válido."},
    {u"txtUFFav",     emptyText,           u"Informe a sigla da Unidade da Federação favorecida."},
    {u"txtUFFav",     invalidState,        u"Informe uma sigla de UF válida para UF favorecida."},
    {u"txtData",      leadsWithZero,       u"Informe Data de Pagamento da GNRE."},
    {u"txtData",      invalidDate,         MsgDataMinuscula},
    {u"txtBanco",     leadsWithZero,       u"Informe o código do Banco onde foi efetuado o recolhimento."},
    {u"txtAgencia",   leadsWithZero,       u"Informe a Agência onde foi efetuado o recolhimento."},
    {u"txtNumero",    leadsWithZero,       u"Informe o Número de autenticação bancária do documento de arrecadação."},
    {u"txtVlrGnre",   leadsWithZero,       u"Informe o Valor recolhido."},
    {u"txtDataVenc",  leadsWithZero,       u"Informe Data de Vencimento do ICMS substituído."},
    {u"txtDataVenc",  invalidDate,         MsgDataMinuscula},
    {u"txtMesAnoRef", leadsWithZero,       u"Informe Mês/Ano referente à ocorrência do fato gerador."},
    {u"txtMesAnoRef", invalidMonthYear,    u"Informe uma data válida, com o seguinte\nformato: MMAAAA."},
};

// Boxes of record 60M, bound to tr60M_3199. The first box starts at 4 rather than 3 as in the
// other records, so these starts follow tr60M's fields. Model is the only Alfa box with CM besides
// the filler, because its codes 2B, 2C and 2D mix digits and letters.
constexpr auto camposTr60M = legacyBoxes(LegacyLayoutTables::tr60M_3199, {
    {u"txtData",             4, Num,  FD,  u"Data de Emissão",         HelpDataDocumentos},
    {u"txtNroEquipamento",  12, Num,  FD,  u"Número do Equipamento",   HelpEquipamento},
    {u"txtNroSerieEquip",   15, Alfa, Any, u"Número de Série",         u"Número de série de fabricação do equipamento emissor de cupom fiscal."},
    {u"txtModelo",          30, Alfa, CM,  u"Modelo do Documento",
     u"Código do modelo do documento fiscal.\r\n\r\n"
     u"Preencher com: \r\n"
     u"2B - quando se tratar de Cupom Fiscal emitido por máquina registradora (não ECF);\r\n"
     u"2C - quando se tratar de Cupom Fiscal PDV; ou\r\n"
     u"2D - quando se tratar de Cupom Fiscal ECF."},
    {u"txtNroInicial",      32, Num,  FD,  u"Número Inicial de Ordem", u"Número do primeiro documento fiscal emitido no dia."},
    {u"txtNroFinal",        38, Num,  FD,  u"Número Final de Ordem",   u"Número do último documento fiscal emitido no dia."},
    {u"txtNroReducaoZ",     44, Num,  FD,  u"Número de Redução Z",     u"Número do contador de Redução, Leitura Z ou Redução Z."},
    {u"txtVlrTotalInicial", 50, Num,  FD,  u"Valor Total Inicial",     u"Valor do grande total no início do dia, com 2 casas decimais."},
    {u"txtVlrTotalFinal",   66, Num,  FD,  u"Valor Total Final",       u"Valor do grande total no final do dia, constante da Leitura Z ou Redução Z, com 2 casas decimais."},
    {u"txtBrancos",         82, Alfa, FB,  u"Brancos",                 HelpBrancos},
});
// Rules for record 60M. The model is tested for emptiness before invalidCouponModel, so a blank
// model gets the "inform" message. Every numeric box, from the equipment number to the final
// total, has to be non-zero. The series number only has to be non-empty.
constexpr LegacyRule regrasTr60M[] = {
    {u"txtData",            leadsWithZero,      MsgDataDocumentos},
    {u"txtData",            invalidDate,        MsgDataMinuscula},
    {u"txtNroEquipamento",  leadsWithZero,      MsgEquipamento},
    {u"txtNroSerieEquip",   emptyText,          u"Informe o Número de Série do equipamento."},
    {u"txtModelo",          emptyText,          u"Informe o Modelo do documento fiscal."},
    {u"txtModelo",          invalidCouponModel, u"Informe um código de Modelo válido.\nCódigos aceitos: 2B, 2C e 2D ou algum dos códigos\nde modelo disponíveis para consulta no menu Tabelas."},
    {u"txtNroInicial",      leadsWithZero,      u"Informe o Número do 1º documento emitido no dia."},
    {u"txtNroFinal",        leadsWithZero,      u"Informe o Número do último documento emitido no dia."},
    {u"txtNroReducaoZ",     leadsWithZero,      u"Informe o Número do contador de redução."},
    {u"txtVlrTotalInicial", leadsWithZero,      u"Informe o valor do Totalizador Geral no início do dia."},
    {u"txtVlrTotalFinal",   leadsWithZero,      u"Informe o valor do Totalizador Geral no final do dia."},
};

// Boxes of record 60A, bound to tr60A_3199. The rate box at 15 is Alfa with filter FA because it
// takes either a two-decimal rate or a letter code. Per its help, 18% is entered as "1800" and
// 8,4% as "0840". The accumulated value follows at 19.
constexpr auto camposTr60A = legacyBoxes(LegacyLayoutTables::tr60A_3199, {
    {u"txtData",             4,  Num,  FD, u"Data de Emissão",              HelpDataDocumentos},
    {u"txtNroEquipamento",  12,  Num,  FD, u"Número do Equipamento",        HelpEquipamento},
    {u"txtAliquota",        15, Alfa, FA, u"Situação Tributária/Alíquota",
     u"Informa a situação tributária/alíquota do totalizador parcial. Quando o o totalizador parcial for de operação tributada na saída, este campo deve indicar alíquota praticada. Ela  deve ser informada como campo numérico com duas casas decimais. Exemplos de alíquotas:\r\n"
     u"- 8,4% deve ser informado como '0840';\r\n"
     u"- 18% deve ser informado como '1800'.\r\n\r\n"
     u"Quando o totalizador parcial se referir a outra situação tributária, informar: \r\n"
     u"F - Situação Tributária;\r\n"
     u"I - Isento;\r\n"
     u"N - Não Incidência;\r\n"
     u"CANC - Cancelamentos;\r\n"
     u"DESC - Descontos; e\r\n"
     u"ISS - ISSQN."},
    {u"txtVlrAcumulado",    19,  Num,  FD, u"Valor Acumulado",
     u"Valor acumulado no final do dia, no totalizador parcial da situação tributária/alíquota indicada no campo 05, com 2 casas decimais.\r\n\r\n"
     u"- Deve informar  o valor acumulado no totalizador parcial da situação tributária/alíquota indicada no campo 05. Este valor acumulado corresponde ao valor constante no Cupom de Redução Z, emitido no final de cada dia, transcrito para o Mapa Resumo de Caixa, PDV ou ECF."},
    {u"txtBrancos",         31,  Alfa, FB, u"Brancos",                      HelpBrancos},
});
// Rules for record 60A. The rate box uses invalidTaxSituationOrRate, whose message lists the
// accepted forms. The date, equipment number and accumulated value must be non-zero, and the date
// must also be valid.
constexpr LegacyRule regrasTr60A[] = {
    {u"txtData",           leadsWithZero,             MsgDataDocumentos},
    {u"txtData",           invalidDate,               MsgDataMinuscula},
    {u"txtNroEquipamento", leadsWithZero,             MsgEquipamento},
    {u"txtAliquota",       invalidTaxSituationOrRate, u"Informe o Identificador da Situação Tributária/Alíquota do ICMS.\nValores aceitos para este campo: numérico com 2 casas decimais,\nF, I, N, CANC, DESC ou ISS."},
    {u"txtVlrAcumulado",   leadsWithZero,             u"Informe o valor acumulado no final do dia no \ntotalizador parcial."},
};

// Boxes of record 61, bound to tr61_3199. It holds three blank fillers, at 3, 17 and 126: the
// first uses FB and the other two FN. The data fields lie between them, from the date at 31 to the
// rate at 122.
constexpr auto camposTr61 = legacyBoxes(LegacyLayoutTables::tr61_3199, {
    {u"txtBrancos1",     3, Alfa, FB,  u"Brancos",                 HelpBrancos},
    {u"txtBrancos2",    17, Alfa, FN,  u"Brancos",                 HelpBrancos},
    {u"txtData",        31, Num,  FN,  u"Data de Emissão",         HelpDataDocumentos},
    {u"txtModelo",      39, Num,  FN,  u"Modelo",                  u"Modelo dos documentos fiscais."},
    {u"txtSerie",       41, Alfa, Any, u"Serie",                   u"Série dos documentos fiscais."},
    {u"txtSubSerie",    44, Alfa, Any, u"Subsérie",                u"Subsérie dos documentos fiscais."},
    {u"txtNroInicial",  46, Num,  FN,  u"Número Inicial de Ordem", u"Número do primeiro documento fiscal emitido no dia, do mesmo modelo, série e subsérie."},
    {u"txtNroFinal",    52, Num,  FN,  u"Número Final de Ordem",   u"Número do último documento fiscal emitido no dia, do mesmo modelo, série e subsérie."},
    {u"txtVlrTotal",    58, Num,  FN,  u"Valor",                   u"Valor total dos documentos fiscais/movimento diário, com 2 casas decimais."},
    {u"txtVlrBIcms",    71, Num,  FN,  u"Base de cálculo do ICMS", u"Base de cálculo do ICMS/total diário, com 2 casas decimais."},
    {u"txtVlrIcms",     84, Num,  FN,  u"Valor ICMS",              u"Montante do imposto/total diário, com 2 casas decimais."},
    {u"txtVlrIsentas",  96, Num,  FN,  u"Isenta ou Não Tributada", u"Valor amparado por isenção ou não incidência/total diário, com 2 casas decimais."},
    {u"txtVlrOutras",  109, Num,  FN,  u"Outras",                  u"Valor que não confira débito ou crédito do ICMS/total diário, com 2 casas decimais."},
    {u"txtAliquota",   122, Num,  FN,  u"Alíquota",                u"Alíquota do ICMS, com 2 casas decimais."},
    {u"txtBrancos3",   126, Alfa, FN,  u"Brancos",                 u"Branco"},
});
// Rules for record 61. The date is tested for presence and format only, not against the period as
// in records 50, 51, 53 and 70. The model, both order numbers, the total and the rate must be
// non-zero.
constexpr LegacyRule regrasTr61[] = {
    {u"txtData",       leadsWithZero, MsgDataDocumentos},
    {u"txtData",       invalidDate,   u"Informe uma data válida, com o seguinte.\nformato: AAAAMMDD"},
    {u"txtModelo",     leadsWithZero, MsgModeloNota},
    {u"txtModelo",     unknownModel,  MsgModeloValido},
    {u"txtNroInicial", leadsWithZero, u"Informe o Número do 1º documento fiscal emitido no dia."},
    {u"txtNroFinal",   leadsWithZero, u"Informe o Número do último documento fiscal emitido no dia."},
    {u"txtVlrTotal",   leadsWithZero, u"Informe o Valor Total/Movimento Diário."},
    {u"txtAliquota",   leadsWithZero, MsgAliquotaIcms},
};

// Boxes of record 70, bound to tr70. Numeric boxes here use FD and UF and Situação use FL, unlike
// record 50's FN and FM. The freight-mode box sits at 125 and the situation box at 126.
constexpr auto camposTr70 = legacyBoxes(LegacyLayoutTables::tr70, {
    {u"txtCNPJ",         3, Num,  FD,  u"CNPJ",
     u"CNPJ do emitente do documento (no caso de aquisição de serviço) ou CNPJ do tomador do serviço (no caso de emissão do documento).\r\n"
     u"- Em se tratando de pessoas não obrigadas à inscrição no CNPJ, preencher com o CPF.\r\n"
     u"- Tratando-se de operações com o exterior ou com pessoa física não inscrita no CPF, zerar o campo."},
    {u"txtIE",          17, Alfa, CM,  u"Inscrição Estadual",
     u"Inscrição Estadual do emitente do documento, no caso de aquisição de serviço. Inscrição Estadual do tomador do serviço, no caso de emissão do documento.\r\n"
     u"- Tratando-se de operações com o exterior ou com pessoas não obrigadas à inscrição estadual, preencher com ISENTO"},
    {u"txtData",        31, Num,  FD,  u"Data",                    u"Data de emissão para o prestador, ou data de utilização do serviço para o tomador."},
    {u"txtUF",          39, Alfa, FL,  u"UF",
     u"Sigla da unidade da federação do emitente do documento (no caso de aquisição de serviço), ou do tomador do serviço (no caso de emissão do documento).\r\n"
     u"- Tratando-se de operações com o exterior, preencher com EX"},
    {u"txtModelo",      41, Num,  FD,  u"Modelo",                  u"Código do modelo do documento fiscal"},
    {u"txtSerie",       43, Alfa, Any, u"Série",                   u"Série do documento fiscal"},
    {u"txtSubSerie",    44, Alfa, Any, u"Subsérie",                u"Subsérie do documento fiscal"},
    {u"txtNro",         46, Num,  FD,  u"Número",                  u"Número do documento fiscal"},
    {u"txtCfop",        52, Num,  FD,  u"Cfop",                    HelpCfop},
    {u"txtVlrTotal",    55, Num,  FD,  u"Valor Total",             u"Valor total do documento fiscal, com 2 casas decimais"},
    {u"txtVlrBIcms",    69, Num,  FD,  u"Base de cálculo do ICMS", u"Base de cálculo do ICMS, com 2 casas decimais"},
    {u"txtVlrIcms",     83, Num,  FD,  u"Valor do ICMS",           u"Montante do imposto, com 2 casas decimais"},
    {u"txtVlrIsentas",  97, Num,  FD,  u"Isenta ou Não Tributada", u"Valor amparado por isenção ou não incidência, com 2 casas decimais"},
    {u"txtVlrOutras",  111, Num,  FD,  u"Outras",                  u"Valor que não confira débito ou crédito do ICMS, com 2 casas decimais"},
    {u"txtCifFob",     125, Num,  FD,  u"CIF/FOB",                 u"Modalidade do frete:\r\n1 - CIF\r\n2 - FOB"},
    {u"txtSituacao",   126, Alfa, FL,  u"Situação",
     u"Situação do documento fiscal quanto ao cancelamento.\r\n"
     u"Preencher com S, se se tratar de documento fiscal regularmente cancelado e com N, caso contrário."},
});
// Rules for record 70. IE and UF are each tested for emptiness first and then for validity.
// invalidFreightMode checks the CIF/FOB box, whose message accepts 1 or 2.
constexpr LegacyRule regrasTr70[] = {
    {u"txtIE",       emptyText,             MsgIe},
    {u"txtIE",       invalidRegistration,   MsgIeValida},
    {u"txtUF",       emptyText,             MsgUf},
    {u"txtUF",       neitherStateNorAbroad, MsgUfValida},
    {u"txtCNPJ",     notNumeric,            MsgCnpj},
    {u"txtModelo",   leadsWithZero,         u"Informe o modelo do documento fiscal."},
    {u"txtModelo",   unknownModel,          MsgModeloValido},
    {u"txtNro",      leadsWithZero,         u"Informe o Número do documento fiscal."},
    {u"txtData",     invalidDate,           MsgData},
    {u"txtData",     outsidePeriod,         MsgPeriodo},
    {u"txtCfop",     leadsWithZero,         u"Informe o CFOP"},
    {u"txtCfop",     unknownCfop,           MsgCfopValido},
    {u"txtVlrTotal", leadsWithZero,         u"Informe o Valor Total do documento fiscal."},
    {u"txtCifFob",   invalidFreightMode,    u"Informe a Modalidade do frete.\nValores aceitos para este campo: 1 (CIF) ou 2 (FOB)."},
    {u"txtSituacao", neitherSNorN,          MsgSituacao},
};

// Boxes of record 71, bound to tr71. Per the help texts, it holds the service taker's
// identification from 3 to 52, then the other party's UF, CNPJ and IE from 52 to 68, then the
// covering invoice's date, model, series, number and total from 82 to 102, followed by a blank
// filler at 116.
constexpr auto camposTr71 = legacyBoxes(LegacyLayoutTables::tr71, {
    {u"txtCNPJT",         3, Num,  FN,  u"CNPJ",
     u"CNPJ do tomador do serviço.\r\n"
     u"- Em se tratando de pessoas não obrigadas à inscrição no CNPJ, preencher com o CPF.\r\n"
     u"- Tratando-se de operações com o exterior ou com pessoa física não inscrita no CPF, zerar o campo."},
    {u"txtIET",          17, Alfa, CM,  u"Inscrição Estadual",
     u"Inscrição estadual do tomador do serviço.\r\n"
     u"- Tratando-se de operações com o exterior ou com pessoas não obrigadas à inscrição estadual, preencher com ISENTO"},
    {u"txtDataCon",      31, Num,  FN,  u"Data",        u"Data de emissão do conhecimento."},
    {u"txtUFT",          39, Alfa, FM,  u"UF",
     u"Sigla da unidade da federação do tomador do serviço.\r\n"
     u"- Tratando-se de operações com o exterior, preencher com EX"},
    {u"txtModeloCon",    41, Num,  FN,  u"Modelo",      u"Código do modelo do conhecimento"},
    {u"txtSerieCon",     43, Alfa, Any, u"Série",       u"Série do conhecimento"},
    {u"txtSubSerieCon",  44, Alfa, Any, u"Subsérie",    u"Subsérie do conhecimento"},
    {u"txtNroCon",       46, Num,  FN,  u"Número",      u"Número do conhecimento"},
    {u"txtUFRD",         52, Alfa, FM,  u"UF",
     u"Sigla da unidade da federação do remetente (caso o destinatário seja o tomador), ou do destinatário (caso o remetente seja o tomador).\r\n"
     u"- Tratando-se de operações com o exterior, preencher com EX"},
    {u"txtCnpjRD",       54, Num,  FN,  u"CNPJ",
     u"CNPJ do remetente (caso o destinatário seja o tomador), ou do destinatário (caso o remetente seja o tomador).\r\n"
     u"- Em se tratando de pessoas não obrigadas à inscrição no CNPJ, preencher com o CPF.\r\n"
     u"- Tratando-se de operações com o exterior ou com pessoa física não inscrita no CPF, zerar o campo."},
    {u"txtIERD",         68, Alfa, CM,  u"Inscrição Estadual",
     u"Inscrição estadual do remetente (caso o destinatário seja o tomador), ou do destinatário (caso o remetente seja o tomador).\r\n"
     u"- Tratando-se de operações com o exterior ou com pessoas não obrigadas à inscrição estadual, preencher com ISENTO"},
    {u"txtDataNF",       82, Num,  FN,  u"Data",        u"Data de emissão da nota fiscal que acoberta a carga transportada."},
    {u"txtModeloNF",     90, Num,  FN,  u"Modelo",      u"Código do modelo da nota fiscal que acoberta a carga transportada."},
    {u"txtSerieNF",      92, Alfa, Any, u"Série",       u"Série da nota fiscal que acoberta a carga transportada."},
    {u"txtSubSerieNF",   94, Alfa, Any, u"Subsérie",    u"Subsérie da nota fiscal que acoberta a carga transportada."},
    {u"txtNroNF",        96, Num,  FN,  u"Número",      u"Número da nota fiscal que acoberta a carga transportada."},
    {u"txtVlrTotal",    102, Num,  FN,  u"Valor Total", u"Valor total da nota fiscal que acoberta a carga transportada, com 2 casas decimais."},
    {u"txtBrancos",     116, Alfa, FB,  u"Brancos",     HelpBrancos},
});
// Rules for record 71. The taker and the other party each go through an IE empty test, an IE
// validity test, a UF empty test, a UF validity test and a numeric CNPJ/CPF test. Only the
// transport document's date is tested against the period. The '%1' and '%2' in that message stand
// for the period's start and end. The invoice date is tested for format only.
constexpr LegacyRule regrasTr71[] = {
    {u"txtIET",       emptyText,             u"Informe a Inscrição Estadual do tomador."},
    {u"txtIET",       invalidRegistration,   MsgIeValida},
    {u"txtUFT",       emptyText,             u"Informe a sigla da Unidade da Federação do tomador."},
    {u"txtUFT",       neitherStateNorAbroad, u"Informe uma sigla de UF válida para o tomador."},
    {u"txtCNPJT",     notNumeric,            u"Informe CNPJ/CPF do Tomador."},
    {u"txtDataCon",   invalidDate,           u"Informe uma Data de Emissão do Conhecimento válida, com o seguinte\nformato: AAAAMMDD."},
    {u"txtDataCon",   outsidePeriod,         u"Informe a Data de Emissão de Conhecimento no período de '%1' até '%2'."},
    {u"txtModeloCon", leadsWithZero,         u"Informe o modelo do conhecimento."},
    {u"txtModeloCon", unknownModel,          MsgModeloValido},
    {u"txtNroCon",    leadsWithZero,         u"Informe o Número do conhecimento."},
    {u"txtIERD",      emptyText,             u"Informe a Inscrição Estadual do remetente/destinatário."},
    {u"txtIERD",      invalidRegistration,   MsgIeValida},
    {u"txtUFRD",      emptyText,             u"Informe a sigla da Unidade da Federação do remetente/destinatário."},
    {u"txtUFRD",      neitherStateNorAbroad, u"Informe uma sigla de UF válida para o remetente/destinatário."},
    {u"txtCnpjRD",    notNumeric,            u"Informe CNPJ/CPF do Remtente/Destinatário."},
    {u"txtDataNF",    leadsWithZero,         u"Informe Data de Emissão da NF."},
    {u"txtDataNF",    invalidDate,           MsgDataMinuscula},
    {u"txtModeloNF",  leadsWithZero,         u"Informe o modelo da NF."},
    {u"txtModeloNF",  unknownModel,          MsgModeloValido},
    {u"txtNroNF",     leadsWithZero,         u"Informe o Número da NF."},
    {u"txtVlrTotal",  leadsWithZero,         u"Informe o Valor Total da NF."},
};

// Boxes of record 75, bound to tr75_3199. The tax situation at 100 is a three-digit numeric box
// whose composition is given in its help. The IPI rate, ICMS rate, reduction and ST base follow at
// 103, 107, 111 and 115.
constexpr auto camposTr75 = legacyBoxes(LegacyLayoutTables::tr75_3199, {
    {u"txtDtInicial",       3, Num,  FN,  u"Data Inicial",                      u"Data  inicial do período de validade das informações."},
    {u"txtDtFinal",        11, Num,  FN,  u"Data Final",                        u"Data final do período de validade das informações."},
    {u"txtCodigo",         19, Alfa, Any, u"Código do Produto ou Serviço",
     u"Código do produto ou serviço utilizado pelo contribuinte.\r\n\r\n"
     u"Este campo deve ser preenchido com o mesmo código constante do campo 09 do registro tipo 54."},
    {u"txtNCM",            33, Alfa, Any, u"Código NCM",
     u"Codificação da Nomenclatura Comum do Mercosul.\r\n\r\n"
     u"Obrigatório para contribuintes do IPI, ficando opcional para os demais."},
    {u"txtDescricao",      41, Alfa, Any, u"Descrição",                         u"Descrição do produto ou serviço."},
    {u"txtUnidade",        94, Alfa, Any, u"Unidade de  Medida",                u"Unidade de medida de comercialização do produto ( un, kg, mt, m3, sc, frd, kwh, etc..)."},
    {u"txtSitTributaria", 100, Num,  FN,  u"Situação Tributária",
     u"Código da situação tributária do produto ou serviço.\r\n\r\n"
     u"- O primeiro dígito da situação tributária será: 0, 1 ou 2 (conforme tabela A - Origem da Mercadoria do Anexo ao Convênio SINIEF);\r\n"
     u"- O segundo dígito será de 0 a 9, exceto 8 (conforme tabela B - Tributação pelo ICMS);\r\n"
     u"- O terceiro dígito será sempre zero."},
    {u"txtAliquota",      103, Num,  FN,  u"Alíquota do IPI",                   u"Alíquota do IPI do produto."},
    {u"txtAliqIcms",      107, Num,  FN,  u"Alíquota do ICMS",
     u"Alíquota do ICMS aplicável a mercadoria ou serviço nas operações ou prestações internas ou naquelas que se tiverem iniciado no exterior."},
    {u"txtRedIcms",       111, Num,  FN,  u"Redução do ICMS",                   u"Percentual de redução na base de cálculo do ICMS, nas operações internas."},
    {u"txtVlrBCalcST",    115, Num,  FN,  u"ICMS para Substituição Tributária", u"Base de Cálculo do ICMS de substituição tributária, com 2 casas decimais"},
});
// Rules for record 75. The code, description and unit only have to be non-empty. The dates are
// tested like those of record 10, including endDateBeforeStart. The situation goes through
// invalidTaxSituation, which lets an empty or zero value pass. The NCM, IPI rate and reduction
// boxes have no rule.
constexpr LegacyRule regrasTr75[] = {
    {u"txtCodigo",        emptyText,           u"Informe o Código do produto ou serviço.\nCódigos da NCM estão disponíveis para consulta no menu Tabelas."},
    {u"txtDtInicial",     leadsWithZero,       u"Informe a data inicial do período."},
    {u"txtDtInicial",     invalidDate,         u"Informe uma data inicial válida, com o\nseguinte formato: AAAAMMDD."},
    {u"txtDtFinal",       leadsWithZero,       u"Informe a data final do período."},
    {u"txtDtFinal",       invalidDate,         u"Informe uma data final válida, com o\nseguinte formato: AAAAMMDD."},
    {u"txtDtFinal",       endDateBeforeStart,  MsgDataFinalMaior},
    {u"txtDescricao",     emptyText,           u"Informe a Descrição do produto ou serviço."},
    {u"txtUnidade",       emptyText,           u"Informe Unidade de Medida."},
    {u"txtSitTributaria", invalidTaxSituation, u"A Situação Tributária é composta por:\n1º dígito: 0, 1 ou 2\n2º dígito: de 0 a 9, exceto 8\n3º dígito: sempre 0"},
    {u"txtAliqIcms",      leadsWithZero,       MsgAliquotaIcms},
};

// Help shared by all nine type boxes of record 90, so one edit here changes the help of every type
// box.
constexpr QStringView HelpTipo90
        = u"Deverá conter o tipo de registro do arquivo magnético que será totalizado no campo a "
          u"seguir, sendo dispensada a informação de total de tipo 10, 11 e 90.\r\n"
          u"Para o total geral de registros do arquivo este campo deverá ser preenchido com '99'.";

// Boxes of record 90, bound to tr90. The nine type/total pairs step by 10: pair k's type starts at
// 31 + 10 × (k − 1) and its total two positions later. For example, pair 4 has its type at 61 and
// its total at 63, and pair 9 has them at 111 and 113. The filler at 121 and the count of type-90
// records at 126 follow.
constexpr auto camposTr90 = legacyBoxes(LegacyLayoutTables::tr90, {
    {u"txtCNPJ",       3, Num,  FD, u"CNPJ",                          u"CNPJ do informante."},
    {u"txtIE",        17, Alfa, CM, u"Inscrição Estadual",            u"Inscrição Estadual do informante."},
    {u"txtTipo1",     31, Num,  FD, u"1º Tipo a ser Totalizado",      HelpTipo90},
    {u"txtTotTipo1",  33, Num,  FD, u"Total de Registros do 1º Tipo", HelpTotal90},
    {u"txtTipo2",     41, Num,  FD, u"2º Tipo a ser Totalizado",      HelpTipo90},
    {u"txtTotTipo2",  43, Num,  FD, u"Total de Registros do 2º Tipo", HelpTotal90},
    {u"txtTipo3",     51, Num,  FD, u"3º Tipo a ser Totalizado",      HelpTipo90},
    {u"txtTotTipo3",  53, Num,  FD, u"Total de Registros do 3º Tipo", HelpTotal90},
    {u"txtTipo4",     61, Num,  FD, u"4º Tipo a ser Totalizado",      HelpTipo90},
    {u"txtTotTipo4",  63, Num,  FD, u"Total de Registros do 4º Tipo", HelpTotal90},
    {u"txtTipo5",     71, Num,  FD, u"5º Tipo a ser Totalizado",      HelpTipo90},
    {u"txtTotTipo5",  73, Num,  FD, u"Total de Registros do 5º Tipo", HelpTotal90},
    {u"txtTipo6",     81, Num,  FD, u"6º Tipo a ser Totalizado",      HelpTipo90},
    {u"txtTotTipo6",  83, Num,  FD, u"Total de Registros do 6º Tipo", HelpTotal90},
    {u"txtTipo7",     91, Num,  FD, u"7º Tipo a ser Totalizado",      HelpTipo90},
    {u"txtTotTipo7",  93, Num,  FD, u"Total de Registros do 7º Tipo", HelpTotal90},
    {u"txtTipo8",    101, Num,  FD, u"8º Tipo a ser Totalizado",      HelpTipo90},
    {u"txtTotTipo8", 103, Num,  FD, u"Total de Registros do 8º Tipo", HelpTotal90},
    {u"txtTipo9",    111, Num,  FD, u"9º Tipo a ser Totalizado",      HelpTipo90},
    {u"txtTotTipo9", 113, Num,  FD, u"Total de Registros do 9º Tipo", HelpTotal90},
    {u"txtBrancos",  121, Alfa, FB, u"Brancos",                       HelpBrancos},
    {u"txtNumRegT90",126, Num,  FD, u"Número de Registros Tipo 90",   u"Número de Registros Tipo 90."},
});
// Rules for record 90. For each pair, the total check on txtTotTipoK is followed by the type check
// on txtTipoK, and both use the template argument K. A mismatched argument would judge one pair
// while reporting on another pair's box. Only the count of type-90 records is required to be
// non-zero.
constexpr LegacyRule regrasTr90[] = {
    {u"txtIE",        emptyText,           MsgIe},
    {u"txtIE",        invalidRegistration, MsgIeValida},
    {u"txtCNPJ",      notNumeric,          MsgCnpj},
    {u"txtTotTipo1",  totalMissing<1>,     u"Informe o Total do 1º Tipo"},
    {u"txtTipo1",     typeMissing<1>,      u"Informe o Tipo do 1º Total"},
    {u"txtTotTipo2",  totalMissing<2>,     u"Informe o Total do 2º Tipo"},
    {u"txtTipo2",     typeMissing<2>,      u"Informe o Tipo do 2º Total"},
    {u"txtTotTipo3",  totalMissing<3>,     u"Informe o Total do 3º Tipo"},
    {u"txtTipo3",     typeMissing<3>,      u"Informe o Tipo do 3º Total"},
    {u"txtTotTipo4",  totalMissing<4>,     u"Informe o Total do 4º Tipo"},
    {u"txtTipo4",     typeMissing<4>,      u"Informe o Tipo do 4º Total"},
    {u"txtTotTipo5",  totalMissing<5>,     u"Informe o Total do 5º Tipo"},
    {u"txtTipo5",     typeMissing<5>,      u"Informe o Tipo do 5º Total"},
    {u"txtTotTipo6",  totalMissing<6>,     u"Informe o Total do 6º Tipo"},
    {u"txtTipo6",     typeMissing<6>,      u"Informe o Tipo do 6º Total"},
    {u"txtTotTipo7",  totalMissing<7>,     u"Informe o Total do 7º Tipo"},
    {u"txtTipo7",     typeMissing<7>,      u"Informe o Tipo do 7º Total"},
    {u"txtTotTipo8",  totalMissing<8>,     u"Informe o Total do 8º Tipo"},
    {u"txtTipo8",     typeMissing<8>,      u"Informe o Tipo do 8º Total"},
    {u"txtTotTipo9",  totalMissing<9>,     u"Informe o Total do 9º Tipo"},
    {u"txtTipo9",     typeMissing<9>,      u"Informe o Tipo do 9º Total"},
    {u"txtNumRegT90", leadsWithZero,       u"Informe o Número de Registros tipo 90 existentes no arquivo."},
};

// One entry per record code, with the dialog name, a flag that is true only for 60M and 60A, and
// the box and rule tables. Record 11 takes CamposTr11 and RegrasTr11 from the shared headers
// instead of tables defined here. Only the 90 entry passes a fifth element, the pairsBlankWhenZero
// hook.
constexpr LegacyDialogRecord registros[] = {
    {u"10",  {u"frmTr10_3199",  false, camposTr10,  regrasTr10}},
    {u"11",  {u"frmTr11_3199",  false, CamposTr11,  RegrasTr11}},
    {u"50",  {u"frmTr50_3199",  false, camposTr50,  regrasTr50}},
    {u"51",  {u"frmTr51_3199",  false, camposTr51,  regrasTr51}},
    {u"53",  {u"frmTr53_3199",  false, camposTr53,  regrasTr53}},
    {u"54",  {u"frmTr54_3199",  false, camposTr54,  regrasTr54}},
    {u"55",  {u"frmTr55_3199",  false, camposTr55,  regrasTr55}},
    {u"60M", {u"frmTr60M_3199", true,  camposTr60M, regrasTr60M}},
    {u"60A", {u"frmTr60A_3199", true,  camposTr60A, regrasTr60A}},
    {u"61",  {u"frmTr61_3199",  false, camposTr61,  regrasTr61}},
    {u"70",  {u"frmTr70_3199",  false, camposTr70,  regrasTr70}},
    {u"71",  {u"frmTr71_3199",  false, camposTr71,  regrasTr71}},
    {u"75",  {u"frmTr75_3199",  false, camposTr75,  regrasTr75}},
    {u"90",  {u"frmTr90_3199",  false, camposTr90,  regrasTr90, pairsBlankWhenZero}},
};

// Lists the same 14 codes in the same order as registros. Each code maps to the same layout table
// its box table was built from, for example 51 to tr51_3199 and 70 to tr70. A new record must be
// added to both arrays with matching tables. The element type and the size of 14 are deduced from
// the initializers.
constexpr std::array recordTypes{
    LegacyRecordType{u"10",  LegacyLayoutTables::tr10_3199},
    LegacyRecordType{u"11",  LegacyLayoutTables::tr11},
    LegacyRecordType{u"50",  LegacyLayoutTables::tr50},
    LegacyRecordType{u"51",  LegacyLayoutTables::tr51_3199},
    LegacyRecordType{u"53",  LegacyLayoutTables::tr53},
    LegacyRecordType{u"54",  LegacyLayoutTables::tr54_3199},
    LegacyRecordType{u"55",  LegacyLayoutTables::tr55_3199},
    LegacyRecordType{u"60M", LegacyLayoutTables::tr60M_3199},
    LegacyRecordType{u"60A", LegacyLayoutTables::tr60A_3199},
    LegacyRecordType{u"61",  LegacyLayoutTables::tr61_3199},
    LegacyRecordType{u"70",  LegacyLayoutTables::tr70},
    LegacyRecordType{u"71",  LegacyLayoutTables::tr71},
    LegacyRecordType{u"75",  LegacyLayoutTables::tr75_3199},
    LegacyRecordType{u"90",  LegacyLayoutTables::tr90},
};
// clang-format on

std::span<const LegacyDialogRecord> dialogRecords()
{
    // Returns a span over all 14 entries of registros. Since that array has static storage, the
    // span stays valid for the program's whole run.
    return registros;
}

} // namespace

// Bundles the version tag, the record-type list and a pointer to dialogRecords, defined outside
// the unnamed namespace. The record-10 rule otherThanStructureCode takes this object as its
// template argument.
constexpr LegacyTables Tables{LegacyVersion::Conv31_99, recordTypes, &dialogRecords};

} // namespace Lumis::modConv31_99
