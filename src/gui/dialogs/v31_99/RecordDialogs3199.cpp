/*
 * Declares the fourteen record dialogs of version 31/99 as compile-time tables and hands them to
 * one shared LegacyDialogSet. Each record's boxes are a BoxDesign table, and several of these
 * tables come from LegacyShared. allDesigns ties each table to a dialog name, a frame title and
 * the box "Editar" focuses. tabChains replaces the Tab order of record 71. dialogs() builds the
 * set from these inputs on its first call. registerVersion() goes through dialogs() to register
 * the set's navigator, so registering also creates the set.
 */
#include "gui/dialogs/v31_99/RecordDialogs3199.h"

#include "gui/dialogs/legacy/LegacySharedDesigns.h"

namespace Lumis {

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
    {u"txtNatureza",   u"Natureza:",           4, Frame1},
    {u"txtFinalidade", u"Finalidade:",         4, Frame1},
};

// Record 51 lays its fourteen boxes over four rows of Frame1. The record-51 table in
// RecordDialogs6698.cpp has four numbered txtSitTrib boxes and no txtBrancos instead.
constexpr BoxDesign boxesTr51[] = {
    {u"txtIE",         u"Inscrição Estadual:",            1, Frame1},
    {u"txtUF",         u"UF:",                            1, Frame1},
    {u"txtCNPJ",       u"CNPJ/CPF:",                      1, Frame1},
    {u"txtSerie",      u"Série:",                         2, Frame1},
    {u"txtSubSerie",   u"Subsérie:",                      2, Frame1},
    {u"txtNro",        u"Número:",                        2, Frame1},
    {u"txtData",       u"Data:",                          2, Frame1},
    {u"txtCfop",       u"CFOP:",                          2, Frame1},
    {u"txtVlrTotal",   u"Valor Total:",                   3, Frame1},
    {u"txtVlrIPI",     u"Valor do IPI:",                  3, Frame1},
    {u"txtVlrIsentas", u"Isenta ou Não Tributada - IPI:", 4, Frame1},
    {u"txtVlrOutras",  u"Outras - IPI:",                  4, Frame1},
    {u"txtBrancos",    u"Brancos:",                       4, Frame1},
    {u"txtSituacao",   u"Situação:",                      4, Frame1},
};

// Record 54 has fifteen boxes in four rows, starting with txtCNPJ. allDesigns also names txtCNPJ
// as the "Editar" box, where records 10, 50, 51 and 55 use txtIE.
constexpr BoxDesign boxesTr54[] = {
    {u"txtCNPJ",        u"CNPJ/CPF:",                      1, Frame1},
    {u"txtModelo",      u"Modelo:",                        1, Frame1},
    {u"txtSerie",       u"Série:",                         1, Frame1},
    {u"txtSubSerie",    u"Subsérie:",                      1, Frame1},
    {u"txtNro",         u"Número:",                        1, Frame1},
    {u"txtCfop",        u"CFOP:",                          1, Frame1},
    {u"txtNroItem",     u"Nro do item:",                   2, Frame1},
    {u"txtCodProduto",  u"Código do Produto:",             2, Frame1},
    {u"txtQtd",         u"Quantidade:",                    2, Frame1},
    {u"txtVlrProduto",  u"Valor do Produto:",              2, Frame1},
    {u"txtVlrDesconto", u"Desconto / Despesa Acessória:",  3, Frame1},
    {u"txtVlrBCalc",    u"Base de Cálculo do ICMS:",       3, Frame1},
    {u"txtVlrBCalcST",  u"Base de Cálculo do ICMS - ST:",  3, Frame1},
    {u"txtVlrIPI",      u"Valor do IPI:",                  4, Frame1},
    {u"txtAliquota",    u"Alíquota do ICMS:",              4, Frame1},
};

// Record 55 has thirteen boxes in four rows. Two labels end in a space, which is kept as part of
// the label text.
constexpr BoxDesign boxesTr55[] = {
    {u"txtIE",         u"Inscrição Estadual:",                          1, Frame1},
    {u"txtUF",         u"UF:",                                          1, Frame1},
    {u"txtCNPJ",       u"CNPJ/CPF:",                                    1, Frame1},
    {u"txtUFFav",      u"UF Favorecida:",                               2, Frame1},
    {u"txtData",       u"Data:",                                        2, Frame1},
    {u"txtBanco",      u"Banco:",                                       2, Frame1},
    {u"txtAgencia",    u"Agência:",                                     2, Frame1},
    {u"txtNumero",     u"Número:",                                      2, Frame1},
    {u"txtVlrGnre",    u"Valor:",                                       3, Frame1},
    {u"txtDataVenc",   u"Data Vcto.:",                                  3, Frame1},
    {u"txtMesAnoRef",  u"Mês/Ano de Referência:",                       3, Frame1},
    {u"txtNrConvenio", u"Número do Convênio ou Protocolo/Mercadoria: ", 4, Frame1},
    {u"txtBrancos",    u"Brancos: ",                                    4, Frame1},
};

