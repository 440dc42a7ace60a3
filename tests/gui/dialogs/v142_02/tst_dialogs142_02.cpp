/*
 * Checks the record dialogs of the 142_02 layout against tables written in this file. The
 * anonymous namespace holds one ExpectedBox table per record type, with rows of a box name, two
 * texts and a number. expectedDialogs ties each form name and title to its table. initTestCase
 * builds the global agreement and loads the dialogs once. The data-driven slots then index
 * expectedDialogs by row, fetch each dialog by name through Dialogs142_02::dialog and pass it to
 * DialogTestSupport helpers. The last two slots pick out single dialogs to check one box's key
 * filtering, and that a dialog deleted with its frame is built again on the next lookup.
 */
#include "core/dictionary/modConvenios.h"
#include "core/layouts/v142_02/modConv142_02.h"
#include "gui/dialogs/RecordBox.h"
#include "gui/dialogs/RecordDialog.h"
#include "gui/dialogs/v142_02/RecordDialogs142_02.h"
#include "gui/navigation/Navigators.h"
#include "gui/dialogs/DialogTestSupport.h"

#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <span>

using namespace Lumis;
using namespace Lumis::DialogTestSupport;
using namespace Qt::StringLiterals;

namespace {

// Each dialog as its design states it.

// clang-format off
const ExpectedBox boxesTr10[] = {
    {u"txtIE",         u"Inscrição Estadual:", u"Inscrição Estadual",    14},
    {u"txtCNPJ",       u"CNPJ:",               u"CGC/MF",                14},
    {u"txtNome",       u"Razão Social:",       u"Nome do Contribuinte",  35},
    {u"txtFAX",        u"FAX:",                u"Fax",                   10},
    {u"txtMunicipio",  u"Município:",          u"Município",             30},
    {u"txtUF",         u"UF:",                 u"UF",                     2},
    {u"txtDtInicial",  u"Data Inicial:",       u"Data Inicial",           8},
    {u"txtDtFinal",    u"Data Final:",         u"Data Final",             8},
    {u"txtPadrao",     u"Padrão:",             u"Código do Convênio",     1},
    {u"txtNatureza",   u"Natureza:",           u"Código da Natureza",     1},
    {u"txtFinalidade", u"Finalidade:",         u"Código da Finalidade",   1},
};
// clang-format on

// clang-format off
const ExpectedBox boxesTr11[] = {
    {u"txtLogradouro",  u"Logradouro:",  u"Logradouro",       34},
    {u"txtNumero",      u"Número:",      u"Número",            5},
    {u"txtComplemento", u"Complemento:", u"Complemento",      22},
    {u"txtBairro",      u"Bairro:",      u"Bairro",           15},
    {u"txtCEP",         u"CEP:",         u"CEP",               8},
    {u"txtNome",        u"Nome:",        u"Nome do Contato",  28},
    {u"txtTelefone",    u"Telefone:",    u"Telefone",         12},
};
// clang-format on

// clang-format off
const ExpectedBox boxesTr50[] = {
    {u"txtIE",         u"Inscrição Estadual:",      u"Inscrição Estadual",        14},
    {u"txtUF",         u"UF:",                      u"UF",                         2},
    {u"txtCNPJ",       u"CNPJ/CPF:",                u"CNPJ",                      14},
    {u"txtEmitente",   u"Emitente",                 u"Emitente",                   1},
    {u"txtModelo",     u"Modelo:",                  u"Modelo",                     2},
    {u"txtSerie",      u"Série:",                   u"Série",                      3},
    {u"txtNro",        u"Número:",                  u"Número",                     6},
    {u"txtData",       u"Data:",                    u"Data Emissão/Recebimento",   8},
    {u"txtCfop",       u"CFOP:",                    u"CFOP",                       4},
    {u"txtVlrTotal",   u"Valor Total:",             u"Valor Total",               13},
    {u"txtVlrBIcms",   u"Base de Cálculo do ICMS:", u"Base de Cálculo do ICMS",   13},
    {u"txtVlrIcms",    u"Valor ICMS:",              u"Valor do ICMS",             13},
    {u"txtVlrIsentas", u"Isenta ou Não Tributada:", u"Isenta ou Não Tributada",   13},
    {u"txtVlrOutras",  u"Outras:",                  u"Outras",                    13},
    {u"txtAliquota",   u"Alíquota:",                u"Alíquota",                   4},
    {u"txtSituacao",   u"Situação:",                u"Situação",                   1},
};
// clang-format on

// clang-format off
const ExpectedBox boxesTr51[] = {
    {u"txtIE",         u"Inscrição Estadual:",            u"Inscrição Estadual",             14},
    {u"txtUF",         u"UF:",                            u"UF",                              2},
    {u"txtCNPJ",       u"CNPJ/CPF:",                      u"CNPJ",                           14},
    {u"txtSerie",      u"Série:",                         u"Série",                           3},
    {u"txtNro",        u"Número:",                        u"Número",                          6},
    {u"txtData",       u"Data:",                          u"Data Emissão/Recebimento",        8},
    {u"txtCfop",       u"CFOP:",                          u"CFOP",                            4},
    {u"txtVlrTotal",   u"Valor Total:",                   u"Valor Total",                    13},
    {u"txtVlrIPI",     u"Valor do IPI:",                  u"Valor do IPI",                   13},
    {u"txtVlrIsentas", u"Isenta ou Não Tributada - IPI:", u"Isenta ou Não Tributada - IPI",  13},
    {u"txtVlrOutras",  u"Outras - IPI:",                  u"Outras - IPI",                   13},
    {u"txtBrancos",    u"Brancos:",                       u"Brancos",                        20},
    {u"txtSituacao",   u"Situação:",                      u"Situação",                        1},
};
// clang-format on

// clang-format off
const ExpectedBox boxesTr53[] = {
    {u"txtIE",          u"Inscrição Estadual:",      u"Inscrição Estadual",        14},
    {u"txtUF",          u"UF:",                      u"UF",                         2},
    {u"txtCNPJ",        u"CNPJ/CPF:",                u"CNPJ",                      14},
    {u"txtEmitente",    u"Emitente",                 u"Emitente",                   1},
    {u"txtModelo",      u"Modelo:",                  u"Modelo",                     2},
    {u"txtSerie",       u"Série:",                   u"Série",                      3},
    {u"txtNro",         u"Número:",                  u"Número",                     6},
    {u"txtData",        u"Data:",                    u"Data Emissão/Recebimento",   8},
    {u"txtCfop",        u"CFOP:",                    u"CFOP",                       4},
    {u"txtVlrBIcms",    u"Base de Cálculo do ICMS:", u"Base Cálculo ICMS ST",      13},
    {u"txtVlrIcms",     u"Valor ICMS Retido:",       u"ICMS Retido",               13},
    {u"txtVlrDespesas", u"Despesas Acessórias:",     u"Despesas Acessórias",       13},
    {u"txtBrancos",     u"Brancos:",                 u"Brancos",                   30},
    {u"txtSituacao",    u"Situação:",                u"Situação",                   1},
};
// clang-format on

// clang-format off
const ExpectedBox boxesTr54[] = {
    {u"txtCNPJ",        u"CNPJ/CPF:",                     u"CNPJ",                        14},
    {u"txtModelo",      u"Modelo:",                       u"Modelo",                       2},
    {u"txtSerie",       u"Série:",                        u"Série",                        3},
    {u"txtNro",         u"Número:",                       u"Número",                       6},
    {u"txtCfop",        u"CFOP:",                         u"CFOP",                         4},
    {u"txtCST",         u"CST:",                          u"CST",                          3},
    {u"txtNroItem",     u"Nro do item:",                  u"Número do Item",               3},
    {u"txtCodProduto",  u"Código do Produto:",            u"Código Produto ou Serviço",   14},
    {u"txtQtd",         u"Quantidade:",                   u"Quantidade",                  11},
    {u"txtVlrProduto",  u"Valor do Produto:",             u"Valor do Produto",            12},
    {u"txtVlrDesconto", u"Desconto / Despesa Acessória:", u"Desconto/Despesa Acessória",  12},
    {u"txtVlrBCalc",    u"Base de Cálculo do ICMS:",      u"Base de Cálculo do ICMS",     12},
    {u"txtVlrBCalcST",  u"Base de Cálculo do ICMS - ST:", u"Base de Cálculo do ICMS ST",  12},
    {u"txtVlrIPI",      u"Valor do IPI:",                 u"Valor do IPI",                12},
    {u"txtAliquota",    u"Alíquota do ICMS:",             u"Alíquota do ICMS",             4},
};
// clang-format on

// clang-format off
const ExpectedBox boxesTr55[] = {
    {u"txtIE",         u"Inscrição Estadual:",                          u"Inscrição Estadual",       14},
    {u"txtUF",         u"UF:",                                          u"UF do Substituto",          2},
    {u"txtCNPJ",       u"CNPJ/CPF:",                                    u"CNPJ",                     14},
    {u"txtUFFav",      u"UF Favorecida:",                               u"UF Favorecida",             2},
    {u"txtData",       u"Data:",                                        u"Data da GNRE",              8},
    {u"txtBanco",      u"Banco:",                                       u"Banco GNRE",                3},
    {u"txtAgencia",    u"Agência:",                                     u"Agência GNRE",              4},
    {u"txtNumero",     u"Número:",                                      u"Número GNRE",              20},
    {u"txtVlrGnre",    u"Valor:",                                       u"Valor GNRE",               13},
    {u"txtDataVenc",   u"Data Vcto.:",                                  u"Data do Vencimento",        8},
    {u"txtMesAnoRef",  u"Mês/Ano de Referência:",                       u"Mês e Ano de Referência",   6},
    {u"txtNrConvenio", u"Número do Convênio ou Protocolo/Mercadoria: ", u"Número do Convênio",       30},
};
// clang-format on

// clang-format off
const ExpectedBox boxesTr56[] = {
    {u"txtCNPJ",               u"CNPJ/CPF:",            u"CNPJ/CPF",                   14},
    {u"txtModelo",             u"Modelo:",              u"Modelo",                      2},
    {u"txtSerie",              u"Série:",               u"Série",                       3},
    {u"txtNro",                u"Número:",              u"Número",                      6},
    {u"txtCfop",               u"CFOP:",                u"CFOP",                        4},
    {u"txtCST",                u"CST:",                 u"CST",                         3},
    {u"txtNroItem",            u"Nro do item:",         u"Número do Item",              3},
    {u"txtCodProduto",         u"Código do Produto:",   u"Código Produto ou Serviço",  14},
    {u"txtTipoOperacao",       u"Tipo Operação:",       u"Tipo de Operação",            1},
    {u"txtCNPJConcessionaria", u"CNPJ Concessionária:", u"CNPJ da Concessionária",     14},
    {u"txtAliquotaIPI",        u"Alíquota IPI:",        u"Alíquota do IPI",             4},
    {u"txtChassi",             u"Chassi:",              u"Chassi",                     17},
    {u"txtBrancos",            u"Brancos:",             u"Brancos",                    39},
};
// clang-format on

// clang-format off
const ExpectedBox boxesTr60M[] = {
    {u"txtData",           u"Data:",                 u"Data de Emissão",                     8},
    {u"txtNroSerieEquip",  u"Nº de Série:",          u"Número de Série Fabricação",         20},
    {u"txtNroEquipamento", u"Nº Equip.:",            u"Número do Equipamento",               3},
    {u"txtModelo",         u"Modelo:",               u"Modelo",                              2},
    {u"txtNroInicial",     u"Nº Inicial:",           u"Número Inicial de Ordem",             6},
    {u"txtNroFinal",       u"Nº Final:",             u"Número Final de Ordem",               6},
    {u"txtNroReducaoZ",    u"Nº de Redução Z:",      u"Número de Redução Z",                 6},
    {u"txtReinicioOper",   u"Reinício Oper.:",       u"Contador de Reinício de Operação",    3},
    {u"txtVlrVendaBruta",  u"Valor da Venda Bruta:", u"Valor da Venda Bruta",               16},
    {u"txtVlrTotalGeral",  u"Valor Total Geral: ",   u"Valor Totalizador Geral do Equip.",  16},
    {u"txtBrancos",        u"Brancos:",              u"Brancos",                            37},
};
// clang-format on

// clang-format off
const ExpectedBox boxesTr60A[] = {
    {u"txtData",          u"Data:",                    u"Data de Emissão",                8},
    {u"txtNroSerieEquip", u"Nº de Série:",             u"Número de Série Fabricação",    20},
    {u"txtAliquota",      u"Sit.Tributária/Alíquota:", u"Situação Tributária/Alíquota",   4},
    {u"txtVlrAcumulado",  u"Valor Acumulado:",         u"Valor Acumulado",               12},
    {u"txtBrancos",       u"Brancos:",                 u"Brancos",                       79},
};
// clang-format on

// clang-format off
const ExpectedBox boxesTr60D[] = {
    {u"txtData",            u"Data:",                    u"Data de Emissão",                          8},
    {u"txtNroSerieEquip",   u"Nº de Série:",             u"Número de Série Fabricação",              20},
    {u"txtCodigo",          u"Codigo:",                  u"Código Mercadoria/Produto ou Serviço",    14},
    {u"txtQuantidade",      u"Quantidade:",              u"Quantidade",                              13},
    {u"txtVlrValor",        u"Valor:",                   u"Valor da Mercadoria/Produto ou Serviço",  16},
    {u"txtVlrBaseCalcICMS", u"Base Cálculo ICMS:",       u"Base de Cálculo do ICMS",                 16},
    {u"txtAliquota",        u"Sit.Tributária/Alíquota:", u"Situação Tributária/Alíquota",             4},
    {u"txtVlrIcms",         u"Valor ICMS:",              u"Valor do ICMS",                           13},
    {u"txtBrancos",         u"Brancos:",                 u"Brancos",                                 19},
};
// clang-format on

// clang-format off
const ExpectedBox boxesTr60I[] = {
    {u"txtData",            u"Data:",                    u"Data de Emissão",                        8},
    {u"txtNroSerieEquip",   u"Nº de Série:",             u"Número de Série Fabricação",            20},
    {u"txtModelo",          u"Modelo:",                  u"Modelo do Documento Fiscal",             2},
    {u"txtNroOrdemDoc",     u"Nº Ordem Doc.:",           u"Nº Ordem Documento Fiscal",              6},
    {u"txtNroItem",         u"Nº Item:",                 u"Número do Item",                         3},
    {u"txtCodigo",          u"Codigo:",                  u"Código Mercadoria/Produto ou Serviço",  14},
    {u"txtQuantidade",      u"Quantidade:",              u"Quantidade",                            13},
    {u"txtVlrUnitario",     u"Valor:",                   u"Valor Unitário Mercadoria/Produto",     13},
    {u"txtVlrBaseCalcICMS", u"Base Cálculo ICMS:",       u"Base de Cálculo ICMS",                  12},
    {u"txtAliquota",        u"Sit.Tributária/Alíquota:", u"Situação Tributária/Alíquota",           4},
    {u"txtVlrIcms",         u"Valor ICMS:",              u"Valor do ICMS",                         12},
    {u"txtBrancos",         u"Brancos:",                 u"Brancos",                               16},
};
// clang-format on

// clang-format off
const ExpectedBox boxesTr60R[] = {
    {u"txtMesAno",          u"Mês e Ano:",               u"Mês e Ano Emissão",                      6},
    {u"txtCodigo",          u"Codigo:",                  u"Código Mercadoria/Produto ou Serviço",  14},
    {u"txtQuantidade",      u"Quantidade:",              u"Quantidade",                            13},
    {u"txtVlrValor",        u"Valor:",                   u"Valor Mercadoria/Produto ou Serviço",   16},
    {u"txtVlrBaseCalcICMS", u"Base Cálculo ICMS:",       u"Base de Cálculo ICMS",                  16},
    {u"txtAliquota",        u"Sit.Tributária/Alíquota:", u"Situação Tributária/Alíquota",           4},
    {u"txtBrancos",         u"Brancos:",                 u"Brancos",                               54},
};
// clang-format on

// clang-format off
const ExpectedBox boxesTr61[] = {
    {u"txtData",       u"Data:",                    u"Data de Emissão",           8},
    {u"txtModelo",     u"Modelo:",                  u"Modelo",                    2},
    {u"txtSerie",      u"Série:",                   u"Serie",                     3},
    {u"txtSubSerie",   u"Subsérie:",                u"Subsérie",                  2},
    {u"txtNroInicial", u"Nº Inicial:",              u"Número Inicial de Ordem",   6},
    {u"txtNroFinal",   u"Nº Final:",                u"Número Final de Ordem",     6},
    {u"txtBrancos1",   u"Brancos:",                 u"Brancos",                  14},
    {u"txtVlrTotal",   u"Valor Total:",             u"Valor Total",              13},
    {u"txtBrancos2",   u"Brancos:",                 u"Brancos",                  14},
    {u"txtVlrBIcms",   u"Base de Cálculo do ICMS:", u"Base de Cálculo ICMS",     13},
    {u"txtVlrIcms",    u"Valor ICMS:",              u"Valor do ICMS",            12},
    {u"txtVlrIsentas", u"Isenta ou Não Tributada:", u"Isenta ou Não Tributada",  13},
    {u"txtVlrOutras",  u"Outras:",                  u"Outras",                   13},
    {u"txtAliquota",   u"Alíquota:",                u"Alíquota",                  4},
    {u"txtBrancos3",   u"Branco:",                  u"Brancos",                   1},
};
// clang-format on

// clang-format off
const ExpectedBox boxesTr70[] = {
    {u"txtIE",         u"Inscrição Estadual:",      u"Inscrição Estadual",       14},
    {u"txtUF",         u"UF:",                      u"UF",                        2},
    {u"txtCNPJ",       u"CNPJ/CPF:",                u"CNPJ",                     14},
    {u"txtModelo",     u"Modelo:",                  u"Modelo",                    2},
    {u"txtSerie",      u"Série:",                   u"Série",                     1},
    {u"txtSubSerie",   u"Subsérie:",                u"Subsérie",                  2},
    {u"txtNro",        u"Número:",                  u"Número",                    6},
    {u"txtData",       u"Data:",                    u"Data Emissão/Utilização",   8},
    {u"txtCfop",       u"CFOP:",                    u"CFOP",                      4},
    {u"txtVlrTotal",   u"Valor Total:",             u"Valor Total",              13},
    {u"txtVlrBIcms",   u"Base de Cálculo do ICMS:", u"Base de cálculo do ICMS",  14},
    {u"txtVlrIcms",    u"Valor ICMS:",              u"Valor do ICMS",            14},
    {u"txtVlrIsentas", u"Isenta ou Não Tributada:", u"Isenta ou Não Tributada",  14},
    {u"txtVlrOutras",  u"Outras:",                  u"Outras",                   14},
    {u"txtCifFob",     u"CIF/FOB:",                 u"CIF/FOB",                   1},
    {u"txtSituacao",   u"Situação:",                u"Situação",                  1},
};
// clang-format on

// clang-format off
const ExpectedBox boxesTr71[] = {
    {u"txtIET",         u"Inscrição Estadual:", u"Inscrição Estadual",  14},
    {u"txtUFT",         u"UF:",                 u"UF",                   2},
    {u"txtCNPJT",       u"CNPJ/CPF:",           u"CNPJ",                14},
    {u"txtIERD",        u"Inscrição Estadual:", u"Inscrição Estadual",  14},
    {u"txtUFRD",        u"UF:",                 u"UF",                   2},
    {u"txtCnpjRD",      u"CNPJ/CPF:",           u"CNPJ",                14},
    {u"txtDataCon",     u"Data:",               u"Data Emissão",         8},
    {u"txtModeloCon",   u"Modelo:",             u"Modelo",               2},
    {u"txtSerieCon",    u"Série:",              u"Série",                1},
    {u"txtSubSerieCon", u"Subsérie:",           u"Subsérie",             2},
    {u"txtNroCon",      u"Número:",             u"Número",               6},
    {u"txtVlrTotal",    u"Valor Total:",        u"Valor Total",         14},
    {u"txtDataNF",      u"Data:",               u"Data",                 8},
    {u"txtModeloNF",    u"Modelo:",             u"Modelo",               2},
    {u"txtSerieNF",     u"Série:",              u"Série",                3},
    {u"txtNroNF",       u"Número:",             u"Número",               6},
    {u"txtBrancos",     u"Brancos:",            u"Brancos",             12},
};
// clang-format on

// clang-format off
const ExpectedBox boxesTr74[] = {
    {u"txtData",             u"Data Inventário:",   u"Data do Inventário",   8},
    {u"txtCodigo",           u"Codigo Produto:",    u"Código do Produto",   14},
    {u"txtQuantidade",       u"Quantidade:",        u"Quantidade",          13},
    {u"txtVlrProduto",       u"Valor Produto:",     u"Valor do Produto",    13},
    {u"txtCodPosse",         u"Cod. Posse:",        u"Código de Posse",      1},
    {u"txtCNPJProprietario", u"CNPJ Proprietário:", u"CNPJ do Possuidor",   14},
    {u"txtIEProprietario",   u"IE Proprietário:",   u"Inscrição Estadual",  14},
    {u"txtUFProprietario",   u"UF Proprietário:",   u"UF",                   2},
    {u"txtBrancos",          u"Brancos:",           u"Brancos",             45},
};
// clang-format on

// clang-format off
const ExpectedBox boxesTr75[] = {
    {u"txtCodigo",        u"Código:",                       u"Código do Produto ou Serviço",  14},
    {u"txtNCM",           u"NCM:",                          u"Código NCM",                     8},
    {u"txtDtInicial",     u"Data Inicial:",                 u"Data Inicial",                   8},
    {u"txtDtFinal",       u"Data Final:",                   u"Data Final",                     8},
    {u"txtDescricao",     u"Descrição:",                    u"Descrição",                     53},
    {u"txtUnidade",       u"Unidade:",                      u"Unidade de  Medida",             6},
    {u"txtSitTributaria", u"Situação:",                     u"Situação Tributária",            3},
    {u"txtAliquota",      u"Alíquota IPI:",                 u"Alíquota do IPI",                4},
    {u"txtAliqIcms",      u"Alíq.ICMS :",                   u"Alíquota do ICMS",               4},
    {u"txtRedIcms",       u"Redução ICMS:",                 u"Redução do ICMS",                4},
    {u"txtVlrBCalcST",    u"Base de Cálculo do ICMS - ST:", u"ICMS Substituição Tributária",  12},
};
// clang-format on

// clang-format off
const ExpectedBox boxesTr76[] = {
    {u"txtCNPJ",         u"CNPJ/CPF:",                u"CNPJ",                      14},
    {u"txtIE",           u"Inscrição Estadual:",      u"Inscrição Estadual",        14},
    {u"txtModelo",       u"Modelo:",                  u"Modelo",                     2},
    {u"txtSerie",        u"Série:",                   u"Série",                      2},
    {u"txtSubSerie",     u"Subsérie:",                u"Subsérie",                   2},
    {u"txtNro",          u"Número:",                  u"Número",                    10},
    {u"txtCfop",         u"CFOP:",                    u"CFOP",                       4},
    {u"txtTipoReceita",  u"Tipo Receita:",            u"Tipo de Receita",            1},
    {u"txtData",         u"Data Emissão:",            u"Data Emissão/Recebimento",   8},
    {u"txtUF",           u"UF:",                      u"UF",                         2},
    {u"txtVlrTotal",     u"Valor Total:",             u"Valor Total",               13},
    {u"txtVlrBIcms",     u"Base de Cálculo do ICMS:", u"Base de cálculo do ICMS",   13},
    {u"txtVlrIcms",      u"Valor ICMS:",              u"Valor do ICMS",             12},
    {u"txtVlrIsentas",   u"Isenta ou Não Tributada:", u"Isenta ou Não Tributada",   12},
    {u"txtVlrOutras",    u"Outras:",                  u"Outras",                    12},
    {u"txtAliquotaICMS", u"Alíquota:",                u"Alíquota do ICMS",           2},
    {u"txtSituacao",     u"Situação:",                u"Situação",                   1},
};
// clang-format on

// clang-format off
const ExpectedBox boxesTr77[] = {
    {u"txtCNPJ",         u"CNPJ/CPF:",                u"CNPJ/CPF",                           14},
    {u"txtModelo",       u"Modelo:",                  u"Modelo",                              2},
    {u"txtSerie",        u"Série:",                   u"Série",                               2},
    {u"txtSubSerie",     u"Subsérie:",                u"Subsérie",                            2},
    {u"txtNro",          u"Número:",                  u"Número",                             10},
    {u"txtCfop",         u"CFOP:",                    u"CFOP",                                4},
    {u"txtTipoReceita",  u"Tipo Receita:",            u"Tipo de Receita",                     1},
    {u"txtNroItem",      u"Nro do item:",             u"Número do item",                      3},
    {u"txtCodServico",   u"Código do Serviço:",       u"Código do Serviço",                  11},
    {u"txtQuantidade",   u"Quantidade:",              u"Quantidade",                         13},
    {u"txtVlrServico",   u"Valor Serviço:",           u"Valor do serviço",                   12},
    {u"txtVlrOutras",    u"Outras:",                  u"Valor do desconto/desp. acessória",  12},
    {u"txtVlrBIcms",     u"Base de Cálculo do ICMS:", u"Base de cálculo do ICMS",            12},
    {u"txtAliquotaICMS", u"Alíquota:",                u"Alíquota do ICMS",                    2},
    {u"txtCNPJMF",       u"CNPJ/MF:",                 u"CNPJ/MF",                            14},
    {u"txtCodigo",       u"Código (nº terminal):",    u"Código (nº terminal)",               10},
};
// clang-format on

// clang-format off
const ExpectedBox boxesTr90[] = {
    {u"txtIE",        u"Inscrição Estadual:", u"Inscrição Estadual",             14},
    {u"txtCNPJ",      u"CNPJ:",               u"CNPJ",                           14},
    {u"txtTipo1",     u"1º Tipo:",            u"1º Tipo a ser Totalizado",        2},
    {u"txtTotTipo1",  u"Total 1º Tipo:",      u"Total de Registros do 1º Tipo",   8},
    {u"txtTipo2",     u"2º Tipo:",            u"2º Tipo a ser Totalizado",        2},
    {u"txtTotTipo2",  u"Total 2º Tipo:",      u"Total de Registros do 2º Tipo",   8},
    {u"txtTipo3",     u"3º Tipo:",            u"3º Tipo a ser Totalizado",        2},
    {u"txtTotTipo3",  u"Total 3º Tipo:",      u"Total de Registros do 3º Tipo",   8},
    {u"txtTipo4",     u"4º Tipo:",            u"4º Tipo a ser Totalizado",        2},
    {u"txtTotTipo4",  u"Total 4º Tipo:",      u"Total de Registros do 4º Tipo",   8},
    {u"txtTipo5",     u"5º Tipo:",            u"5º Tipo a ser Totalizado",        2},
    {u"txtTotTipo5",  u"Total 5º Tipo:",      u"Total de Registros do 5º Tipo",   8},
    {u"txtTipo6",     u"6º Tipo:",            u"6º Tipo a ser Totalizado",        2},
    {u"txtTotTipo6",  u"Total 6º Tipo:",      u"Total de Registros do 6º Tipo",   8},
    {u"txtTipo7",     u"7º Tipo:",            u"7º Tipo a ser Totalizado",        2},
    {u"txtTotTipo7",  u"Total 7º Tipo:",      u"Total de Registros do 7º Tipo",   8},
    {u"txtTipo8",     u"8º Tipo:",            u"8º Tipo a ser Totalizado",        2},
    {u"txtTotTipo8",  u"Total 8º Tipo:",      u"Total de Registros do 8º Tipo",   8},
    {u"txtTipo9",     u"9º Tipo:",            u"9º Tipo a ser Totalizado",        2},
    {u"txtTotTipo9",  u"Total 9º Tipo:",      u"Total de Registros do 9º Tipo",   8},
    {u"txtNumRegT90", u"Nº Reg. Tipo 90:",    u"Número de Registros Tipo 90",     1},
    {u"txtBrancos",   u"Brancos:",            u"Brancos",                         5},
};
// clang-format on

// clang-format off
const ExpectedDialog expectedDialogs[] = {
    {u"frm14202_Tr10", u" TR 10  -  Mestre do Estabelecimento  ", boxesTr10},
    {u"frm14202_Tr11", u" TR 11  -  Dados Complementares do Informante ", boxesTr11},
    {u"frm14202_Tr50", u" TR 50  -  Nota Fiscal", boxesTr50},
    {u"frm14202_Tr51", u" TR 51  -  Total da Nota Fiscal Quanto ao IPI ", boxesTr51},
    {u"frm14202_Tr53", u" TR 53  -  Substituição Tributária", boxesTr53},
    {u"frm14202_Tr54", u" TR 54  -  Produto", boxesTr54},
    {u"frm14202_Tr55", u" TR 55  -  Guia Nacional de Recolhimento de Tributos Estaduais ", boxesTr55},
    {u"frm14202_Tr56", u" TR 56  - Operações com Veículos Automotores Novos", boxesTr56},
    {u"frm14202_Tr60M", u" TR 60  < Mestre >  -  Identificador do Equipamento ", boxesTr60M},
    {u"frm14202_Tr60A", u" TR 60  < Analítico >  -  Identificador da Situação Tributária do Equipamento no final do dia", boxesTr60A},
    {u"frm14202_Tr60D", u" TR 60  < Resumo Diário >  -  Registro de produto ou serviço registrado em Doc. Fiscal emitido por PDV ou ECF", boxesTr60D},
    {u"frm14202_Tr60I", u" TR 60  < Item >  -  Item do documento fiscal emitido por PDV ou ECF", boxesTr60I},
    {u"frm14202_Tr60R", u" TR 60  < Resumo Mensal >  -  Registro de produto ou serviço processado em equip. emissor de Cupom Fiscal", boxesTr60R},
    {u"frm14202_Tr61", u" TR 61 ", boxesTr61},
    {u"frm14202_Tr70", u" TR 70  -  Documento Fiscal de Transporte ", boxesTr70},
    {u"frm14202_Tr71", u" TR 71  -  Informações da Carga Transportada ", boxesTr71},
    {u"frm14202_Tr74", u" TR 74  -  Registro de Inventário", boxesTr74},
    {u"frm14202_Tr75", u" TR 75  -  Código de Produto ou Serviço ", boxesTr75},
    {u"frm14202_Tr76", u" TR 76  -  Documento Fiscal de Serviços de Comunicação/Telecomunicações", boxesTr76},
    {u"frm14202_Tr77", u" TR 77  -  Serviços de Comunicação e Telecomunicação", boxesTr77},
    {u"frm14202_Tr90", u" TR 90  -  Totalização do Arquivo ", boxesTr90},
};
// clang-format on

} // namespace

