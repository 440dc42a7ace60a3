/*
 * Checks the record layouts of the 76/03 dictionary against tables written out here. Each table
 * lists every field of a record type that 76/03 defines itself, giving name, starting column,
 * width, format, box, mandatory flag and check code, with -1 where a field has no check code.
 * expectedLayouts ties each table to its record key, dialog name and assembly function for
 * verifyLayout. The other tests assemble the whole dictionary and check that fields tile columns 1
 * to 126 and that types 11, 55, 60A, 74 and 90 equal the 142/02 layouts. They also check help
 * texts word for word, the order of record types, lookups by key and dialog, and how reassembly
 * treats the live dictionary.
 */
#include "core/dictionary/modConvenios.h"
#include "core/layouts/v142_02/modConv142_02.h"
#include "core/layouts/v76_03/modConv76_03.h"
#include "core/layouts/LayoutTestSupport.h"

#include <QTest>

using namespace Lumis;
using namespace Lumis::LayoutTestSupport;
using namespace Qt::StringLiterals;

namespace {

// Every field of every 76/03 layout of its own as the layout tables state it.
// clang-format off
const ExpectedField expectedTR_10[] = {
    {u"Tipo",                   1,  2, u"N", u"",              false, -1},
    {u"CGC/MF",                 3, 14, u"N", u"txtCNPJ",       false, -1},
    {u"Inscrição Estadual",    17, 14, u"X", u"txtIE",         true,   0},
    {u"Nome do Contribuinte",  31, 35, u"X", u"txtNome",       true,  -1},
    {u"Município",             66, 30, u"X", u"txtMunicipio",  true,  -1},
    {u"UF",                    96,  2, u"X", u"txtUF",         true,   1},
    {u"Fax",                   98, 10, u"N", u"txtFAX",        false, -1},
    {u"Data Inicial",         108,  8, u"N", u"txtDtInicial",  true,   2},
    {u"Data Final",           116,  8, u"N", u"txtDtFinal",    true,   2},
    {u"Código do Convênio",   124,  1, u"N", u"txtPadrao",     true,   3},
    {u"Código da Natureza",   125,  1, u"N", u"txtNatureza",   true,   4},
    {u"Código da Finalidade", 126,  1, u"N", u"txtFinalidade", true,   5},
};
// clang-format on

// clang-format off
const ExpectedField expectedTR_50[] = {
    {u"Tipo",                       1,  2, u"N", u"",              false, -1},
    {u"CNPJ",                       3, 14, u"N", u"txtCNPJ",       false, -1},
    {u"Inscrição Estadual",        17, 14, u"X", u"txtIE",         false,  0},
    {u"Data Emissão/Recebimento",  31,  8, u"N", u"txtData",       true,   7},
    {u"UF",                        39,  2, u"X", u"txtUF",         true,  20},
    {u"Modelo",                    41,  2, u"N", u"txtModelo",     true,   6},
    {u"Série",                     43,  3, u"X", u"txtSerie",      false, -1},
    {u"Número",                    46,  6, u"N", u"txtNro",        true,  -1},
    {u"CFOP",                      52,  4, u"N", u"txtCfop",       true,   8},
    {u"Emitente",                  56,  1, u"X", u"txtEmitente",   true,   9},
    {u"Valor Total",               57, 13, u"N", u"txtVlrTotal",   false, -1},
    {u"Base de Cálculo do ICMS",   70, 13, u"N", u"txtVlrBIcms",   false, -1},
    {u"Valor do ICMS",             83, 13, u"N", u"txtVlrIcms",    false, -1},
    {u"Isenta ou Não Tributada",   96, 13, u"N", u"txtVlrIsentas", false, -1},
    {u"Outras",                   109, 13, u"N", u"txtVlrOutras",  false, -1},
    {u"Alíquota",                 122,  4, u"N", u"txtAliquota",   false, -1},
    {u"Situação",                 126,  1, u"X", u"txtSituacao",   true,  10},
};
// clang-format on

// clang-format off
const ExpectedField expectedTR_51[] = {
    {u"Tipo",                            1,  2, u"N", u"",              false, -1},
    {u"CNPJ",                            3, 14, u"N", u"txtCNPJ",       false, -1},
    {u"Inscrição Estadual",             17, 14, u"X", u"txtIE",         false,  0},
    {u"Data Emissão/Recebimento",       31,  8, u"N", u"txtData",       true,   7},
    {u"UF",                             39,  2, u"X", u"txtUF",         true,  20},
    {u"Série",                          41,  3, u"X", u"txtSerie",      false, -1},
    {u"Número",                         44,  6, u"N", u"txtNro",        true,  -1},
    {u"CFOP",                           50,  4, u"N", u"txtCfop",       true,   8},
    {u"Valor Total",                    54, 13, u"N", u"txtVlrTotal",   false, -1},
    {u"Valor do IPI",                   67, 13, u"N", u"txtVlrIPI",     false, -1},
    {u"Isenta ou Não Tributada - IPI",  80, 13, u"N", u"txtVlrIsentas", false, -1},
    {u"Outras - IPI",                   93, 13, u"N", u"txtVlrOutras",  false, -1},
    {u"Brancos",                       106, 20, u"X", u"txtBrancos",    false, 21},
    {u"Situação",                      126,  1, u"X", u"txtSituacao",   true,  10},
};
// clang-format on

// clang-format off
const ExpectedField expectedTR_53[] = {
    {u"Tipo",                      1,  2, u"N", u"",                  false, -1},
    {u"CNPJ",                      3, 14, u"N", u"txtCNPJ",           false, -1},
    {u"Inscrição Estadual",       17, 14, u"X", u"txtIE",             false,  0},
    {u"Data Emissão/Recebimento", 31,  8, u"N", u"txtData",           true,   7},
    {u"UF",                       39,  2, u"X", u"txtUF",             true,  20},
    {u"Modelo",                   41,  2, u"N", u"txtModelo",         true,   6},
    {u"Série",                    43,  3, u"X", u"txtSerie",          false, -1},
    {u"Número",                   46,  6, u"N", u"txtNro",            true,  -1},
    {u"CFOP",                     52,  4, u"N", u"txtCfop",           true,   8},
    {u"Emitente",                 56,  1, u"X", u"txtEmitente",       true,   9},
    {u"Base Cálculo ICMS ST",     57, 13, u"N", u"txtVlrBIcms",       false, -1},
    {u"ICMS Retido",              70, 13, u"N", u"txtVlrIcms",        false, -1},
    {u"Despesas Acessórias",      83, 13, u"N", u"txtVlrDespesas",    false, -1},
    {u"Situação",                 96,  1, u"X", u"txtSituacao",       true,  10},
    {u"Código da Antecipação",    97,  1, u"X", u"txtCodAntecipacao", false, 23},
    {u"Brancos",                  98, 29, u"X", u"txtBrancos",        false, 21},
};
// clang-format on

// clang-format off
const ExpectedField expectedTR_54[] = {
    {u"Tipo",                         1,  2, u"N", u"",               false, -1},
    {u"CNPJ",                         3, 14, u"N", u"txtCNPJ",        false, -1},
    {u"Modelo",                      17,  2, u"N", u"txtModelo",      true,   6},
    {u"Série",                       19,  3, u"X", u"txtSerie",       false, -1},
    {u"Número",                      22,  6, u"N", u"txtNro",         true,  -1},
    {u"CFOP",                        28,  4, u"N", u"txtCfop",        true,   8},
    {u"CST",                         32,  3, u"X", u"txtCST",         false, 24},
    {u"Número do Item",              35,  3, u"N", u"txtNroItem",     true,  -1},
    {u"Código Produto ou Serviço",   38, 14, u"X", u"txtCodProduto",  false, -1},
    {u"Quantidade",                  52, 11, u"N", u"txtQtd",         false, -1},
    {u"Valor do Produto",            63, 12, u"N", u"txtVlrProduto",  false, -1},
    {u"Desconto/Despesa Acessória",  75, 12, u"N", u"txtVlrDesconto", false, -1},
    {u"Base de Cálculo do ICMS",     87, 12, u"N", u"txtVlrBCalc",    false, -1},
    {u"Base de Cálculo do ICMS ST",  99, 12, u"N", u"txtVlrBCalcST",  false, -1},
    {u"Valor do IPI",               111, 12, u"N", u"txtVlrIPI",      false, -1},
    {u"Alíquota do ICMS",           123,  4, u"N", u"txtAliquota",    false, -1},
};
// clang-format on

// clang-format off
const ExpectedField expectedTR_56[] = {
    {u"Tipo",                       1,  2, u"N", u"",                      false, -1},
    {u"CNPJ/CPF",                   3, 14, u"N", u"txtCNPJ",               false, -1},
    {u"Modelo",                    17,  2, u"N", u"txtModelo",             true,   6},
    {u"Série",                     19,  3, u"X", u"txtSerie",              false, -1},
    {u"Número",                    22,  6, u"N", u"txtNro",                true,  -1},
    {u"CFOP",                      28,  4, u"N", u"txtCfop",               true,   8},
    {u"CST",                       32,  3, u"N", u"txtCST",                false, 19},
    {u"Número do Item",            35,  3, u"N", u"txtNroItem",            true,  25},
    {u"Código Produto ou Serviço", 38, 14, u"X", u"txtCodProduto",         false, -1},
    {u"Tipo de Operação",          52,  1, u"N", u"txtTipoOperacao",       false, 12},
    {u"CNPJ da Concessionária",    53, 14, u"N", u"txtCNPJConcessionaria", false, -1},
    {u"Alíquota do IPI",           67,  4, u"N", u"txtAliquotaIPI",        false, -1},
    {u"Chassi",                    71, 17, u"X", u"txtChassi",             true,  -1},
    {u"Brancos",                   88, 39, u"X", u"txtBrancos",            false, 21},
};
// clang-format on

// clang-format off
const ExpectedField expectedTR_60M[] = {
    {u"Tipo",                               1,  2, u"N", u"",                  false, -1},
    {u"Subtipo",                            3,  1, u"X", u"",                  false, -1},
    {u"Data de Emissão",                    4,  8, u"N", u"txtData",           true,   7},
    {u"Número de Série Fabricação",        12, 20, u"X", u"txtNroSerieEquip",  true,  -1},
    {u"Número do Equipamento",             32,  3, u"N", u"txtNroEquipamento", true,  -1},
    {u"Modelo",                            35,  2, u"X", u"txtModelo",         true,  13},
    {u"Número Inicial de Ordem",           37,  6, u"N", u"txtNroInicial",     true,  -1},
    {u"Número Final de Ordem",             43,  6, u"N", u"txtNroFinal",       true,  -1},
    {u"Número de Redução Z",               49,  6, u"N", u"txtNroReducaoZ",    false, -1},
    {u"Contador de Reinício de Operação",  55,  3, u"N", u"txtReinicioOper",   false, -1},
    {u"Valor da Venda Bruta",              58, 16, u"N", u"txtVlrVendaBruta",  false, -1},
    {u"Valor Totalizador Geral do Equip.", 74, 16, u"N", u"txtVlrTotalGeral",  false, -1},
    {u"Brancos",                           90, 37, u"X", u"txtBrancos",        false, 21},
};
// clang-format on

// clang-format off
const ExpectedField expectedTR_60D[] = {
    {u"Tipo",                                     1,  2, u"N", u"",                   false, -1},
    {u"Subtipo",                                  3,  1, u"X", u"",                   false, -1},
    {u"Data de Emissão",                          4,  8, u"N", u"txtData",            true,   7},
    {u"Número de Série Fabricação",              12, 20, u"X", u"txtNroSerieEquip",   true,  -1},
    {u"Código Mercadoria/Produto ou Serviço",    32, 14, u"X", u"txtCodigo",          false, -1},
    {u"Quantidade",                              46, 13, u"N", u"txtQuantidade",      false, -1},
    {u"Valor da Mercadoria/Produto ou Serviço",  59, 16, u"N", u"txtVlrValor",        false, -1},
    {u"Base de Cálculo do ICMS",                 75, 16, u"N", u"txtVlrBaseCalcICMS", false, -1},
    {u"Situação Tributária/Alíquota",            91,  4, u"X", u"txtAliquota",        true,  14},
    {u"Valor do ICMS",                           95, 13, u"N", u"txtVlrIcms",         false, -1},
    {u"Brancos",                                108, 19, u"X", u"txtBrancos",         false, 21},
};
// clang-format on

// clang-format off
const ExpectedField expectedTR_60I[] = {
    {u"Tipo",                                   1,  2, u"N", u"",                   false, -1},
    {u"Subtipo",                                3,  1, u"X", u"",                   false, -1},
    {u"Data de Emissão",                        4,  8, u"N", u"txtData",            true,   7},
    {u"Número de Série Fabricação",            12, 20, u"X", u"txtNroSerieEquip",   true,  -1},
    {u"Modelo do Documento Fiscal",            32,  2, u"X", u"txtModelo",          true,  13},
    {u"Nº Ordem Documento Fiscal",             34,  6, u"N", u"txtNroOrdemDoc",     false, -1},
    {u"Número do Item",                        40,  3, u"N", u"txtNroItem",         false, -1},
    {u"Código Mercadoria/Produto ou Serviço",  43, 14, u"X", u"txtCodigo",          false, -1},
    {u"Quantidade",                            57, 13, u"N", u"txtQuantidade",      false, -1},
    {u"Valor da mercadoria/produto",           70, 13, u"N", u"txtVlrUnitario",     false, -1},
    {u"Base de Cálculo ICMS",                  83, 12, u"N", u"txtVlrBaseCalcICMS", false, -1},
    {u"Situação Tributária/Alíquota",          95,  4, u"X", u"txtAliquota",        true,  14},
    {u"Valor do ICMS",                         99, 12, u"N", u"txtVlrIcms",         false, -1},
    {u"Brancos",                              111, 16, u"X", u"txtBrancos",         false, 21},
};
// clang-format on

// clang-format off
const ExpectedField expectedTR_60R[] = {
    {u"Tipo",                                  1,  2, u"N", u"",                   false, -1},
    {u"Subtipo",                               3,  1, u"X", u"",                   false, -1},
    {u"Mês e Ano Emissão",                     4,  6, u"N", u"txtMesAno",          true,  11},
    {u"Código Mercadoria/Produto ou Serviço", 10, 14, u"X", u"txtCodigo",          false, -1},
    {u"Quantidade",                           24, 13, u"N", u"txtQuantidade",      false, -1},
    {u"Valor Mercadoria/Produto ou Serviço",  37, 16, u"N", u"txtVlrValor",        false, -1},
    {u"Base de Cálculo ICMS",                 53, 16, u"N", u"txtVlrBaseCalcICMS", false, -1},
    {u"Situação Tributária/Alíquota",         69,  4, u"X", u"txtAliquota",        true,  26},
    {u"Brancos",                              73, 54, u"X", u"txtBrancos",         false, 21},
};
// clang-format on

// clang-format off
const ExpectedField expectedTR_61[] = {
    {u"Tipo",                      1,  2, u"N", u"",              false, -1},
    {u"Brancos",                   3, 14, u"X", u"txtBrancos1",   false, 21},
    {u"Brancos",                  17, 14, u"X", u"txtBrancos2",   false, 21},
    {u"Data de Emissão",          31,  8, u"N", u"txtData",       true,   7},
    {u"Modelo",                   39,  2, u"N", u"txtModelo",     true,   6},
    {u"Serie",                    41,  3, u"X", u"txtSerie",      false, -1},
    {u"Subsérie",                 44,  2, u"X", u"txtSubSerie",   false, -1},
    {u"Número Inicial de Ordem",  46,  6, u"N", u"txtNroInicial", true,  -1},
    {u"Número Final de Ordem",    52,  6, u"N", u"txtNroFinal",   true,  -1},
    {u"Valor Total",              58, 13, u"N", u"txtVlrTotal",   true,  -1},
    {u"Base de Cálculo ICMS",     71, 13, u"N", u"txtVlrBIcms",   false, -1},
    {u"Valor do ICMS",            84, 12, u"N", u"txtVlrIcms",    false, -1},
    {u"Isenta ou Não Tributada",  96, 13, u"N", u"txtVlrIsentas", false, -1},
    {u"Outras",                  109, 13, u"N", u"txtVlrOutras",  false, -1},
    {u"Alíquota",                122,  4, u"N", u"txtAliquota",   false, -1},
    {u"Brancos",                 126,  1, u"X", u"txtBrancos3",   false, 21},
};
// clang-format on

// clang-format off
const ExpectedField expectedTR_61R[] = {
    {u"Tipo",                    1,  2, u"N", u"",                   false, -1},
    {u"SubTipo",                 3,  1, u"X", u"",                   false, -1},
    {u"Mês e Ano Emissão",       4,  6, u"N", u"txtMesAno",          true,  11},
    {u"Código do Produto",      10, 14, u"X", u"txtCodigo",          true,  -1},
    {u"Quantidade",             24, 13, u"N", u"txtQuantidade",      false, -1},
    {u"Valor Bruto do Produto", 37, 16, u"N", u"txtVlrValor",        false, -1},
    {u"Base de Cálculo ICMS",   53, 16, u"N", u"txtVlrBaseCalcICMS", false, -1},
    {u"Alíquota do Produto",    69,  4, u"N", u"txtAliquota",        true,  -1},
    {u"Brancos",                73, 54, u"X", u"txtBrancos",         false, 21},
};
// clang-format on

// clang-format off
const ExpectedField expectedTR_70[] = {
    {u"Tipo",                           1,  2, u"N", u"",              false, -1},
    {u"CNPJ",                           3, 14, u"N", u"txtCNPJ",       false, -1},
    {u"Inscrição Estadual",            17, 14, u"X", u"txtIE",         true,   0},
    {u"Data Emissão/Utilização",       31,  8, u"N", u"txtData",       true,   7},
    {u"UF",                            39,  2, u"X", u"txtUF",         true,  20},
    {u"Modelo",                        41,  2, u"N", u"txtModelo",     true,   6},
    {u"Série",                         43,  1, u"X", u"txtSerie",      false, -1},
    {u"Subsérie",                      44,  2, u"X", u"txtSubSerie",   false, -1},
    {u"Número",                        46,  6, u"N", u"txtNro",        true,  -1},
    {u"CFOP",                          52,  4, u"N", u"txtCfop",       true,   8},
    {u"Valor Total",                   56, 13, u"N", u"txtVlrTotal",   true,  -1},
    {u"Base de cálculo do ICMS",       69, 14, u"N", u"txtVlrBIcms",   false, -1},
    {u"Valor do ICMS",                 83, 14, u"N", u"txtVlrIcms",    false, -1},
    {u"Isenta ou Não Tributada",       97, 14, u"N", u"txtVlrIsentas", false, -1},
    {u"Outras",                       111, 14, u"N", u"txtVlrOutras",  false, -1},
    {u"CIF/FOB/Outros",               125,  1, u"N", u"txtCifFob",     false, 15},
    {u"Situação do documento fiscal", 126,  1, u"X", u"txtSituacao",   true,  10},
};
// clang-format on

// clang-format off
const ExpectedField expectedTR_71[] = {
    {u"Tipo",                 1,  2, u"N", u"",               false, -1},
    {u"CNPJ",                 3, 14, u"N", u"txtCNPJT",       false, -1},
    {u"Inscrição Estadual",  17, 14, u"X", u"txtIET",         true,   0},
    {u"Data Emissão",        31,  8, u"N", u"txtDataCon",     true,   7},
    {u"UF",                  39,  2, u"X", u"txtUFT",         true,  20},
    {u"Modelo",              41,  2, u"N", u"txtModeloCon",   true,   6},
    {u"Série",               43,  1, u"X", u"txtSerieCon",    false, -1},
    {u"Subsérie",            44,  2, u"X", u"txtSubSerieCon", false, -1},
    {u"Número",              46,  6, u"N", u"txtNroCon",      true,  -1},
    {u"UF",                  52,  2, u"X", u"txtUFRD",        true,  20},
    {u"CNPJ",                54, 14, u"N", u"txtCnpjRD",      false, -1},
    {u"Inscrição Estadual",  68, 14, u"X", u"txtIERD",        true,   0},
    {u"Data",                82,  8, u"N", u"txtDataNF",      true,   2},
    {u"Modelo",              90,  2, u"N", u"txtModeloNF",    true,   6},
    {u"Série",               92,  3, u"X", u"txtSerieNF",     false, -1},
    {u"Número",              95,  6, u"N", u"txtNroNF",       true,  -1},
    {u"Valor Total",        101, 14, u"N", u"txtVlrTotal",    false, -1},
    {u"Brancos",            115, 12, u"X", u"txtBrancos",     false, 21},
};
// clang-format on

// clang-format off
const ExpectedField expectedTR_75[] = {
    {u"Tipo",                           1,  2, u"N", u"",              false, -1},
    {u"Data Inicial",                   3,  8, u"N", u"txtDtInicial",  true,   2},
    {u"Data Final",                    11,  8, u"N", u"txtDtFinal",    true,   2},
    {u"Código do Produto ou Serviço",  19, 14, u"X", u"txtCodigo",     true,  -1},
    {u"Código NCM",                    33,  8, u"X", u"txtNCM",        false, -1},
    {u"Descrição",                     41, 53, u"X", u"txtDescricao",  true,  -1},
    {u"Unidade de  Medida",            94,  6, u"X", u"txtUnidade",    true,  -1},
    {u"Alíquota do IPI",              100,  5, u"N", u"txtAliquota",   false, -1},
    {u"Alíquota do ICMS",             105,  4, u"N", u"txtAliqIcms",   false, -1},
    {u"Redução do ICMS",              109,  5, u"N", u"txtRedIcms",    false, -1},
    {u"ICMS Substituição Tributária", 114, 13, u"N", u"txtVlrBCalcST", false, -1},
};
// clang-format on

// clang-format off
const ExpectedField expectedTR_76[] = {
    {u"Tipo",                       1,  2, u"N", u"",                false, -1},
    {u"CNPJ",                       3, 14, u"N", u"txtCNPJ",         false, -1},
    {u"Inscrição Estadual",        17, 14, u"X", u"txtIE",           true,   0},
    {u"Modelo",                    31,  2, u"N", u"txtModelo",       true,   6},
    {u"Série",                     33,  2, u"X", u"txtSerie",        false, -1},
    {u"Subsérie",                  35,  2, u"X", u"txtSubSerie",     false, -1},
    {u"Número",                    37, 10, u"N", u"txtNro",          true,  -1},
    {u"CFOP",                      47,  4, u"N", u"txtCfop",         false, -1},
    {u"Tipo de Receita",           51,  1, u"N", u"txtTipoReceita",  true,  17},
    {u"Data Emissão/Recebimento",  52,  8, u"N", u"txtData",         true,   7},
    {u"UF",                        60,  2, u"X", u"txtUF",           true,  20},
    {u"Valor Total",               62, 13, u"N", u"txtVlrTotal",     true,  -1},
    {u"Base de cálculo do ICMS",   75, 13, u"N", u"txtVlrBIcms",     false, -1},
    {u"Valor do ICMS",             88, 12, u"N", u"txtVlrIcms",      false, -1},
    {u"Isenta ou Não Tributada",  100, 12, u"N", u"txtVlrIsentas",   false, -1},
    {u"Outras",                   112, 12, u"N", u"txtVlrOutras",    false, -1},
    {u"Alíquota do ICMS",         124,  2, u"N", u"txtAliquotaICMS", false, -1},
    {u"Situação",                 126,  1, u"X", u"txtSituacao",     true,  33},
};
// clang-format on

// clang-format off
const ExpectedField expectedTR_77[] = {
    {u"Tipo",                                1,  2, u"N", u"",                false, -1},
    {u"CNPJ/CPF",                            3, 14, u"N", u"txtCNPJ",         false, -1},
    {u"Modelo",                             17,  2, u"N", u"txtModelo",       true,   6},
    {u"Série",                              19,  2, u"X", u"txtSerie",        false, -1},
    {u"Subsérie",                           21,  2, u"X", u"txtSubSerie",     false, -1},
    {u"Número",                             23, 10, u"N", u"txtNro",          true,  -1},
    {u"CFOP",                               33,  4, u"N", u"txtCfop",         false, -1},
    {u"Tipo de Receita",                    37,  1, u"N", u"txtTipoReceita",  true,  17},
    {u"Número do item",                     38,  3, u"N", u"txtNroItem",      false, -1},
    {u"Código do Serviço",                  41, 11, u"X", u"txtCodServico",   false, -1},
    {u"Quantidade",                         52, 13, u"N", u"txtQuantidade",   false, -1},
    {u"Valor do serviço",                   65, 12, u"N", u"txtVlrServico",   false, -1},
    {u"Valor do desconto/desp. acessória",  77, 12, u"N", u"txtVlrOutras",    false, -1},
    {u"Base de cálculo do ICMS",            89, 12, u"N", u"txtVlrBIcms",     false, -1},
    {u"Alíquota do ICMS",                  101,  2, u"N", u"txtAliquotaICMS", false, -1},
    {u"CNPJ/MF",                           103, 14, u"N", u"txtCNPJMF",       false, -1},
    {u"Código (nº terminal)",              117, 10, u"N", u"txtCodigo",       false, -1},
};
// clang-format on

// clang-format off
const ExpectedField expectedTR_85[] = {
    {u"Tipo",                                                               1,  2, u"N", u"",                 false, -1},
    {u"Declaração de Exportação / Declaração Simplificada de Exportação",   3, 11, u"N", u"txtNroDeclExport", true,  -1},
    {u"Data da Declaração",                                                14,  8, u"N", u"txtDtDeclExport",  true,   2},
    {u"Natureza da Exportação",                                            22,  1, u"X", u"txtNatExport",     true,  27},
    {u"Registro de Exportação",                                            23, 12, u"N", u"txtNroRegExport",  false, -1},
    {u"Data do Registro",                                                  35,  8, u"N", u"txtDtRegExport",   false, 32},
    {u"Conhecimento de Embarque",                                          43, 16, u"X", u"txtNroConhecEmb",  true,  -1},
    {u"Data do Conhecimento",                                              59,  8, u"N", u"txtDtConhecEmb",   false, 32},
    {u"Tipo do conhecimento",                                              67,  2, u"N", u"txtTipoConhec",    true,  29},
    {u"País",                                                              69,  4, u"N", u"txtPais",          true,  -1},
    {u"Reservado",                                                         73,  8, u"N", u"txtReservado",     false, 30},
    {u"Data da Averbação da Declaração de Exportação",                     81,  8, u"N", u"txtDTAverb",       true,   2},
    {u"Nota Fiscal de Exportação",                                         89,  6, u"N", u"txtNroNF",         true,  -1},
    {u"Data da emissão",                                                   95,  8, u"N", u"txtDTEmiss",       true,   2},
    {u"Modelo",                                                           103,  2, u"N", u"txtModelo",        true,   6},
    {u"Série",                                                            105,  3, u"X", u"txtSerie",         false, -1},
    {u"Brancos",                                                          108, 19, u"X", u"txtBrancos",       false, 21},
};
// clang-format on

// clang-format off
const ExpectedField expectedTR_86[] = {
    {u"Tipo",                              1,  2, u"N", u"",                  false, -1},
    {u"Registro de Exportação",            3, 12, u"N", u"txtNroRegExport",   true,  -1},
    {u"Data do Registro",                 15,  8, u"N", u"txtDtRegExport",    true,   2},
    {u"CNPJ do remetente",                23, 14, u"N", u"txtCnpjR",          true,  -1},
    {u"Inscrição Estadual do remetente",  37, 14, u"X", u"txtIER",            true,   0},
    {u"Unidade da Federação",             51,  2, u"X", u"txtUFR",            true,   1},
    {u"Número da Nota Fiscal",            53,  6, u"N", u"txtNroNF",          true,  -1},
    {u"Data de Emissão",                  59,  8, u"N", u"txtDTEmiss",        true,   2},
    {u"Modelo",                           67,  2, u"N", u"txtModelo",         true,   6},
    {u"Série",                            69,  3, u"X", u"txtSerie",          false, -1},
    {u"Código do Produto",                72, 14, u"X", u"txtCodProd",        true,  -1},
    {u"Quantidade",                       86, 11, u"N", u"txtQtdeProd",       true,  -1},
    {u"Valor unitário do produto",        97, 12, u"N", u"txtValUnitProd",    true,  -1},
    {u"Valor do Produto",                109, 12, u"N", u"txtTotProd",        true,  -1},
    {u"Relacionamento",                  121,  1, u"N", u"txtRelacionamento", false, 31},
    {u"Brancos",                         122,  5, u"X", u"txtBrancos",        false, 21},
};
// clang-format on

// clang-format off
const ExpectedLayout expectedLayouts[] = {
    {u"10", u"frm14202_Tr10", modConv76_03::MontaTR_10, expectedTR_10},
    {u"50", u"frm14202_Tr50", modConv76_03::MontaTR_50, expectedTR_50},
    {u"51", u"frm14202_Tr51", modConv76_03::MontaTR_51, expectedTR_51},
    {u"53", u"frm7603_Tr53", modConv76_03::MontaTR_53, expectedTR_53},
    {u"54", u"frm14202_Tr54", modConv76_03::MontaTR_54, expectedTR_54},
    {u"56", u"frm14202_Tr56", modConv76_03::MontaTR_56, expectedTR_56},
    {u"60M", u"frm14202_Tr60M", modConv76_03::MontaTR_60M, expectedTR_60M},
    {u"60D", u"frm14202_Tr60D", modConv76_03::MontaTR_60D, expectedTR_60D},
    {u"60I", u"frm14202_Tr60I", modConv76_03::MontaTR_60I, expectedTR_60I},
    {u"60R", u"frm14202_Tr60R", modConv76_03::MontaTR_60R, expectedTR_60R},
    {u"61", u"frm14202_Tr61", modConv76_03::MontaTR_61, expectedTR_61},
    {u"61R", u"frm7603_Tr61R", modConv76_03::MontaTR_61R, expectedTR_61R},
    {u"70", u"frm7603_Tr70", modConv76_03::MontaTR_70, expectedTR_70},
    {u"71", u"frm14202_Tr71", modConv76_03::MontaTR_71, expectedTR_71},
    {u"75", u"frm7603_Tr75", modConv76_03::MontaTR_75, expectedTR_75},
    {u"76", u"frm14202_Tr76", modConv76_03::MontaTR_76, expectedTR_76},
    {u"77", u"frm14202_Tr77", modConv76_03::MontaTR_77, expectedTR_77},
    {u"85", u"frm7603_Tr85", modConv76_03::MontaTR_85, expectedTR_85},
    {u"86", u"frm7603_Tr86", modConv76_03::MontaTR_86, expectedTR_86},
};
// clang-format on

QStringList keysOf(const clsConvenio &convenio)
{
    // Collects the record keys in the order Retorna_TRs yields them, so the assembly test compares
    // that order rather than only the set of keys.
    QStringList keys;
    for (const auto &tr : convenio.Retorna_TRs())
        keys << tr->sTipo;
    return keys;
}

} // namespace