// Record 60 has two designs here, frm3199_Tr60M and frm3199_Tr60A, each with its own table. This
// one fills four rows; boxesTr60A below fills two.
constexpr BoxDesign boxesTr60M[] = {
    {u"txtData",            u"Data:",                 1, Frame1},
    {u"txtNroEquipamento",  u"Nº Equip.:",            1, Frame1},
    {u"txtNroSerieEquip",   u"Nº de Série:",          1, Frame1},
    {u"txtModelo",          u"Modelo:",               1, Frame1},
    {u"txtNroInicial",      u"Nº Inicial:",           2, Frame1},
    {u"txtNroFinal",        u"Nº Final:",             2, Frame1},
    {u"txtNroReducaoZ",     u"Nº de Redução Z:",      2, Frame1},
    {u"txtVlrTotalInicial", u"Valor Total Inicial:",  3, Frame1},
    {u"txtVlrTotalFinal",   u"Valor Total Final: ",   3, Frame1},
    {u"txtBrancos",         u"Brancos:",              4, Frame1},
};

constexpr BoxDesign boxesTr60A[] = {
    {u"txtData",           u"Data:",                     1, Frame1},
    {u"txtNroEquipamento", u"Nº Equip.:",                1, Frame1},
    {u"txtAliquota",       u"Sit.Tributária/Alíquota:",  1, Frame1},
    {u"txtVlrAcumulado",   u"Valor Acumulado:",          1, Frame1},
    {u"txtBrancos",        u"Brancos:",                  2, Frame1},
};

// Record 61 has three blank boxes, numbered txtBrancos1…3 so that each has a name of its own.
// Boxes are addressed by name, as the tab chain below does.
constexpr BoxDesign boxesTr61[] = {
    {u"txtData",       u"Data:",                    1, Frame1},
    {u"txtModelo",     u"Modelo:",                  1, Frame1},
    {u"txtSerie",      u"Série:",                   1, Frame1},
    {u"txtSubSerie",   u"Subsérie:",                1, Frame1},
    {u"txtNroInicial", u"Nº Inicial:",              1, Frame1},
    {u"txtNroFinal",   u"Nº Final:",                1, Frame1},
    {u"txtBrancos1",   u"Brancos:",                 2, Frame1},
    {u"txtVlrTotal",   u"Valor Total:",             2, Frame1},
    {u"txtBrancos2",   u"Brancos:",                 2, Frame1},
    {u"txtVlrBIcms",   u"Base de Cálculo do ICMS:", 3, Frame1},
    {u"txtVlrIcms",    u"Valor ICMS:",              3, Frame1},
    {u"txtVlrIsentas", u"Isenta ou Não Tributada:", 3, Frame1},
    {u"txtVlrOutras",  u"Outras:",                  4, Frame1},
    {u"txtAliquota",   u"Alíquota:",                4, Frame1},
    {u"txtBrancos3",   u"Branco:",                  4, Frame1},
};

// Record 71 stands in four captioned frames; its Tab order (tabOrderTr71) is not its screen order.
constexpr BoxDesign boxesTr71[] = {
    {u"txtIET",         u"Inscrição Estadual:", 1, u"Tomador "},
    {u"txtUFT",         u"UF:",                 1, u"Tomador "},
    {u"txtCNPJT",       u"CNPJ/CPF:",           1, u"Tomador "},
    {u"txtIERD",        u"Inscrição Estadual:", 1, u"Remetente/Destinatário "},
    {u"txtUFRD",        u"UF:",                 1, u"Remetente/Destinatário "},
    {u"txtCnpjRD",      u"CNPJ/CPF:",           1, u"Remetente/Destinatário "},
    {u"txtDataCon",     u"Data:",               1, u"Conhecimento "},
    {u"txtModeloCon",   u"Modelo:",             1, u"Conhecimento "},
    {u"txtSerieCon",    u"Série:",              1, u"Conhecimento "},
    {u"txtSubSerieCon", u"Subsérie:",           2, u"Conhecimento "},
    {u"txtNroCon",      u"Número:",             2, u"Conhecimento "},
    {u"txtVlrTotal",    u"Valor Total:",        2, u"Conhecimento "},
    {u"txtDataNF",      u"Data:",               1, u"Nota Fiscal "},
    {u"txtModeloNF",    u"Modelo:",             1, u"Nota Fiscal "},
    {u"txtSerieNF",     u"Série:",              1, u"Nota Fiscal "},
    {u"txtSubSerieNF",  u"Subsérie:",           2, u"Nota Fiscal "},
    {u"txtNroNF",       u"Número:",             2, u"Nota Fiscal "},
    {u"txtBrancos",     u"Brancos:",            1, Frame1},
};
// Lists each of the eighteen boxes of boxesTr71 exactly once, starting with txtBrancos, which is
// last in the table. Unlike the 66/98 chain, it holds no buttons.
constexpr QStringView tabOrderTr71[] = {
    u"txtBrancos", u"txtUFT", u"txtCNPJT", u"txtIET", u"txtIERD", u"txtUFRD", u"txtCnpjRD",
    u"txtVlrTotal", u"txtNroCon", u"txtDataCon", u"txtSerieCon", u"txtModeloCon",
    u"txtSubSerieCon", u"txtModeloNF", u"txtSubSerieNF", u"txtSerieNF", u"txtNroNF", u"txtDataNF",
};
// Maps a record key to its Tab order. Only record 71 has an entry, so every other 31/99 dialog
// keeps the order of its box table.
constexpr LegacyTabChain tabChains[] = {{u"71", tabOrderTr71}};

