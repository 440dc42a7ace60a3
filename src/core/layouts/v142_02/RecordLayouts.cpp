/*
 * Defines the field layout of each record code as a constant FieldRow table and builds a clsTR
 * from it on request. Each row lists, in order, a field's name, width, format (only "N" or "X"
 * appear), text-box name, mandatory flag, CheckCode and help text. The MontaTR_ functions pass
 * recordTypeFromTable a code, a form name made of frm14202_Tr plus that code, and the matching
 * table. The tables are fixed at compile time, so every call builds from the same rows. Every
 * table opens with a boxless Tipo row whose help is the quoted code.
 */
#include "core/layouts/v142_02/modConv142_02.h"

#include "core/dictionary/RecordTypeTable.h"
#include "core/layouts/v142_02/HelpTexts142_02.h"

namespace Lumis::modConv142_02 {

namespace {

using enum CheckCode;

// Zero-length default view, used only as the box of the leading Tipo rows and the Subtipo rows of
// the 60 variants; every other row in every table names a box.
constexpr QStringView noBox;

// Record 10: name, width, format, box, mandatory, check code, help
// clang-format off
constexpr FieldRow fieldsTR_10[] = {
    {u"Tipo",                  2, u"N", noBox,            false, NoCheck,               u"\"10\""},
    {u"CGC/MF",               14, u"N", u"txtCNPJ",       false, NoCheck,               help10_txtCNPJ},
    {u"Inscrição Estadual",   14, u"X", u"txtIE",         true,  LettersAndDigits,      help10_txtIE},
    {u"Nome do Contribuinte", 35, u"X", u"txtNome",       true,  NoCheck,               help10_txtNome},
    {u"Município",            30, u"X", u"txtMunicipio",  true,  NoCheck,               help10_txtMunicipio},
    {u"UF",                    2, u"X", u"txtUF",         true,  StateCode,             help10_txtUF},
    {u"Fax",                  10, u"N", u"txtFAX",        false, NoCheck,               help10_txtFAX},
    {u"Data Inicial",          8, u"N", u"txtDtInicial",  true,  Date,                  help10_txtDtInicial},
    {u"Data Final",            8, u"N", u"txtDtFinal",    true,  Date,                  help10_txtDtFinal},
    {u"Código do Convênio",    1, u"N", u"txtPadrao",     true,  LayoutCode,            help10_txtPadrao},
    {u"Código da Natureza",    1, u"N", u"txtNatureza",   true,  NatureOfOperations,    help10_txtNatureza},
    {u"Código da Finalidade",  1, u"N", u"txtFinalidade", true,  FilePurpose,           help10_txtFinalidade},
};
// clang-format on

// Record 11: name, width, format, box, mandatory, check code, help
// clang-format off
constexpr FieldRow fieldsTR_11[] = {
    {u"Tipo",             2, u"N", noBox,             false, NoCheck,               u"\"11\""},
    {u"Logradouro",      34, u"X", u"txtLogradouro",  true,  NoCheck,               help11_txtLogradouro},
    {u"Número",           5, u"N", u"txtNumero",      false, NoCheck,               help11_txtNumero},
    {u"Complemento",     22, u"X", u"txtComplemento", false, NoCheck,               help11_txtComplemento},
    {u"Bairro",          15, u"X", u"txtBairro",      false, NoCheck,               help11_txtBairro},
    {u"CEP",              8, u"N", u"txtCEP",         true,  NoCheck,               help11_txtCEP},
    {u"Nome do Contato", 28, u"X", u"txtNome",        true,  NoCheck,               help11_txtNome},
    {u"Telefone",        12, u"N", u"txtTelefone",    true,  NoCheck,               help11_txtTelefone},
};
// clang-format on

// Record 50: name, width, format, box, mandatory, check code, help
// clang-format off
constexpr FieldRow fieldsTR_50[] = {
    {u"Tipo",                      2, u"N", noBox,            false, NoCheck,               u"\"50\""},
    {u"CNPJ",                     14, u"N", u"txtCNPJ",       false, NoCheck,               help50_txtCNPJ},
    {u"Inscrição Estadual",       14, u"X", u"txtIE",         false, LettersAndDigits,      help50_txtIE},
    {u"Data Emissão/Recebimento",  8, u"N", u"txtData",       true,  DateInPeriod,          help50_txtData},
    {u"UF",                        2, u"X", u"txtUF",         true,  StateOrAbroad,         help50_txtUF},
    {u"Modelo",                    2, u"N", u"txtModelo",     true,  DocumentModel,         help50_txtModelo},
    {u"Série",                     3, u"X", u"txtSerie",      false, NoCheck,               help50_txtSerie},
    {u"Número",                    6, u"N", u"txtNro",        true,  NoCheck,               help50_txtNro},
    {u"CFOP",                      4, u"N", u"txtCfop",       true,  Cfop,                  help50_txtCfop},
    {u"Emitente",                  1, u"X", u"txtEmitente",   true,  Issuer,                help50_txtEmitente},
    {u"Valor Total",              13, u"N", u"txtVlrTotal",   false, NoCheck,               help50_txtVlrTotal},
    {u"Base de Cálculo do ICMS",  13, u"N", u"txtVlrBIcms",   false, NoCheck,               help50_txtVlrBIcms},
    {u"Valor do ICMS",            13, u"N", u"txtVlrIcms",    false, NoCheck,               help50_txtVlrIcms},
    {u"Isenta ou Não Tributada",  13, u"N", u"txtVlrIsentas", false, NoCheck,               help50_txtVlrIsentas},
    {u"Outras",                   13, u"N", u"txtVlrOutras",  false, NoCheck,               help50_txtVlrOutras},
    {u"Alíquota",                  4, u"N", u"txtAliquota",   false, NoCheck,               help50_txtAliquota},
    {u"Situação",                  1, u"X", u"txtSituacao",   true,  DocumentStatus,        help50_txtSituacao},
};
// clang-format on

// Record 51: name, width, format, box, mandatory, check code, help
// clang-format off
constexpr FieldRow fieldsTR_51[] = {
    {u"Tipo",                           2, u"N", noBox,            false, NoCheck,               u"\"51\""},
    {u"CNPJ",                          14, u"N", u"txtCNPJ",       false, NoCheck,               help51_txtCNPJ},
    {u"Inscrição Estadual",            14, u"X", u"txtIE",         false, LettersAndDigits,      help50_txtIE},
    {u"Data Emissão/Recebimento",       8, u"N", u"txtData",       true,  DateInPeriod,          help50_txtData},
    {u"UF",                             2, u"X", u"txtUF",         true,  StateOrAbroad,         help50_txtUF},
    {u"Série",                          3, u"X", u"txtSerie",      false, NoCheck,               help50_txtSerie},
    {u"Número",                         6, u"N", u"txtNro",        true,  NoCheck,               help50_txtNro},
    {u"CFOP",                           4, u"N", u"txtCfop",       true,  Cfop,                  help50_txtCfop},
    {u"Valor Total",                   13, u"N", u"txtVlrTotal",   false, NoCheck,               help50_txtVlrTotal},
    {u"Valor do IPI",                  13, u"N", u"txtVlrIPI",     false, NoCheck,               help51_txtVlrIPI},
    {u"Isenta ou Não Tributada - IPI", 13, u"N", u"txtVlrIsentas", false, NoCheck,               help51_txtVlrIsentas},
    {u"Outras - IPI",                  13, u"N", u"txtVlrOutras",  false, NoCheck,               help51_txtVlrOutras},
    {u"Brancos",                       20, u"X", u"txtBrancos",    false, Blank,                 help51_txtBrancos},
    {u"Situação",                       1, u"X", u"txtSituacao",   true,  DocumentStatus,        help50_txtSituacao},
};
// clang-format on

// Record 53: name, width, format, box, mandatory, check code, help
// clang-format off
constexpr FieldRow fieldsTR_53[] = {
    {u"Tipo",                      2, u"N", noBox,             false, NoCheck,               u"\"53\""},
    {u"CNPJ",                     14, u"N", u"txtCNPJ",        false, NoCheck,               help53_txtCNPJ},
    {u"Inscrição Estadual",       14, u"X", u"txtIE",          false, LettersAndDigits,      help53_txtIE},
    {u"Data Emissão/Recebimento",  8, u"N", u"txtData",        true,  DateInPeriod,          help50_txtData},
    {u"UF",                        2, u"X", u"txtUF",          true,  StateOrAbroad,         help53_txtUF},
    {u"Modelo",                    2, u"N", u"txtModelo",      true,  DocumentModel,         help50_txtModelo},
    {u"Série",                     3, u"X", u"txtSerie",       false, NoCheck,               help50_txtSerie},
    {u"Número",                    6, u"N", u"txtNro",         true,  NoCheck,               help50_txtNro},
    {u"CFOP",                      4, u"N", u"txtCfop",        true,  Cfop,                  help50_txtCfop},
    {u"Emitente",                  1, u"X", u"txtEmitente",    true,  Issuer,                help50_txtEmitente},
    {u"Base Cálculo ICMS ST",     13, u"N", u"txtVlrBIcms",    false, NoCheck,               help53_txtVlrBIcms},
    {u"ICMS Retido",              13, u"N", u"txtVlrIcms",     false, NoCheck,               help53_txtVlrIcms},
    {u"Despesas Acessórias",      13, u"N", u"txtVlrDespesas", false, NoCheck,               help53_txtVlrDespesas},
    {u"Situação",                  1, u"X", u"txtSituacao",    true,  DocumentStatus,        help50_txtSituacao},
    {u"Brancos",                  30, u"X", u"txtBrancos",     false, Blank,                 help51_txtBrancos},
};
// clang-format on

// Record 54: name, width, format, box, mandatory, check code, help
// clang-format off
constexpr FieldRow fieldsTR_54[] = {
    {u"Tipo",                        2, u"N", noBox,             false, NoCheck,               u"\"54\""},
    {u"CNPJ",                       14, u"N", u"txtCNPJ",        false, NoCheck,               help54_txtCNPJ},
    {u"Modelo",                      2, u"N", u"txtModelo",      true,  DocumentModel,         help50_txtModelo},
    {u"Série",                       3, u"X", u"txtSerie",       false, NoCheck,               help50_txtSerie},
    {u"Número",                      6, u"N", u"txtNro",         true,  NoCheck,               help50_txtNro},
    {u"CFOP",                        4, u"N", u"txtCfop",        true,  Cfop,                  help54_txtCfop},
    {u"CST",                         3, u"N", u"txtCST",         false, Cst,                   help54_txtCST},
    {u"Número do Item",              3, u"N", u"txtNroItem",     true,  NoCheck,               help54_txtNroItem},
    {u"Código Produto ou Serviço",  14, u"X", u"txtCodProduto",  false, NoCheck,               help54_txtCodProduto},
    {u"Quantidade",                 11, u"N", u"txtQtd",         false, NoCheck,               help54_txtQtd},
    {u"Valor do Produto",           12, u"N", u"txtVlrProduto",  false, NoCheck,               help54_txtVlrProduto},
    {u"Desconto/Despesa Acessória", 12, u"N", u"txtVlrDesconto", false, NoCheck,               help54_txtVlrDesconto},
    {u"Base de Cálculo do ICMS",    12, u"N", u"txtVlrBCalc",    false, NoCheck,               help54_txtVlrBCalc},
    {u"Base de Cálculo do ICMS ST", 12, u"N", u"txtVlrBCalcST",  false, NoCheck,               help54_txtVlrBCalcST},
    {u"Valor do IPI",               12, u"N", u"txtVlrIPI",      false, NoCheck,               help54_txtVlrIPI},
    {u"Alíquota do ICMS",            4, u"N", u"txtAliquota",    false, NoCheck,               help54_txtAliquota},
};
// clang-format on

// Record 55: name, width, format, box, mandatory, check code, help
// clang-format off
constexpr FieldRow fieldsTR_55[] = {
    {u"Tipo",                     2, u"N", noBox,            false, NoCheck,               u"\"55\""},
    {u"CNPJ",                    14, u"N", u"txtCNPJ",       true,  Cnpj,                  help55_txtCNPJ},
    {u"Inscrição Estadual",      14, u"X", u"txtIE",         true,  LettersAndDigits,      help55_txtIE},
    {u"Data da GNRE",             8, u"N", u"txtData",       true,  Date,                  help55_txtData},
    {u"UF do Substituto",         2, u"X", u"txtUF",         true,  StateCode,             help55_txtUF},
    {u"UF Favorecida",            2, u"X", u"txtUFFav",      true,  StateCode,             help55_txtUFFav},
    {u"Banco GNRE",               3, u"N", u"txtBanco",      true,  NoCheck,               help55_txtBanco},
    {u"Agência GNRE",             4, u"N", u"txtAgencia",    true,  NoCheck,               help55_txtAgencia},
    {u"Número GNRE",             20, u"X", u"txtNumero",     true,  NoCheck,               help55_txtNumero},
    {u"Valor GNRE",              13, u"N", u"txtVlrGnre",    true,  NoCheck,               help55_txtVlrGnre},
    {u"Data do Vencimento",       8, u"N", u"txtDataVenc",   true,  Date,                  help55_txtDataVenc},
    {u"Mês e Ano de Referência",  6, u"N", u"txtMesAnoRef",  true,  MonthAndYear,          help55_txtMesAnoRef},
    {u"Número do Convênio",      30, u"X", u"txtNrConvenio", false, NoCheck,               help55_txtNrConvenio},
};
// clang-format on

// Record 56: name, width, format, box, mandatory, check code, help
// clang-format off
constexpr FieldRow fieldsTR_56[] = {
    {u"Tipo",                       2, u"N", noBox,                    false, NoCheck,               u"\"56\""},
    {u"CNPJ/CPF",                  14, u"N", u"txtCNPJ",               false, NoCheck,               help56_txtCNPJ},
    {u"Modelo",                     2, u"N", u"txtModelo",             true,  DocumentModel,         help50_txtModelo},
    {u"Série",                      3, u"X", u"txtSerie",              false, NoCheck,               help50_txtSerie},
    {u"Número",                     6, u"N", u"txtNro",                true,  NoCheck,               help50_txtNro},
    {u"CFOP",                       4, u"N", u"txtCfop",               true,  Cfop,                  help54_txtCfop},
    {u"CST",                        3, u"N", u"txtCST",                false, Cst,                   help54_txtCST},
    {u"Número do Item",             3, u"N", u"txtNroItem",            true,  NoCheck,               help54_txtNroItem},
    {u"Código Produto ou Serviço", 14, u"X", u"txtCodProduto",         false, NoCheck,               help54_txtCodProduto},
    {u"Tipo de Operação",           1, u"N", u"txtTipoOperacao",       true,  OperationType,         help56_txtTipoOperacao},
    {u"CNPJ da Concessionária",    14, u"N", u"txtCNPJConcessionaria", false, NoCheck,               help56_txtCNPJConcessionaria},
    {u"Alíquota do IPI",            4, u"N", u"txtAliquotaIPI",        false, NoCheck,               help56_txtAliquotaIPI},
    {u"Chassi",                    17, u"X", u"txtChassi",             true,  NoCheck,               help56_txtChassi},
    {u"Brancos",                   39, u"X", u"txtBrancos",            false, Blank,                 help51_txtBrancos},
};
// clang-format on

// Record 60M: name, width, format, box, mandatory, check code, help
// clang-format off
constexpr FieldRow fieldsTR_60M[] = {
    {u"Tipo",                               2, u"N", noBox,                false, NoCheck,               u"\"60\""},
    {u"Subtipo",                            1, u"X", noBox,                false, NoCheck,               u"\"M\""},
    {u"Data de Emissão",                    8, u"N", u"txtData",           true,  DateInPeriod,          help60M_txtData},
    {u"Número de Série Fabricação",        20, u"X", u"txtNroSerieEquip",  true,  NoCheck,               help60M_txtNroSerieEquip},
    {u"Número do Equipamento",              3, u"N", u"txtNroEquipamento", true,  NoCheck,               help60M_txtNroEquipamento},
    {u"Modelo",                             2, u"X", u"txtModelo",         true,  DocumentModelOrSeries, help60M_txtModelo},
    {u"Número Inicial de Ordem",            6, u"N", u"txtNroInicial",     true,  NoCheck,               help60M_txtNroInicial},
    {u"Número Final de Ordem",              6, u"N", u"txtNroFinal",       true,  NoCheck,               help60M_txtNroFinal},
    {u"Número de Redução Z",                6, u"N", u"txtNroReducaoZ",    false, NoCheck,               help60M_txtNroReducaoZ},
    {u"Contador de Reinício de Operação",   3, u"N", u"txtReinicioOper",   false, NoCheck,               help60M_txtReinicioOper},
    {u"Valor da Venda Bruta",              16, u"N", u"txtVlrVendaBruta",  false, NoCheck,               help60M_txtVlrVendaBruta},
    {u"Valor Totalizador Geral do Equip.", 16, u"N", u"txtVlrTotalGeral",  false, NoCheck,               help60M_txtVlrTotalGeral},
    {u"Brancos",                           37, u"X", u"txtBrancos",        false, Blank,                 help51_txtBrancos},
};
// clang-format on

// Record 60A: name, width, format, box, mandatory, check code, help
// clang-format off
constexpr FieldRow fieldsTR_60A[] = {
    {u"Tipo",                          2, u"N", noBox,               false, NoCheck,               u"\"60\""},
    {u"Subtipo",                       1, u"X", noBox,               false, NoCheck,               u"\"A\""},
    {u"Data de Emissão",               8, u"N", u"txtData",          true,  DateInPeriod,          help60M_txtData},
    {u"Número de Série Fabricação",   20, u"X", u"txtNroSerieEquip", true,  NoCheck,               help60M_txtNroSerieEquip},
    {u"Situação Tributária/Alíquota",  4, u"X", u"txtAliquota",      true,  TaxSituationOrRate,    help60A_txtAliquota},
    {u"Valor Acumulado",              12, u"N", u"txtVlrAcumulado",  false, NoCheck,               help60A_txtVlrAcumulado},
    {u"Brancos",                      79, u"X", u"txtBrancos",       false, Blank,                 help51_txtBrancos},
};
// clang-format on

// Record 60D: name, width, format, box, mandatory, check code, help
// clang-format off
constexpr FieldRow fieldsTR_60D[] = {
    {u"Tipo",                                    2, u"N", noBox,                 false, NoCheck,               u"\"60\""},
    {u"Subtipo",                                 1, u"X", noBox,                 false, NoCheck,               u"\"D\""},
    {u"Data de Emissão",                         8, u"N", u"txtData",            true,  DateInPeriod,          help60M_txtData},
    {u"Número de Série Fabricação",             20, u"X", u"txtNroSerieEquip",   true,  NoCheck,               help60M_txtNroSerieEquip},
    {u"Código Mercadoria/Produto ou Serviço",   14, u"X", u"txtCodigo",          false, NoCheck,               help60D_txtCodigo},
    {u"Quantidade",                             13, u"N", u"txtQuantidade",      false, NoCheck,               help60D_txtQuantidade},
    {u"Valor da Mercadoria/Produto ou Serviço", 16, u"N", u"txtVlrValor",        false, NoCheck,               help60D_txtVlrValor},
    {u"Base de Cálculo do ICMS",                16, u"N", u"txtVlrBaseCalcICMS", false, NoCheck,               help60D_txtVlrBaseCalcICMS},
    {u"Situação Tributária/Alíquota",            4, u"X", u"txtAliquota",        true,  TaxSituationOrRate,    help60D_txtAliquota},
    {u"Valor do ICMS",                          13, u"N", u"txtVlrIcms",         false, NoCheck,               help60D_txtVlrIcms},
    {u"Brancos",                                19, u"X", u"txtBrancos",         false, Blank,                 help51_txtBrancos},
};
// clang-format on

// Record 60I: name, width, format, box, mandatory, check code, help
// clang-format off
constexpr FieldRow fieldsTR_60I[] = {
    {u"Tipo",                                  2, u"N", noBox,                 false, NoCheck,               u"\"60\""},
    {u"Subtipo",                               1, u"X", noBox,                 false, NoCheck,               u"\"I\""},
    {u"Data de Emissão",                       8, u"N", u"txtData",            true,  DateInPeriod,          help60I_txtData},
    {u"Número de Série Fabricação",           20, u"X", u"txtNroSerieEquip",   true,  NoCheck,               help60M_txtNroSerieEquip},
    {u"Modelo do Documento Fiscal",            2, u"X", u"txtModelo",          true,  DocumentModelOrSeries, help60M_txtModelo},
    {u"Nº Ordem Documento Fiscal",             6, u"N", u"txtNroOrdemDoc",     false, NoCheck,               help60I_txtNroOrdemDoc},
    {u"Número do Item",                        3, u"N", u"txtNroItem",         false, NoCheck,               help60I_txtNroItem},
    {u"Código Mercadoria/Produto ou Serviço", 14, u"X", u"txtCodigo",          false, NoCheck,               help60D_txtCodigo},
    {u"Quantidade",                           13, u"N", u"txtQuantidade",      false, NoCheck,               help60I_txtQuantidade},
    {u"Valor Unitário Mercadoria/Produto",    13, u"N", u"txtVlrUnitario",     false, NoCheck,               help60I_txtVlrUnitario},
    {u"Base de Cálculo ICMS",                 12, u"N", u"txtVlrBaseCalcICMS", false, NoCheck,               help60I_txtVlrBaseCalcICMS},
    {u"Situação Tributária/Alíquota",          4, u"X", u"txtAliquota",        true,  TaxSituationOrRate,    help60I_txtAliquota},
    {u"Valor do ICMS",                        12, u"N", u"txtVlrIcms",         false, NoCheck,               help60D_txtVlrIcms},
    {u"Brancos",                              16, u"X", u"txtBrancos",         false, Blank,                 help51_txtBrancos},
};
// clang-format on

// Record 60R: name, width, format, box, mandatory, check code, help
// clang-format off
constexpr FieldRow fieldsTR_60R[] = {
    {u"Tipo",                                  2, u"N", noBox,                 false, NoCheck,               u"\"60\""},
    {u"Subtipo",                               1, u"X", noBox,                 false, NoCheck,               u"\"R\""},
    {u"Mês e Ano Emissão",                     6, u"N", u"txtMesAno",          true,  MonthAndYear,          help60R_txtMesAno},
    {u"Código Mercadoria/Produto ou Serviço", 14, u"X", u"txtCodigo",          false, NoCheck,               help60D_txtCodigo},
    {u"Quantidade",                           13, u"N", u"txtQuantidade",      false, NoCheck,               help60R_txtQuantidade},
    {u"Valor Mercadoria/Produto ou Serviço",  16, u"N", u"txtVlrValor",        false, NoCheck,               help60R_txtVlrValor},
    {u"Base de Cálculo ICMS",                 16, u"N", u"txtVlrBaseCalcICMS", false, NoCheck,               help60R_txtVlrBaseCalcICMS},
    {u"Situação Tributária/Alíquota",          4, u"X", u"txtAliquota",        true,  TaxSituationOrRate,    help60I_txtAliquota},
    {u"Brancos",                              54, u"X", u"txtBrancos",         false, Blank,                 help51_txtBrancos},
};
// clang-format on

// Record 61: name, width, format, box, mandatory, check code, help
// clang-format off
constexpr FieldRow fieldsTR_61[] = {
    {u"Tipo",                     2, u"N", noBox,            false, NoCheck,               u"\"61\""},
    {u"Brancos",                 14, u"X", u"txtBrancos1",   false, Blank,                 help51_txtBrancos},
    {u"Brancos",                 14, u"X", u"txtBrancos2",   false, Blank,                 help51_txtBrancos},
    {u"Data de Emissão",          8, u"N", u"txtData",       true,  DateInPeriod,          help60M_txtData},
    {u"Modelo",                   2, u"N", u"txtModelo",     true,  DocumentModel,         help61_txtModelo},
    {u"Serie",                    3, u"X", u"txtSerie",      false, NoCheck,               help61_txtSerie},
    {u"Subsérie",                 2, u"X", u"txtSubSerie",   false, NoCheck,               help61_txtSubSerie},
    {u"Número Inicial de Ordem",  6, u"N", u"txtNroInicial", true,  NoCheck,               help61_txtNroInicial},
    {u"Número Final de Ordem",    6, u"N", u"txtNroFinal",   true,  NoCheck,               help61_txtNroFinal},
    {u"Valor Total",             13, u"N", u"txtVlrTotal",   true,  NoCheck,               help61_txtVlrTotal},
    {u"Base de Cálculo ICMS",    13, u"N", u"txtVlrBIcms",   false, NoCheck,               help61_txtVlrBIcms},
    {u"Valor do ICMS",           12, u"N", u"txtVlrIcms",    false, NoCheck,               help61_txtVlrIcms},
    {u"Isenta ou Não Tributada", 13, u"N", u"txtVlrIsentas", false, NoCheck,               help61_txtVlrIsentas},
    {u"Outras",                  13, u"N", u"txtVlrOutras",  false, NoCheck,               help61_txtVlrOutras},
    {u"Alíquota",                 4, u"N", u"txtAliquota",   false, NoCheck,               help50_txtAliquota},
    {u"Brancos",                  1, u"X", u"txtBrancos3",   false, Blank,                 help51_txtBrancos},
};
// clang-format on

// Record 70: name, width, format, box, mandatory, check code, help
// clang-format off
constexpr FieldRow fieldsTR_70[] = {
    {u"Tipo",                     2, u"N", noBox,            false, NoCheck,               u"\"70\""},
    {u"CNPJ",                    14, u"N", u"txtCNPJ",       false, NoCheck,               help70_txtCNPJ},
    {u"Inscrição Estadual",      14, u"X", u"txtIE",         true,  LettersAndDigits,      help70_txtIE},
    {u"Data Emissão/Utilização",  8, u"N", u"txtData",       true,  DateInPeriod,          help70_txtData},
    {u"UF",                       2, u"X", u"txtUF",         true,  StateOrAbroad,         help70_txtUF},
    {u"Modelo",                   2, u"N", u"txtModelo",     true,  DocumentModel,         help50_txtModelo},
    {u"Série",                    1, u"X", u"txtSerie",      false, NoCheck,               help70_txtSerie},
    {u"Subsérie",                 2, u"X", u"txtSubSerie",   false, NoCheck,               help70_txtSubSerie},
    {u"Número",                   6, u"N", u"txtNro",        true,  NoCheck,               help70_txtNro},
    {u"CFOP",                     4, u"N", u"txtCfop",       true,  Cfop,                  help70_txtCfop},
    {u"Valor Total",             13, u"N", u"txtVlrTotal",   true,  NoCheck,               help70_txtVlrTotal},
    {u"Base de cálculo do ICMS", 14, u"N", u"txtVlrBIcms",   false, NoCheck,               help70_txtVlrBIcms},
    {u"Valor do ICMS",           14, u"N", u"txtVlrIcms",    false, NoCheck,               help70_txtVlrIcms},
    {u"Isenta ou Não Tributada", 14, u"N", u"txtVlrIsentas", false, NoCheck,               help50_txtVlrIsentas},
    {u"Outras",                  14, u"N", u"txtVlrOutras",  false, NoCheck,               help50_txtVlrOutras},
    {u"CIF/FOB",                  1, u"N", u"txtCifFob",     false, FreightMode,           help70_txtCifFob},
    {u"Situação",                 1, u"X", u"txtSituacao",   true,  DocumentStatus,        help70_txtSituacao},
};
// clang-format on

// Record 71: name, width, format, box, mandatory, check code, help
// clang-format off
constexpr FieldRow fieldsTR_71[] = {
    {u"Tipo",                2, u"N", noBox,             false, NoCheck,               u"\"71\""},
    {u"CNPJ",               14, u"N", u"txtCNPJT",       false, NoCheck,               help71_txtCNPJT},
    {u"Inscrição Estadual", 14, u"X", u"txtIET",         true,  LettersAndDigits,      help71_txtIET},
    {u"Data Emissão",        8, u"N", u"txtDataCon",     true,  DateInPeriod,          help71_txtDataCon},
    {u"UF",                  2, u"X", u"txtUFT",         true,  StateOrAbroad,         help71_txtUFT},
    {u"Modelo",              2, u"N", u"txtModeloCon",   true,  DocumentModel,         help71_txtModeloCon},
    {u"Série",               1, u"X", u"txtSerieCon",    false, NoCheck,               help71_txtSerieCon},
    {u"Subsérie",            2, u"X", u"txtSubSerieCon", false, NoCheck,               help71_txtSubSerieCon},
    {u"Número",              6, u"N", u"txtNroCon",      true,  NoCheck,               help71_txtNroCon},
    {u"UF",                  2, u"X", u"txtUFRD",        true,  StateOrAbroad,         help71_txtUFRD},
    {u"CNPJ",               14, u"N", u"txtCnpjRD",      false, NoCheck,               help71_txtCnpjRD},
    {u"Inscrição Estadual", 14, u"X", u"txtIERD",        true,  LettersAndDigits,      help71_txtIERD},
    {u"Data",                8, u"N", u"txtDataNF",      true,  Date,                  help71_txtDataNF},
    {u"Modelo",              2, u"N", u"txtModeloNF",    true,  DocumentModel,         help71_txtModeloNF},
    {u"Série",               3, u"X", u"txtSerieNF",     false, NoCheck,               help71_txtSerieNF},
    {u"Número",              6, u"N", u"txtNroNF",       true,  NoCheck,               help71_txtNroNF},
    {u"Valor Total",        14, u"N", u"txtVlrTotal",    false, NoCheck,               help71_txtVlrTotal},
    {u"Brancos",            12, u"X", u"txtBrancos",     false, Blank,                 help51_txtBrancos},
};
// clang-format on

// Record 74: name, width, format, box, mandatory, check code, help
// clang-format off
constexpr FieldRow fieldsTR_74[] = {
    {u"Tipo",                2, u"N", noBox,                  false, NoCheck,               u"\"74\""},
    {u"Data do Inventário",  8, u"N", u"txtData",             true,  Date,                  help74_txtData},
    {u"Código do Produto",  14, u"X", u"txtCodigo",           true,  NoCheck,               help74_txtCodigo},
    {u"Quantidade",         13, u"N", u"txtQuantidade",       true,  NoCheck,               help74_txtQuantidade},
    {u"Valor do Produto",   13, u"N", u"txtVlrProduto",       true,  NoCheck,               help54_txtVlrProduto},
    {u"Código de Posse",     1, u"X", u"txtCodPosse",         true,  PossessionCode,        help74_txtCodPosse},
    {u"CNPJ do Possuidor",  14, u"N", u"txtCNPJProprietario", false, NoCheck,               help74_txtCNPJProprietario},
    {u"Inscrição Estadual", 14, u"X", u"txtIEProprietario",   false, LettersAndDigits,      help74_txtIEProprietario},
    {u"UF",                  2, u"X", u"txtUFProprietario",   false, OptionalStateOrAbroad, help74_txtUFProprietario},
    {u"Brancos",            45, u"X", u"txtBrancos",          false, Blank,                 help51_txtBrancos},
};
// clang-format on

// Record 75: name, width, format, box, mandatory, check code, help
// clang-format off
constexpr FieldRow fieldsTR_75[] = {
    {u"Tipo",                          2, u"N", noBox,               false, NoCheck,               u"\"75\""},
    {u"Data Inicial",                  8, u"N", u"txtDtInicial",     true,  Date,                  help75_txtDtInicial},
    {u"Data Final",                    8, u"N", u"txtDtFinal",       true,  Date,                  help75_txtDtFinal},
    {u"Código do Produto ou Serviço", 14, u"X", u"txtCodigo",        true,  NoCheck,               help75_txtCodigo},
    {u"Código NCM",                    8, u"X", u"txtNCM",           false, NoCheck,               help75_txtNCM},
    {u"Descrição",                    53, u"X", u"txtDescricao",     true,  NoCheck,               help75_txtDescricao},
    {u"Unidade de  Medida",            6, u"X", u"txtUnidade",       true,  NoCheck,               help75_txtUnidade},
    {u"Situação Tributária",           3, u"N", u"txtSitTributaria", true,  TaxSituation,          help75_txtSitTributaria},
    {u"Alíquota do IPI",               4, u"N", u"txtAliquota",      false, NoCheck,               help75_txtAliquota},
    {u"Alíquota do ICMS",              4, u"N", u"txtAliqIcms",      false, NoCheck,               help75_txtAliqIcms},
    {u"Redução do ICMS",               4, u"N", u"txtRedIcms",       false, NoCheck,               help75_txtRedIcms},
    {u"ICMS Substituição Tributária", 12, u"N", u"txtVlrBCalcST",    false, NoCheck,               help75_txtVlrBCalcST},
};
// clang-format on

// Record 76: name, width, format, box, mandatory, check code, help
// clang-format off
constexpr FieldRow fieldsTR_76[] = {
    {u"Tipo",                      2, u"N", noBox,              false, NoCheck,               u"\"76\""},
    {u"CNPJ",                     14, u"N", u"txtCNPJ",         false, NoCheck,               help76_txtCNPJ},
    {u"Inscrição Estadual",       14, u"X", u"txtIE",           true,  LettersAndDigits,      help76_txtIE},
    {u"Modelo",                    2, u"N", u"txtModelo",       true,  DocumentModel,         help76_txtModelo},
    {u"Série",                     2, u"X", u"txtSerie",        false, NoCheck,               help70_txtSerie},
    {u"Subsérie",                  2, u"X", u"txtSubSerie",     false, NoCheck,               help70_txtSubSerie},
    {u"Número",                   10, u"N", u"txtNro",          true,  NoCheck,               help70_txtNro},
    {u"CFOP",                      4, u"N", u"txtCfop",         false, NoCheck,               help54_txtCfop},
    {u"Tipo de Receita",           1, u"N", u"txtTipoReceita",  true,  RevenueType,           help76_txtTipoReceita},
    {u"Data Emissão/Recebimento",  8, u"N", u"txtData",         true,  DateInPeriod,          help76_txtData},
    {u"UF",                        2, u"X", u"txtUF",           true,  StateOrAbroad,         help50_txtUF},
    {u"Valor Total",              13, u"N", u"txtVlrTotal",     true,  NoCheck,               help70_txtVlrTotal},
    {u"Base de cálculo do ICMS",  13, u"N", u"txtVlrBIcms",     false, NoCheck,               help70_txtVlrBIcms},
    {u"Valor do ICMS",            12, u"N", u"txtVlrIcms",      false, NoCheck,               help70_txtVlrIcms},
    {u"Isenta ou Não Tributada",  12, u"N", u"txtVlrIsentas",   false, NoCheck,               help50_txtVlrIsentas},
    {u"Outras",                   12, u"N", u"txtVlrOutras",    false, NoCheck,               help50_txtVlrOutras},
    {u"Alíquota do ICMS",          2, u"N", u"txtAliquotaICMS", false, NoCheck,               help76_txtAliquotaICMS},
    {u"Situação",                  1, u"X", u"txtSituacao",     true,  DocumentStatus,        help76_txtSituacao},
};
// clang-format on

// Record 77: name, width, format, box, mandatory, check code, help
// clang-format off
constexpr FieldRow fieldsTR_77[] = {
    {u"Tipo",                               2, u"N", noBox,              false, NoCheck,               u"\"77\""},
    {u"CNPJ/CPF",                          14, u"N", u"txtCNPJ",         false, NoCheck,               help76_txtCNPJ},
    {u"Modelo",                             2, u"N", u"txtModelo",       true,  DocumentModel,         help76_txtModelo},
    {u"Série",                              2, u"X", u"txtSerie",        false, NoCheck,               help70_txtSerie},
    {u"Subsérie",                           2, u"X", u"txtSubSerie",     false, NoCheck,               help70_txtSubSerie},
    {u"Número",                            10, u"N", u"txtNro",          true,  NoCheck,               help70_txtNro},
    {u"CFOP",                               4, u"N", u"txtCfop",         false, NoCheck,               help54_txtCfop},
    {u"Tipo de Receita",                    1, u"N", u"txtTipoReceita",  true,  RevenueType,           help76_txtTipoReceita},
    {u"Número do item",                     3, u"N", u"txtNroItem",      false, NoCheck,               help77_txtNroItem},
    {u"Código do Serviço",                 11, u"X", u"txtCodServico",   false, NoCheck,               help77_txtCodServico},
    {u"Quantidade",                        13, u"N", u"txtQuantidade",   false, NoCheck,               help77_txtQuantidade},
    {u"Valor do serviço",                  12, u"N", u"txtVlrServico",   false, NoCheck,               help77_txtVlrServico},
    {u"Valor do desconto/desp. acessória", 12, u"N", u"txtVlrOutras",    false, NoCheck,               help77_txtVlrOutras},
    {u"Base de cálculo do ICMS",           12, u"N", u"txtVlrBIcms",     false, NoCheck,               help77_txtVlrBIcms},
    {u"Alíquota do ICMS",                   2, u"N", u"txtAliquotaICMS", false, NoCheck,               help77_txtAliquotaICMS},
    {u"CNPJ/MF",                           14, u"N", u"txtCNPJMF",       false, NoCheck,               help77_txtCNPJMF},
    {u"Código (nº terminal)",              10, u"N", u"txtCodigo",       false, NoCheck,               help77_txtCodigo},
};
// clang-format on

// Record 90: name, width, format, box, mandatory, check code, help
// clang-format off
constexpr FieldRow fieldsTR_90[] = {
    {u"Tipo",                           2, u"N", noBox,           false, NoCheck,               u"\"90\""},
    {u"CNPJ",                          14, u"N", u"txtCNPJ",      false, NoCheck,               help90_txtCNPJ},
    {u"Inscrição Estadual",            14, u"X", u"txtIE",        true,  LettersAndDigits,      help90_txtIE},
    {u"1º Tipo a ser Totalizado",       2, u"N", u"txtTipo1",     false, NoCheck,               help90_txtTipo1},
    {u"Total de Registros do 1º Tipo",  8, u"N", u"txtTotTipo1",  false, NoCheck,               help90_txtTotTipo1},
    {u"2º Tipo a ser Totalizado",       2, u"N", u"txtTipo2",     false, NoCheck,               help90_txtTipo1},
    {u"Total de Registros do 2º Tipo",  8, u"N", u"txtTotTipo2",  false, NoCheck,               help90_txtTotTipo1},
    {u"3º Tipo a ser Totalizado",       2, u"N", u"txtTipo3",     false, NoCheck,               help90_txtTipo1},
    {u"Total de Registros do 3º Tipo",  8, u"N", u"txtTotTipo3",  false, NoCheck,               help90_txtTotTipo1},
    {u"4º Tipo a ser Totalizado",       2, u"N", u"txtTipo4",     false, NoCheck,               help90_txtTipo1},
    {u"Total de Registros do 4º Tipo",  8, u"N", u"txtTotTipo4",  false, NoCheck,               help90_txtTotTipo1},
    {u"5º Tipo a ser Totalizado",       2, u"N", u"txtTipo5",     false, NoCheck,               help90_txtTipo1},
    {u"Total de Registros do 5º Tipo",  8, u"N", u"txtTotTipo5",  false, NoCheck,               help90_txtTotTipo1},
    {u"6º Tipo a ser Totalizado",       2, u"N", u"txtTipo6",     false, NoCheck,               help90_txtTipo1},
    {u"Total de Registros do 6º Tipo",  8, u"N", u"txtTotTipo6",  false, NoCheck,               help90_txtTotTipo1},
    {u"7º Tipo a ser Totalizado",       2, u"N", u"txtTipo7",     false, NoCheck,               help90_txtTipo1},
    {u"Total de Registros do 7º Tipo",  8, u"N", u"txtTotTipo7",  false, NoCheck,               help90_txtTotTipo1},
    {u"8º Tipo a ser Totalizado",       2, u"N", u"txtTipo8",     false, NoCheck,               help90_txtTipo1},
    {u"Total de Registros do 8º Tipo",  8, u"N", u"txtTotTipo8",  false, NoCheck,               help90_txtTotTipo1},
    {u"9º Tipo a ser Totalizado",       2, u"N", u"txtTipo9",     false, NoCheck,               help90_txtTipo1},
    {u"Total de Registros do 9º Tipo",  8, u"N", u"txtTotTipo9",  false, NoCheck,               help90_txtTotTipo1},
    {u"Brancos",                        5, u"X", u"txtBrancos",   false, Blank,                 help51_txtBrancos},
    {u"Número de Registros Tipo 90",    1, u"N", u"txtNumRegT90", true,  NoCheck,               help90_txtNumRegT90},
};
// clang-format on

} // namespace

// Returns the layout for code 10, whose twelve widths add to 126 (2+14+14+35+30+2+10+8+8+1+1+1).
// Every table in this file sums to 126, so widening one field changes that total unless another
// field, such as a Brancos filler, shrinks to match.
clsTR MontaTR_10()
{
    // Record 10 pairs txtDtInicial and txtDtFinal with the plain Date check, as record 75 does,
    // and its UF uses StateCode rather than StateOrAbroad. Its last three boxes, txtPadrao,
    // txtNatureza and txtFinalidade, are one digit each and each has a check code of its own.
    return recordTypeFromTable(u"10", u"frm14202_Tr10", fieldsTR_10);
}

// Returns the layout for code 11: eight fields totalling 126 (2+34+5+22+15+8+28+12) with no
// Brancos filler, so the 12-wide Telefone is what closes the line.
clsTR MontaTR_11()
{
    // Every row here carries NoCheck. Four rows are mandatory (Logradouro, CEP, Nome do Contato,
    // Telefone) and three are not. Box names repeat across tables, since txtNome is also record
    // 10's taxpayer name box, but no box name repeats inside one table.
    return recordTypeFromTable(u"11", u"frm14202_Tr11", fieldsTR_11);
}

// Returns the layout for code 50, seventeen fields summing as 2+14+14+8+2+2+3+6+4+1, then five
// 13-wide values, then 4+1, which makes 126. The five money fields from Valor Total to Outras take
// 65 of those characters.
clsTR MontaTR_50()
{
    // CNPJ here is optional with NoCheck, while Inscrição Estadual, also optional, still gets
    // LettersAndDigits. The date uses DateInPeriod and UF uses StateOrAbroad. Help texts defined
    // for this record are reused by records 51, 53, 54, 56, 61, 70 and 76.
    return recordTypeFromTable(u"50", u"frm14202_Tr50", fieldsTR_50);
}

// Returns the layout for code 51, fourteen fields and still 126 wide. It has no Modelo or Emitente
// row, and after Valor Total come three 13-wide IPI values and a 20-wide Brancos filler before
// Situação.
clsTR MontaTR_51()
{
    // In this table and every other, the Blank check appears only on Brancos rows, all of them
    // optional. All those Brancos rows share help51_txtBrancos. The Inscrição Estadual row here
    // borrows record 50's help text, whereas CNPJ has help51_txtCNPJ.
    return recordTypeFromTable(u"51", u"frm14202_Tr51", fieldsTR_51);
}

// Returns the layout for code 53, fifteen fields. In table order Situação sits at character 96,
// after 95 characters of earlier fields, and is followed by a 30-wide Brancos. Record 51 has the
// reverse order, with Brancos first and Situação last.
clsTR MontaTR_53()
{
    // Base Cálculo ICMS ST and ICMS Retido reuse the box names txtVlrBIcms and txtVlrIcms that
    // record 50 gives its plain ICMS fields, but each has its own help53 text. Despesas Acessórias
    // is 13 wide like them.
    return recordTypeFromTable(u"53", u"frm14202_Tr53", fieldsTR_53);
}

// Returns the layout for code 54, sixteen fields and no filler. After five 12-wide value fields,
// the 4-wide Alíquota do ICMS ends exactly at 126 (122+4).
clsTR MontaTR_54()
{
    // This table has no date, UF or Inscrição Estadual row. CST is optional yet checked with Cst,
    // and Número do Item is mandatory with NoCheck. CFOP uses record 54's own help text, which
    // records 56, 76 and 77 reuse.
    return recordTypeFromTable(u"54", u"frm14202_Tr54", fieldsTR_54);
}

// Returns the layout for code 55, thirteen fields ending in a 30-wide Número do Convênio. That is
// the only optional row besides Tipo; every other row is mandatory.
clsTR MontaTR_55()
{
    // This is the only table that applies the Cnpj check, and here CNPJ is mandatory. Both UF rows
    // use StateCode, and the 6-wide reference month uses MonthAndYear, as record 60R's month does.
    return recordTypeFromTable(u"55", u"frm14202_Tr55", fieldsTR_55);
}

// Returns the layout for code 56, fourteen fields whose 39-wide Brancos lifts the running total
// from 87 to 126.
clsTR MontaTR_56()
{
    // The first nine rows match record 54's first nine in width, box and check code. Then come
    // Tipo de Operação (OperationType), a 14-wide concessionária CNPJ, a 4-wide IPI rate and a
    // mandatory 17-wide Chassi.
    return recordTypeFromTable(u"56", u"frm14202_Tr56", fieldsTR_56);
}

// Returns the layout for code 60M. Like every 60 variant, it opens with a 2-wide Tipo and a 1-wide
// "X" Subtipo, both boxless, whose help strings quote the digits 60 and the subtype letter.
clsTR MontaTR_60M()
{
    // Thirteen fields. Modelo here is "X" with DocumentModelOrSeries, unlike the numeric
    // DocumentModel rows of records 50 to 56. The two 16-wide totals bring the sum to 89, leaving
    // 37 for Brancos.
    return recordTypeFromTable(u"60M", u"frm14202_Tr60M", fieldsTR_60M);
}

// Returns the layout for code 60A, the shortest table at seven rows. The earlier widths add to 47,
// so its 79-wide Brancos, the widest filler in the file, covers characters 48 to 126.
clsTR MontaTR_60A()
{
    // Situação Tributária/Alíquota is a mandatory 4-wide "X" field checked with
    // TaxSituationOrRate, here and in 60D, 60I and 60R. Record 75's Situação Tributária, by
    // contrast, is numeric, 3 wide and checked with TaxSituation.
    return recordTypeFromTable(u"60A", u"frm14202_Tr60A", fieldsTR_60A);
}

// Returns the layout for code 60D, eleven fields. Between the equipment serial number and a
// 19-wide Brancos it places product code, quantity, value, ICMS base, tax situation and ICMS
// value.
clsTR MontaTR_60D()
{
    // Data de Emissão, the serial number and Brancos borrow help texts from records 60M and 51.
    // The product rows define help60D texts that 60I reuses for txtCodigo and txtVlrIcms, and 60R
    // reuses for txtCodigo.
    return recordTypeFromTable(u"60D", u"frm14202_Tr60D", fieldsTR_60D);
}

// Returns the layout for code 60I, fourteen fields. It is the only 60 variant whose Data de
// Emissão has a help text of its own; 60M, 60A and 60D use help60M_txtData.
clsTR MontaTR_60I()
{
    // Nº Ordem Documento Fiscal and Número do Item are optional here, whereas Número do Item is
    // mandatory in records 54 and 56. In table order the widths before Brancos sum to 110, leaving
    // 16 for it.
    return recordTypeFromTable(u"60I", u"frm14202_Tr60I", fieldsTR_60I);
}

// Returns the layout for code 60R, nine fields. It uses a 6-wide Mês e Ano checked with
// MonthAndYear in place of a full date, and it has no equipment serial number row.
clsTR MontaTR_60R()
{
    // The 54-wide Brancos follows Situação Tributária/Alíquota: 2+1+6+14+13+16+16+4 = 72, and
    // 72+54 = 126. Its Situação row shares 60I's help text.
    return recordTypeFromTable(u"60R", u"frm14202_Tr60R", fieldsTR_60R);
}

// Returns the layout for code 61, sixteen fields with three Brancos rows. They share the field
// name but have the distinct boxes txtBrancos1, txtBrancos2 and txtBrancos3, so it is box names,
// not field names, that stay unique within a table.
clsTR MontaTR_61()
{
    // The first two fillers take the 14+14 characters that records 50 and 70 give to CNPJ and
    // Inscrição Estadual, so Data de Emissão starts after 30 characters in all three. Valor Total
    // is mandatory here, and the last filler is a single character.
    return recordTypeFromTable(u"61", u"frm14202_Tr61", fieldsTR_61);
}

// Returns the layout for code 70, seventeen fields. After four 14-wide value fields it ends with
// two one-wide rows, CIF/FOB (FreightMode, optional) and Situação (DocumentStatus, mandatory).
clsTR MontaTR_70()
{
    // Série is 1 wide here and in record 71's first Série, against 3 in records 50 to 56 and 2 in
    // 76 and 77. Valor Total is 13 wide and mandatory, while the other four values are 14.
    return recordTypeFromTable(u"70", u"frm14202_Tr70", fieldsTR_70);
}

// Returns the layout for code 71, eighteen fields in two runs: boxes ending in T or Con, then
// boxes ending in RD or NF. Names such as CNPJ, UF, Modelo, Série and Número therefore appear
// twice, each time with a different box.
clsTR MontaTR_71()
{
    // The first date uses DateInPeriod and the second uses plain Date. Both Inscrição Estadual
    // rows are mandatory with LettersAndDigits, both CNPJ rows are optional with NoCheck, and a
    // 12-wide Brancos closes the line.
    return recordTypeFromTable(u"71", u"frm14202_Tr71", fieldsTR_71);
}

// Returns the layout for code 74, ten fields. It is the only table using OptionalStateOrAbroad, on
// a UF row that is optional, like the other possessor rows, CNPJ do Possuidor and Inscrição
// Estadual.
clsTR MontaTR_74()
{
    // Código de Posse is a mandatory one-character "X" field checked with PossessionCode. Valor do
    // Produto reuses record 54's help text, though it is 13 wide here against 12 there.
    return recordTypeFromTable(u"74", u"frm14202_Tr74", fieldsTR_74);
}

// Returns the layout for code 75, twelve fields with no filler. The 53-wide Descrição is the
// widest non-filler field in the file; the widths before it add to 40, so it spans characters 41
// to 93.
clsTR MontaTR_75()
{
    // Both dates use the Date check with the same box names, txtDtInicial and txtDtFinal, as
    // record 10's period. Código NCM is an optional 8-wide "X" field, and the three 4-wide rates
    // are all optional.
    return recordTypeFromTable(u"75", u"frm14202_Tr75", fieldsTR_75);
}

// Returns the layout for code 76, eighteen fields. Número is 10 wide here and in record 77,
// against 6 in the other document records, and Alíquota do ICMS is only 2 wide.
clsTR MontaTR_76()
{
    // Tipo de Receita, a mandatory one-digit field checked with RevenueType, appears only here and
    // in record 77. CFOP here is optional with NoCheck, unlike the Cfop-checked rows of records 50
    // to 56 and 70.
    return recordTypeFromTable(u"76", u"frm14202_Tr76", fieldsTR_76);
}

// Returns the layout for code 77, seventeen fields. Its first eight rows match record 76's first
// nine apart from the missing Inscrição Estadual, and it then adds item number, service code,
// quantity, value and rate rows.
clsTR MontaTR_77()
{
    // The widths before CNPJ/MF add to 102, so the 14-wide CNPJ/MF and the 10-wide terminal code
    // make 126. Every row after Tipo de Receita is optional with NoCheck.
    return recordTypeFromTable(u"77", u"frm14202_Tr77", fieldsTR_77);
}

// Returns the layout for code 90. After CNPJ and Inscrição Estadual come nine pairs of a 2-wide
// type code and an 8-wide count, in boxes txtTipo1 to txtTipo9 and txtTotTipo1 to txtTotTipo9. All
// pairs share two help texts.
clsTR MontaTR_90()
{
    // Widths: 2+14+14 = 30, nine pairs of 10 add 90 to reach 120, and 5 of Brancos plus the
    // one-digit Número de Registros Tipo 90 reach 126. That last row is mandatory; none of the
    // pairs is.
    return recordTypeFromTable(u"90", u"frm14202_Tr90", fieldsTR_90);
}
} // namespace Lumis::modConv142_02