// Unlike the field-rule tests, these tests assemble the dictionary inside each test function that
// needs it.
class TestLayouts7603 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Clearing the global convenio before every test function means no dictionary carries over
    // from an earlier test. switchingVersionsRebuildsTheDictionary therefore starts from none, and
    // each assembly test builds its own.
    void init() { modConvenios::setGConvenio(nullptr); }

    void layoutMatchesTable_data();
    void layoutMatchesTable();
    void everyRecordTypeTiles126Characters();
    void sharedRecordTypesAreThe142_02Layouts_data();
    void sharedRecordTypesAreThe142_02Layouts();
    void helpTextsKeepLinesQuotesAndBlanks_data();
    void helpTextsKeepLinesQuotesAndBlanks();
    void assemblyListsTheRecordTypesInOrder();
    void lookupsByKeyAndDialog();
    void assemblyKeepsTheLiveDictionary();
    void switchingVersionsRebuildsTheDictionary();
};

void TestLayouts7603::layoutMatchesTable_data()
{
    QTest::addColumn<int>("layout");
    // One row per table entry, named by its record key so a failure names the type. The row
    // carries only the index into expectedLayouts.
    for (int i = 0; i < int(std::size(expectedLayouts)); ++i)
        QTest::addRow("%s", expectedLayouts[i].key.toUtf8().constData()) << i;
}

