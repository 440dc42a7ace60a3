/*
 * Checks the 142_02 record layouts field by field against tables written out here, then checks a
 * few help texts and how MontaConvenio assembles and installs the dictionary. Each expectedTR_
 * table lists a record's fields in line order: name, start column, width, type letter, box name,
 * mandatory flag, and rule number, with -1 where no rule applies. Every table ends at column 126;
 * for example, layout 11's Telefone starts at 115 and is 12 wide. expectedLayouts pairs each
 * record key with its form name, its MontaTR_ builder and its table, and layoutMatchesTable runs
 * one row per entry. init clears the installed dictionary before every test.
 */
#include "core/dictionary/modConvenios.h"
#include "core/layouts/v142_02/modConv142_02.h"
#include "core/layouts/LayoutTestSupport.h"

#include <QTest>

using namespace Lumis;
using namespace Lumis::LayoutTestSupport;
using namespace Qt::StringLiterals;

namespace {

// Every field of every record layout as the layout tables state it.
// clang-format off
const ExpectedField expectedTR_10[] = {
    {u"Tipo",                   1,  2, u"N", u"",              false,  -1},
    {u"CGC/MF",                 3, 14, u"N", u"txtCNPJ",       false,  -1},
    {u"Inscrição Estadual",    17, 14, u"X", u"txtIE",         true,    0},
    {u"Nome do Contribuinte",  31, 35, u"X", u"txtNome",       true,   -1},
    {u"Município",             66, 30, u"X", u"txtMunicipio",  true,   -1},
    {u"UF",                    96,  2, u"X", u"txtUF",         true,    1},
    {u"Fax",                   98, 10, u"N", u"txtFAX",        false,  -1},
    {u"Data Inicial",         108,  8, u"N", u"txtDtInicial",  true,    2},
    {u"Data Final",           116,  8, u"N", u"txtDtFinal",    true,    2},
    {u"Código do Convênio",   124,  1, u"N", u"txtPadrao",     true,    3},
    {u"Código da Natureza",   125,  1, u"N", u"txtNatureza",   true,    4},
    {u"Código da Finalidade", 126,  1, u"N", u"txtFinalidade", true,    5},
};
// clang-format on

// clang-format off
const ExpectedField expectedTR_11[] = {
    {u"Tipo",              1,  2, u"N", u"",               false,  -1},
    {u"Logradouro",        3, 34, u"X", u"txtLogradouro",  true,   -1},
    {u"Número",           37,  5, u"N", u"txtNumero",      false,  -1},
    {u"Complemento",      42, 22, u"X", u"txtComplemento", false,  -1},
    {u"Bairro",           64, 15, u"X", u"txtBairro",      false,  -1},
    {u"CEP",              79,  8, u"N", u"txtCEP",         true,   -1},
    {u"Nome do Contato",  87, 28, u"X", u"txtNome",        true,   -1},
    {u"Telefone",        115, 12, u"N", u"txtTelefone",    true,   -1},
};
// clang-format on

// clang-format off
const ExpectedField expectedTR_50[] = {
    {u"Tipo",                       1,  2, u"N", u"",              false,  -1},
    {u"CNPJ",                       3, 14, u"N", u"txtCNPJ",       false,  -1},
    {u"Inscrição Estadual",        17, 14, u"X", u"txtIE",         false,   0},
    {u"Data Emissão/Recebimento",  31,  8, u"N", u"txtData",       true,    7},
    {u"UF",                        39,  2, u"X", u"txtUF",         true,   20},
    {u"Modelo",                    41,  2, u"N", u"txtModelo",     true,    6},
    {u"Série",                     43,  3, u"X", u"txtSerie",      false,  -1},
    {u"Número",                    46,  6, u"N", u"txtNro",        true,   -1},
    {u"CFOP",                      52,  4, u"N", u"txtCfop",       true,    8},
    {u"Emitente",                  56,  1, u"X", u"txtEmitente",   true,    9},
    {u"Valor Total",               57, 13, u"N", u"txtVlrTotal",   false,  -1},
    {u"Base de Cálculo do ICMS",   70, 13, u"N", u"txtVlrBIcms",   false,  -1},
    {u"Valor do ICMS",             83, 13, u"N", u"txtVlrIcms",    false,  -1},
    {u"Isenta ou Não Tributada",   96, 13, u"N", u"txtVlrIsentas", false,  -1},
    {u"Outras",                   109, 13, u"N", u"txtVlrOutras",  false,  -1},
    {u"Alíquota",                 122,  4, u"N", u"txtAliquota",   false,  -1},
    {u"Situação",                 126,  1, u"X", u"txtSituacao",   true,   10},
};
// clang-format on

// clang-format off
const ExpectedField expectedTR_51[] = {
    {u"Tipo",                            1,  2, u"N", u"",              false,  -1},
    {u"CNPJ",                            3, 14, u"N", u"txtCNPJ",       false,  -1},
    {u"Inscrição Estadual",             17, 14, u"X", u"txtIE",         false,   0},
    {u"Data Emissão/Recebimento",       31,  8, u"N", u"txtData",       true,    7},
    {u"UF",                             39,  2, u"X", u"txtUF",         true,   20},
    {u"Série",                          41,  3, u"X", u"txtSerie",      false,  -1},
    {u"Número",                         44,  6, u"N", u"txtNro",        true,   -1},
    {u"CFOP",                           50,  4, u"N", u"txtCfop",       true,    8},
    {u"Valor Total",                    54, 13, u"N", u"txtVlrTotal",   false,  -1},
    {u"Valor do IPI",                   67, 13, u"N", u"txtVlrIPI",     false,  -1},
    {u"Isenta ou Não Tributada - IPI",  80, 13, u"N", u"txtVlrIsentas", false,  -1},
    {u"Outras - IPI",                   93, 13, u"N", u"txtVlrOutras",  false,  -1},
    {u"Brancos",                       106, 20, u"X", u"txtBrancos",    false,  21},
    {u"Situação",                      126,  1, u"X", u"txtSituacao",   true,   10},
};
// clang-format on

// clang-format off
const ExpectedField expectedTR_53[] = {
    {u"Tipo",                      1,  2, u"N", u"",               false,  -1},
    {u"CNPJ",                      3, 14, u"N", u"txtCNPJ",        false,  -1},
    {u"Inscrição Estadual",       17, 14, u"X", u"txtIE",          false,   0},
    {u"Data Emissão/Recebimento", 31,  8, u"N", u"txtData",        true,    7},
    {u"UF",                       39,  2, u"X", u"txtUF",          true,   20},
    {u"Modelo",                   41,  2, u"N", u"txtModelo",      true,    6},
    {u"Série",                    43,  3, u"X", u"txtSerie",       false,  -1},
    {u"Número",                   46,  6, u"N", u"txtNro",         true,   -1},
    {u"CFOP",                     52,  4, u"N", u"txtCfop",        true,    8},
    {u"Emitente",                 56,  1, u"X", u"txtEmitente",    true,    9},
    {u"Base Cálculo ICMS ST",     57, 13, u"N", u"txtVlrBIcms",    false,  -1},
    {u"ICMS Retido",              70, 13, u"N", u"txtVlrIcms",     false,  -1},
    {u"Despesas Acessórias",      83, 13, u"N", u"txtVlrDespesas", false,  -1},
    {u"Situação",                 96,  1, u"X", u"txtSituacao",    true,   10},
    {u"Brancos",                  97, 30, u"X", u"txtBrancos",     false,  21},
};
// clang-format on

// clang-format off
const ExpectedField expectedTR_54[] = {
    {u"Tipo",                         1,  2, u"N", u"",               false,  -1},
    {u"CNPJ",                         3, 14, u"N", u"txtCNPJ",        false,  -1},
    {u"Modelo",                      17,  2, u"N", u"txtModelo",      true,    6},
    {u"Série",                       19,  3, u"X", u"txtSerie",       false,  -1},
    {u"Número",                      22,  6, u"N", u"txtNro",         true,   -1},
    {u"CFOP",                        28,  4, u"N", u"txtCfop",        true,    8},
    {u"CST",                         32,  3, u"N", u"txtCST",         false,  19},
    {u"Número do Item",              35,  3, u"N", u"txtNroItem",     true,   -1},
    {u"Código Produto ou Serviço",   38, 14, u"X", u"txtCodProduto",  false,  -1},
    {u"Quantidade",                  52, 11, u"N", u"txtQtd",         false,  -1},
    {u"Valor do Produto",            63, 12, u"N", u"txtVlrProduto",  false,  -1},
    {u"Desconto/Despesa Acessória",  75, 12, u"N", u"txtVlrDesconto", false,  -1},
    {u"Base de Cálculo do ICMS",     87, 12, u"N", u"txtVlrBCalc",    false,  -1},
    {u"Base de Cálculo do ICMS ST",  99, 12, u"N", u"txtVlrBCalcST",  false,  -1},
    {u"Valor do IPI",               111, 12, u"N", u"txtVlrIPI",      false,  -1},
    {u"Alíquota do ICMS",           123,  4, u"N", u"txtAliquota",    false,  -1},
};
// clang-format on

// clang-format off
const ExpectedField expectedTR_55[] = {
    {u"Tipo",                     1,  2, u"N", u"",              false,  -1},
    {u"CNPJ",                     3, 14, u"N", u"txtCNPJ",       true,   22},
    {u"Inscrição Estadual",      17, 14, u"X", u"txtIE",         true,    0},
    {u"Data da GNRE",            31,  8, u"N", u"txtData",       true,    2},
    {u"UF do Substituto",        39,  2, u"X", u"txtUF",         true,    1},
    {u"UF Favorecida",           41,  2, u"X", u"txtUFFav",      true,    1},
    {u"Banco GNRE",              43,  3, u"N", u"txtBanco",      true,   -1},
    {u"Agência GNRE",            46,  4, u"N", u"txtAgencia",    true,   -1},
    {u"Número GNRE",             50, 20, u"X", u"txtNumero",     true,   -1},
    {u"Valor GNRE",              70, 13, u"N", u"txtVlrGnre",    true,   -1},
    {u"Data do Vencimento",      83,  8, u"N", u"txtDataVenc",   true,    2},
    {u"Mês e Ano de Referência", 91,  6, u"N", u"txtMesAnoRef",  true,   11},
    {u"Número do Convênio",      97, 30, u"X", u"txtNrConvenio", false,  -1},
};
// clang-format on

// clang-format off
const ExpectedField expectedTR_56[] = {
    {u"Tipo",                       1,  2, u"N", u"",                      false,  -1},
    {u"CNPJ/CPF",                   3, 14, u"N", u"txtCNPJ",               false,  -1},
    {u"Modelo",                    17,  2, u"N", u"txtModelo",             true,    6},
    {u"Série",                     19,  3, u"X", u"txtSerie",              false,  -1},
    {u"Número",                    22,  6, u"N", u"txtNro",                true,   -1},
    {u"CFOP",                      28,  4, u"N", u"txtCfop",               true,    8},
    {u"CST",                       32,  3, u"N", u"txtCST",                false,  19},
    {u"Número do Item",            35,  3, u"N", u"txtNroItem",            true,   -1},
    {u"Código Produto ou Serviço", 38, 14, u"X", u"txtCodProduto",         false,  -1},
    {u"Tipo de Operação",          52,  1, u"N", u"txtTipoOperacao",       true,   12},
    {u"CNPJ da Concessionária",    53, 14, u"N", u"txtCNPJConcessionaria", false,  -1},
    {u"Alíquota do IPI",           67,  4, u"N", u"txtAliquotaIPI",        false,  -1},
    {u"Chassi",                    71, 17, u"X", u"txtChassi",             true,   -1},
    {u"Brancos",                   88, 39, u"X", u"txtBrancos",            false,  21},
};
// clang-format on

// clang-format off
const ExpectedField expectedTR_60M[] = {
    {u"Tipo",                               1,  2, u"N", u"",                  false,  -1},
    {u"Subtipo",                            3,  1, u"X", u"",                  false,  -1},
    {u"Data de Emissão",                    4,  8, u"N", u"txtData",           true,    7},
    {u"Número de Série Fabricação",        12, 20, u"X", u"txtNroSerieEquip",  true,   -1},
    {u"Número do Equipamento",             32,  3, u"N", u"txtNroEquipamento", true,   -1},
    {u"Modelo",                            35,  2, u"X", u"txtModelo",         true,   13},
    {u"Número Inicial de Ordem",           37,  6, u"N", u"txtNroInicial",     true,   -1},
    {u"Número Final de Ordem",             43,  6, u"N", u"txtNroFinal",       true,   -1},
    {u"Número de Redução Z",               49,  6, u"N", u"txtNroReducaoZ",    false,  -1},
    {u"Contador de Reinício de Operação",  55,  3, u"N", u"txtReinicioOper",   false,  -1},
    {u"Valor da Venda Bruta",              58, 16, u"N", u"txtVlrVendaBruta",  false,  -1},
    {u"Valor Totalizador Geral do Equip.", 74, 16, u"N", u"txtVlrTotalGeral",  false,  -1},
    {u"Brancos",                           90, 37, u"X", u"txtBrancos",        false,  21},
};
// clang-format on

// clang-format off
const ExpectedField expectedTR_60A[] = {
    {u"Tipo",                          1,  2, u"N", u"",                 false,  -1},
    {u"Subtipo",                       3,  1, u"X", u"",                 false,  -1},
    {u"Data de Emissão",               4,  8, u"N", u"txtData",          true,    7},
    {u"Número de Série Fabricação",   12, 20, u"X", u"txtNroSerieEquip", true,   -1},
    {u"Situação Tributária/Alíquota", 32,  4, u"X", u"txtAliquota",      true,   14},
    {u"Valor Acumulado",              36, 12, u"N", u"txtVlrAcumulado",  false,  -1},
    {u"Brancos",                      48, 79, u"X", u"txtBrancos",       false,  21},
};
// clang-format on

// clang-format off
const ExpectedField expectedTR_60D[] = {
    {u"Tipo",                                     1,  2, u"N", u"",                   false,  -1},
    {u"Subtipo",                                  3,  1, u"X", u"",                   false,  -1},
    {u"Data de Emissão",                          4,  8, u"N", u"txtData",            true,    7},
    {u"Número de Série Fabricação",              12, 20, u"X", u"txtNroSerieEquip",   true,   -1},
    {u"Código Mercadoria/Produto ou Serviço",    32, 14, u"X", u"txtCodigo",          false,  -1},
    {u"Quantidade",                              46, 13, u"N", u"txtQuantidade",      false,  -1},
    {u"Valor da Mercadoria/Produto ou Serviço",  59, 16, u"N", u"txtVlrValor",        false,  -1},
    {u"Base de Cálculo do ICMS",                 75, 16, u"N", u"txtVlrBaseCalcICMS", false,  -1},
    {u"Situação Tributária/Alíquota",            91,  4, u"X", u"txtAliquota",        true,   14},
    {u"Valor do ICMS",                           95, 13, u"N", u"txtVlrIcms",         false,  -1},
    {u"Brancos",                                108, 19, u"X", u"txtBrancos",         false,  21},
};
// clang-format on

// clang-format off
const ExpectedField expectedTR_60I[] = {
    {u"Tipo",                                   1,  2, u"N", u"",                   false,  -1},
    {u"Subtipo",                                3,  1, u"X", u"",                   false,  -1},
    {u"Data de Emissão",                        4,  8, u"N", u"txtData",            true,    7},
    {u"Número de Série Fabricação",            12, 20, u"X", u"txtNroSerieEquip",   true,   -1},
    {u"Modelo do Documento Fiscal",            32,  2, u"X", u"txtModelo",          true,   13},
    {u"Nº Ordem Documento Fiscal",             34,  6, u"N", u"txtNroOrdemDoc",     false,  -1},
    {u"Número do Item",                        40,  3, u"N", u"txtNroItem",         false,  -1},
    {u"Código Mercadoria/Produto ou Serviço",  43, 14, u"X", u"txtCodigo",          false,  -1},
    {u"Quantidade",                            57, 13, u"N", u"txtQuantidade",      false,  -1},
    {u"Valor Unitário Mercadoria/Produto",     70, 13, u"N", u"txtVlrUnitario",     false,  -1},
    {u"Base de Cálculo ICMS",                  83, 12, u"N", u"txtVlrBaseCalcICMS", false,  -1},
    {u"Situação Tributária/Alíquota",          95,  4, u"X", u"txtAliquota",        true,   14},
    {u"Valor do ICMS",                         99, 12, u"N", u"txtVlrIcms",         false,  -1},
    {u"Brancos",                              111, 16, u"X", u"txtBrancos",         false,  21},
};
// clang-format on

// clang-format off
const ExpectedField expectedTR_60R[] = {
    {u"Tipo",                                  1,  2, u"N", u"",                   false,  -1},
    {u"Subtipo",                               3,  1, u"X", u"",                   false,  -1},
    {u"Mês e Ano Emissão",                     4,  6, u"N", u"txtMesAno",          true,   11},
    {u"Código Mercadoria/Produto ou Serviço", 10, 14, u"X", u"txtCodigo",          false,  -1},
    {u"Quantidade",                           24, 13, u"N", u"txtQuantidade",      false,  -1},
    {u"Valor Mercadoria/Produto ou Serviço",  37, 16, u"N", u"txtVlrValor",        false,  -1},
    {u"Base de Cálculo ICMS",                 53, 16, u"N", u"txtVlrBaseCalcICMS", false,  -1},
    {u"Situação Tributária/Alíquota",         69,  4, u"X", u"txtAliquota",        true,   14},
    {u"Brancos",                              73, 54, u"X", u"txtBrancos",         false,  21},
};
// clang-format on

// clang-format off
const ExpectedField expectedTR_61[] = {
    {u"Tipo",                      1,  2, u"N", u"",              false,  -1},
    {u"Brancos",                   3, 14, u"X", u"txtBrancos1",   false,  21},
    {u"Brancos",                  17, 14, u"X", u"txtBrancos2",   false,  21},
    {u"Data de Emissão",          31,  8, u"N", u"txtData",       true,    7},
    {u"Modelo",                   39,  2, u"N", u"txtModelo",     true,    6},
    {u"Serie",                    41,  3, u"X", u"txtSerie",      false,  -1},
    {u"Subsérie",                 44,  2, u"X", u"txtSubSerie",   false,  -1},
    {u"Número Inicial de Ordem",  46,  6, u"N", u"txtNroInicial", true,   -1},
    {u"Número Final de Ordem",    52,  6, u"N", u"txtNroFinal",   true,   -1},
    {u"Valor Total",              58, 13, u"N", u"txtVlrTotal",   true,   -1},
    {u"Base de Cálculo ICMS",     71, 13, u"N", u"txtVlrBIcms",   false,  -1},
    {u"Valor do ICMS",            84, 12, u"N", u"txtVlrIcms",    false,  -1},
    {u"Isenta ou Não Tributada",  96, 13, u"N", u"txtVlrIsentas", false,  -1},
    {u"Outras",                  109, 13, u"N", u"txtVlrOutras",  false,  -1},
    {u"Alíquota",                122,  4, u"N", u"txtAliquota",   false,  -1},
    {u"Brancos",                 126,  1, u"X", u"txtBrancos3",   false,  21},
};
// clang-format on

// clang-format off
const ExpectedField expectedTR_70[] = {
    {u"Tipo",                      1,  2, u"N", u"",              false,  -1},
    {u"CNPJ",                      3, 14, u"N", u"txtCNPJ",       false,  -1},
    {u"Inscrição Estadual",       17, 14, u"X", u"txtIE",         true,    0},
    {u"Data Emissão/Utilização",  31,  8, u"N", u"txtData",       true,    7},
    {u"UF",                       39,  2, u"X", u"txtUF",         true,   20},
    {u"Modelo",                   41,  2, u"N", u"txtModelo",     true,    6},
    {u"Série",                    43,  1, u"X", u"txtSerie",      false,  -1},
    {u"Subsérie",                 44,  2, u"X", u"txtSubSerie",   false,  -1},
    {u"Número",                   46,  6, u"N", u"txtNro",        true,   -1},
    {u"CFOP",                     52,  4, u"N", u"txtCfop",       true,    8},
    {u"Valor Total",              56, 13, u"N", u"txtVlrTotal",   true,   -1},
    {u"Base de cálculo do ICMS",  69, 14, u"N", u"txtVlrBIcms",   false,  -1},
    {u"Valor do ICMS",            83, 14, u"N", u"txtVlrIcms",    false,  -1},
    {u"Isenta ou Não Tributada",  97, 14, u"N", u"txtVlrIsentas", false,  -1},
    {u"Outras",                  111, 14, u"N", u"txtVlrOutras",  false,  -1},
    {u"CIF/FOB",                 125,  1, u"N", u"txtCifFob",     false,  15},
    {u"Situação",                126,  1, u"X", u"txtSituacao",   true,   10},
};
// clang-format on

// clang-format off
const ExpectedField expectedTR_71[] = {
    {u"Tipo",                 1,  2, u"N", u"",               false,  -1},
    {u"CNPJ",                 3, 14, u"N", u"txtCNPJT",       false,  -1},
    {u"Inscrição Estadual",  17, 14, u"X", u"txtIET",         true,    0},
    {u"Data Emissão",        31,  8, u"N", u"txtDataCon",     true,    7},
    {u"UF",                  39,  2, u"X", u"txtUFT",         true,   20},
    {u"Modelo",              41,  2, u"N", u"txtModeloCon",   true,    6},
    {u"Série",               43,  1, u"X", u"txtSerieCon",    false,  -1},
    {u"Subsérie",            44,  2, u"X", u"txtSubSerieCon", false,  -1},
    {u"Número",              46,  6, u"N", u"txtNroCon",      true,   -1},
    {u"UF",                  52,  2, u"X", u"txtUFRD",        true,   20},
    {u"CNPJ",                54, 14, u"N", u"txtCnpjRD",      false,  -1},
    {u"Inscrição Estadual",  68, 14, u"X", u"txtIERD",        true,    0},
    {u"Data",                82,  8, u"N", u"txtDataNF",      true,    2},
    {u"Modelo",              90,  2, u"N", u"txtModeloNF",    true,    6},
    {u"Série",               92,  3, u"X", u"txtSerieNF",     false,  -1},
    {u"Número",              95,  6, u"N", u"txtNroNF",       true,   -1},
    {u"Valor Total",        101, 14, u"N", u"txtVlrTotal",    false,  -1},
    {u"Brancos",            115, 12, u"X", u"txtBrancos",     false,  21},
};
// clang-format on

// clang-format off
const ExpectedField expectedTR_74[] = {
    {u"Tipo",                1,  2, u"N", u"",                    false,  -1},
    {u"Data do Inventário",  3,  8, u"N", u"txtData",             true,    2},
    {u"Código do Produto",  11, 14, u"X", u"txtCodigo",           true,   -1},
    {u"Quantidade",         25, 13, u"N", u"txtQuantidade",       true,   -1},
    {u"Valor do Produto",   38, 13, u"N", u"txtVlrProduto",       true,   -1},
    {u"Código de Posse",    51,  1, u"X", u"txtCodPosse",         true,   16},
    {u"CNPJ do Possuidor",  52, 14, u"N", u"txtCNPJProprietario", false,  -1},
    {u"Inscrição Estadual", 66, 14, u"X", u"txtIEProprietario",   false,   0},
    {u"UF",                 80,  2, u"X", u"txtUFProprietario",   false,  34},
    {u"Brancos",            82, 45, u"X", u"txtBrancos",          false,  21},
};
// clang-format on

// clang-format off
const ExpectedField expectedTR_75[] = {
    {u"Tipo",                           1,  2, u"N", u"",                 false,  -1},
    {u"Data Inicial",                   3,  8, u"N", u"txtDtInicial",     true,    2},
    {u"Data Final",                    11,  8, u"N", u"txtDtFinal",       true,    2},
    {u"Código do Produto ou Serviço",  19, 14, u"X", u"txtCodigo",        true,   -1},
    {u"Código NCM",                    33,  8, u"X", u"txtNCM",           false,  -1},
    {u"Descrição",                     41, 53, u"X", u"txtDescricao",     true,   -1},
    {u"Unidade de  Medida",            94,  6, u"X", u"txtUnidade",       true,   -1},
    {u"Situação Tributária",          100,  3, u"N", u"txtSitTributaria", true,   18},
    {u"Alíquota do IPI",              103,  4, u"N", u"txtAliquota",      false,  -1},
    {u"Alíquota do ICMS",             107,  4, u"N", u"txtAliqIcms",      false,  -1},
    {u"Redução do ICMS",              111,  4, u"N", u"txtRedIcms",       false,  -1},
    {u"ICMS Substituição Tributária", 115, 12, u"N", u"txtVlrBCalcST",    false,  -1},
};
// clang-format on

// clang-format off
const ExpectedField expectedTR_76[] = {
    {u"Tipo",                       1,  2, u"N", u"",                false,  -1},
    {u"CNPJ",                       3, 14, u"N", u"txtCNPJ",         false,  -1},
    {u"Inscrição Estadual",        17, 14, u"X", u"txtIE",           true,    0},
    {u"Modelo",                    31,  2, u"N", u"txtModelo",       true,    6},
    {u"Série",                     33,  2, u"X", u"txtSerie",        false,  -1},
    {u"Subsérie",                  35,  2, u"X", u"txtSubSerie",     false,  -1},
    {u"Número",                    37, 10, u"N", u"txtNro",          true,   -1},
    {u"CFOP",                      47,  4, u"N", u"txtCfop",         false,  -1},
    {u"Tipo de Receita",           51,  1, u"N", u"txtTipoReceita",  true,   17},
    {u"Data Emissão/Recebimento",  52,  8, u"N", u"txtData",         true,    7},
    {u"UF",                        60,  2, u"X", u"txtUF",           true,   20},
    {u"Valor Total",               62, 13, u"N", u"txtVlrTotal",     true,   -1},
    {u"Base de cálculo do ICMS",   75, 13, u"N", u"txtVlrBIcms",     false,  -1},
    {u"Valor do ICMS",             88, 12, u"N", u"txtVlrIcms",      false,  -1},
    {u"Isenta ou Não Tributada",  100, 12, u"N", u"txtVlrIsentas",   false,  -1},
    {u"Outras",                   112, 12, u"N", u"txtVlrOutras",    false,  -1},
    {u"Alíquota do ICMS",         124,  2, u"N", u"txtAliquotaICMS", false,  -1},
    {u"Situação",                 126,  1, u"X", u"txtSituacao",     true,   10},
};
// clang-format on

// clang-format off
const ExpectedField expectedTR_77[] = {
    {u"Tipo",                                1,  2, u"N", u"",                false,  -1},
    {u"CNPJ/CPF",                            3, 14, u"N", u"txtCNPJ",         false,  -1},
    {u"Modelo",                             17,  2, u"N", u"txtModelo",       true,    6},
    {u"Série",                              19,  2, u"X", u"txtSerie",        false,  -1},
    {u"Subsérie",                           21,  2, u"X", u"txtSubSerie",     false,  -1},
    {u"Número",                             23, 10, u"N", u"txtNro",          true,   -1},
    {u"CFOP",                               33,  4, u"N", u"txtCfop",         false,  -1},
    {u"Tipo de Receita",                    37,  1, u"N", u"txtTipoReceita",  true,   17},
    {u"Número do item",                     38,  3, u"N", u"txtNroItem",      false,  -1},
    {u"Código do Serviço",                  41, 11, u"X", u"txtCodServico",   false,  -1},
    {u"Quantidade",                         52, 13, u"N", u"txtQuantidade",   false,  -1},
    {u"Valor do serviço",                   65, 12, u"N", u"txtVlrServico",   false,  -1},
    {u"Valor do desconto/desp. acessória",  77, 12, u"N", u"txtVlrOutras",    false,  -1},
    {u"Base de cálculo do ICMS",            89, 12, u"N", u"txtVlrBIcms",     false,  -1},
    {u"Alíquota do ICMS",                  101,  2, u"N", u"txtAliquotaICMS", false,  -1},
    {u"CNPJ/MF",                           103, 14, u"N", u"txtCNPJMF",       false,  -1},
    {u"Código (nº terminal)",              117, 10, u"N", u"txtCodigo",       false,  -1},
};
// clang-format on

// clang-format off
const ExpectedField expectedTR_90[] = {
    {u"Tipo",                            1,  2, u"N", u"",             false,  -1},
    {u"CNPJ",                            3, 14, u"N", u"txtCNPJ",      false,  -1},
    {u"Inscrição Estadual",             17, 14, u"X", u"txtIE",        true,    0},
    {u"1º Tipo a ser Totalizado",       31,  2, u"N", u"txtTipo1",     false,  -1},
    {u"Total de Registros do 1º Tipo",  33,  8, u"N", u"txtTotTipo1",  false,  -1},
    {u"2º Tipo a ser Totalizado",       41,  2, u"N", u"txtTipo2",     false,  -1},
    {u"Total de Registros do 2º Tipo",  43,  8, u"N", u"txtTotTipo2",  false,  -1},
    {u"3º Tipo a ser Totalizado",       51,  2, u"N", u"txtTipo3",     false,  -1},
    {u"Total de Registros do 3º Tipo",  53,  8, u"N", u"txtTotTipo3",  false,  -1},
    {u"4º Tipo a ser Totalizado",       61,  2, u"N", u"txtTipo4",     false,  -1},
    {u"Total de Registros do 4º Tipo",  63,  8, u"N", u"txtTotTipo4",  false,  -1},
    {u"5º Tipo a ser Totalizado",       71,  2, u"N", u"txtTipo5",     false,  -1},
    {u"Total de Registros do 5º Tipo",  73,  8, u"N", u"txtTotTipo5",  false,  -1},
    {u"6º Tipo a ser Totalizado",       81,  2, u"N", u"txtTipo6",     false,  -1},
    {u"Total de Registros do 6º Tipo",  83,  8, u"N", u"txtTotTipo6",  false,  -1},
    {u"7º Tipo a ser Totalizado",       91,  2, u"N", u"txtTipo7",     false,  -1},
    {u"Total de Registros do 7º Tipo",  93,  8, u"N", u"txtTotTipo7",  false,  -1},
    {u"8º Tipo a ser Totalizado",      101,  2, u"N", u"txtTipo8",     false,  -1},
    {u"Total de Registros do 8º Tipo", 103,  8, u"N", u"txtTotTipo8",  false,  -1},
    {u"9º Tipo a ser Totalizado",      111,  2, u"N", u"txtTipo9",     false,  -1},
    {u"Total de Registros do 9º Tipo", 113,  8, u"N", u"txtTotTipo9",  false,  -1},
    {u"Brancos",                       121,  5, u"X", u"txtBrancos",   false,  21},
    {u"Número de Registros Tipo 90",   126,  1, u"N", u"txtNumRegT90", true,   -1},
};
// clang-format on

// clang-format off
const ExpectedLayout expectedLayouts[] = {
    {u"10", u"frm14202_Tr10", modConv142_02::MontaTR_10, expectedTR_10},
    {u"11", u"frm14202_Tr11", modConv142_02::MontaTR_11, expectedTR_11},
    {u"50", u"frm14202_Tr50", modConv142_02::MontaTR_50, expectedTR_50},
    {u"51", u"frm14202_Tr51", modConv142_02::MontaTR_51, expectedTR_51},
    {u"53", u"frm14202_Tr53", modConv142_02::MontaTR_53, expectedTR_53},
    {u"54", u"frm14202_Tr54", modConv142_02::MontaTR_54, expectedTR_54},
    {u"55", u"frm14202_Tr55", modConv142_02::MontaTR_55, expectedTR_55},
    {u"56", u"frm14202_Tr56", modConv142_02::MontaTR_56, expectedTR_56},
    {u"60M", u"frm14202_Tr60M", modConv142_02::MontaTR_60M, expectedTR_60M},
    {u"60A", u"frm14202_Tr60A", modConv142_02::MontaTR_60A, expectedTR_60A},
    {u"60D", u"frm14202_Tr60D", modConv142_02::MontaTR_60D, expectedTR_60D},
    {u"60I", u"frm14202_Tr60I", modConv142_02::MontaTR_60I, expectedTR_60I},
    {u"60R", u"frm14202_Tr60R", modConv142_02::MontaTR_60R, expectedTR_60R},
    {u"61", u"frm14202_Tr61", modConv142_02::MontaTR_61, expectedTR_61},
    {u"70", u"frm14202_Tr70", modConv142_02::MontaTR_70, expectedTR_70},
    {u"71", u"frm14202_Tr71", modConv142_02::MontaTR_71, expectedTR_71},
    {u"74", u"frm14202_Tr74", modConv142_02::MontaTR_74, expectedTR_74},
    {u"75", u"frm14202_Tr75", modConv142_02::MontaTR_75, expectedTR_75},
    {u"76", u"frm14202_Tr76", modConv142_02::MontaTR_76, expectedTR_76},
    {u"77", u"frm14202_Tr77", modConv142_02::MontaTR_77, expectedTR_77},
    {u"90", u"frm14202_Tr90", modConv142_02::MontaTR_90, expectedTR_90},
};
// clang-format on

} // namespace