// Qt test class whose private slots QTest runs as test functions, in the order they are declared.
// It has no data members, so the slots share state only through the global agreement and through
// the dialogs that Dialogs142_02::dialog hands out. A slot that deletes a dialog, as
// closedDialogIsCreatedAgain does, can therefore affect what a later lookup of that name returns.
class TestDialogs142_02 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest calls this once before any other slot. Every test below therefore finds the agreement
    // built and the dialog set loaded without setting them up itself.
    void initTestCase();
    // Each _data slot feeds the test slot of the same name without the suffix. QTest runs that
    // test once for each row added here, and reports failures under the row's name.
    void designMatchesTable_data();
    // Runs once per entry of expectedDialogs, 21 rows in all, from frm14202_Tr10 through
    // frm14202_Tr90.
    void designMatchesTable();
    // Declared separately even though its body only forwards, because QTest looks up the data slot
    // by the test's name plus _data.
    void editarFocusesTheFirstBox_data();
    // Covers the same 21 dialogs as designMatchesTable, each checked for where focus lands.
    void editarFocusesTheFirstBox();
    // Not data-driven. It looks at one dialog, TR 55, and two of its boxes.
    void agreementNumberKeepsItsCase();
    // Not data-driven. It changes shared state by deleting the TR 74 dialog's frame, so it relies
    // on dialog() building a fresh dialog for that name afterwards.
    void closedDialogIsCreatedAgain();
};