void TestLayouts7603::layoutMatchesTable()
{
    QFETCH(int, layout);
    // Each row checks one record type built by its own assembly function against its table,
    // independent of the global dictionary.
    verifyLayout(expectedLayouts[layout]);
}

// Fields follow each other without gap from column 1 to 126, the fields without a box are the
// leading key fields, and the key covers exactly them.
void TestLayouts7603::everyRecordTypeTiles126Characters()
{
    modConv76_03::MontaConvenio();
    // Covers every record type in the assembled dictionary, including the five shared with 142/02
    // that have no table here. The record key is the failure text.
    for (const auto &tr : modConvenios::gConvenio()->Retorna_TRs()) {
        const QByteArray key = tr->sTipo.toUtf8();
        // next is the column the following field must start at; columns count from 1.
        int next = 1;
        int keyWidth = 0;
        bool boxSeen = false;
        for (const clsCampo &field : tr->Retorna_Campos()) {
            QVERIFY2(field.PosicaoIni == next, key.constData());
            // PosicaoFim is inclusive: record 10's CGC/MF starts at 3 with width 14, so it ends at
            // 3+14-1=16 and next becomes 17.
            QVERIFY2(field.PosicaoFim - field.PosicaoIni + 1 == field.Tamanho, key.constData());
            next = field.PosicaoFim + 1;
            // Fields with a box belong to the record body. boxSeen latches at the first one, so
            // any boxless field after it fails the check below.
            if (field.hasBox()) {
                boxSeen = true;
                continue;
            }
            QVERIFY2(!boxSeen, key.constData());
            // Only the leading boxless fields add to keyWidth. For 60M, Tipo (2) plus Subtipo (1)
            // gives 3, the length of "60M"; for 50, Tipo alone gives 2.
            keyWidth += field.Tamanho;
        }
        // The last field must end at column 126, leaving next at 127, so every record line is
        // exactly 126 characters with no gap or overlap.
        QVERIFY2(next == 127, key.constData());
        QVERIFY2(keyWidth == tr->sTipo.size(), key.constData());
        // The dialog name must contain the key: frm7603_Tr61R contains "61R", and frm14202_Tr61
        // contains "61".
        QVERIFY2(tr->Formulario.contains(tr->sTipo), key.constData());
    }
}