// Field names can repeat inside a record while box names stay distinct. Record 61 has three
// Brancos fields on txtBrancos1, txtBrancos2 and txtBrancos3, and record 71 has two UF fields on
// txtUFT and txtUFRD. Tipo and Subtipo have no box. Record 60M's Modelo is type X with rule 13,
// while the other Modelo fields are N with rule 6.
class TestLayouts142_02 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Starting each test from no dictionary lets the assembly tests decide what MontaConvenio
    // finds installed. Without this reset, a 14202 dictionary left by an earlier test would simply
    // be kept.
    void init() { modConvenios::setGConvenio(nullptr); }

    void layoutMatchesTable_data();
    void layoutMatchesTable();
    void helpTextsKeepLinesQuotesAndBlanks_data();
    void helpTextsKeepLinesQuotesAndBlanks();
    // Each assembly test calls MontaConvenio itself, and init clears the dictionary before each
    // one, so their order in the class does not change their outcome.
    void assemblyListsTheRecordTypesInOrder();
    void assemblyKeepsTheLiveDictionary();
    void assemblyReplacesAnotherVersion();
};

// The rule numbers in the tables are the ones the field-rule test names its rows after. For
// example, 0 marks Inscrição Estadual, 2 and 7 mark dates, 20 and 34 mark UF, 21 marks Brancos and
// 19 marks CST.
void TestLayouts142_02::layoutMatchesTable_data()
{
    QTest::addColumn<int>("layout");
    // Each row is named by its record key and carries only the index into expectedLayouts. The key
    // is passed as the argument of a %s format, so no character in it is read as a format
    // directive.
    for (int i = 0; i < int(std::size(expectedLayouts)); ++i)
        QTest::addRow("%s", expectedLayouts[i].key.toUtf8().constData()) << i;
}

