#include "gui/dialogs/v31_99/RecordDialogs3199.h"

#include "core/layouts/v31_99/RecordTables3199.h"
#include "gui/dialogs/legacy/LegacySharedDesigns.h"

namespace Lumis {

namespace {

using LegacyShared::Frame1;

// Box, label, row (within its frame), frame caption and maximum length, in tab order.
// clang-format off
constexpr BoxDesign boxesTr10[] = {
    {u"txtIE",         u"Inscrição Estadual:", 1, Frame1, 14},
    {u"txtCNPJ",       u"CNPJ:",               1, Frame1, 14},
    {u"txtNome",       u"Razão Social:",       2, Frame1, 35},
    {u"txtFAX",        u"FAX:",                2, Frame1, 10},
    {u"txtMunicipio",  u"Município:",          3, Frame1, 30},
    {u"txtUF",         u"UF:",                 3, Frame1,  2},
    {u"txtDtInicial",  u"Data Inicial:",       4, Frame1,  8},
    {u"txtDtFinal",    u"Data Final:",         4, Frame1,  8},
    {u"txtPadrao",     u"Padrão:",             4, Frame1,  1},
    {u"txtNatureza",   u"Natureza:",           4, Frame1,  1},
    {u"txtFinalidade", u"Finalidade:",         4, Frame1,  1},
};

constexpr BoxDesign boxesTr51[] = {
    {u"txtIE",         u"Inscrição Estadual:",            1, Frame1, 14},
    {u"txtUF",         u"UF:",                            1, Frame1,  2},
    {u"txtCNPJ",       u"CNPJ/CPF:",                      1, Frame1, 14},
    {u"txtSerie",      u"Série:",                         2, Frame1,  2},
    {u"txtSubSerie",   u"Subsérie:",                      2, Frame1,  2},
    {u"txtNro",        u"Número:",                        2, Frame1,  6},
    {u"txtData",       u"Data:",                          2, Frame1,  8},
    {u"txtCfop",       u"CFOP:",                          2, Frame1,  3},
    {u"txtVlrTotal",   u"Valor Total:",                   3, Frame1, 13},
    {u"txtVlrIPI",     u"Valor do IPI:",                  3, Frame1, 13},
    {u"txtVlrIsentas", u"Isenta ou Não Tributada - IPI:", 4, Frame1, 13},
    {u"txtVlrOutras",  u"Outras - IPI:",                  4, Frame1, 13},
    {u"txtBrancos",    u"Brancos:",                       4, Frame1, 20},
    {u"txtSituacao",   u"Situação:",                      4, Frame1,  1},
};

constexpr BoxDesign boxesTr54[] = {
    {u"txtCNPJ",        u"CNPJ/CPF:",                      1, Frame1, 14},
    {u"txtModelo",      u"Modelo:",                        1, Frame1,  2},
    {u"txtSerie",       u"Série:",                         1, Frame1,  3},
    {u"txtSubSerie",    u"Subsérie:",                      1, Frame1,  2},
    {u"txtNro",         u"Número:",                        1, Frame1,  6},
    {u"txtCfop",        u"CFOP:",                          1, Frame1,  3},
    {u"txtNroItem",     u"Nro do item:",                   2, Frame1,  3},
    {u"txtCodProduto",  u"Código do Produto:",             2, Frame1, 14},
    {u"txtQtd",         u"Quantidade:",                    2, Frame1, 13},
    {u"txtVlrProduto",  u"Valor do Produto:",              2, Frame1, 12},
    {u"txtVlrDesconto", u"Desconto / Despesa Acessória:",  3, Frame1, 12},
    {u"txtVlrBCalc",    u"Base de Cálculo do ICMS:",       3, Frame1, 12},
    {u"txtVlrBCalcST",  u"Base de Cálculo do ICMS - ST:",  3, Frame1, 12},
    {u"txtVlrIPI",      u"Valor do IPI:",                  4, Frame1, 12},
    {u"txtAliquota",    u"Alíquota do ICMS:",              4, Frame1,  4},
};

constexpr BoxDesign boxesTr55[] = {
    {u"txtIE",         u"Inscrição Estadual:",                          1, Frame1, 14},
    {u"txtUF",         u"UF:",                                          1, Frame1,  2},
    {u"txtCNPJ",       u"CNPJ/CPF:",                                    1, Frame1, 14},
    {u"txtUFFav",      u"UF Favorecida:",                               2, Frame1,  2},
    {u"txtData",       u"Data:",                                        2, Frame1,  8},
    {u"txtBanco",      u"Banco:",                                       2, Frame1,  3},
    {u"txtAgencia",    u"Agência:",                                     2, Frame1,  4},
    {u"txtNumero",     u"Número:",                                      2, Frame1, 12},
    {u"txtVlrGnre",    u"Valor:",                                       3, Frame1, 13},
    {u"txtDataVenc",   u"Data Vcto.:",                                  3, Frame1,  8},
    {u"txtMesAnoRef",  u"Mês/Ano de Referência:",                       3, Frame1,  6},
    {u"txtNrConvenio", u"Número do Convênio ou Protocolo/Mercadoria: ", 4, Frame1, 30},
    {u"txtBrancos",    u"Brancos: ",                                    4, Frame1,  8},
};

constexpr BoxDesign boxesTr60M[] = {
    {u"txtData",            u"Data:",                 1, Frame1,  8},
    {u"txtNroEquipamento",  u"Nº Equip.:",            1, Frame1,  3},
    {u"txtNroSerieEquip",   u"Nº de Série:",          1, Frame1, 15},
    {u"txtModelo",          u"Modelo:",               1, Frame1,  2},
    {u"txtNroInicial",      u"Nº Inicial:",           2, Frame1,  6},
    {u"txtNroFinal",        u"Nº Final:",             2, Frame1,  6},
    {u"txtNroReducaoZ",     u"Nº de Redução Z:",      2, Frame1,  6},
    {u"txtVlrTotalInicial", u"Valor Total Inicial:",  3, Frame1, 16},
    {u"txtVlrTotalFinal",   u"Valor Total Final: ",   3, Frame1, 16},
    {u"txtBrancos",         u"Brancos:",              4, Frame1, 45},
};

constexpr BoxDesign boxesTr60A[] = {
    {u"txtData",           u"Data:",                     1, Frame1,  8},
    {u"txtNroEquipamento", u"Nº Equip.:",                1, Frame1,  3},
    {u"txtAliquota",       u"Sit.Tributária/Alíquota:",  1, Frame1,  4},
    {u"txtVlrAcumulado",   u"Valor Acumulado:",          1, Frame1, 12},
    {u"txtBrancos",        u"Brancos:",                  2, Frame1, 96},
};

constexpr BoxDesign boxesTr61[] = {
    {u"txtData",       u"Data:",                    1, Frame1,  8},
    {u"txtModelo",     u"Modelo:",                  1, Frame1,  2},
    {u"txtSerie",      u"Série:",                   1, Frame1,  3},
    {u"txtSubSerie",   u"Subsérie:",                1, Frame1,  2},
    {u"txtNroInicial", u"Nº Inicial:",              1, Frame1,  6},
    {u"txtNroFinal",   u"Nº Final:",                1, Frame1,  6},
    {u"txtBrancos1",   u"Brancos:",                 2, Frame1, 14},
    {u"txtVlrTotal",   u"Valor Total:",             2, Frame1, 13},
    {u"txtBrancos2",   u"Brancos:",                 2, Frame1, 14},
    {u"txtVlrBIcms",   u"Base de Cálculo do ICMS:", 3, Frame1, 13},
    {u"txtVlrIcms",    u"Valor ICMS:",              3, Frame1, 12},
    {u"txtVlrIsentas", u"Isenta ou Não Tributada:", 3, Frame1, 13},
    {u"txtVlrOutras",  u"Outras:",                  4, Frame1, 13},
    {u"txtAliquota",   u"Alíquota:",                4, Frame1,  4},
    {u"txtBrancos3",   u"Branco:",                  4, Frame1,  1},
};

// Record 71 stands in four captioned frames; its Tab order (tabOrderTr71) is not its screen order.
constexpr BoxDesign boxesTr71[] = {
    {u"txtIET",         u"Inscrição Estadual:", 1, u"Tomador ",                14},
    {u"txtUFT",         u"UF:",                 1, u"Tomador ",                 2},
    {u"txtCNPJT",       u"CNPJ/CPF:",           1, u"Tomador ",                14},
    {u"txtIERD",        u"Inscrição Estadual:", 1, u"Remetente/Destinatário ", 14},
    {u"txtUFRD",        u"UF:",                 1, u"Remetente/Destinatário ",  2},
    {u"txtCnpjRD",      u"CNPJ/CPF:",           1, u"Remetente/Destinatário ", 14},
    {u"txtDataCon",     u"Data:",               1, u"Conhecimento ",            8},
    {u"txtModeloCon",   u"Modelo:",             1, u"Conhecimento ",            2},
    {u"txtSerieCon",    u"Série:",              1, u"Conhecimento ",            1},
    {u"txtSubSerieCon", u"Subsérie:",           2, u"Conhecimento ",            2},
    {u"txtNroCon",      u"Número:",             2, u"Conhecimento ",            6},
    {u"txtVlrTotal",    u"Valor Total:",        2, u"Conhecimento ",           14},
    {u"txtDataNF",      u"Data:",               1, u"Nota Fiscal ",             8},
    {u"txtModeloNF",    u"Modelo:",             1, u"Nota Fiscal ",             2},
    {u"txtSerieNF",     u"Série:",              1, u"Nota Fiscal ",             2},
    {u"txtSubSerieNF",  u"Subsérie:",           2, u"Nota Fiscal ",             2},
    {u"txtNroNF",       u"Número:",             2, u"Nota Fiscal ",             6},
    {u"txtBrancos",     u"Brancos:",            1, Frame1,                     11},
};
constexpr QStringView tabOrderTr71[] = {
    u"txtBrancos", u"txtUFT", u"txtCNPJT", u"txtIET", u"txtIERD", u"txtUFRD", u"txtCnpjRD",
    u"txtVlrTotal", u"txtNroCon", u"txtDataCon", u"txtSerieCon", u"txtModeloCon",
    u"txtSubSerieCon", u"txtModeloNF", u"txtSubSerieNF", u"txtSerieNF", u"txtNroNF", u"txtDataNF",
};
constexpr LegacyTabChain tabChains[] = {{u"71", tabOrderTr71}};

constexpr BoxDesign boxesTr75[] = {
    {u"txtCodigo",        u"Código:",                       1, Frame1, 14},
    {u"txtNCM",           u"NCM:",                          1, Frame1,  8},
    {u"txtDtInicial",     u"Data Inicial:",                 1, Frame1,  8},
    {u"txtDtFinal",       u"Data Final:",                   1, Frame1,  8},
    {u"txtDescricao",     u"Descrição:",                    2, Frame1, 53},
    {u"txtUnidade",       u"Unidade:",                      2, Frame1,  6},
    {u"txtSitTributaria", u"Situação:",                     3, Frame1,  3},
    {u"txtAliquota",      u"Alíquota:",                     3, Frame1,  4},
    {u"txtAliqIcms",      u"Alíq.ICMS :",                   3, Frame1,  4},
    {u"txtRedIcms",       u"Redução ICMS:",                 3, Frame1,  4},
    {u"txtVlrBCalcST",    u"Base de Cálculo do ICMS - ST:", 3, Frame1, 12},
};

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

LegacyDialogSet &dialogs()
{
    static LegacyDialogSet set(
            {LegacyVersion::Conv31_99, allDesigns, modConv31_99::dialogRecords(), tabChains});
    return set;
}

void registerVersion()
{
    dialogs().registerNavigator();
}

} // namespace Dialogs3199

} // namespace Lumis