// The three steps run in a fixed order: clear the global agreement, build the 142_02 agreement,
// then load the dialogs that are looked up by name in every test.
void TestDialogs142_02::initTestCase()
{
    // Starts from a null global agreement. closedDialogIsCreatedAgain later dereferences
    // gConvenio() without a check, so that test needs a non-null agreement to be installed by the
    // time it runs.
    modConvenios::setGConvenio(nullptr);
    // Runs before loadDialogs so the agreement exists when the dialogs are made. The rebuilt TR 74
    // dialog is later expected to carry the same record type as
    // gConvenio()->Retorna_TR_Tipo(u"74"_s).
    modConv142_02::MontaConvenio();
    // Loads the 142_02 dialog set once for the whole run. Afterwards Dialogs142_02::dialog finds a
    // dialog by its form name, for example frm14202_Tr10 or frm14202_Tr74.
    Dialogs142_02::loadDialogs();
}

// Builds the data table shared by the design and focus tests. Each row carries only an index into
// expectedDialogs, so the test slot reads the full entry, including its box table, straight from
// the array.
void TestDialogs142_02::designMatchesTable_data()
{
    // The column is a plain int rather than an ExpectedDialog. A QTest column type must be known
    // to Qt's metatype system, and an int needs no extra registration.
    QTest::addColumn<int>("dialog");
    // The name is passed as the argument of "%s" rather than as the format string itself, so any
    // '%' in a name would print as is. The toUtf8() temporary lives until the end of the full
    // expression, so its constData pointer stays valid during addRow. For example, row 0 is
    // labelled frm14202_Tr10 and carries 0; row 8 is frm14202_Tr60M and carries 8.
    for (int i = 0; i < int(std::size(expectedDialogs)); ++i)
        QTest::addRow("%s", expectedDialogs[i].name.toUtf8().constData()) << i;
}

