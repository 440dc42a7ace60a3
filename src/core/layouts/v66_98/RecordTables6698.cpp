/*
 * Holds the fixed tables of layout 66/98 for its 13 record types. For each type, the boxes of its
 * dialog are tied by start position to a field of the record's layout table and carry a help type,
 * a key filter and a help text. Each dialog also has its checks, and each check names a box, a
 * test and a message. The box and rule arrays are gathered in records, keyed by the record type
 * code, and recordTypes pairs the same codes with their layout tables. Tables exposes both with
 * the version tag, reaching the dialog records through dialogRecords. Record 11 takes its boxes
 * and checks from the shared CamposTr11 and RegrasTr11, and record 90 alone adds a hook that turns
 * empty type and total boxes into blank fields.
 */
#include "core/layouts/v66_98/RecordTables6698.h"

#include "core/common/Blanks.h"
#include "core/layouts/NumericText.h"
#include "core/layouts/legacy/LegacyLayoutTables.h"
#include "core/layouts/legacy/LegacySharedDialogs.h"
#include "core/validators/LegacyLayoutChecks.h"

#include <array>

namespace Lumis::modConv66_98 {

namespace {

using Field = LegacyBoxRow;
using Rule = LegacyRule;

// Short aliases keep every Field row on one aligned line. Num and Alfa set a box's help type,
// which legacyBoxes keeps apart from the layout field's kind, since kind and width are taken from
// the table.
constexpr LegacyHelpType Num = LegacyHelpType::Numeric;
constexpr LegacyHelpType Alfa = LegacyHelpType::Alphanumeric;

// The key filter aliases. A box's filter is chosen per row and is set apart from its help type:
// txtFinalidade of record 10, for example, pairs Alfa with Digitos.
constexpr LegacyKeyFilter Livre = LegacyKeyFilter::Any;
// Numeric boxes of records 10, 60, 75 and 90 use Digitos. The numeric boxes of every other record
// built in this namespace use Numeros.
constexpr LegacyKeyFilter Numeros = LegacyKeyFilter::FiltraNumeros;
// Maiusculas filters the UF and situação boxes of records 50 to 71, including both UF boxes of
// record 71. Record 10's txtUF uses Letras instead.
constexpr LegacyKeyFilter Maiusculas = LegacyKeyFilter::FiltraMaiusculas;
constexpr LegacyKeyFilter Digitos = LegacyKeyFilter::FiltraDigitos;
// Converte is the filter of the IE box in every record here that has one, and of the model boxes
// of records 60 and 61.
constexpr LegacyKeyFilter Converte = LegacyKeyFilter::ConverteMaiusculas;
constexpr LegacyKeyFilter Letras = LegacyKeyFilter::FiltraLetras;
// Brancos is the filter of the txtBrancos boxes of records 60, 71, 75 and 90. The txtBrancos boxes
// of records 53, 55 and 61 use Numeros.
constexpr LegacyKeyFilter Brancos = LegacyKeyFilter::FiltraBrancos;

using namespace LegacyChecks;
using namespace LegacyShared;

// The checks that only the 66/98 dialogs make; each answers Fails when its condition holds.

/// The standard of record 10: the leading number outside 1 to 4.
LegacyCheck invalidStandard(QStringView texto, const BoxTexts &)
{
    // The bounds are compared against the double that leadingNumber returns. A text whose leading
    // number is 2 passes, while one giving 0 or 5 fails.
    const double code = leadingNumber(texto);
    // failsWhen turns the condition into the LegacyCheck result, Fails when it is true. The
    // accepted range 1 to 4 matches the codes 01 to 04 that txtPadrao's help lists and that
    // rules10's message names.
    return failsWhen(code < 1 || code > 4);
}

/// A coupon model other than "2B", "2C" and "2D", exactly as typed.
LegacyCheck notACouponModel(QStringView texto, const BoxTexts &)
{
    // The comparison is exact and untrimmed, so "2b", " 2B" or "2B " all fail; just the three
    // literal codes pass. rules60 lists emptyText before this check on the same txtModelo box.
    return failsWhen(texto != u"2B" && texto != u"2C" && texto != u"2D");
}

/// A document model that is neither exactly "2A" nor a model of the lookup table.
LegacyCheck neither2ANorTableModel(QStringView texto, const BoxTexts &)
{
    // "2A" is compared against the raw text, but the table lookup gets the trimmed text. Because
    // && short-circuits, an exact "2A" never reaches ValidaModelo_6698. A padded " 2A" goes to the
    // lookup as "2A" and passes just when the table accepts that code.
    return failsWhen(texto != u"2A" && !modTRs::ValidaModelo_6698(trimBlanks(texto)));
}

/// Pair \a Par of record 90 has a type and no total, or a total and no type; a type counts as
/// given as soon as its box holds anything but blanks.
template<int Par>
constexpr LegacyCheckFunction totalMissing
        = pairRefused<Par, modTRs::ValidaTipoTotal90_6698, modTRs::PairBox::Total>;
// typeMissing shares the pair number and ValidaTipoTotal90_6698 with totalMissing and differs only
// in PairBox::Tipo, so a change to the validator affects both boxes of a pair. rules90 ties
// typeMissing<n> to txtTipo n and totalMissing<n> to txtTotTipo n.
template<int Par>
constexpr LegacyCheckFunction typeMissing
        = pairRefused<Par, modTRs::ValidaTipoTotal90_6698, modTRs::PairBox::Tipo>;

/// An empty pair of record 90 stays blank: a type by its trimmed text, a total by its value.
LegacyFieldKind pairsBlankWhenEmpty(const LegacyBoxField &field, QStringView texto)
{
    // Boxes are told apart by name prefix, so the pair boxes of fields90 must keep the txtTipo and
    // txtTotTipo prefixes. "txtTotTipo" does not begin with "txtTipo", so the two tests never both
    // match. A type box of "  " trims to empty and becomes Blank, while "50" keeps the field's
    // kind.
    if (field.box.startsWith(u"txtTipo"))
        return trimBlanks(texto).isEmpty() ? LegacyFieldKind::Blank : field.kind;
    // A total is blank when its leading number is 0. "00000000" becomes Blank, while "00000013"
    // gives 13 and keeps field.kind.
    if (field.box.startsWith(u"txtTotTipo"))
        return leadingNumber(texto) == 0 ? LegacyFieldKind::Blank : field.kind;
    // Every other box of record 90, such as txtCNPJ or txtNumRegT90, keeps its layout kind. Record
    // 90's entry in records is the one that passes this hook.
    return field.kind;
}

// Texts that several dialogs share; a second line of a message follows a line feed alone, a
// second line of a help text CR LF.
constexpr QStringView MsgVlrTotalNF = u"Informe o Valor Total da NF.";

// The help of the CNPJ boxes of records 50 and 51. Its second line follows CR LF, as help texts
// require.
constexpr QStringView HelpCNPJParceiro
        = u"CNPJ do remetente nas entradas e do destinatário nas saídas.\r\n- Tratando-se de "
          u"operações com o exterior ou com pessoas não obrigadas à inscrição no CNPJ, zerar o "
          u"campo.";
// The help of txtModelo in records 53 and 54; record 50 gives its model box a longer help of its
// own.
constexpr QStringView HelpModeloNF = u"Código do modelo da nota fiscal";

// Boxes: box, start of the layout field it edits (width and kind are the field's), help type, key
// filter, help title, help text; in line order. Checks: box, test, message; in the dialog's order.
// clang-format off

// Record 10: the header.

constexpr auto fields10 = legacyBoxes(LegacyLayoutTables::tr10_6698, {
    Field{u"txtCNPJ",         3, Num,  Digitos,  u"CNPJ",               u"CNPJ do estabelecimento informante."},
    Field{u"txtIE",          17, Alfa, Converte, u"Inscrição Estadual", u"Inscrição estadual do estabelecimento informante."},
    Field{u"txtNome",        31, Alfa, Livre,    u"Razão Social",       u"Nome comercial ( Razão Social / denominação) do contribuinte."},
    Field{u"txtMunicipio",   66, Alfa, Livre,    u"Município",          u"Município onde está domiciliado o estabelecimento informante."},
    Field{u"txtUF",          96, Alfa, Letras,   u"UF",                 u"Unidade da federação referente ao Município."},
    Field{u"txtFAX",         98, Num,  Digitos,  u"FAX",                u"Número do FAX do estabelecimento informante."},
    Field{u"txtDtInicial",  108, Num,  Digitos,  u"Data Inicial",       u"A data do início do período referente às informações prestadas."},
    Field{u"txtDtFinal",    116, Num,  Digitos,  u"Data Final",         u"A data do fim do período referente às informações prestadas."},
    Field{u"txtPadrao",     124, Num,  Digitos,  u"Padrão",
          u"Código da identificação do Convênio utilizado no arquivo magnético, conforme tabelas abaixo: \r\n"
          u"\r\n"
          u"01 - Convênio 57/95, com a redação dada pelo convênio 96/97 - Operações Interestaduais - somente operações sujeitas ao regime de Substituição Tributária (ST);\r\n"
          u"\r\n"
          u"02 - Convênio 57/95, com a redação dada pelo convênio 96/97 - Operações Interestaduais, somente registros com totais dos documentos;\r\n"
          u"\r\n"
          u"03 - Convênio 57/95, com a redação dada pelo convênio 96/97 - Totalidade das operações;\r\n"
          u"\r\n"
          u"04 - Convênio 57/95, com a redação dada pelo convênio 96/97 - Operações Interestaduais, com ou sem ST."},
    Field{u"txtFinalidade", 126, Alfa, Digitos,  u"Finalidade",
          u"Código da finalidade do arquivo, conforme tabelas abaixo: \r\n"
          u"\r\n"
          u"1 - Normal\r\n"
          u"2 - Retificação total de arquivo. Subtituição total de informações prestadas pelo contribuinte referentes a este período\r\n"
          u"3 - Retificação aditiva de arquivo. Acréscimo de informações não incluídas em arquivos já apresentados\r\n"
          u"4 - Retificação corretiva de arquivo. Subtituição de informação relativa a documento já informado\r\n"
          u"5 - Desfazimento. Arquivo de informação referente a operações/prestações não efetivadas. Neste caso, o arquivo deverá conter, além dos registro tipo 10 e tipo 90, apenas os registros referentes as operações/pretações não efetivadas"},
});

// Rule order follows the dialog, not the box rows, so txtIE is checked before txtCNPJ even though
// txtCNPJ is the first box. The IE check puts emptyText before invalidRegistration, and both dates
// run leadsWithZero then invalidDate. endDateBeforeStart, used by no other record here, comes
// after both dates' own checks. codeOutOfRange<5> on txtFinalidade goes with the five codes its
// help lists.
constexpr std::array rules10{
    Rule{u"txtIE",         emptyText,           MsgIe},
    Rule{u"txtIE",         invalidRegistration, MsgIeValida},
    Rule{u"txtCNPJ",       notNumeric,          MsgCnpj},
    Rule{u"txtNome",       emptyText,           u"Informe o nome do Contribuinte."},
    Rule{u"txtMunicipio",  emptyText,           u"Informe o Município."},
    Rule{u"txtUF",         emptyText,           MsgUf},
    Rule{u"txtUF",         invalidState,        MsgUfValida},
    Rule{u"txtDtInicial",  leadsWithZero,       u"Informe a data inicial das operações prestadas."},
    Rule{u"txtDtInicial",  invalidDate,         u"Informe uma data inicial válida, com o\nseguinte formato: AAAAMMDD."},
    Rule{u"txtDtFinal",    leadsWithZero,       u"Informe a data final das operações prestadas."},
    Rule{u"txtDtFinal",    invalidDate,         u"Informe uma data final válida, com o\nseguinte formato: AAAAMMDD."},
    Rule{u"txtDtFinal",    endDateBeforeStart,  MsgDataFinalMaior},
    Rule{u"txtPadrao",     invalidStandard,     u"Informe o Código do Padrão utilizado no arquivo magnético.\nValores aceitos para este campo: 01, 02, 03 ou 04."},
    Rule{u"txtFinalidade", codeOutOfRange<5>,   u"Informe o Código da Finalidade do arquivo magnético.\nValores aceitos para este campo: 1, 2, 3, 4 ou 5."},
};

// Record 11, the informant's address and contact, is the one of 31/99.

// Record 50: an invoice and its ICMS.

constexpr auto fields50 = legacyBoxes(LegacyLayoutTables::tr50, {
    Field{u"txtCNPJ",         3, Num,  Numeros,    u"CNPJ",                    HelpCNPJParceiro},
    Field{u"txtIE",          17, Alfa, Converte,   u"Inscrição Estadual",
          u"Inscrição estadual do remetente nas entradas e do destinatário nas saídas.\r\n"
          u"- Tratando-se de operações com o exterior ou com pessoas não obrigadas à inscrição estadual, preencher com ISENTO;\r\n"
          u"- Na hipótese de registro referente a fornecimento feito por produtor agropecuário, em que seja obrigatória a emissão de Nota Fiscal de Entrada, a unidade da Federação poderá dispor sobre qual informação pretende neste campo."},
    Field{u"txtData",        31, Num,  Numeros,    u"Data",                    HelpDataNota},
    Field{u"txtUF",          39, Alfa, Maiusculas, u"UF",                      HelpUfNota},
    Field{u"txtModelo",      41, Num,  Numeros,    u"Modelo",                  u"Código do modelo da nota fiscal.\r\nPreencher conforme códigos da tabela de Modelos de Documentos Fiscais."},
    Field{u"txtSerie",       43, Alfa, Livre,      u"Série",                   u"Série da nota fiscal."},
    Field{u"txtSubSerie",    46, Alfa, Livre,      u"Subsérie",                u"Subsérie da nota fiscal."},
    Field{u"txtNro",         48, Num,  Numeros,    u"Número",                  u"Número da nota fiscal."},
    Field{u"txtCfop",        54, Num,  Numeros,    u"Cfop",                    u"Código fiscal de operação e prestação."},
    Field{u"txtVlrTotal",    57, Num,  Numeros,    u"Valor Total",             u"Valor total da nota fiscal, com 2 casas decimais."},
    Field{u"txtVlrBIcms",    70, Num,  Numeros,    u"Base de cálculo do ICMS", u"Base de cálculo do ICMS, com 2 casas decimais.\r\nNo valor a que se refere este campo não se inclui a base de cálculo da retenção, em se tratando de substituição tributária."},
    Field{u"txtVlrIcms",     83, Num,  Numeros,    u"Valor ICMS",              u"Montante do imposto, com 2 casas decimais.\r\nNo montante do imposto a que se refere este campo não se inclui ICMS retido por substituição tributária."},
    Field{u"txtVlrIsentas",  96, Num,  Numeros,    u"Isenta ou Não Tributada", u"Valor amparado por isenção ou não incidência, com 2 casas decimais."},
    Field{u"txtVlrOutras",  109, Num,  Numeros,    u"Outras",                  u"Valor que não confira débito ou crédito do ICMS, com 2 casas decimais."},
    Field{u"txtAliquota",   122, Num,  Numeros,    u"Alíquota",                u"Alíquota do ICMS, com 2 casas decimais."},
    Field{u"txtSituacao",   126, Alfa, Maiusculas, u"Situação",                u"Situação da nota fiscal quanto ao cancelamento\r\nPreencher com S, se se tratar de documento fiscal regularmente cancelado e com N, caso contrário."},
});

// Record 50's txtIE gets invalidRegistration without emptyText, unlike records 10, 55, 70 and 90.
// Its txtUF uses neitherStateNorAbroad, where records 53 and 54 use invalidState. txtData runs
// invalidDate then outsidePeriod with no leadsWithZero. Of the value boxes, just txtVlrTotal and
// txtAliquota are checked.
constexpr std::array rules50{
    Rule{u"txtIE",       invalidRegistration,   MsgIeValida},
    Rule{u"txtUF",       emptyText,             MsgUf},
    Rule{u"txtUF",       neitherStateNorAbroad, MsgUfValida},
    Rule{u"txtCNPJ",     notNumeric,            MsgCnpj},
    Rule{u"txtModelo",   leadsWithZero,         MsgModeloNota},
    Rule{u"txtModelo",   unknownModel,          MsgModeloValido},
    Rule{u"txtNro",      leadsWithZero,         MsgNroNota},
    Rule{u"txtData",     invalidDate,           MsgData},
    Rule{u"txtData",     outsidePeriod,         MsgPeriodo},
    Rule{u"txtCfop",     leadsWithZero,         MsgCfop},
    Rule{u"txtCfop",     unknownCfop,           MsgCfopValido},
    Rule{u"txtVlrTotal", leadsWithZero,         MsgVlrTotalNF},
    Rule{u"txtAliquota", leadsWithZero,         MsgAliquotaIcms},
    Rule{u"txtSituacao", neitherSNorN,          MsgSituacao},
};

// Record 51: an invoice and its IPI.

constexpr QStringView HelpSitTrib51
        = u"Conforme tabelas publicadas pela Secretaria da Receita Federal.\r\n"
          u"\r\n"
          u"- Preencher com os códigos aprovados pela Instrução Normativa da Secretaria da Receita Federal nº 142, de 26 de dezembro de 1984 e alterações posteriores;\r\n"
          u"- É dispensada a indicação quando o registro se referir a entrada de mercadoria.";

// Record 51 has no model box here, so txtSerie starts at 41, right after txtUF at 39, where record
// 50's model box sits. The four situation boxes share one title and HelpSitTrib51 and start 5
// apart, at 106, 111, 116 and 121. Each start is that of a field of tr51_6698.
constexpr auto fields51 = legacyBoxes(LegacyLayoutTables::tr51_6698, {
    Field{u"txtCNPJ",         3, Num,  Numeros,    u"CNPJ",                          HelpCNPJParceiro},
    Field{u"txtIE",          17, Alfa, Converte,   u"Inscrição Estadual",            HelpIeNota},
    Field{u"txtData",        31, Num,  Numeros,    u"Data",                          HelpDataNota},
    Field{u"txtUF",          39, Alfa, Maiusculas, u"UF",                            HelpUfNota},
    Field{u"txtSerie",       41, Alfa, Livre,      u"Série",                         HelpSerieNota},
    Field{u"txtSubSerie",    43, Alfa, Livre,      u"Subsérie",                      HelpSubSerieNota},
    Field{u"txtNro",         45, Num,  Numeros,    u"Número",                        HelpNroNota},
    Field{u"txtCfop",        51, Num,  Numeros,    u"Cfop",                          HelpCfop},
    Field{u"txtVlrTotal",    54, Num,  Numeros,    u"Valor Total",                   u"Valor total da nota fiscal, com 2 casas decimais"},
    Field{u"txtVlrIPI",      67, Num,  Numeros,    u"Valor IPI",                     u"Montante do IPI, com 2 casas decimais"},
    Field{u"txtVlrIsentas",  80, Num,  Numeros,    u"Valor Isentas",                 u"Valor amparado por isenção ou não incidência do IPI, com 2 casas decimais"},
    Field{u"txtVlrOutras",   93, Num,  Numeros,    u"Valor Outras",                  u"Valor que não confira débito ou crédito do IPI, com 2 casas decimais"},
    Field{u"txtSitTrib1",   106, Alfa, Livre,      u"Código da Situação Tributária", HelpSitTrib51},
    Field{u"txtSitTrib2",   111, Alfa, Livre,      u"Código da Situação Tributária", HelpSitTrib51},
    Field{u"txtSitTrib3",   116, Alfa, Livre,      u"Código da Situação Tributária", HelpSitTrib51},
    Field{u"txtSitTrib4",   121, Alfa, Livre,      u"Código da Situação Tributária", HelpSitTrib51},
    Field{u"txtSituacao",   126, Alfa, Maiusculas, u"Situação",                      HelpSituacaoNota},
});

// Follows rules50's order, without the model and aliquota checks, since record 51 has neither box.
// Its four situation-code boxes carry no checks.
constexpr std::array rules51{
    Rule{u"txtIE",       invalidRegistration,   MsgIeValida},
    Rule{u"txtUF",       emptyText,             MsgUf},
    Rule{u"txtUF",       neitherStateNorAbroad, MsgUfValida},
    Rule{u"txtCNPJ",     notNumeric,            MsgCnpj},
    Rule{u"txtNro",      leadsWithZero,         MsgNroNota},
    Rule{u"txtData",     invalidDate,           MsgData},
    Rule{u"txtData",     outsidePeriod,         MsgPeriodo},
    Rule{u"txtCfop",     leadsWithZero,         MsgCfop},
    Rule{u"txtCfop",     unknownCfop,           MsgCfopValido},
    Rule{u"txtVlrTotal", leadsWithZero,         MsgVlrTotalNF},
    Rule{u"txtSituacao", neitherSNorN,          MsgSituacao},
};

// Record 53: tax substitution.

constexpr auto fields53 = legacyBoxes(LegacyLayoutTables::tr53, {
    Field{u"txtCNPJ",          3, Num,  Numeros,    u"CNPJ",                u"CNPJ do contribuinte substituído."},
    Field{u"txtIE",           17, Alfa, Converte,   u"Inscrição Estadual",  u"Inscrição Estadual do contribuinte substituído.\r\n- Tratando-se de operações com o exterior ou com pessoas não obrigadas à inscrição estadual, preencher com ISENTO."},
    Field{u"txtData",         31, Num,  Numeros,    u"Data",                HelpDataNota},
    Field{u"txtUF",           39, Alfa, Maiusculas, u"UF",                  u"Sigla da unidade da federação do contribuinte substituído."},
    Field{u"txtModelo",       41, Num,  Numeros,    u"Modelo",              HelpModeloNF},
    Field{u"txtSerie",        43, Alfa, Livre,      u"Série",               HelpSerieNota},
    Field{u"txtSubSerie",     46, Alfa, Livre,      u"Subsérie",            HelpSubSerieNota},
    Field{u"txtNro",          48, Num,  Numeros,    u"Número",              HelpNroNota},
    Field{u"txtCfop",         54, Num,  Numeros,    u"Cfop",                HelpCfop},
    Field{u"txtVlrBIcms",     57, Num,  Numeros,    u"Base ICMS",           u"Base de cálculo de retenção do ICMS, com 2 casas decimais."},
    Field{u"txtVlrIcms",      70, Num,  Numeros,    u"Valor ICMS",          u"ICMS retido pelo substituto, com 2 casas decimais."},
    Field{u"txtVlrDespesas",  83, Num,  Numeros,    u"Despesas Acessórias", u"Soma das despesas acessórias (frete, seguro e outras), com 2 casas decimais."},
    Field{u"txtSituacao",     96, Alfa, Maiusculas, u"Situação",            u"Situação da nota fiscal quanto ao cancelamento.\r\nPreencher com S, se se tratar de documento fiscal regularmente cancelado e com N, caso contrário."},
    Field{u"txtBrancos",      97, Alfa, Numeros,    u"Brancos",             HelpBrancos},
});

// Record 53's UF check uses invalidState, where records 50, 51, 70 and 71 use
// neitherStateNorAbroad. None of its value boxes, nor txtBrancos, has a check.
constexpr std::array rules53{
    Rule{u"txtIE",       invalidRegistration, MsgIeValida},
    Rule{u"txtUF",       emptyText,           MsgUf},
    Rule{u"txtUF",       invalidState,        MsgUfValida},
    Rule{u"txtCNPJ",     notNumeric,          MsgCnpj},
    Rule{u"txtModelo",   leadsWithZero,       MsgModeloNota},
    Rule{u"txtModelo",   unknownModel,        MsgModeloValido},
    Rule{u"txtNro",      leadsWithZero,       MsgNroNota},
    Rule{u"txtData",     invalidDate,         MsgData},
    Rule{u"txtData",     outsidePeriod,       MsgPeriodo},
    Rule{u"txtCfop",     leadsWithZero,       MsgCfop},
    Rule{u"txtCfop",     unknownCfop,         MsgCfopValido},
    Rule{u"txtSituacao", neitherSNorN,        MsgSituacao},
};

// Record 54: an item of an invoice.

constexpr auto fields54 = legacyBoxes(LegacyLayoutTables::tr54_6698, {
    Field{u"txtCNPJ",          3, Num,  Numeros,    u"CNPJ",                              u"CNPJ do remetente nas entradas e do destinatário nas saídas."},
    Field{u"txtData",         17, Num,  Numeros,    u"Data",                              u"Data de emissão na saída ou recebimento na entrada."},
    Field{u"txtUF",           25, Alfa, Maiusculas, u"Unidade da Federação",              u"Sigla da unidade da Federação do remetente nas entradas e do destinatário nas saídas."},
    Field{u"txtModelo",       27, Num,  Numeros,    u"Modelo",                            HelpModeloNF},
    Field{u"txtSerie",        29, Alfa, Livre,      u"Série",                             u"Série da nota fiscal / Classe de consumidor / Tipo de usuário."},
    Field{u"txtSubSerie",     32, Alfa, Livre,      u"Subsérie",                          HelpSubSerieNota},
    Field{u"txtNro",          34, Num,  Numeros,    u"Número",                            HelpNroNota},
    Field{u"txtNroItem",      40, Num,  Numeros,    u"Número do Item",
          u"Número de ordem do item na nota fiscal.\r\n"
          u"Deve refletir a posição seqüencial de cada produto ou serviço na nota fiscal, ou conter '99' para indicar o valor do desconto discriminado na nota fiscal."},
    Field{u"txtCodProduto",   42, Alfa, Livre,      u"Produto ou Serviço",
          u"Código do produto ou serviço.\r\n"
          u"- Quando emitente não utilizar o sistema de codificação da Nomenclatura Brasileira de Mercadorias - Sistema Harmonizado (NBM-SH), deve incluir a Tabela de Código de Produtos, através de registros 'Tipo 75';\r\n"
          u"- Em se tratando de registro para indicar o valor do desconto discriminado na nota fiscal, deixar em branco."},
    Field{u"txtSituacao",     52, Num,  Numeros,    u"Situação Tributária",               u"Código da situação tributária do produto ou serviço."},
    Field{u"txtUnidade",      55, Alfa, Livre,      u"Unidade de Medida",                 u"Unidade de medida do produto (un, kg, g, l, t, m,  m2, m3, sc, frd, kW, kWh, etc)."},
    Field{u"txtQtd",          58, Num,  Numeros,    u"Quantidade",                        u"Quantidade do produto, com 3 casas decimais."},
    Field{u"txtVlrProduto",   71, Num,  Numeros,    u"Valor do Produto",                  u"Valor total do produto (valor unitário multiplicado por quantidade, com 2 casas decimais) ou do desconto concedido."},
    Field{u"txtVlrBCalc",     84, Num,  Numeros,    u"Base de cálculo do ICMS",           u"Base de cálculo do ICMS, com 2 casas decimais."},
    Field{u"txtVlrBCalcST",   97, Num,  Numeros,    u"ICMS para Substituição Tributária",
          u"Base de cálculo do ICMS de retenção na substituição tributária, com 2 casas decimais\r\n"
          u"\r\n"
          u"Deve ser preenchido apenas nos registros de documentos emitidos pelo contribuinte informante."},
    Field{u"txtAliquota",    110, Num,  Numeros,    u"Alíquota do ICMS",                  u"Alíquota utilizada no cálculo do ICMS, com 2 casas decimais"},
    Field{u"txtVlrIPI",      114, Num,  Numeros,    u"Valor IPI",                         u"Valor do IPI do produto, com 2 casas decimais."},
});

// Record 54 has no IE box, so its list opens with txtCNPJ. txtQtd and txtVlrProduto use notNumeric
// while txtNroItem uses leadsWithZero, and the base, rate and IPI boxes are unchecked.
constexpr std::array rules54{
    Rule{u"txtCNPJ",       notNumeric,    MsgCnpj},
    Rule{u"txtUF",         emptyText,     MsgUf},
    Rule{u"txtUF",         invalidState,  MsgUfValida},
    Rule{u"txtModelo",     leadsWithZero, MsgModeloNota},
    Rule{u"txtModelo",     unknownModel,  MsgModeloValido},
    Rule{u"txtNro",        leadsWithZero, MsgNroNota},
    Rule{u"txtData",       invalidDate,   MsgData},
    Rule{u"txtData",       outsidePeriod, MsgPeriodo},
    Rule{u"txtNroItem",    leadsWithZero, u"Informe o Número de Ordem do Item na NF."},
    Rule{u"txtUnidade",    emptyText,     u"Informe a Unidade de Medida do produto."},
    Rule{u"txtQtd",        notNumeric,    u"Informe a Quatidade do produto."},
    Rule{u"txtVlrProduto", notNumeric,    u"Informe o Valor do produto."},
};

// Record 55: a state tax collection form (GNR).

constexpr auto fields55 = legacyBoxes(LegacyLayoutTables::tr55_6698, {
    Field{u"txtCNPJ",          3, Num,  Numeros,    u"CNPJ",                    u"CNPJ do contribuinte substituto tributário."},
    Field{u"txtIE",           17, Alfa, Converte,   u"Inscrição Estadual",      u"Inscrição Estadual (na Unidade da Federação destinatária) do contribuinte substituto tributário."},
    Field{u"txtData",         31, Num,  Numeros,    u"Data da GNR",             u"Data do documento de arrecadação."},
    Field{u"txtUF",           39, Alfa, Maiusculas, u"Unidade da Federação",    u"Sigla da unidade da Federação do contribuinte substituto tributário."},
    Field{u"txtBanco",        41, Num,  Numeros,    u"Banco",                   u"Código do Banco onde foi efetuado o recolhimento."},
    Field{u"txtAgencia",      44, Num,  Numeros,    u"Agência",                 u"Agência onde foi efetuado o recolhimento."},
    Field{u"txtNumero",       48, Num,  Numeros,    u"Número",                  u"Número de autenticação bancária do documento de arrecadação."},
    Field{u"txtVlrGnr",       60, Num,  Numeros,    u"Valor",
          u"Valor recolhido, com 2 casas decimais.\r\n"
          u"\r\n"
          u"Valor líquido após a compensação: resultado do ICMS por substituição devido, descontados os valores relativos a devoluções e ressarcimentos decorrentes de operações efetuadas sob o regime de substituição tributária."},
    Field{u"txtDataVenc",     73, Num,  Numeros,    u"Data do Vencimento",      u"Data do vencimento do ICMS substituído."},
    Field{u"txtMesAnoRef",    81, Num,  Numeros,    u"Mês e Ano de Referência", u"Mês e ano referente à ocorrência do fato gerador, no formato MMAAAA."},
    Field{u"txtNrConvenio",   87, Alfa, Livre,      u"Número do Convênio",
          u"Número do convênio  ou protocolo/mercadoria.\r\n"
          u"\r\n"
          u"Preencher com o conteúdo do campo 15 da GNR."},
    Field{u"txtBrancos",     117, Alfa, Numeros,    u"Brancos",                 HelpBrancos},
});

// Among all the rule lists here, record 55 is the one whose CNPJ goes through leadsWithZero and
// invalidCnpj instead of notNumeric. Its UF messages name the substitute. Both dates run
// leadsWithZero then invalidDate with MsgDataMinuscula, and txtMesAnoRef uses invalidMonthYear,
// matching the MMAAAA form its help asks for.
constexpr std::array rules55{
    Rule{u"txtIE",        emptyText,           MsgIe},
    Rule{u"txtIE",        invalidRegistration, MsgIeValida},
    Rule{u"txtUF",        emptyText,           u"Informe a sigla da Unidade da Federação do\nsubstituto tributário."},
    Rule{u"txtUF",        invalidState,        u"Informe uma sigla de UF válida para o substituto tributário."},
    Rule{u"txtCNPJ",      leadsWithZero,       u"Informe o CNPJ."},
    Rule{u"txtCNPJ",      invalidCnpj,         u"Informe um CNPJ válido."},
    Rule{u"txtData",      leadsWithZero,       u"Informe Data de Pagamento da GNR."},
    Rule{u"txtData",      invalidDate,         MsgDataMinuscula},
    Rule{u"txtBanco",     leadsWithZero,       u"Informe o código do Banco onde foi efetuado o recolhimento."},
    Rule{u"txtAgencia",   leadsWithZero,       u"Informe a Agência onde foi efetuado o recolhimento."},
    Rule{u"txtNumero",    leadsWithZero,       u"Informe o Número de autenticação bancária do documento de arrecadação."},
    Rule{u"txtVlrGnr",    leadsWithZero,       u"Informe o Valor recolhido."},
    Rule{u"txtDataVenc",  leadsWithZero,       u"Informe Data de Vencimento do ICMS substituído."},
    Rule{u"txtDataVenc",  invalidDate,         MsgDataMinuscula},
    Rule{u"txtMesAnoRef", leadsWithZero,       u"Informe Mês/Ano referente à ocorrência do fato gerador."},
    Rule{u"txtMesAnoRef", invalidMonthYear,    u"Informe uma data válida, com o seguinte\nformato: MMAAAA."},
};

// Record 60: a day of fiscal coupons of one equipment.

constexpr auto fields60 = legacyBoxes(LegacyLayoutTables::tr60_6698, {
    Field{u"txtBrancos1",         3, Alfa, Brancos,  u"Brancos",                 HelpBrancos},
    Field{u"txtData",            31, Num,  Digitos,  u"Data de Emissão",         u"Data de emissão dos cupons."},
    Field{u"txtNroEquipamento",  39, Num,  Digitos,  u"Número do Equipamento",   HelpEquipamento},
    Field{u"txtModelo",          42, Alfa, Converte, u"Modelo do Cupom",
          u"Código do modelo do cupom fiscal.\r\n"
          u"\r\n"
          u"Preencher com: \r\n"
          u"2C - quando se tratar de Cupom Fiscal PDV;\r\n"
          u"2B - quando se tratar de Cupom Fiscal emitido por máquina registradora; ou \r\n"
          u"2D - quando se tratar de Cupom Fiscal ECF."},
    Field{u"txtNroInicial",      44, Num,  Digitos,  u"Número Inicial de Ordem", u"Número do primeiro cupom fiscal emitido no dia."},
    Field{u"txtNroFinal",        50, Num,  Digitos,  u"Número Final de Ordem",   u"Número do último cupom fiscal emitido no dia."},
    Field{u"txtVlrTotal",        56, Num,  Digitos,  u"Valor Total Diário",
          u"Somatório diário das saídas documentadas por cupom fiscal relativo a "
          u"determinada máquina registradora ou somatório diário das saídas, "
          u"documentadas por cupom fiscal PDV ou ECF relativo a determinado equipamento."},
    Field{u"txtVlrIcms",         70, Num,  Digitos,  u"Valor do ICMS",           u"Montante do ICMS diário."},
    Field{u"txtBrancos2",        83, Alfa, Brancos,  u"Brancos",                 HelpBrancos},
});

// Record 60 tests txtModelo with emptyText and then notACouponModel. Each number box and
// txtVlrTotal is tested with leadsWithZero alone, and txtVlrIcms and the two blank boxes have no
// checks.
constexpr std::array rules60{
    Rule{u"txtData",           leadsWithZero,   u"Informe Data de Emissão dos cupons fiscais."},
    Rule{u"txtData",           invalidDate,     MsgDataMinuscula},
    Rule{u"txtNroEquipamento", leadsWithZero,   MsgEquipamento},
    Rule{u"txtModelo",         emptyText,       u"Informe o Modelo do cupom fiscal."},
    Rule{u"txtModelo",         notACouponModel, u"Informe um código de Modelo válido.\nCódigos aceitos: 2B, 2C e 2D."},
    Rule{u"txtNroInicial",     leadsWithZero,   u"Informe o Número do 1º cupom fiscal emitido no dia."},
    Rule{u"txtNroFinal",       leadsWithZero,   u"Informe o Número do último cupom fiscal emitido no dia."},
    Rule{u"txtVlrTotal",       leadsWithZero,   u"Informe o Valor do Total diário."},
};

// Record 61: a day of other fiscal documents of one series.

constexpr auto fields61 = legacyBoxes(LegacyLayoutTables::tr61_6698, {
    Field{u"txtBrancos1",     3, Alfa, Numeros,  u"Brancos",                 HelpBrancos},
    Field{u"txtData",        31, Num,  Numeros,  u"Data de Emissão",         HelpDataDocumentos},
    Field{u"txtModelo",      39, Alfa, Converte, u"Modelo",
          u"Modelo dos documentos fiscais.\r\n"
          u"\r\n"
          u"Preencher com '2A', quando se tratar de nota fiscal simplificada e "
          u"conforme códigos da tabela de modelos de documento fiscal, quando se "
          u"tratar dos demais documentos fiscais."},
    Field{u"txtSerie",       41, Alfa, Livre,    u"Serie",                   u"Série dos documentos fiscais."},
    Field{u"txtSubSerie",    42, Alfa, Livre,    u"Subsérie",                u"Subsérie dos documentos fiscais."},
    Field{u"txtNroInicial",  45, Num,  Numeros,  u"Número Inicial de Ordem", u"Número do primeiro documento fiscal emitido no dia."},
    Field{u"txtNroFinal",    54, Num,  Numeros,  u"Número Final de Ordem",   u"Número do último documento fiscal emitido no dia."},
    Field{u"txtVlrTotal",    63, Num,  Numeros,  u"Valor",                   u"Somatório diário das saídas documentadas por documentos fiscais de mesma série e subsérie."},
    Field{u"txtBrancos2",    79, Alfa, Numeros,  u"Brancos",                 HelpBrancos},
});

// Record 61 mirrors rules60 but tests the model with neither2ANorTableModel, so the message lists
// "2A" and the table codes. Its date message spells out AAAAMMDD itself rather than reuse
// MsgDataMinuscula.
constexpr std::array rules61{
    Rule{u"txtData",       leadsWithZero,          u"Informe Data de Emissão dos documentos fiscais"},
    Rule{u"txtData",       invalidDate,            u"Informe uma data válida, com o seguinte\nformato: AAAAMMDD"},
    Rule{u"txtModelo",     emptyText,              u"Informe o Modelo do documento fiscal"},
    Rule{u"txtModelo",     neither2ANorTableModel, u"Informe um código de Modelo válido.\nCódigos aceitos: 2A ou algum dos códigos de\nmodelo disponíveis para consulta no menu Tabelas"},
    Rule{u"txtNroInicial", leadsWithZero,          u"Informe o Número do 1º documento fiscal emitido no dia"},
    Rule{u"txtNroFinal",   leadsWithZero,          u"Informe o Número do último documento fiscal emitido no dia"},
    Rule{u"txtVlrTotal",   leadsWithZero,          u"Informe o Valor Total/Movimento Diário"},
};

// Record 70: a transport document.

constexpr auto fields70 = legacyBoxes(LegacyLayoutTables::tr70, {
    Field{u"txtCNPJ",          3, Num,  Numeros,    u"CNPJ",
          u"CNPJ do emitente do documento (no caso de aquisição de serviço) ou CNPJ do tomador do serviço (no caso de emissão do documento).\r\n"
          u"- Tratando-se de operações com o exterior ou com pessoas não obrigadas à inscrição no CNPJ, zerar o campo."},
    Field{u"txtIE",           17, Alfa, Converte,   u"Inscrição Estadual",
          u"Inscrição Estadual do emitente do documento, no caso de aquisição de serviço. Inscrição Estadual do tomador do serviço, no caso de emissão do documento.\r\n"
          u"- Tratando-se de operações com o exterior ou com pessoas não obrigadas à inscrição estadual, preencher com ISENTO"},
    Field{u"txtData",         31, Num,  Numeros,    u"Data",                    u"Data de emissão para o prestador, ou data de utilização do serviço para o tomador."},
    Field{u"txtUF",           39, Alfa, Maiusculas, u"UF",
          u"Sigla da unidade da federação do emitente do documento (no caso de aquisição de serviço), ou do tomador do serviço (no caso de emissão do documento).\r\n"
          u"- Tratando-se de operações com o exterior, preencher com EX"},
    Field{u"txtModelo",       41, Num,  Numeros,    u"Modelo",                  u"Código do modelo do documento fiscal"},
    Field{u"txtSerie",        43, Alfa, Livre,      u"Série",                   u"Série do documento fiscal"},
    Field{u"txtSubSerie",     44, Alfa, Livre,      u"Subsérie",                u"Subsérie do documento fiscal"},
    Field{u"txtNro",          46, Num,  Numeros,    u"Número",                  u"Número do documento fiscal"},
    Field{u"txtCfop",         52, Num,  Numeros,    u"Cfop",                    HelpCfop},
    Field{u"txtVlrTotal",     55, Num,  Numeros,    u"Valor Total",             u"Valor total do documento fiscal, com 2 casas decimais"},
    Field{u"txtVlrBIcms",     69, Num,  Numeros,    u"Base de cálculo do ICMS", u"Base de cálculo do ICMS, com 2 casas decimais"},
    Field{u"txtVlrIcms",      83, Num,  Numeros,    u"Valor do ICMS",           u"Montante do imposto, com 2 casas decimais"},
    Field{u"txtVlrIsentas",   97, Num,  Numeros,    u"Isenta ou Não Tributada", u"Valor amparado por isenção ou não incidência, com 2 casas decimais"},
    Field{u"txtVlrOutras",   111, Num,  Numeros,    u"Outras",                  u"Valor que não confira débito ou crédito do ICMS, com 2 casas decimais"},
    Field{u"txtCifFob",      125, Num,  Numeros,    u"CIF/FOB",                 u"Modalidade do frete:\r\n1 - CIF\r\n2 - FOB"},
    Field{u"txtSituacao",    126, Alfa, Maiusculas, u"Situação",
          u"Situação do documento fiscal quanto ao cancelamento.\r\n"
          u"Preencher com S, se se tratar de documento fiscal regularmente cancelado e com N, caso contrário."},
});

// Record 70 adds invalidFreightMode on txtCifFob, whose message accepts 1 or 2, the two codes its
// help lists. Its model, number and total messages speak of the documento fiscal rather than reuse
// MsgModeloNota, MsgNroNota or MsgVlrTotalNF.
constexpr std::array rules70{
    Rule{u"txtIE",       emptyText,             MsgIe},
    Rule{u"txtIE",       invalidRegistration,   MsgIeValida},
    Rule{u"txtUF",       emptyText,             MsgUf},
    Rule{u"txtUF",       neitherStateNorAbroad, MsgUfValida},
    Rule{u"txtCNPJ",     notNumeric,            MsgCnpj},
    Rule{u"txtModelo",   leadsWithZero,         u"Informe o modelo do documento fiscal."},
    Rule{u"txtModelo",   unknownModel,          MsgModeloValido},
    Rule{u"txtNro",      leadsWithZero,         u"Informe o Número do documento fiscal."},
    Rule{u"txtData",     invalidDate,           MsgData},
    Rule{u"txtData",     outsidePeriod,         MsgPeriodo},
    Rule{u"txtCfop",     leadsWithZero,         MsgCfop},
    Rule{u"txtCfop",     unknownCfop,           MsgCfopValido},
    Rule{u"txtVlrTotal", leadsWithZero,         u"Informe o Valor Total do documento fiscal."},
    Rule{u"txtCifFob",   invalidFreightMode,    u"Informe a Modalidade do frete.\nValores aceitos para este campo: 1 (CIF) ou 2 (FOB)."},
    Rule{u"txtSituacao", neitherSNorN,          MsgSituacao},
};

// Record 71: the cargo of a transport document.

constexpr auto fields71 = legacyBoxes(LegacyLayoutTables::tr71, {
    Field{u"txtCNPJT",         3, Num,  Numeros,    u"CNPJ",               u"CNPJ do tomador do serviço.\r\n- Tratando-se de operações com o exterior ou com pessoas não obrigadas à inscrição no CNPJ, zerar o campo."},
    Field{u"txtIET",          17, Alfa, Converte,   u"Inscrição Estadual", u"Inscrição estadual do tomador do serviço.\r\n- Tratando-se de operações com o exterior ou com pessoas não obrigadas à inscrição estadual, preencher com ISENTO"},
    Field{u"txtDataCon",      31, Num,  Numeros,    u"Data",               u"Data de emissão do conhecimento."},
    Field{u"txtUFT",          39, Alfa, Maiusculas, u"UF",                 u"Sigla da unidade da federação do tomador do serviço.\r\n- Tratando-se de operações com o exterior, preencher com EX"},
    Field{u"txtModeloCon",    41, Num,  Numeros,    u"Modelo",             u"Código do modelo do conhecimento"},
    Field{u"txtSerieCon",     43, Alfa, Livre,      u"Série",              u"Série do conhecimento"},
    Field{u"txtSubSerieCon",  44, Alfa, Livre,      u"Subsérie",           u"Subsérie do conhecimento"},
    Field{u"txtNroCon",       46, Num,  Numeros,    u"Número",             u"Número do conhecimento"},
    Field{u"txtUFRD",         52, Alfa, Maiusculas, u"UF",                 u"Sigla da unidade da federação do remetente (caso o destinatário seja o tomador), ou do destinatário (caso o remetente seja o tomador).\r\n- Tratando-se de operações com o exterior, preencher com EX"},
    Field{u"txtCnpjRD",       54, Num,  Numeros,    u"CNPJ",               u"CNPJ do remetente (caso o destinatário seja o tomador), ou do destinatário (caso o remetente seja o tomador).\r\n- Tratando-se de operações com o exterior ou com pessoas não obrigadas à inscrição no CNPJ, zerar o campo."},
    Field{u"txtIERD",         68, Alfa, Converte,   u"Inscrição Estadual", u"Inscrição estadual do remetente (caso o destinatário seja o tomador), ou do destinatário (caso o remetente seja o tomador).\r\n- Tratando-se de operações com o exterior ou com pessoas não obrigadas à inscrição estadual, preencher com ISENTO"},
    Field{u"txtDataNF",       82, Num,  Numeros,    u"Data",               u"Data de emissão da nota fiscal que acoberta a carga transportada."},
    Field{u"txtModeloNF",     90, Num,  Numeros,    u"Modelo",             u"Código do modelo da nota fiscal que acoberta a carga transportada."},
    Field{u"txtSerieNF",      92, Alfa, Livre,      u"Série",              u"Série da nota fiscal que acoberta a carga transportada."},
    Field{u"txtSubSerieNF",   94, Alfa, Livre,      u"Subsérie",           u"Subsérie da nota fiscal que acoberta a carga transportada."},
    Field{u"txtNroNF",        96, Num,  Numeros,    u"Número",             u"Número da nota fiscal que acoberta a carga transportada."},
    Field{u"txtVlrTotal",    102, Num,  Numeros,    u"Valor Total",        u"Valor total da nota fiscal que acoberta a carga transportada, com 2 casas decimais."},
    Field{u"txtBrancos",     116, Alfa, Brancos,    u"Brancos",            HelpBrancos},
});

// Record 71 checks two parties with the same three tests each: the tomador boxes ending in T and
// the remetente/destinatário boxes ending in RD. Each IE gets emptyText then invalidRegistration,
// each UF emptyText then neitherStateNorAbroad, and each CNPJ notNumeric. The conhecimento date
// alone gets outsidePeriod, with a message holding %1 and %2, while the invoice date gets
// leadsWithZero and invalidDate.
constexpr std::array rules71{
    Rule{u"txtIET",       emptyText,             u"Informe a Inscrição Estadual do tomador."},
    Rule{u"txtIET",       invalidRegistration,   MsgIeValida},
    Rule{u"txtUFT",       emptyText,             u"Informe a sigla da Unidade da Federação do tomador."},
    Rule{u"txtUFT",       neitherStateNorAbroad, u"Informe uma sigla de UF válida para o tomador."},
    Rule{u"txtCNPJT",     notNumeric,            u"Informe o CNPJ/CPF do Tomador."},
    Rule{u"txtDataCon",   invalidDate,           u"Informe uma Data de Emissão do Conhecimento válida, com o seguinte\nformato: AAAAMMDD."},
    Rule{u"txtDataCon",   outsidePeriod,         u"Informe a Data de Emissão do Conhecimento no período de '%1' até '%2'."},
    Rule{u"txtModeloCon", leadsWithZero,         u"Informe o modelo do conhecimento."},
    Rule{u"txtModeloCon", unknownModel,          MsgModeloValido},
    Rule{u"txtNroCon",    leadsWithZero,         u"Informe o Número do conhecimento."},
    Rule{u"txtIERD",      emptyText,             u"Informe a Inscrição Estadual do remetente/destinatário."},
    Rule{u"txtIERD",      invalidRegistration,   MsgIeValida},
    Rule{u"txtUFRD",      emptyText,             u"Informe a sigla da Unidade da Federação do remetente/destinatário."},
    Rule{u"txtUFRD",      neitherStateNorAbroad, u"Informe uma sigla de UF válida para o remetente/destinatário."},
    Rule{u"txtCnpjRD",    notNumeric,            u"Informe o CNPJ/CPF do Remtente/Destinatário."},
    Rule{u"txtDataNF",    leadsWithZero,         u"Informe Data de Emissão da NF."},
    Rule{u"txtDataNF",    invalidDate,           MsgDataMinuscula},
    Rule{u"txtModeloNF",  leadsWithZero,         u"Informe o modelo da NF."},
    Rule{u"txtModeloNF",  unknownModel,          MsgModeloValido},
    Rule{u"txtNroNF",     leadsWithZero,         u"Informe o Número da NF."},
    Rule{u"txtVlrTotal",  leadsWithZero,         MsgVlrTotalNF},
};

// Record 75: a product or service code.

constexpr auto fields75 = legacyBoxes(LegacyLayoutTables::tr75_6698, {
    Field{u"txtCNPJ",        3, Num,  Digitos, u"CNPJ",                         u"CNPJ do remetente."},
    Field{u"txtCodigo",     17, Alfa, Livre,   u"Código do Produto ou Serviço", u"Código do produto ou serviço utilizado pelo contribuinte."},
    Field{u"txtDescricao",  27, Alfa, Livre,   u"Descrição",                    u"Descrição do produto ou serviço."},
    Field{u"txtBrancos",   102, Alfa, Brancos, u"Brancos",                      HelpBrancos},
});

// Record 75 requires a numeric CNPJ and text in the code and description boxes. txtBrancos is
// unchecked.
constexpr std::array rules75{
    Rule{u"txtCNPJ",      notNumeric, MsgCnpj},
    Rule{u"txtCodigo",    emptyText,  u"Informe o Código do produto ou serviço.\nCódigos da NCM e NBM estão disponíveis para consulta no menu Tabelas."},
    Rule{u"txtDescricao", emptyText,  u"Informe a Descrição do produto ou serviço."},
};

// Record 90: the file's totals.

constexpr QStringView HelpTipo90
        = u"Deverá conter o tipo de registro do arquivo magnético que será totalizado no campo a seguir, sendo dispensada a informação de total de tipo 10, 11 e 90.";

// Holds nine type-and-total pairs, each 10 places after the previous one. Type n starts at 31 +
// 10·(n−1) and its total 2 places later, so pair 4 sits at 61 and 63 and pair 9 at 111 and 113.
// The digit ending each box name is the pair number used as the template argument in rules90.
constexpr auto fields90 = legacyBoxes(LegacyLayoutTables::tr90, {
    Field{u"txtCNPJ",          3,  Num,  Digitos,  u"CNPJ",                          u"CNPJ do informante."},
    Field{u"txtIE",           17,  Alfa, Converte, u"Inscrição Estadual",            u"Inscrição Estadual do informante."},
    Field{u"txtTipo1",        31,  Num,  Digitos,  u"1º Tipo a ser Totalizado",      HelpTipo90},
    Field{u"txtTotTipo1",     33,  Num,  Digitos,  u"Total de Registros do 1º Tipo", HelpTotal90},
    Field{u"txtTipo2",        41,  Num,  Digitos,  u"2º Tipo a ser Totalizado",      HelpTipo90},
    Field{u"txtTotTipo2",     43,  Num,  Digitos,  u"Total de Registros do 2º Tipo", HelpTotal90},
    Field{u"txtTipo3",        51,  Num,  Digitos,  u"3º Tipo a ser Totalizado",      HelpTipo90},
    Field{u"txtTotTipo3",     53,  Num,  Digitos,  u"Total de Registros do 3º Tipo", HelpTotal90},
    Field{u"txtTipo4",        61,  Num,  Digitos,  u"4º Tipo a ser Totalizado",      HelpTipo90},
    Field{u"txtTotTipo4",     63,  Num,  Digitos,  u"Total de Registros do 4º Tipo", HelpTotal90},
    Field{u"txtTipo5",        71,  Num,  Digitos,  u"5º Tipo a ser Totalizado",      HelpTipo90},
    Field{u"txtTotTipo5",     73,  Num,  Digitos,  u"Total de Registros do 5º Tipo", HelpTotal90},
    Field{u"txtTipo6",        81,  Num,  Digitos,  u"6º Tipo a ser Totalizado",      HelpTipo90},
    Field{u"txtTotTipo6",     83,  Num,  Digitos,  u"Total de Registros do 6º Tipo", HelpTotal90},
    Field{u"txtTipo7",        91,  Num,  Digitos,  u"7º Tipo a ser Totalizado",      HelpTipo90},
    Field{u"txtTotTipo7",     93,  Num,  Digitos,  u"Total de Registros do 7º Tipo", HelpTotal90},
    Field{u"txtTipo8",       101,  Num,  Digitos,  u"8º Tipo a ser Totalizado",      HelpTipo90},
    Field{u"txtTotTipo8",    103,  Num,  Digitos,  u"Total de Registros do 8º Tipo", HelpTotal90},
    Field{u"txtTipo9",       111,  Num,  Digitos,  u"9º Tipo a ser Totalizado",      HelpTipo90},
    Field{u"txtTotTipo9",    113,  Num,  Digitos,  u"Total de Registros do 9º Tipo", HelpTotal90},
    Field{u"txtBrancos",     121,  Alfa, Brancos,  u"Brancos",                       HelpBrancos},
    Field{u"txtNumRegT90",   126,  Num,  Digitos,  u"Número de Registros Tipo 90",   u"Número de Registros Tipo 90."},
});

// For n from 1 to 9, matching fields90, each pair lists totalMissing<n> on txtTotTipo n before
// typeMissing<n> on txtTipo n. Both templates take the pair number, so renumbering a box means
// changing its rule's argument too. txtNumRegT90 gets leadsWithZero.
constexpr std::array rules90{
    Rule{u"txtIE",        emptyText,           MsgIe},
    Rule{u"txtIE",        invalidRegistration, MsgIeValida},
    Rule{u"txtCNPJ",      notNumeric,          MsgCnpj},
    Rule{u"txtTotTipo1",  totalMissing<1>,     u"Informe o Total do 1º Tipo"},
    Rule{u"txtTipo1",     typeMissing<1>,      u"Informe o Tipo do 1º Total"},
    Rule{u"txtTotTipo2",  totalMissing<2>,     u"Informe o Total do 2º Tipo"},
    Rule{u"txtTipo2",     typeMissing<2>,      u"Informe o Tipo do 2º Total"},
    Rule{u"txtTotTipo3",  totalMissing<3>,     u"Informe o Total do 3º Tipo"},
    Rule{u"txtTipo3",     typeMissing<3>,      u"Informe o Tipo do 3º Total"},
    Rule{u"txtTotTipo4",  totalMissing<4>,     u"Informe o Total do 4º Tipo"},
    Rule{u"txtTipo4",     typeMissing<4>,      u"Informe o Tipo do 4º Total"},
    Rule{u"txtTotTipo5",  totalMissing<5>,     u"Informe o Total do 5º Tipo"},
    Rule{u"txtTipo5",     typeMissing<5>,      u"Informe o Tipo do 5º Total"},
    Rule{u"txtTotTipo6",  totalMissing<6>,     u"Informe o Total do 6º Tipo"},
    Rule{u"txtTipo6",     typeMissing<6>,      u"Informe o Tipo do 6º Total"},
    Rule{u"txtTotTipo7",  totalMissing<7>,     u"Informe o Total do 7º Tipo"},
    Rule{u"txtTipo7",     typeMissing<7>,      u"Informe o Tipo do 7º Total"},
    Rule{u"txtTotTipo8",  totalMissing<8>,     u"Informe o Total do 8º Tipo"},
    Rule{u"txtTipo8",     typeMissing<8>,      u"Informe o Tipo do 8º Total"},
    Rule{u"txtTotTipo9",  totalMissing<9>,     u"Informe o Total do 9º Tipo"},
    Rule{u"txtTipo9",     typeMissing<9>,      u"Informe o Tipo do 9º Total"},
    Rule{u"txtNumRegT90", leadsWithZero,       u"Informe o Número de Registros tipo 90 existentes no arquivo."},
};

// clang-format on

constexpr LegacyDialogRecord records[] = {
        {u"10", {u"frmTr10_6698", false, fields10, rules10}},
        {u"11", {u"frmTr11_6698", false, CamposTr11, RegrasTr11}},
        {u"50", {u"frmTr50_6698", false, fields50, rules50}},
        {u"51", {u"frmTr51_6698", false, fields51, rules51}},
        {u"53", {u"frmTr53_6698", false, fields53, rules53}},
        {u"54", {u"frmTr54_6698", false, fields54, rules54}},
        {u"55", {u"frmTr55_6698", false, fields55, rules55}},
        {u"60", {u"frmTr60_6698", false, fields60, rules60}},
        {u"61", {u"frmTr61_6698", false, fields61, rules61}},
        {u"70", {u"frmTr70_6698", false, fields70, rules70}},
        {u"71", {u"frmTr71_6698", false, fields71, rules71}},
        {u"75", {u"frmTr75_6698", false, fields75, rules75}},
        {u"90", {u"frmTr90_6698", false, fields90, rules90, pairsBlankWhenEmpty}},
};

// clang-format off
constexpr std::array recordTypes{
    LegacyRecordType{u"10",  LegacyLayoutTables::tr10_6698},
    LegacyRecordType{u"11",  LegacyLayoutTables::tr11},
    LegacyRecordType{u"50",  LegacyLayoutTables::tr50},
    LegacyRecordType{u"51",  LegacyLayoutTables::tr51_6698},
    LegacyRecordType{u"53",  LegacyLayoutTables::tr53},
    LegacyRecordType{u"54",  LegacyLayoutTables::tr54_6698},
    LegacyRecordType{u"55",  LegacyLayoutTables::tr55_6698},
    LegacyRecordType{u"60",  LegacyLayoutTables::tr60_6698},
    LegacyRecordType{u"61",  LegacyLayoutTables::tr61_6698},
    LegacyRecordType{u"70",  LegacyLayoutTables::tr70},
    LegacyRecordType{u"71",  LegacyLayoutTables::tr71},
    LegacyRecordType{u"75",  LegacyLayoutTables::tr75_6698},
    LegacyRecordType{u"90",  LegacyLayoutTables::tr90},
};
// clang-format on

std::span<const LegacyDialogRecord> dialogRecords()
{
    // The array converts to a span over its 13 entries. records has static storage in the unnamed
    // namespace, so the span stays valid for the program's whole run.
    return records;
}

} // namespace

// Gathers layout 66/98's version tag, recordTypes and a pointer to dialogRecords. records and
// recordTypes list the same 13 codes in the same order. Apart from record 11, each dialog's boxes
// are built from the layout table named for its code in recordTypes, so a new record type goes
// into both arrays with the same table.
constexpr LegacyTables Tables{LegacyVersion::Conv66_98, recordTypes, &dialogRecords};

} // namespace Lumis::modConv66_98