void TestLayouts142_02::layoutMatchesTable()
{
    QFETCH(int, layout);
    // verifyLayout receives the whole entry: key, form name, builder and field table.
    verifyLayout(expectedLayouts[layout]);
}

void TestLayouts142_02::helpTextsKeepLinesQuotesAndBlanks_data()
{
    // Each row holds a built layout, the name of one of its fields, and the exact
    // DescricaoConteudo expected for that field.
    QTest::addColumn<clsTR>("tr");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("help");

    // Key fields hold their fixed content in double quotes: the record 10 Tipo help is "10" and
    // the 60D Subtipo help is "D".
    QTest::newRow("record key") << modConv142_02::MontaTR_10() << u"Tipo"_s << u"\"10\""_s;
    QTest::newRow("subtype") << modConv142_02::MontaTR_60D() << u"Subtipo"_s << u"\"D\""_s;
    // Lines are separated by CR LF, and the blank before the first CR LF is kept rather than
    // trimmed.
    QTest::newRow("trailing blank, CR LF")
            << modConv142_02::MontaTR_10() << u"Código da Natureza"_s
            << u"Código de identificação da natureza das operações informadas, conforme tabelas "
               u"abaixo: \r\n"
               u"1 - Interestaduais, somente operações sujeitas ao regime de substituição "
               u"tributária.\r\n"
               u"2 - Interestaduais, operações com ou sem substituição tributária.\r\n"
               u"3 - Totalidade das operações do informante."_s;
    // Double quotes inside the text survive, here around EX.
    QTest::newRow("inner quotes")
            << modConv142_02::MontaTR_50() << u"UF"_s
            << u"Sigla da unidade da federação do remetente nas entradas e do destinatário nas "
               u"saídas.\r\n1 - Tratando-se de operações com o exterior, preencher com \"EX\"."_s;
    // The four-blank indent before each dash survives, so help text runs of blanks are kept
    // exactly as written.
    QTest::newRow("leading blanks")
            << modConv142_02::MontaTR_60I() << u"Situação Tributária/Alíquota"_s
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
               u"    - CANC : Cancelamentos\r\n"
               u"    - DESC : Descontos\r\n"
               u"    - ISS : ISSQN"_s;
    // The expected text is read from the first total's field instead of being written out. So the
    // row asserts that the ninth total's help equals the first's, and a change to both texts
    // together still passes.
    QTest::newRow("shared by the nine totals")
            << modConv142_02::MontaTR_90() << u"Total de Registros do 9º Tipo"_s
            << fieldNamed(modConv142_02::MontaTR_90(), u"Total de Registros do 1º Tipo"_s)
                       .DescricaoConteudo;
}