void TestLayouts7603::sharedRecordTypesAreThe142_02Layouts_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<clsTR>("layout142_02");
    // Each reference layout is built directly by the 142/02 assembly function, apart from any
    // dictionary, and passed as a clsTR value in the row.
    QTest::newRow("11") << u"11"_s << modConv142_02::MontaTR_11();
    QTest::newRow("55") << u"55"_s << modConv142_02::MontaTR_55();
    QTest::newRow("60A") << u"60A"_s << modConv142_02::MontaTR_60A();
    QTest::newRow("74") << u"74"_s << modConv142_02::MontaTR_74();
    QTest::newRow("90") << u"90"_s << modConv142_02::MontaTR_90();
}

void TestLayouts7603::sharedRecordTypesAreThe142_02Layouts()
{
    QFETCH(QString, key);
    QFETCH(clsTR, layout142_02);
    // The 76/03 dictionary is assembled after the 142/02 layout was built, so the record type
    // compared is the one the 76/03 dictionary actually holds.
    modConv76_03::MontaConvenio();
    const auto tr = modConvenios::gConvenio()->Retorna_TR_Tipo(key);
    // The check stops the test before a missing record type could be dereferenced.
    QVERIFY(tr);
    QCOMPARE(tr->Formulario, layout142_02.Formulario);
    QCOMPARE(tr->Quantidade_Campos(), layout142_02.Quantidade_Campos());
    // Retorna_Campo is indexed from 1 up to Quantidade_Campos. Start and end columns are not
    // compared here; the tiling test covers them.
    for (int i = 1; i <= tr->Quantidade_Campos(); ++i) {
        const clsCampo &a = tr->Retorna_Campo(i);
        const clsCampo &b = layout142_02.Retorna_Campo(i);
        QCOMPARE(a.DenominacaoCampo, b.DenominacaoCampo);
        QCOMPARE(a.DescricaoConteudo, b.DescricaoConteudo);
        QCOMPARE(a.Tamanho, b.Tamanho);
        QCOMPARE(a.Formato, b.Formato);
        QCOMPARE(a.CaixaTexto, b.CaixaTexto);
        QCOMPARE(a.CampoObrigatorio, b.CampoObrigatorio);
        QCOMPARE(a.FuncaoValidacao, b.FuncaoValidacao);
    }
}

