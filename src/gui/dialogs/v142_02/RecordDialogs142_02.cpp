/*
 * Describes every record dialog of the 142_02 layout as static design tables and makes each dialog
 * on demand from them. A design pairs a form name, a frame caption, a first box (here always the
 * first entry of its table) and its box table. create binds the version's shared rules plus field
 * widths read from modConv142_02::Dictionary. It picks frm14202_Tr10 or frm14202_Tr90 for those
 * two forms and the plain RecordDialog for the rest. dialog keeps the single instance set, and
 * loadDialogs walks all form names through it. registerVersion hands dialog to modConvenios along
 * with a loader that runs MontaConvenio before loading.
 */
#include "gui/dialogs/v142_02/RecordDialogs142_02.h"

#include "core/layouts/FieldRuleDispatch.h"
#include "core/layouts/v142_02/modConv142_02.h"
#include "gui/navigation/DictionaryNavigation.h"
#include "gui/dialogs/RecordBox.h"
#include "gui/dialogs/RecordDialog.h"
#include "gui/dialogs/RecordDialogSet.h"
#include "gui/dialogs/v142_02/frm14202_Tr10.h"
#include "gui/dialogs/v142_02/frm14202_Tr90.h"

namespace Lumis::Dialogs142_02 {

namespace {

// Boxes placed directly in the record frame rather than in a captioned sub-frame.
constexpr QStringView frame1;

// Box, label, row (within its frame) and frame caption, in tab order; each box takes the width of
// its field as its maximum length.
// clang-format off
constexpr BoxDesign boxesTr10[] = {
    {u"txtIE",         u"Inscrição Estadual:", 1, frame1},
    {u"txtCNPJ",       u"CNPJ:",               1, frame1},
    {u"txtNome",       u"Razão Social:",       2, frame1},
    {u"txtFAX",        u"FAX:",                2, frame1},
    {u"txtMunicipio",  u"Município:",          3, frame1},
    {u"txtUF",         u"UF:",                 3, frame1},
    {u"txtDtInicial",  u"Data Inicial:",       4, frame1},
    {u"txtDtFinal",    u"Data Final:",         4, frame1},
    {u"txtPadrao",     u"Padrão:",             4, frame1},
    {u"txtNatureza",   u"Natureza:",           4, frame1},
    {u"txtFinalidade", u"Finalidade:",         4, frame1},
};
// clang-format on

// clang-format off
constexpr BoxDesign boxesTr11[] = {
    {u"txtLogradouro",  u"Logradouro:",  1, frame1},
    {u"txtNumero",      u"Número:",      1, frame1},
    {u"txtComplemento", u"Complemento:", 2, frame1},
    {u"txtBairro",      u"Bairro:",      2, frame1},
    {u"txtCEP",         u"CEP:",         2, frame1},
    {u"txtNome",        u"Nome:",        1, u" Contato "},
    {u"txtTelefone",    u"Telefone:",    1, u" Contato "},
};
// clang-format on

// clang-format off
constexpr BoxDesign boxesTr50[] = {
    {u"txtIE",         u"Inscrição Estadual:",      1, frame1},
    {u"txtUF",         u"UF:",                      1, frame1},
    {u"txtCNPJ",       u"CNPJ/CPF:",                1, frame1},
    {u"txtEmitente",   u"Emitente",                 1, frame1},
    {u"txtModelo",     u"Modelo:",                  2, frame1},
    {u"txtSerie",      u"Série:",                   2, frame1},
    {u"txtNro",        u"Número:",                  2, frame1},
    {u"txtData",       u"Data:",                    2, frame1},
    {u"txtCfop",       u"CFOP:",                    2, frame1},
    {u"txtVlrTotal",   u"Valor Total:",             3, frame1},
    {u"txtVlrBIcms",   u"Base de Cálculo do ICMS:", 3, frame1},
    {u"txtVlrIcms",    u"Valor ICMS:",              3, frame1},
    {u"txtVlrIsentas", u"Isenta ou Não Tributada:", 4, frame1},
    {u"txtVlrOutras",  u"Outras:",                  4, frame1},
    {u"txtAliquota",   u"Alíquota:",                4, frame1},
    {u"txtSituacao",   u"Situação:",                4, frame1},
};
// clang-format on

// clang-format off
constexpr BoxDesign boxesTr51[] = {
    {u"txtIE",         u"Inscrição Estadual:",            1, frame1},
    {u"txtUF",         u"UF:",                            1, frame1},
    {u"txtCNPJ",       u"CNPJ/CPF:",                      1, frame1},
    {u"txtSerie",      u"Série:",                         2, frame1},
    {u"txtNro",        u"Número:",                        2, frame1},
    {u"txtData",       u"Data:",                          2, frame1},
    {u"txtCfop",       u"CFOP:",                          2, frame1},
    {u"txtVlrTotal",   u"Valor Total:",                   3, frame1},
    {u"txtVlrIPI",     u"Valor do IPI:",                  3, frame1},
    {u"txtVlrIsentas", u"Isenta ou Não Tributada - IPI:", 4, frame1},
    {u"txtVlrOutras",  u"Outras - IPI:",                  4, frame1},
    {u"txtBrancos",    u"Brancos:",                       4, frame1},
    {u"txtSituacao",   u"Situação:",                      4, frame1},
};
// clang-format on

// clang-format off
constexpr BoxDesign boxesTr53[] = {
    {u"txtIE",          u"Inscrição Estadual:",      1, frame1},
    {u"txtUF",          u"UF:",                      1, frame1},
    {u"txtCNPJ",        u"CNPJ/CPF:",                1, frame1},
    {u"txtEmitente",    u"Emitente",                 1, frame1},
    {u"txtModelo",      u"Modelo:",                  2, frame1},
    {u"txtSerie",       u"Série:",                   2, frame1},
    {u"txtNro",         u"Número:",                  2, frame1},
    {u"txtData",        u"Data:",                    2, frame1},
    {u"txtCfop",        u"CFOP:",                    2, frame1},
    {u"txtVlrBIcms",    u"Base de Cálculo do ICMS:", 3, frame1},
    {u"txtVlrIcms",     u"Valor ICMS Retido:",       3, frame1},
    {u"txtVlrDespesas", u"Despesas Acessórias:",     3, frame1},
    {u"txtBrancos",     u"Brancos:",                 4, frame1},
    {u"txtSituacao",    u"Situação:",                4, frame1},
};
// clang-format on

// clang-format off
constexpr BoxDesign boxesTr54[] = {
    {u"txtCNPJ",        u"CNPJ/CPF:",                     1, frame1},
    {u"txtModelo",      u"Modelo:",                       1, frame1},
    {u"txtSerie",       u"Série:",                        1, frame1},
    {u"txtNro",         u"Número:",                       1, frame1},
    {u"txtCfop",        u"CFOP:",                         1, frame1},
    {u"txtCST",         u"CST:",                          1, frame1},
    {u"txtNroItem",     u"Nro do item:",                  2, frame1},
    {u"txtCodProduto",  u"Código do Produto:",            2, frame1},
    {u"txtQtd",         u"Quantidade:",                   2, frame1},
    {u"txtVlrProduto",  u"Valor do Produto:",             2, frame1},
    {u"txtVlrDesconto", u"Desconto / Despesa Acessória:", 3, frame1},
    {u"txtVlrBCalc",    u"Base de Cálculo do ICMS:",      3, frame1},
    {u"txtVlrBCalcST",  u"Base de Cálculo do ICMS - ST:", 3, frame1},
    {u"txtVlrIPI",      u"Valor do IPI:",                 4, frame1},
    {u"txtAliquota",    u"Alíquota do ICMS:",             4, frame1},
};
// clang-format on

// clang-format off
constexpr BoxDesign boxesTr55[] = {
    {u"txtIE",         u"Inscrição Estadual:",                          1, frame1},
    {u"txtUF",         u"UF:",                                          1, frame1},
    {u"txtCNPJ",       u"CNPJ/CPF:",                                    1, frame1},
    {u"txtUFFav",      u"UF Favorecida:",                               2, frame1},
    {u"txtData",       u"Data:",                                        2, frame1},
    {u"txtBanco",      u"Banco:",                                       2, frame1},
    {u"txtAgencia",    u"Agência:",                                     2, frame1},
    {u"txtNumero",     u"Número:",                                      2, frame1},
    {u"txtVlrGnre",    u"Valor:",                                       3, frame1},
    {u"txtDataVenc",   u"Data Vcto.:",                                  3, frame1},
    {u"txtMesAnoRef",  u"Mês/Ano de Referência:",                       3, frame1},
    {u"txtNrConvenio", u"Número do Convênio ou Protocolo/Mercadoria: ", 4, frame1},
};
// clang-format on

// clang-format off
constexpr BoxDesign boxesTr56[] = {
    {u"txtCNPJ",               u"CNPJ/CPF:",            1, frame1},
    {u"txtModelo",             u"Modelo:",              1, frame1},
    {u"txtSerie",              u"Série:",               1, frame1},
    {u"txtNro",                u"Número:",              1, frame1},
    {u"txtCfop",               u"CFOP:",                1, frame1},
    {u"txtCST",                u"CST:",                 2, frame1},
    {u"txtNroItem",            u"Nro do item:",         2, frame1},
    {u"txtCodProduto",         u"Código do Produto:",   2, frame1},
    {u"txtTipoOperacao",       u"Tipo Operação:",       2, frame1},
    {u"txtCNPJConcessionaria", u"CNPJ Concessionária:", 3, frame1},
    {u"txtAliquotaIPI",        u"Alíquota IPI:",        3, frame1},
    {u"txtChassi",             u"Chassi:",              3, frame1},
    {u"txtBrancos",            u"Brancos:",             4, frame1},
};
// clang-format on

// clang-format off
constexpr BoxDesign boxesTr60M[] = {
    {u"txtData",           u"Data:",                 1, frame1},
    {u"txtNroSerieEquip",  u"Nº de Série:",          1, frame1},
    {u"txtNroEquipamento", u"Nº Equip.:",            1, frame1},
    {u"txtModelo",         u"Modelo:",               1, frame1},
    {u"txtNroInicial",     u"Nº Inicial:",           2, frame1},
    {u"txtNroFinal",       u"Nº Final:",             2, frame1},
    {u"txtNroReducaoZ",    u"Nº de Redução Z:",      2, frame1},
    {u"txtReinicioOper",   u"Reinício Oper.:",       2, frame1},
    {u"txtVlrVendaBruta",  u"Valor da Venda Bruta:", 3, frame1},
    {u"txtVlrTotalGeral",  u"Valor Total Geral: ",   3, frame1},
    {u"txtBrancos",        u"Brancos:",              4, frame1},
};
// clang-format on

// clang-format off
constexpr BoxDesign boxesTr60A[] = {
    {u"txtData",          u"Data:",                    1, frame1},
    {u"txtNroSerieEquip", u"Nº de Série:",             1, frame1},
    {u"txtAliquota",      u"Sit.Tributária/Alíquota:", 1, frame1},
    {u"txtVlrAcumulado",  u"Valor Acumulado:",         2, frame1},
    {u"txtBrancos",       u"Brancos:",                 3, frame1},
};
// clang-format on

// clang-format off
constexpr BoxDesign boxesTr60D[] = {
    {u"txtData",            u"Data:",                    1, frame1},
    {u"txtNroSerieEquip",   u"Nº de Série:",             1, frame1},
    {u"txtCodigo",          u"Codigo:",                  1, frame1},
    {u"txtQuantidade",      u"Quantidade:",              2, frame1},
    {u"txtVlrValor",        u"Valor:",                   2, frame1},
    {u"txtVlrBaseCalcICMS", u"Base Cálculo ICMS:",       2, frame1},
    {u"txtAliquota",        u"Sit.Tributária/Alíquota:", 3, frame1},
    {u"txtVlrIcms",         u"Valor ICMS:",              3, frame1},
    {u"txtBrancos",         u"Brancos:",                 4, frame1},
};
// clang-format on

// clang-format off
constexpr BoxDesign boxesTr60I[] = {
    {u"txtData",            u"Data:",                    1, frame1},
    {u"txtNroSerieEquip",   u"Nº de Série:",             1, frame1},
    {u"txtModelo",          u"Modelo:",                  1, frame1},
    {u"txtNroOrdemDoc",     u"Nº Ordem Doc.:",           1, frame1},
    {u"txtNroItem",         u"Nº Item:",                 2, frame1},
    {u"txtCodigo",          u"Codigo:",                  2, frame1},
    {u"txtQuantidade",      u"Quantidade:",              2, frame1},
    {u"txtVlrUnitario",     u"Valor:",                   3, frame1},
    {u"txtVlrBaseCalcICMS", u"Base Cálculo ICMS:",       3, frame1},
    {u"txtAliquota",        u"Sit.Tributária/Alíquota:", 3, frame1},
    {u"txtVlrIcms",         u"Valor ICMS:",              4, frame1},
    {u"txtBrancos",         u"Brancos:",                 4, frame1},
};
// clang-format on

// clang-format off
constexpr BoxDesign boxesTr60R[] = {
    {u"txtMesAno",          u"Mês e Ano:",               1, frame1},
    {u"txtCodigo",          u"Codigo:",                  1, frame1},
    {u"txtQuantidade",      u"Quantidade:",              1, frame1},
    {u"txtVlrValor",        u"Valor:",                   2, frame1},
    {u"txtVlrBaseCalcICMS", u"Base Cálculo ICMS:",       2, frame1},
    {u"txtAliquota",        u"Sit.Tributária/Alíquota:", 2, frame1},
    {u"txtBrancos",         u"Brancos:",                 3, frame1},
};
// clang-format on

// clang-format off
constexpr BoxDesign boxesTr61[] = {
    {u"txtData",       u"Data:",                    1, frame1},
    {u"txtModelo",     u"Modelo:",                  1, frame1},
    {u"txtSerie",      u"Série:",                   1, frame1},
    {u"txtSubSerie",   u"Subsérie:",                1, frame1},
    {u"txtNroInicial", u"Nº Inicial:",              1, frame1},
    {u"txtNroFinal",   u"Nº Final:",                1, frame1},
    {u"txtBrancos1",   u"Brancos:",                 2, frame1},
    {u"txtVlrTotal",   u"Valor Total:",             2, frame1},
    {u"txtBrancos2",   u"Brancos:",                 2, frame1},
    {u"txtVlrBIcms",   u"Base de Cálculo do ICMS:", 3, frame1},
    {u"txtVlrIcms",    u"Valor ICMS:",              3, frame1},
    {u"txtVlrIsentas", u"Isenta ou Não Tributada:", 3, frame1},
    {u"txtVlrOutras",  u"Outras:",                  4, frame1},
    {u"txtAliquota",   u"Alíquota:",                4, frame1},
    {u"txtBrancos3",   u"Branco:",                  4, frame1},
};
// clang-format on

// clang-format off
constexpr BoxDesign boxesTr70[] = {
    {u"txtIE",         u"Inscrição Estadual:",      1, frame1},
    {u"txtUF",         u"UF:",                      1, frame1},
    {u"txtCNPJ",       u"CNPJ/CPF:",                1, frame1},
    {u"txtModelo",     u"Modelo:",                  2, frame1},
    {u"txtSerie",      u"Série:",                   2, frame1},
    {u"txtSubSerie",   u"Subsérie:",                2, frame1},
    {u"txtNro",        u"Número:",                  2, frame1},
    {u"txtData",       u"Data:",                    2, frame1},
    {u"txtCfop",       u"CFOP:",                    2, frame1},
    {u"txtVlrTotal",   u"Valor Total:",             3, frame1},
    {u"txtVlrBIcms",   u"Base de Cálculo do ICMS:", 3, frame1},
    {u"txtVlrIcms",    u"Valor ICMS:",              3, frame1},
    {u"txtVlrIsentas", u"Isenta ou Não Tributada:", 4, frame1},
    {u"txtVlrOutras",  u"Outras:",                  4, frame1},
    {u"txtCifFob",     u"CIF/FOB:",                 4, frame1},
    {u"txtSituacao",   u"Situação:",                4, frame1},
};
// clang-format on

// clang-format off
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
    {u"txtNroNF",       u"Número:",             2, u"Nota Fiscal "},
    {u"txtBrancos",     u"Brancos:",            1, frame1},
};
// clang-format on

// clang-format off
constexpr BoxDesign boxesTr74[] = {
    {u"txtData",             u"Data Inventário:",   1, frame1},
    {u"txtCodigo",           u"Codigo Produto:",    1, frame1},
    {u"txtQuantidade",       u"Quantidade:",        1, frame1},
    {u"txtVlrProduto",       u"Valor Produto:",     2, frame1},
    {u"txtCodPosse",         u"Cod. Posse:",        2, frame1},
    {u"txtCNPJProprietario", u"CNPJ Proprietário:", 2, frame1},
    {u"txtIEProprietario",   u"IE Proprietário:",   3, frame1},
    {u"txtUFProprietario",   u"UF Proprietário:",   3, frame1},
    {u"txtBrancos",          u"Brancos:",           4, frame1},
};
// clang-format on

// clang-format off
constexpr BoxDesign boxesTr75[] = {
    {u"txtCodigo",        u"Código:",                       1, frame1},
    {u"txtNCM",           u"NCM:",                          1, frame1},
    {u"txtDtInicial",     u"Data Inicial:",                 1, frame1},
    {u"txtDtFinal",       u"Data Final:",                   1, frame1},
    {u"txtDescricao",     u"Descrição:",                    2, frame1},
    {u"txtUnidade",       u"Unidade:",                      2, frame1},
    {u"txtSitTributaria", u"Situação:",                     3, frame1},
    {u"txtAliquota",      u"Alíquota IPI:",                 3, frame1},
    {u"txtAliqIcms",      u"Alíq.ICMS :",                   3, frame1},
    {u"txtRedIcms",       u"Redução ICMS:",                 3, frame1},
    {u"txtVlrBCalcST",    u"Base de Cálculo do ICMS - ST:", 3, frame1},
};
// clang-format on

// clang-format off
constexpr BoxDesign boxesTr76[] = {
    {u"txtCNPJ",         u"CNPJ/CPF:",                1, frame1},
    {u"txtIE",           u"Inscrição Estadual:",      1, frame1},
    {u"txtModelo",       u"Modelo:",                  1, frame1},
    {u"txtSerie",        u"Série:",                   1, frame1},
    {u"txtSubSerie",     u"Subsérie:",                1, frame1},
    {u"txtNro",          u"Número:",                  2, frame1},
    {u"txtCfop",         u"CFOP:",                    2, frame1},
    {u"txtTipoReceita",  u"Tipo Receita:",            2, frame1},
    {u"txtData",         u"Data Emissão:",            2, frame1},
    {u"txtUF",           u"UF:",                      2, frame1},
    {u"txtVlrTotal",     u"Valor Total:",             3, frame1},
    {u"txtVlrBIcms",     u"Base de Cálculo do ICMS:", 3, frame1},
    {u"txtVlrIcms",      u"Valor ICMS:",              3, frame1},
    {u"txtVlrIsentas",   u"Isenta ou Não Tributada:", 4, frame1},
    {u"txtVlrOutras",    u"Outras:",                  4, frame1},
    {u"txtAliquotaICMS", u"Alíquota:",                4, frame1},
    {u"txtSituacao",     u"Situação:",                4, frame1},
};
// clang-format on

// clang-format off
constexpr BoxDesign boxesTr77[] = {
    {u"txtCNPJ",         u"CNPJ/CPF:",                1, frame1},
    {u"txtModelo",       u"Modelo:",                  1, frame1},
    {u"txtSerie",        u"Série:",                   1, frame1},
    {u"txtSubSerie",     u"Subsérie:",                1, frame1},
    {u"txtNro",          u"Número:",                  1, frame1},
    {u"txtCfop",         u"CFOP:",                    1, frame1},
    {u"txtTipoReceita",  u"Tipo Receita:",            2, frame1},
    {u"txtNroItem",      u"Nro do item:",             2, frame1},
    {u"txtCodServico",   u"Código do Serviço:",       2, frame1},
    {u"txtQuantidade",   u"Quantidade:",              2, frame1},
    {u"txtVlrServico",   u"Valor Serviço:",           3, frame1},
    {u"txtVlrOutras",    u"Outras:",                  3, frame1},
    {u"txtVlrBIcms",     u"Base de Cálculo do ICMS:", 3, frame1},
    {u"txtAliquotaICMS", u"Alíquota:",                4, frame1},
    {u"txtCNPJMF",       u"CNPJ/MF:",                 4, frame1},
    {u"txtCodigo",       u"Código (nº terminal):",    4, frame1},
};
// clang-format on

// clang-format off
constexpr BoxDesign boxesTr90[] = {
    {u"txtIE",        u"Inscrição Estadual:", 1, frame1},
    {u"txtCNPJ",      u"CNPJ:",               1, frame1},
    {u"txtTipo1",     u"1º Tipo:",            2, frame1},
    {u"txtTotTipo1",  u"Total 1º Tipo:",      2, frame1},
    {u"txtTipo2",     u"2º Tipo:",            2, frame1},
    {u"txtTotTipo2",  u"Total 2º Tipo:",      2, frame1},
    {u"txtTipo3",     u"3º Tipo:",            2, frame1},
    {u"txtTotTipo3",  u"Total 3º Tipo:",      2, frame1},
    {u"txtTipo4",     u"4º Tipo:",            3, frame1},
    {u"txtTotTipo4",  u"Total 4º Tipo:",      3, frame1},
    {u"txtTipo5",     u"5º Tipo:",            3, frame1},
    {u"txtTotTipo5",  u"Total 5º Tipo:",      3, frame1},
    {u"txtTipo6",     u"6º Tipo:",            3, frame1},
    {u"txtTotTipo6",  u"Total 6º Tipo:",      3, frame1},
    {u"txtTipo7",     u"7º Tipo:",            4, frame1},
    {u"txtTotTipo7",  u"Total 7º Tipo:",      4, frame1},
    {u"txtTipo8",     u"8º Tipo:",            4, frame1},
    {u"txtTotTipo8",  u"Total 8º Tipo:",      4, frame1},
    {u"txtTipo9",     u"9º Tipo:",            4, frame1},
    {u"txtTotTipo9",  u"Total 9º Tipo:",      4, frame1},
    {u"txtNumRegT90", u"Nº Reg. Tipo 90:",    5, frame1},
    {u"txtBrancos",   u"Brancos:",            5, frame1},
};
// clang-format on

// clang-format off
constexpr RecordDialogDesign allDesigns[] = {
    {u"frm14202_Tr10", u" TR 10  -  Mestre do Estabelecimento  ", u"txtIE", boxesTr10},
    {u"frm14202_Tr11", u" TR 11  -  Dados Complementares do Informante ", u"txtLogradouro", boxesTr11},
    {u"frm14202_Tr50", u" TR 50  -  Nota Fiscal", u"txtIE", boxesTr50},
    {u"frm14202_Tr51", u" TR 51  -  Total da Nota Fiscal Quanto ao IPI ", u"txtIE", boxesTr51},
    {u"frm14202_Tr53", u" TR 53  -  Substituição Tributária", u"txtIE", boxesTr53},
    {u"frm14202_Tr54", u" TR 54  -  Produto", u"txtCNPJ", boxesTr54},
    {u"frm14202_Tr55", u" TR 55  -  Guia Nacional de Recolhimento de Tributos Estaduais ", u"txtIE", boxesTr55},
    {u"frm14202_Tr56", u" TR 56  - Operações com Veículos Automotores Novos", u"txtCNPJ", boxesTr56},
    {u"frm14202_Tr60M", u" TR 60  < Mestre >  -  Identificador do Equipamento ", u"txtData", boxesTr60M},
    {u"frm14202_Tr60A", u" TR 60  < Analítico >  -  Identificador da Situação Tributária do Equipamento no final do dia", u"txtData", boxesTr60A},
    {u"frm14202_Tr60D", u" TR 60  < Resumo Diário >  -  Registro de produto ou serviço registrado em Doc. Fiscal emitido por PDV ou ECF", u"txtData", boxesTr60D},
    {u"frm14202_Tr60I", u" TR 60  < Item >  -  Item do documento fiscal emitido por PDV ou ECF", u"txtData", boxesTr60I},
    {u"frm14202_Tr60R", u" TR 60  < Resumo Mensal >  -  Registro de produto ou serviço processado em equip. emissor de Cupom Fiscal", u"txtMesAno", boxesTr60R},
    {u"frm14202_Tr61", u" TR 61 ", u"txtData", boxesTr61},
    {u"frm14202_Tr70", u" TR 70  -  Documento Fiscal de Transporte ", u"txtIE", boxesTr70},
    {u"frm14202_Tr71", u" TR 71  -  Informações da Carga Transportada ", u"txtIET", boxesTr71},
    {u"frm14202_Tr74", u" TR 74  -  Registro de Inventário", u"txtData", boxesTr74},
    {u"frm14202_Tr75", u" TR 75  -  Código de Produto ou Serviço ", u"txtCodigo", boxesTr75},
    {u"frm14202_Tr76", u" TR 76  -  Documento Fiscal de Serviços de Comunicação/Telecomunicações", u"txtCNPJ", boxesTr76},
    {u"frm14202_Tr77", u" TR 77  -  Serviços de Comunicação e Telecomunicação", u"txtCNPJ", boxesTr77},
    {u"frm14202_Tr90", u" TR 90  -  Totalização do Arquivo ", u"txtIE", boxesTr90},
};
// clang-format on
RecordDialog *create(const RecordDialogDesign &design)
{
    // The design's name as an owned string, compared below with the three form names that get
    // special handling: 10 and 90 choose their own types, and 55 changes one box. The comparison
    // is exact, so frm14202_Tr60M and the other record-60 forms fall through to the plain dialog.
    const QString name = design.formName.toString();
    // Each dialog gets its own copy of the version's rules, since rules() returns by value.
    // Setting fieldWidth here therefore leaves what rules() returns to other callers, and to the
    // next design, unchanged.
    RecordRules bound = rules();
    // Widths come from the dictionary, keyed by form name, and each box takes its field's width as
    // its maximum length. The legacy dialogs differ here: they read widths from their fixed field
    // tables through a lambda.
    bound.fieldWidth = dictionaryFieldWidths(modConv142_02::Dictionary, design.formName);
    // Records 10 and 90 get their own dialog types, built from the same design and rules. bound is
    // moved because nothing reads it after these returns.
    if (name == u"frm14202_Tr10")
        return new frm14202_Tr10(design, std::move(bound));
    // Both special forms are checked before the generic case, so neither gets the plain
    // RecordDialog even though their designs sit in the same table as the rest.
    if (name == u"frm14202_Tr90")
        return new frm14202_Tr90(design, std::move(bound));
    // Every other form, 19 of the 21 designs, gets the plain RecordDialog, driven only by its
    // design and the bound rules.
    auto *created = new RecordDialog(design, std::move(bound));
    // The agreement-number box of record 55 takes every key as typed.
    if (name == u"frm14202_Tr55")
        created->boxNamed(QStringLiteral("txtNrConvenio"))->setKeyFilter({});
    // The record-55 step uses boxNamed's result without a check, so txtNrConvenio must stay in
    // boxesTr55 under that exact name. The new dialog goes back to the RecordDialogSet in
    // dialog(), whose factory this is.
    return created;
}

} // namespace