// Checks one dialog per row against the table entry written for it.
void TestDialogs142_02::designMatchesTable()
{
    // QFETCH declares a local int named dialog that holds this row's index, 0 to 20, as added by
    // designMatchesTable_data.
    QFETCH(int, dialog);
    // Bound by reference into the namespace-scope array, which outlives the call, so the entry and
    // its box table are not copied.
    const ExpectedDialog &expected = expectedDialogs[dialog];
    // The lookup key is the entry's own name, so the dialog fetched and the table it is checked
    // against always come from the same row. The comparison itself belongs to verifyDesign from
    // DialogTestSupport, which receives both.
    verifyDesign(Dialogs142_02::dialog(expected.name.toString()), expected);
}

// Gives the focus test the same rows, with the same names and indices, as the design test.
void TestDialogs142_02::editarFocusesTheFirstBox_data()
{
    // Calling the other _data slot adds its column and rows to the table of whichever test QTest
    // is setting up. Adding an entry to expectedDialogs therefore extends both tests at once, with
    // nothing to keep in step.
    designMatchesTable_data();
}

// For each dialog, the box that focusAfterEditar reports as focused must be the first box in the
// dialog's own boxes() list.
void TestDialogs142_02::editarFocusesTheFirstBox()
{
    // Same index as in designMatchesTable, because both tests use one data function.
    QFETCH(int, dialog);
    // Only the form name is used here. The expected widget comes from the dialog itself, not from
    // the box table.
    RecordDialog *form = Dialogs142_02::dialog(expectedDialogs[dialog].name.toString());
    // The check compares widget pointers, so it passes only if focus lands on that exact box
    // object, not merely on a box with the same name. Because the expected box comes from
    // form->boxes(), the check follows the dialog's own box order rather than the order of rows in
    // the table.
    QCOMPARE(focusAfterEditar(form), form->boxes().first());
}

