/*
 * Help texts, refusal messages and the record 11 box and rule tables that the 31/99 and 66/98
 * legacy dialogs share, all held as compile-time string views. Help texts pair a title with notes,
 * and messages ask the user for a value. CamposTr11 ties each record 11 box to the start of its
 * field in LegacyLayoutTables::tr11 through legacyBoxes. RegrasTr11 names the same boxes by the
 * same strings, so a box renamed in one table must be renamed in the other.
 */
#pragma once

#include "core/layouts/legacy/LegacyDialogFields.h"
#include "core/layouts/legacy/LegacyLayoutTables.h"

#include <QStringView>

/// What the legacy dialogs of 31/99 and 66/98 have in common, identical in both: texts of help
/// panels and messages, and whole records.
namespace Lumis::LegacyShared {

// Help lines are joined with CR LF, message lines with LF.
inline constexpr QStringView HelpIeNota
        = u"Inscrição estadual do remetente nas entradas e do destinatário nas saídas.\r\n"
          u"- Tratando-se de operações com o exterior ou com pessoas não obrigadas à inscrição "
          u"estadual, preencher com ISENTO";
// The note starts with a dash rather than a number, and EX appears without quotes, unlike
// help50_txtUF of the 142/02 texts.
inline constexpr QStringView HelpUfNota
        = u"Sigla da unidade da federação do remetente nas entradas e do destinatário nas "
          u"saídas.\r\n- Tratando-se de operações com o exterior, preencher com EX";
// Word for word the same as help50_txtData of the 142/02 help texts.
inline constexpr QStringView HelpDataNota
        = u"Data de emissão nas saídas ou de recebimento nas entradas.";
// Title only, with no final full stop, like the three texts that follow.
inline constexpr QStringView HelpSerieNota = u"Série da nota fiscal";
inline constexpr QStringView HelpSubSerieNota = u"Subsérie da nota fiscal";
inline constexpr QStringView HelpNroNota = u"Número da nota fiscal";
inline constexpr QStringView HelpCfop = u"Código fiscal de operação e prestação";
// Lists only S and N, two of the four letters that help50_txtSituacao of 142/02 lists.
inline constexpr QStringView HelpSituacaoNota
        = u"Situação da nota fiscal quanto ao cancelamento\r\n"
          u"Preencher com S, se se tratar de documento fiscal regularmente cancelado e com N, caso "
          u"contrário";
// One word with no full stop; help51_txtBrancos of 142/02 adds one.
inline constexpr QStringView HelpBrancos = u"Brancos";
// The date that MsgDataDocumentos asks for.
inline constexpr QStringView HelpDataDocumentos = u"Data de emissão dos documentos fiscais.";
// Names cash register, ECF and PDV as the kinds of equipment the number belongs to.
inline constexpr QStringView HelpEquipamento
        = u"Número de máquina registradora, ECF ou PDV, atribuído pelo estabelecimento ao "
          u"equipamento.";
// The doubled CR LF leaves a blank line between the title and the notes. The grand total counts
// every record of the file, types 10, 11 and 90 included.
inline constexpr QStringView HelpTotal90
        = u"Total de registros do tipo informado no campo anterior.\r\n\r\n"
          u"Será formado pelo número de registros especificados no campo anterior, contidos no "
          u"arquivo magnético.\r\n"
          u"Quando for informado o Total Geral, entende-se que este corresponde ao somatório de "
          u"todos os registros contidos no arquivo, incluindo os registros tipo 10, 11 e 90.";

// Asks for a valid registration, while MsgIe only asks for one.
inline constexpr QStringView MsgIeValida = u"Informe uma Inscrição Estadual válida.";
inline constexpr QStringView MsgIe = u"Informe a Inscrição Estadual.";
inline constexpr QStringView MsgUf = u"Informe a sigla da Unidade da Federação.";
// The valid-code counterpart of MsgUf.
inline constexpr QStringView MsgUfValida = u"Informe uma sigla de UF válida.";
// Its wording accepts either a CNPJ or a CPF.
inline constexpr QStringView MsgCnpj = u"Informe o CNPJ/CPF.";
// Two lines: the request, then a pointer to the Tabelas menu. MsgCfopValido ends the same way.
inline constexpr QStringView MsgModeloValido = u"Informe um código de Modelo válido.\nCódigos "
                                               u"disponíveis para consulta no menu Tabelas.";
inline constexpr QStringView MsgCfopValido
        = u"Informe um código de CFOP válido.\nCódigos disponíveis para consulta no menu Tabelas.";
// The second line spells out the AAAAMMDD format: year, month and day as eight digits.
inline constexpr QStringView MsgData
        = u"Informe uma Data válida, com o seguinte\nformato: AAAAMMDD.";
// Same as MsgData except that the first "data" is in lower case.
inline constexpr QStringView MsgDataMinuscula
        = u"Informe uma data válida, com o seguinte\nformato: AAAAMMDD.";
// Reads "from '%1' to '%2'", so the first argument is the period's first date and the second
// argument its last.
inline constexpr QStringView MsgPeriodo = u"Informe uma Data no período de '%1' até '%2'.";
// The second line gives S and N as the accepted values, the same pair as HelpSituacaoNota.
inline constexpr QStringView MsgSituacao
        = u"Informe a Situação do documento fiscal.\nValores aceitos para este campo: S ou N.";
inline constexpr QStringView MsgNroNota = u"Informe o Número da Nota Fiscal.";
inline constexpr QStringView MsgCfop = u"Informe o CFOP.";
inline constexpr QStringView MsgModeloNota = u"Informe o modelo da nota fiscal.";
// Asks for the ICMS rate; no format is given, unlike the date messages.
inline constexpr QStringView MsgAliquotaIcms = u"Informe a Alíquota do ICMS.";
inline constexpr QStringView MsgDataDocumentos = u"Informe Data de Emissão dos documentos fiscais.";
inline constexpr QStringView MsgEquipamento
        = u"Informe o número atribuído pelo estabelecimento ao equipamento.";
// Its wording accepts an equal final date; only an earlier one is refused.
inline constexpr QStringView MsgDataFinalMaior
        = u"Informe uma data final maior ou igual a data inicial.";

// Record 11, the informant's address and contact: box, start of its layout field, help type, key
// filter, help title and text; checks: box, test, message.
// clang-format off
inline constexpr auto CamposTr11 = legacyBoxes(LegacyLayoutTables::tr11, {
    {u"txtLogradouro",   3, LegacyHelpType::Alphanumeric,  LegacyKeyFilter::Any,           u"Logradouro",  u"Nome do logradouro do endereço do estabelecimento informante"},
    {u"txtNumero",      37, LegacyHelpType::Numeric,       LegacyKeyFilter::FiltraDigitos, u"Número",      u"Número do endereço do estabelecimento informante"},
    {u"txtComplemento", 42, LegacyHelpType::Alphanumeric,  LegacyKeyFilter::Any,           u"Complemento", u"Complemento do endereço do estabelecimento informante"},
    {u"txtBairro",      64, LegacyHelpType::Alphanumeric,  LegacyKeyFilter::Any,           u"Bairro",      u"Bairro onde está situado o estabelecimento informante"},
    {u"txtCEP",         79, LegacyHelpType::Numeric,       LegacyKeyFilter::FiltraDigitos, u"Cep",         u"Código de endereçamento postal do estabelecimento informante"},
    {u"txtNome",        87, LegacyHelpType::Alphanumeric,  LegacyKeyFilter::Any,           u"Nome",        u"Pessoa resposável para contatos"},
    {u"txtTelefone",   115, LegacyHelpType::Numeric,       LegacyKeyFilter::FiltraDigitos, u"Telefone",    u"Número de telefone para contatos"},
});
// Four of the seven boxes of CamposTr11 have a rule here; txtNumero, txtComplemento and txtBairro
// have none. The digit-filtered boxes txtCEP and txtTelefone use leadsWithZero, and the free-text
// boxes txtLogradouro and txtNome use emptyText.
inline constexpr LegacyRule RegrasTr11[] = {
    {u"txtLogradouro", LegacyChecks::emptyText,     u"Informe o Logradouro."},
    {u"txtCEP",        LegacyChecks::leadsWithZero, u"Informe o CEP."},
    {u"txtNome",       LegacyChecks::emptyText,     u"Informe o Contato."},
    {u"txtTelefone",   LegacyChecks::leadsWithZero, u"Informe o Telefone."},
};
// clang-format on

} // namespace Lumis::LegacyShared