// The designs come in the order of allDesigns: records 10 and 11, then 50, 51 and 53 to 56, then
// the five record-60 forms (M, A, D, I, R), then 61, 70, 71, 74 to 77 and 90. These tables are
// this file's own copies. boxesTr11, boxesTr70 and boxesTr90 match LegacyShared entry for entry,
// but changing one does not change the other.
std::span<const RecordDialogDesign> designs()
{
    // allDesigns converts to a span over its 21 entries, which stays valid for the life of the
    // program. A design added to the array also reaches dialog's instance set and loadDialogs.
    return allDesigns;
}

// One rule set serves all 21 dialogs: the checks and key handling of modConvenios, with the width
// entry left empty. create fills fieldWidth per design, so a caller using rules() alone gets no
// widths.
RecordRules rules()
{
    // The dictionary-driven dialogs take their checks and key handling from these functions.
    // LegacyRecordDialog instead leaves these slots empty and overrides ValidaCampos and
    // FiltraTecla with its field table.
    return {modConvenios::ValidaCampos, modConvenios::ControlaKeyPress, {}};
}

// Takes the full form name, such as "frm14202_Tr55", not the record key that
// LegacyDialogSet::dialog takes. The same function is handed to loadDialogsInTurns and to
// modConvenios, so all three reach the same instance set.
RecordDialog *dialog(const QString &formName)
{
    // A function-local static, built on the first call with thread-safe initialisation and kept
    // until program exit. It views allDesigns and uses create as its factory.
    static RecordDialogSet instances(allDesigns, &create);
    return instances.dialog(formName);
}

void loadDialogs()
{
    // Owned copies of the static form names, since loadDialogsInTurns takes a QStringList.
    QStringList names;
    // The names follow table order, from frm14202_Tr10 first to frm14202_Tr90 last.
    for (const RecordDialogDesign &design : allDesigns)
        names.append(design.formName.toString());
    // Passing dialog as the getter routes each load through the same instance set that later calls
    // to dialog use.
    loadDialogsInTurns(names, &dialog);
}

// Makes the layout known to modConvenios under the name RetornaNomeConvenio returns, with dialog
// as its dialog getter and the lambda below as its loader; nothing in this file calls that loader.
void registerVersion()
{
    modConvenios::registerVersion(modConv142_02::RetornaNomeConvenio(), &dialog, [] {
        // Runs before loadDialogs, so whatever modConv142_02 state it sets is in place when create
        // reads modConv142_02::Dictionary for the widths.
        modConv142_02::MontaConvenio();
        // Then every dialog is loaded, in table order. Swapping these two calls would let create
        // read the dictionary before MontaConvenio has run.
        loadDialogs();
    });
}

} // namespace Lumis::Dialogs142_02
