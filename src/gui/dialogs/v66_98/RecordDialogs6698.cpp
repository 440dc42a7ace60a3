/*
 * Declares the thirteen record dialogs of version 66/98 as compile-time box tables and hands them
 * to one shared LegacyDialogSet, as RecordDialogs3199.cpp does for 31/99. Each BoxDesign table
 * lists one record's boxes, and records 11, 50, 53, 70 and 90 reuse tables from LegacyShared.
 * allDesigns pairs every table with its dialog name, frame title and "Editar" box. tabChains gives
 * record 71 its own Tab order. dialogs() builds the set on first use, and registerVersion()
 * registers the set's navigator through it.
 */
#include "gui/dialogs/v66_98/RecordDialogs6698.h"

#include "gui/dialogs/legacy/LegacySharedDesigns.h"

#include <array>

namespace Lumis::Dialogs6698 {

namespace {

using LegacyShared::Frame1;

// Box, label, row (within its frame) and frame caption, in tab order; each box takes the width of
// its field as its maximum length.
// clang-format off
constexpr BoxDesign boxesTr10[] = {
    {u"txtIE",         u"Inscrição Estadual:", 1, Frame1},
    {u"txtCNPJ",       u"CNPJ:",               1, Frame1},
    {u"txtNome",       u"Razão Social:",       2, Frame1},
    {u"txtFAX",        u"FAX:",                2, Frame1},
    {u"txtMunicipio",  u"Município:",          3, Frame1},
    {u"txtUF",         u"UF:",                 3, Frame1},
    {u"txtDtInicial",  u"Data Inicial:",       4, Frame1},
    {u"txtDtFinal",    u"Data Final:",         4, Frame1},
    {u"txtPadrao",     u"Padrão:",             4, Frame1},
    {u"txtFinalidade", u"Finalidade:",         4, Frame1},
};

constexpr BoxDesign boxesTr51[] = {
    {u"txtIE",         u"Inscrição Estadual:",    1, Frame1},
    {u"txtUF",         u"UF:",                    1, Frame1},
    {u"txtCNPJ",       u"CNPJ/CPF:",              1, Frame1},
    {u"txtSerie",      u"Série:",                 2, Frame1},
    {u"txtSubSerie",   u"Subsérie:",              2, Frame1},
    {u"txtNro",        u"Número:",                2, Frame1},
    {u"txtData",       u"Data:",                  2, Frame1},
    {u"txtCfop",       u"CFOP:",                  2, Frame1},
    {u"txtVlrTotal",   u"Valor Total:",           3, Frame1},
    {u"txtVlrIPI",     u"Valor do IPI:",          3, Frame1},
    {u"txtVlrIsentas", u"Isenta - IPI:",          3, Frame1},
    {u"txtVlrOutras",  u"Outras - IPI:",          3, Frame1},
    {u"txtSitTrib1",   u"Sit.Tribuária Federal:", 4, Frame1},
    {u"txtSitTrib2",   u"Sit.Tribuária Federal:", 4, Frame1},
    {u"txtSitTrib3",   u"Sit.Tribuária Federal:", 4, Frame1},
    {u"txtSitTrib4",   u"Sit.Tribuária Federal:", 4, Frame1},
    {u"txtSituacao",   u"Situação:",              4, Frame1},
};

// Record 54 has seventeen boxes in four rows. Its first box, txtCNPJ, is also the dialog's
// "Editar" box in allDesigns.
constexpr BoxDesign boxesTr54[] = {
    {u"txtCNPJ",       u"CNPJ/CPF:",                     1, Frame1},
    {u"txtUF",         u"UF:",                           1, Frame1},
    {u"txtModelo",     u"Modelo:",                       1, Frame1},
    {u"txtSerie",      u"Série:",                        1, Frame1},
    {u"txtSubSerie",   u"Subsérie:",                     1, Frame1},
    {u"txtNro",        u"Número:",                       1, Frame1},
    {u"txtData",       u"Data:",                         1, Frame1},
    {u"txtNroItem",    u"Nro do item:",                  2, Frame1},
    {u"txtCodProduto", u"Código do Produto:",            2, Frame1},
    {u"txtUnidade",    u"Unidade:",                      2, Frame1},
    {u"txtQtd",        u"Quantidade:",                   2, Frame1},
    {u"txtVlrProduto", u"Valor do Produto:",             2, Frame1},
    {u"txtVlrBCalc",   u"Base de Cálculo do ICMS:",      3, Frame1},
    {u"txtVlrBCalcST", u"Base de Cálculo do ICMS - ST:", 3, Frame1},
    {u"txtVlrIPI",     u"Valor do IPI:",                 4, Frame1},
    {u"txtAliquota",   u"Alíquota do ICMS:",             4, Frame1},
    {u"txtSituacao",   u"Situação Tributária:",          4, Frame1},
};

// Record 55 has twelve boxes. txtData and txtDataVenc share the label "Data:", so only their names
// and rows tell them apart.
constexpr BoxDesign boxesTr55[] = {
    {u"txtIE",         u"Inscrição Estadual:",                          1, Frame1},
    {u"txtUF",         u"UF:",                                          1, Frame1},
    {u"txtCNPJ",       u"CNPJ/CPF:",                                    1, Frame1},
    {u"txtData",       u"Data:",                                        2, Frame1},
    {u"txtBanco",      u"Banco:",                                       2, Frame1},
    {u"txtAgencia",    u"Agência:",                                     2, Frame1},
    {u"txtNumero",     u"Número:",                                      2, Frame1},
    {u"txtVlrGnr",     u"Valor:",                                       2, Frame1},
    {u"txtDataVenc",   u"Data:",                                        3, Frame1},
    {u"txtMesAnoRef",  u"Mês/Ano de Referência:",                       3, Frame1},
    {u"txtBrancos",    u"Brancos: ",                                    3, Frame1},
    {u"txtNrConvenio", u"Número do Convênio ou Protocolo/Mercadoria: ", 4, Frame1},
};

// Record 60 has a single design here, where 31/99 has two (60M and 60A). Its nine boxes span four
// rows, and the blank boxes are numbered 1 and 2 so each keeps its own name.
constexpr BoxDesign boxesTr60[] = {
    {u"txtData",           u"Data:",           1, Frame1},
    {u"txtNroEquipamento", u"Nº Equip.:",      1, Frame1},
    {u"txtModelo",         u"Modelo:",         1, Frame1},
    {u"txtNroInicial",     u"Nº Inicial:",     1, Frame1},
    {u"txtNroFinal",       u"Nº Final:",       1, Frame1},
    {u"txtBrancos1",       u"Brancos:",        2, Frame1},
    {u"txtVlrTotal",       u"Valor Total:",    3, Frame1},
    {u"txtVlrIcms",        u"Valor do ICMS: ", 3, Frame1},
    {u"txtBrancos2",       u"Brancos:",        4, Frame1},
};

// Record 61 has nine boxes in three rows, again with numbered blank boxes. It is smaller than the
// fifteen-box record-61 table of 31/99.
constexpr BoxDesign boxesTr61[] = {
    {u"txtData",       u"Data:",       1, Frame1},
    {u"txtModelo",     u"Modelo:",     1, Frame1},
    {u"txtSerie",      u"Série:",      1, Frame1},
    {u"txtSubSerie",   u"Subsérie:",   1, Frame1},
    {u"txtNroInicial", u"Nº Inicial:", 1, Frame1},
    {u"txtNroFinal",   u"Nº Final:",   1, Frame1},
    {u"txtBrancos1",   u"Brancos:",    2, Frame1},
    {u"txtVlrTotal",   u"Valor:",      2, Frame1},
    {u"txtBrancos2",   u"Brancos:",    3, Frame1},
};

// Placed as on the screen; tabChainTr71 gives the dialog's own tab order.
constexpr QStringView tomador = u"Tomador ";
constexpr QStringView remetente = u"Remetente/Destinatário ";
constexpr QStringView conhecimento = u"Conhecimento ";
constexpr QStringView notaFiscal = u"Nota Fiscal ";
// Eighteen boxes sit in four captioned frames, plus txtBrancos in Frame1. Rows restart at 1 within
// each frame, so row 2 is the second row of that frame. Each caption constant above is shared by
// all boxes of its frame, trailing space included.
constexpr BoxDesign boxesTr71[] = {
    {u"txtIET",         u"Inscrição Estadual:", 1, tomador},
    {u"txtUFT",         u"UF:",                 1, tomador},
    {u"txtCNPJT",       u"CNPJ/CPF:",           1, tomador},
    {u"txtIERD",        u"Inscrição Estadual:", 1, remetente},
    {u"txtUFRD",        u"UF:",                 1, remetente},
    {u"txtCnpjRD",      u"CNPJ/CPF:",           1, remetente},
    {u"txtDataCon",     u"Data:",               1, conhecimento},
    {u"txtModeloCon",   u"Modelo:",             1, conhecimento},
    {u"txtSerieCon",    u"Série:",              1, conhecimento},
    {u"txtSubSerieCon", u"Subsérie:",           2, conhecimento},
    {u"txtNroCon",      u"Número:",             2, conhecimento},
    {u"txtVlrTotal",    u"Valor Total:",        2, conhecimento},
    {u"txtDataNF",      u"Data:",               1, notaFiscal},
    {u"txtModeloNF",    u"Modelo:",             1, notaFiscal},
    {u"txtSerieNF",     u"Série:",              1, notaFiscal},
    {u"txtSubSerieNF",  u"Subsérie:",           2, notaFiscal},
    {u"txtNroNF",       u"Número:",             2, notaFiscal},
    {u"txtBrancos",     u"Brancos:",            1, Frame1},
};

// Twenty names: the buttons cmdAtualizar and cmdCancelar come first, then each of the eighteen
// record-71 boxes exactly once. This puts the buttons ahead of every box; the 31/99 chain lists
// boxes only.
constexpr QStringView tabChainTr71[] = {
    u"cmdAtualizar", u"cmdCancelar", u"txtBrancos", u"txtIET", u"txtCNPJT", u"txtUFT",
    u"txtCnpjRD", u"txtUFRD", u"txtIERD", u"txtSubSerieCon", u"txtModeloCon", u"txtSerieCon",
    u"txtDataCon", u"txtNroCon", u"txtVlrTotal", u"txtDataNF", u"txtNroNF", u"txtSerieNF",
    u"txtSubSerieNF", u"txtModeloNF",
};
// Keyed by record key. Record 71 is the only 66/98 record with its own chain, so the others follow
// their table order.
constexpr LegacyTabChain tabChains[] = {{u"71", tabChainTr71}};

// Record 75 has four boxes in three rows. It opens with txtCNPJ, which allDesigns also names as
// its "Editar" box.
constexpr BoxDesign boxesTr75[] = {
    {u"txtCNPJ",      u"CNPJ/CPF:",  1, Frame1},
    {u"txtCodigo",    u"Código:",    1, Frame1},
    {u"txtDescricao", u"Descrição:", 2, Frame1},
    {u"txtBrancos",   u"Brancos:",   3, Frame1},
};

// Name, title of the record frame, box of "Editar", boxes.
constexpr std::array allDesigns{
    RecordDialogDesign{u"frm6698_Tr10", u" TR 10  -  Mestre do Estabelecimento  ",        u"txtIE",         boxesTr10},
    RecordDialogDesign{u"frm6698_Tr11", u" TR 11  -  Dados Complementares do Informante ", u"txtLogradouro", LegacyShared::BoxesTr11},
    RecordDialogDesign{u"frm6698_Tr50", u" TR 50  -  Nota Fiscal",                        u"txtIE",         LegacyShared::BoxesTr50},
    RecordDialogDesign{u"frm6698_Tr51", u" TR 51  -  Total da Nota Fiscal Quanto ao IPI ", u"txtIE",         boxesTr51},
    RecordDialogDesign{u"frm6698_Tr53", u" TR 53  -  Substituição Tributária",            u"txtIE",         LegacyShared::BoxesTr53},
    RecordDialogDesign{u"frm6698_Tr54", u" TR 54  -  Produto ",                           u"txtCNPJ",       boxesTr54},
    RecordDialogDesign{u"frm6698_Tr55", u" TR 55  -  Guia Nacional de Recolhimento ",     u"txtIE",         boxesTr55},
    RecordDialogDesign{u"frm6698_Tr60", u" TR 60  -  Cupom Fiscal ",                      u"txtData",       boxesTr60},
    RecordDialogDesign{u"frm6698_Tr61", u" TR 61  ",                                      u"txtData",       boxesTr61},
    RecordDialogDesign{u"frm6698_Tr70", u" TR 70  -  Documento Fiscal de Transporte ",    u"txtIE",         LegacyShared::BoxesTr70},
    RecordDialogDesign{u"frm6698_Tr71", u" TR 71  -  Informações da Carga Transportada ", u"txtIET",        boxesTr71},
    RecordDialogDesign{u"frm6698_Tr75", u" TR 75  -  Código de Produto ou Serviço ",      u"txtCNPJ",       boxesTr75},
    RecordDialogDesign{u"frm6698_Tr90", u" TR 90  -  Totalização do Arquivo ",            u"txtIE",         LegacyShared::BoxesTr90},
};
// clang-format on

} // namespace

// A function-local static, built once on the first call from Conv66_98, allDesigns and tabChains,
// and shared by every caller after that. The language runs this initialisation only once, even
// under concurrent first calls.
LegacyDialogSet &dialogs()
{
    static LegacyDialogSet set({LegacyVersion::Conv66_98, allDesigns, tabChains});
    return set;
}

// Going through dialogs() means registering also creates the set. The navigator itself comes from
// the set's registerNavigator().
void registerVersion()
{
    dialogs().registerNavigator();
}

} // namespace Lumis::Dialogs6698