// On the TR 55 dialog, txtNrConvenio must let a typed lower-case letter through unchanged, while
// txtNumero in the same dialog turns it upper case.
void TestDialogs142_02::agreementNumberKeepsItsCase()
{
    // frm14202_Tr55 is chosen because boxesTr55 is the table that holds txtNrConvenio. It also
    // holds txtNumero, which serves as the contrast on the last line.
    RecordDialog *form = Dialogs142_02::dialog(u"frm14202_Tr55"_s);
    // filterKey returns the character a box lets through for a typed key. Getting u'a' back for
    // u'a' shows this box applies no case change.
    QCOMPARE(form->boxNamed(u"txtNrConvenio"_s)->filterKey(u'a'), u'a');
    // The contrast case: another box of the same dialog maps u'a' to u'A'. The difference seen on
    // the line above therefore comes from the box itself, not from the dialog as a whole.
    QCOMPARE(form->boxNamed(u"txtNumero"_s)->filterKey(u'a'), u'A');
}

// Checks two things: dialog() rejects a name outside this set, and a TR 74 dialog destroyed along
// with its frame is built again on the next lookup with the right record type and box lengths.
void TestDialogs142_02::closedDialogIsCreatedAgain()
{
    // frm7603_Tr53 has the same frm…_TrNN shape but does not belong to this set, and dialog()
    // returns null for it. Lookups therefore match the full form name, not just its TR suffix.
    QVERIFY(!Dialogs142_02::dialog(u"frm7603_Tr53"_s));
    // A QPointer, unlike a raw pointer, is set to null when the QObject it watches is destroyed.
    // The check after the delete depends on that.
    QPointer<RecordDialog> first = Dialogs142_02::dialog(u"frm14202_Tr74"_s);
    // Deletes the frame that DocumentNavigators::frameOf returns for the dialog, not the dialog
    // itself. The next line confirms the dialog goes with it.
    delete DocumentNavigators::frameOf(first);
    // first being null proves the dialog was destroyed together with its frame. Any dialog
    // returned by the next lookup must therefore be a new object.
    QVERIFY(!first);
    // Looks up the same name again after its dialog is gone.
    RecordDialog *again = Dialogs142_02::dialog(u"frm14202_Tr74"_s);
    // A non-null result means dialog() builds a new dialog for a known name whose earlier dialog
    // no longer exists, instead of returning null.
    QVERIFY(again);
    // The rebuilt dialog must carry the record type that the global agreement gives for "74", so
    // building it again keeps its link to the agreement made in initTestCase.
    QCOMPARE(again->recordType(), modConvenios::gConvenio()->Retorna_TR_Tipo(u"74"_s));
    // 45 is the number given for txtBrancos in the last row of boxesTr74. The new dialog thus
    // takes its box lengths from the design again, not just its record type.
    QCOMPARE(again->boxNamed(u"txtBrancos"_s)->maxLength(), 45);
}

// QTEST_MAIN supplies main(), which creates the Qt application object and runs every private slot
// of TestDialogs142_02. The .moc include after it is needed because this Q_OBJECT class is
// declared in the .cpp file itself.
QTEST_MAIN(TestDialogs142_02)
#include "tst_dialogs142_02.moc"