void TestLayouts7603::helpTextsKeepLinesQuotesAndBlanks_data()
{
    QTest::addColumn<clsTR>("tr");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("help");

    // The help text of a key field is the key itself in double quotes.
    QTest::newRow("record key") << modConv76_03::MontaTR_53() << u"Tipo"_s << u"\"53\""_s;
    // Help lines are separated by CR LF, and the text must match character for character.
    QTest::newRow("structure code 3")
            << modConv76_03::MontaTR_10() << u"Código do Convênio"_s
            << u"Código de identificação da estrutura do arquivo magnético entregue, conforme "
               u"tabela abaixo:\r\n3 - Convênio 76/03"_s;
    QTest::newRow("61R key notes")
            << modConv76_03::MontaTR_61R() << u"Tipo"_s
            << u"\"61\"\r\nObservações:\r\n"
               u" - Registro opcional, ficando sua adoção a critério das unidades da "
               u"Federação.\r\n"
               u" - Deve ser gerado um registro para cada combinação de código de produto e "
               u"Alíquota. Ou seja, se determinado produto saiu do estabelecimento com alíquotas "
               u"distintas no período informado, deve ser gerado um registro para cada ocorrência "
               u"desse tipo.\r\n"
               u" - Cada registro tipo 61R deve estar relacionado a um registro tipo 75 "
               u"correspondente."_s;
    QTest::newRow("61R subtype")
            << modConv76_03::MontaTR_61R() << u"SubTipo"_s
            << u"\"R\", indica que este registro é tipo 61 - Resumo Mensal por Item"_s;
    QTest::newRow("subtype") << modConv76_03::MontaTR_60R() << u"Subtipo"_s << u"\"R\""_s;
    // The two blanks after "5-" and "6-" are kept as written, unlike the single blank after the
    // other numbers.
    QTest::newRow("two blanks after 5- and 6-")
            << modConv76_03::MontaTR_53() << u"Código da Antecipação"_s
            << u"Código que identifica o tipo da Antecipação Tributária.\r\n"
               u"Preencher conforme tabela abaixo:\r\n"
               u"1 - Pagamento de substituição efetuada pelo destinatário, quando não efetuada ou "
               u"efetuada a menor pelo substituto.\r\n"
               u"2 - Antecipação tributária efetuada pelo destinatário apenas com complementação "
               u"do diferencial de aliquota.\r\n"
               u"3 - Antecipação tributária com MVA (Margem de Valor Agregado), efetuada pelo "
               u"destinatário sem encerrar a fase de tributação.\r\n"
               u"4 - Antecipação tributária com MVA (Margem de Valor Agregado), efetuada pelo "
               u"destinatário encerrando a fase de tributação.\r\n"
               u"5-  Substituição tributária interna motivada por regime especial de tributação\r\n"
               u"6-  ICMS pago na importação\r\n"
               u"Branco - Substituição Tributária informada pelo substituto ou pelo substituído "
               u"que não incorra em nenhuma das situações anteriores"_s;
    // This help lists F, I, N and ISS but not CANC or DESC, in line with check code 26 refusing
    // those two words.
    QTest::newRow("60R without CANC and DESC")
            << modConv76_03::MontaTR_60R() << u"Situação Tributária/Alíquota"_s
            << u"Identificador da situação tributária/alíquota do ICMS.\r\n"
               u"1 - Quando o totalizador parcial for de operação tributada na saída, este campo "
               u"deve indicar alíquota praticada. Ela  deve ser informada como campo numérico com "
               u"duas casas decimais. Exemplos de alíquotas:\r\n"
               u"    - 8,4% deve ser informado como '0840';\r\n"
               u"    - 18% deve ser informado como '1800'.\r\n"
               u"2 - Quando o totalizador parcial se referir a outra situação tributária, "
               u"informar: \r\n"
               u"    - F : Situação Tributária\r\n"
               u"    - I : Isento\r\n"
               u"    - N : Não Incidência\r\n"
               u"    - ISS : ISSQN"_s;
    // Runs of blanks inside a line, such as three after "Exportação Direta", are preserved.
    QTest::newRow("runs of blanks")
            << modConv76_03::MontaTR_85() << u"Natureza da Exportação"_s
            << u"Natureza da Exportação.\r\n1 - Exportação Direta.\r\n2 - Exportação "
               u"Indireta.\r\n3 - Exportação Direta   - Regime Simplificado.\r\n"
               u"4 - Exportação Indireta - Regime Simplificado."_s;
    // A help text may end without a full stop.
    QTest::newRow("no final full stop")
            << modConv76_03::MontaTR_86() << u"Brancos"_s << u"Brancos"_s;
    // Record 77's model help lists models 21 and 22, so it is not the text record 76 uses.
    QTest::newRow("77 model differs from 76")
            << modConv76_03::MontaTR_77() << u"Modelo"_s
            << u"Código do modelo do documento fiscal.\r\n"
               u"Preencher conforme códigos da tabela de Modelos de Documentos Fiscais abaixo:\r\n"
               u"21 - Nota Fiscal de Serviço de Comunicação, modelo 21.\r\n"
               u"22 - Nota Fiscal de Serviços de Telecomunicações, modelo 22."_s;
    // The expected text is read from record 76 built on its own, so the row passes exactly when 77
    // and 76 carry the same receipt-type help.
    QTest::newRow("77 shares 76's receipt type")
            << modConv76_03::MontaTR_77() << u"Tipo de Receita"_s
            << fieldNamed(modConv76_03::MontaTR_76(), u"Tipo de Receita"_s).DescricaoConteudo;
}