void TestLayouts142_02::helpTextsKeepLinesQuotesAndBlanks()
{
    QFETCH(clsTR, tr);
    QFETCH(QString, field);
    QFETCH(QString, help);
    QCOMPARE(fieldNamed(tr, field).DescricaoConteudo, help);
}

void TestLayouts142_02::assemblyListsTheRecordTypesInOrder()
{
    // MontaConvenio installs the dictionary it builds where gConvenio returns it, named 14202 with
    // iCodigo 2.
    modConv142_02::MontaConvenio();
    const auto convenio = modConvenios::gConvenio();
    QVERIFY(convenio);
    QCOMPARE(convenio->sNome, u"14202");
    QCOMPARE(convenio->iCodigo, 2);
    QStringList keys;
    for (const auto &tr : convenio->Retorna_TRs())
        keys << tr->sTipo;
    QCOMPARE(keys,
             QStringList({u"10"_s, u"11"_s,  u"50"_s,  u"51"_s,  u"53"_s,  u"54"_s,  u"55"_s,
                          u"56"_s, u"60M"_s, u"60A"_s, u"60D"_s, u"60I"_s, u"60R"_s, u"61"_s,
                          u"70"_s, u"71"_s,  u"74"_s,  u"75"_s,  u"76"_s,  u"77"_s,  u"90"_s}));
    // Only the subtypes are registered, so a lookup of plain 60 returns nothing. Form names are
    // frm14202_Tr followed by the key.
    QVERIFY(!convenio->Retorna_TR_Tipo(u"60"_s));
    QCOMPARE(convenio->Retorna_TR_Form(u"frm14202_Tr60I"_s)->sTipo, u"60I");
}