// Record 75 has eleven boxes in three rows. Its first box, txtCodigo, is also its "Editar" box in
// allDesigns.
constexpr BoxDesign boxesTr75[] = {
    {u"txtCodigo",        u"Código:",                       1, Frame1},
    {u"txtNCM",           u"NCM:",                          1, Frame1},
    {u"txtDtInicial",     u"Data Inicial:",                 1, Frame1},
    {u"txtDtFinal",       u"Data Final:",                   1, Frame1},
    {u"txtDescricao",     u"Descrição:",                    2, Frame1},
    {u"txtUnidade",       u"Unidade:",                      2, Frame1},
    {u"txtSitTributaria", u"Situação:",                     3, Frame1},
    {u"txtAliquota",      u"Alíquota:",                     3, Frame1},
    {u"txtAliqIcms",      u"Alíq.ICMS :",                   3, Frame1},
    {u"txtRedIcms",       u"Redução ICMS:",                 3, Frame1},
    {u"txtVlrBCalcST",    u"Base de Cálculo do ICMS - ST:", 3, Frame1},
};

// One design per dialog, fourteen in all, each giving the name, the title of the record frame, the
// box of "Editar" and the box table. Record 60 appears twice (Tr60M and Tr60A). Records 11, 50,
// 53, 70 and 90 take their tables from LegacyShared. Titles keep their leading and trailing spaces
// as written. For record 71 the "Editar" box, txtIET, is not first in its Tab order, which starts
// at txtBrancos.
constexpr RecordDialogDesign allDesigns[] = {
    {u"frm3199_Tr10",  u" TR 10  -  Mestre do Estabelecimento  ", u"txtIE", boxesTr10},
    {u"frm3199_Tr11",  u" TR 11  -  Dados Complementares do Informante ", u"txtLogradouro", LegacyShared::BoxesTr11},
    {u"frm3199_Tr50",  u" TR 50  -  Nota Fiscal", u"txtIE", LegacyShared::BoxesTr50},
    {u"frm3199_Tr51",  u" TR 51  -  Total da Nota Fiscal Quanto ao IPI ", u"txtIE", boxesTr51},
    {u"frm3199_Tr53",  u" TR 53  -  Substituição Tributária", u"txtIE", LegacyShared::BoxesTr53},
    {u"frm3199_Tr54",  u" TR 54  -  Produto", u"txtCNPJ", boxesTr54},
    {u"frm3199_Tr55",  u" TR 55  -  Guia Nacional de Recolhimento de Tributos Estaduais ", u"txtIE", boxesTr55},
    {u"frm3199_Tr60M", u" TR 60  < Mestre >  -  Identificador do Equipamento ", u"txtData", boxesTr60M},
    {u"frm3199_Tr60A", u" TR 60  < Analítico >  -  Identificador da Situação Tributária do Equipamento ", u"txtData", boxesTr60A},
    {u"frm3199_Tr61",  u" TR 61 ", u"txtData", boxesTr61},
    {u"frm3199_Tr70",  u" TR 70  -  Documento Fiscal de Transporte ", u"txtIE", LegacyShared::BoxesTr70},
    {u"frm3199_Tr71",  u" TR 71  -  Informações da Carga Transportada ", u"txtIET", boxesTr71},
    {u"frm3199_Tr75",  u" TR 75  -  Código de Produto ou Serviço ", u"txtCodigo", boxesTr75},
    {u"frm3199_Tr90",  u" TR 90  -  Totalização do Arquivo ", u"txtIE", LegacyShared::BoxesTr90},
};

// clang-format on

} // namespace

namespace Dialogs3199 {

// A function-local static, built on the first call from the version tag Conv31_99, allDesigns and
// tabChains. Every later caller gets that same set until the program ends. The language runs this
// initialisation only once, even if the first calls come concurrently.
LegacyDialogSet &dialogs()
{
    static LegacyDialogSet set({LegacyVersion::Conv31_99, allDesigns, tabChains});
    return set;
}

// Going through dialogs() creates the set if no caller has done so yet. The registration itself is
// done by the set's registerNavigator().
void registerVersion()
{
    dialogs().registerNavigator();
}

} // namespace Dialogs3199

} // namespace Lumis