void TestLayouts7603::helpTextsKeepLinesQuotesAndBlanks()
{
    QFETCH(clsTR, tr);
    QFETCH(QString, field);
    QFETCH(QString, help);
    // fieldNamed finds the field by its name within the layout passed in the row.
    QCOMPARE(fieldNamed(tr, field).DescricaoConteudo, help);
}

void TestLayouts7603::assemblyListsTheRecordTypesInOrder()
{
    // The assembled dictionary's name must equal what RetornaNomeConvenio reports, and that name
    // is "7603".
    modConv76_03::MontaConvenio();
    const auto convenio = modConvenios::gConvenio();
    QVERIFY(convenio);
    QCOMPARE(convenio->sNome, modConv76_03::RetornaNomeConvenio());
    QCOMPARE(convenio->sNome, u"7603");
    // The structure code is 3, the only value check code 3 accepts in the field-rule tests.
    QCOMPARE(convenio->iCodigo, 3);
    // There are 24 record types: the 19 with their own tables here plus the 5 shared with 142/02.
    QCOMPARE(convenio->Quantidade_TRs(), 24);
    // The shared types sit where they belong by key: 11 after 10, 55 after 54, 60A after 60M, 74
    // after 71, and 90 last.
    QCOMPARE(keysOf(*convenio),
             QStringList({u"10"_s,  u"11"_s, u"50"_s,  u"51"_s,  u"53"_s,  u"54"_s,
                          u"55"_s,  u"56"_s, u"60M"_s, u"60A"_s, u"60D"_s, u"60I"_s,
                          u"60R"_s, u"61"_s, u"61R"_s, u"70"_s,  u"71"_s,  u"74"_s,
                          u"75"_s,  u"76"_s, u"77"_s,  u"85"_s,  u"86"_s,  u"90"_s}));
}