void TestLayouts142_02::assemblyKeepsTheLiveDictionary()
{
    modConv142_02::MontaConvenio();
    const auto first = modConvenios::gConvenio();
    // A second MontaConvenio while a 14202 dictionary is installed keeps that same object. The
    // record 11 it returns is the same object too, so a record pointer taken after the first
    // assembly still refers to the live record.
    modConv142_02::MontaConvenio();
    QCOMPARE(modConvenios::gConvenio(), first);
    QCOMPARE(modConvenios::gConvenio()->Retorna_TR_Tipo(u"11"_s), first->Retorna_TR_Tipo(u"11"_s));
}

void TestLayouts142_02::assemblyReplacesAnotherVersion()
{
    modConv142_02::MontaConvenio();
    const auto first = modConvenios::gConvenio();
    // A dictionary with another name and code replaces the one just built.
    auto other = std::make_shared<clsConvenio>();
    other->sNome = u"7603"_s;
    other->iCodigo = 3;
    modConvenios::setGConvenio(other);

    // first is still held here, so the new dictionary cannot share its address, and the inequality
    // shows that a new object was built. That new object holds all 21 records.
    modConv142_02::MontaConvenio();
    QVERIFY(modConvenios::gConvenio() != first);
    QCOMPARE(modConvenios::gConvenio()->sNome, u"14202");
    QCOMPARE(modConvenios::gConvenio()->Quantidade_TRs(), 21);
}

// The tests run under QCoreApplication because nothing here needs a GUI.
QTEST_GUILESS_MAIN(TestLayouts142_02)
#include "tst_layouts142_02.moc"