void TestLayouts7603::lookupsByKeyAndDialog()
{
    modConv76_03::MontaConvenio();
    const auto convenio = modConvenios::gConvenio();
    // Lookup by key ignores surrounding blanks and case: " 60m " finds 60M.
    QCOMPARE(convenio->Retorna_TR_Tipo(u" 60m "_s)->sTipo, u"60M");
    // 61 and 61R are separate record types, and asking for 61 does not return 61R.
    QCOMPARE(convenio->Retorna_TR_Tipo(u"61"_s)->sTipo, u"61");
    QCOMPARE(convenio->Retorna_TR_Tipo(u"61R"_s)->sTipo, u"61R");
    // An unknown key yields a null result rather than a fallback record type.
    QVERIFY(!convenio->Retorna_TR_Tipo(u"62"_s));
    // Lookup by dialog name is exact and case-sensitive. The 142/02 dialog name for 53 finds
    // nothing because 76/03's record 53 uses its own dialog.
    QCOMPARE(convenio->Retorna_TR_Form(u"frm7603_Tr53"_s)->sTipo, u"53");
    QVERIFY(!convenio->Retorna_TR_Form(u"FRM7603_TR53"_s));
    QVERIFY(!convenio->Retorna_TR_Form(u"frm14202_Tr53"_s));
}

void TestLayouts7603::assemblyKeepsTheLiveDictionary()
{
    modConv76_03::MontaConvenio();
    const auto first = modConvenios::gConvenio();
    // Assembling the same version again keeps the same dictionary object, so a pointer taken after
    // the first call still names the live dictionary.
    modConv76_03::MontaConvenio();
    QCOMPARE(modConvenios::gConvenio(), first);
}

void TestLayouts7603::switchingVersionsRebuildsTheDictionary()
{
    // Record 85 exists only in 76/03, so its absence confirms the 142/02 dictionary is live.
    modConv142_02::MontaConvenio();
    const auto v142 = modConvenios::gConvenio();
    QVERIFY(!v142->Retorna_TR_Tipo(u"85"_s));

    // Switching versions replaces the dictionary object, and record 70 then uses the 76/03 dialog.
    modConv76_03::MontaConvenio();
    const auto v7603 = modConvenios::gConvenio();
    QVERIFY(v7603 != v142);
    QCOMPARE(v7603->sNome, u"7603");
    QCOMPARE(v7603->Retorna_TR_Tipo(u"70"_s)->Formulario, u"frm7603_Tr70");

    // Switching back builds another new object. 142/02 has 21 record types, three fewer than
    // 76/03's 24, and its record 70 uses the 142/02 dialog.
    modConv142_02::MontaConvenio();
    QVERIFY(modConvenios::gConvenio() != v7603);
    QCOMPARE(modConvenios::gConvenio()->sNome, u"14202");
    QCOMPARE(modConvenios::gConvenio()->Quantidade_TRs(), 21);
    QCOMPARE(modConvenios::gConvenio()->Retorna_TR_Tipo(u"70"_s)->Formulario, u"frm14202_Tr70");
}

// Runs the suite without a GUI application, which is enough since only dictionary objects are
// built.
QTEST_GUILESS_MAIN(TestLayouts7603)
#include "tst_layouts7603.moc"
