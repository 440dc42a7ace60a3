/*
 * Builds the 19 record types of layout 76/03 that are not taken whole from 142/02. Each MontaTR_
 * function passes a type code, a form name and a constexpr FieldRow table to recordTypeFromTable
 * and returns the resulting clsTR. Help texts new to this layout are defined first, and the tables
 * mix them with modConv142_02 constants. Dictionary.cpp lists these builders in its record-type
 * order, alongside 142/02's builders for records 11, 55, 60A, 74 and 90. The widths in every table
 * here add up to 126 characters, so widening one field without narrowing another breaks that
 * total.
 */
#include "core/layouts/v76_03/modConv76_03.h"

#include "core/dictionary/RecordTypeTable.h"
#include "core/layouts/v142_02/HelpTexts142_02.h"

namespace Lumis::modConv76_03 {

namespace {

using enum CheckCode;

// Used as the box of every Tipo and Subtipo row. These are the fixed code columns, and their help
// is the record's own code or, for 61R, the two constants defined at the end of the help block.
constexpr QStringView noBox;

// Help texts that 142/02 does not have, one constant per distinct text, named after the first
// record and box that show it; the others are the 142/02 texts.
// clang-format off

// Record 10
constexpr QStringView help10_txtPadrao =
        u"Código de identificação da estrutura do arquivo magnético entregue, conforme tabela abaixo:\r\n"
        u"3 - Convênio 76/03";
// Help of record 10's txtFinalidade, a mandatory one-digit numeric box checked as FilePurpose. The
// text offers codes 1, 2, 3 and 5 but not 4, so keep it in step with the codes that check accepts.
// The entry for 5 also says which records such a file carries besides types 10 and 90.
constexpr QStringView help10_txtFinalidade =
        u"Código da finalidade utilizado no arquivo magnético, conforme tabela abaixo: \r\n"
        u"1 - Normal.\r\n"
        u"2 - Retificação total de arquivo: subtituição total de informações prestadas pelo contribuinte referentes a este período.\r\n"
        u"3 - Retificação aditiva de arquivo: acréscimo de informações não incluídas em arquivos já apresentados.\r\n"
        u"5 - Desfazimento: arquivo de informação referente a operações/prestações não efetivadas. Neste caso, o arquivo deverá conter, além dos registro tipo 10 e tipo 90, apenas os registros referentes as operações/prestações não efetivadas.";

// Record 50
constexpr QStringView help50_txtModelo =
        u"Código do modelo da nota fiscal.\r\n"
        u"Preencher conforme códigos da tabela de Modelos de Documentos Fiscais abaixo:\r\n"
        u"01 - Nota Fiscal, modelo 1 ou 1-A.\r\n"
        u"04 - Nota Fiscal de Produtor, modelo 4.\r\n"
        u"06 - Nota Fiscal/Conta de Energia Elétrica, modelo 6.\r\n"
        u"21 - Nota Fiscal de Serviço de Comunicação, modelo 21.\r\n"
        u"22 - Nota Fiscal de Serviço de Telecomunicações, modelo 22.\r\n"
        u"55 - Nota Fiscal Eletrônica, modelo 55.";
// Shared by the one-character txtSituacao box of records 50, 51, 53 and 70, each mandatory and
// checked as DocumentStatus. Record 76 instead pairs FixedDocumentStatus with 142/02's text. The
// six codes S, N, E, X, 2 and 4 are the same six in the situations array of FieldRules.cpp, so the
// two lists should change together. The X key rule for DocumentStatus admits digits, letters and
// blank, which covers the letters and also the digits 2 and 4.
constexpr QStringView help50_txtSituacao =
        u"Situação da nota fiscal.\r\n"
        u"Preencher conforme tabela abaixo:\r\n"
        u"N - Documento fiscal normal.\r\n"
        u"S - Documento fiscal cancelado.\r\n"
        u"E - Lançamento extemporâneo de documento fiscal normal.\r\n"
        u"X - Lançamento extemporâneo de documento fiscal cancelado.\r\n"
        u"2 - Documento com USO DENEGADO - exclusivamente para uso dos emitentes de Nota Fiscal Eletrônica - Modelo 55 e Conhecimento de Transporte Eletrônico - Modelo 57.\r\n"
        u"4 - Documento com USO inutilizado - exclusivamente para uso dos emitentes de Nota Fiscal Eletrônica - Modelo 55 e Conhecimento de Transporte Eletrônico - Modelo 57.";

// Record 53
constexpr QStringView help53_txtModelo =
        u"Código do modelo da nota fiscal.\r\n"
        u"Preencher conforme códigos da tabela de Modelos de Documentos Fiscais abaixo:\r\n"
        u"01 - Nota Fiscal, modelo 1 ou 1-A.\r\n"
        u"55 - Nota Fiscal Eletrônica, modelo 55.";
// Help of record 53's optional txtCodAntecipacao, a one-character X box checked as
// AdvancePaymentCode. Its codes are 1 to 6 or a blank. That is the same range the
// AdvancePaymentCode key rule in FieldRules.cpp admits as BlankOrOneToSix, so a new code needs
// both this text and that rule changed.
constexpr QStringView help53_txtCodAntecipacao =
        u"Código que identifica o tipo da Antecipação Tributária.\r\n"
        u"Preencher conforme tabela abaixo:\r\n"
        u"1 - Pagamento de substituição efetuada pelo destinatário, quando não efetuada ou efetuada a menor pelo substituto.\r\n"
        u"2 - Antecipação tributária efetuada pelo destinatário apenas com complementação do diferencial de aliquota.\r\n"
        u"3 - Antecipação tributária com MVA (Margem de Valor Agregado), efetuada pelo destinatário sem encerrar a fase de tributação.\r\n"
        u"4 - Antecipação tributária com MVA (Margem de Valor Agregado), efetuada pelo destinatário encerrando a fase de tributação.\r\n"
        u"5-  Substituição tributária interna motivada por regime especial de tributação\r\n"
        u"6-  ICMS pago na importação\r\n"
        u"Branco - Substituição Tributária informada pelo substituto ou pelo substituído que não incorra em nenhuma das situações anteriores";

// Record 54
constexpr QStringView help54_txtModelo =
        u"Código do modelo da nota fiscal.\r\n"
        u"Preencher conforme códigos da tabela de Modelos de Documentos Fiscais abaixo:\r\n"
        u"01 - Nota Fiscal, modelo 1 ou 1-A.\r\n"
        u"04 - Nota Fiscal de Produtor, modelo 4.\r\n"
        u"55 - Nota Fiscal Eletrônica, modelo 55.";
// Used by two rows with the same box name and width but different rules. Record 54's txtCST is X
// and optional under OptionalCst, while record 56's is N and optional under Cst, so an edit to
// this text shows in both dialogs. The three characters hold one Table A origin digit followed by
// a two-digit Table B code; for example, origin 0 with code 40 gives 040.
constexpr QStringView help54_txtCST =
        u"Código da Situação Tributária.\r\n"
        u"1 - O primeiro dígito da situação tributária será: 0, 1 ou 2, conforme tabela A - Origem de Mercadoria do Anexo ao Convênio SINIEF s/nº, de 15.12.70; o segundo dígito será de 0 a 9, exceto 8, e o terceiro dígito será zero ou um, ambos conforme tabela B - Tributação pelo ICMS, do mesmo anexo.\r\n"
        u"Tabela A - Origem da Mercadoria\r\n"
        u"0 - Nacional\r\n"
        u"1 - Estrangeira - Importação direta\r\n"
        u"2 - Estrangeira - Adquirida no mercado interno\r\n"
        u"Tabela B - Tributação pelo ICMS\r\n"
        u"00 - Tributada integralmente\r\n"
        u"10 - Tributada e com cobrança do ICMS por substituição tributária\r\n"
        u"20 - Com redução de base de cálculo\r\n"
        u"30 - Isenta ou não-tributada e com cobrança do ICMS por substituição tributária\r\n"
        u"40 - Isenta\r\n"
        u"41 - Não tributada\r\n"
        u"50 - Suspensão\r\n"
        u"51 - Diferimento\r\n"
        u"60 - ICMS cobrado anteriormente por substituição tributária\r\n"
        u"70 - Com redução de base de cálculo e cobrança do ICMS por substituição tributária\r\n"
        u"90 - Outras";
// Shared by record 54's mandatory txtNroItem, which has NoCheck, and record 56's, which is checked
// as ItemNumber. Both are three-digit numeric boxes, just wide enough for 001 to 990 and the
// listed codes 991, 992, 993, 997, 998 and 999, which mark freight, insurance and other lines that
// are not items.
constexpr QStringView help54_txtNroItem =
        u"Número de ordem do item na nota fiscal.\r\n"
        u"Deve refletir a posição seqüencial de cada produto ou serviço na nota fiscal, obedecendo aos seguintes critérios: \r\n"
        u"001 a 990 - Número seqüencial do produto ou serviço;\r\n"
        u"991 - Identifica o registro do frete;\r\n"
        u"992 - Identifica o registro do seguro;\r\n"
        u"993 - PIS/COFINS;\r\n"
        u"997 - Complemento de valor de Nota Fiscal e/ou ICMS;\r\n"
        u"998 - Serviços não tributados;\r\n"
        u"999 - Identifica o registro de outras despesas acessórias.";
// Only record 54's txtCodProduto shows this text. Record 56's box of the same name keeps 142/02's
// help54_txtCodProduto, so the two are different constants despite the shared suffix. The second
// point tells the user to leave the 14-character box blank for freight, insurance and the other
// fixed item numbers, and the row allows that because it is optional with NoCheck.
constexpr QStringView help54_txtCodProduto =
        u"Código do produto ou serviço do informante.\r\n"
        u"1 - Informar a própria codificação utilizada  no sistema de controle de estoque/emissão de nota fiscal do contribuinte, listando esta codificação e os demais dados do produto/mercadoria, através do registro \"Tipo 75\" (considera-se o código EAN-13 ou equivalente como codificação própria).\r\n"
        u"2 - Em se tratando de registros para indicar o valor do frete, seguro e de outros itens cuja posição sequencial do produto está definida no Número do Item, discriminados na nota fiscal, deixar em branco.";
// Help of record 54's optional txtVlrDesconto, 12 numeric characters with two decimals according
// to the text. The row carries NoCheck, so the proportional-split rule the text describes is left
// to the user and is not checked by this table.
constexpr QStringView help54_txtVlrDesconto =
        u"Valor do desconto concedido no item, com 2 casas decimais.\r\n"
        u"1 - Preencher com o valor de desconto concedido para o item da Nota Fiscal (utilizar o critério de rateio proporcional, quando se tratar de desconto generalizado sobre o total da nota fiscal) ou, quando se tratar dos itens referenciados nas observações 14.1.5.2 a 14.1.5.7, com o valor constante da nota fiscal do respectivo campo.";

// Record 56
constexpr QStringView help56_txtTipoOperacao =
        u"Tipo de operação conforme tabela abaixo:\r\n"
        u"1 - Venda para concessionária.\r\n"
        u"2 - \"Faturamento direto\" - Convênio ICMS 51/00.\r\n"
        u"3 - Venda direta.\r\n"
        u"0 - Outras";

// Record 60M
constexpr QStringView help60M_txtModelo =
        u"Código do modelo do documento fiscal. Preencher com \r\n"
        u"Preencher conforme códigos da tabela de Modelos de Documentos Fiscais abaixo:\r\n"
        u"2B - Quando se tratar de Cupom Fiscal emitido por máquina registradora (não ECF).\r\n"
        u"2C - Quando se tratar de Cupom Fiscal PDV. \r\n"
        u"2D - Quando se tratar de Cupom Fiscal (emitido por ECF).\r\n"
        u"02 - Nota Fiscal de Venda a Consumidor, modelo 2\r\n"
        u"13 - Bilhete de Passagem Rodoviário, modelo 13.\r\n"
        u"14 - Bilhete de Passagem Aquaviário, modelo 14.\r\n"
        u"15 - Bilhete de Passagem e Nota de Bagagem, modelo 15.\r\n"
        u"16 - Bilhete de Passagem Ferroviário, modelo 16.";

// Record 60D
constexpr QStringView help60D_txtVlrValor =
        u"Valor líquido (valor bruto diminuído dos descontos) da mercadoria/produto acumulado no dia, com 2 casas decimais.";

// Record 60I
constexpr QStringView help60I_txtModelo =
        u"Código do modelo do documento fiscal. Preencher com: \r\n"
        u"Preencher conforme códigos da tabela de Modelos de Documentos Fiscais abaixo:\r\n"
        u"2B - Quando se tratar de Cupom Fiscal emitido por máquina registradora (não ECF).\r\n"
        u"2C - Quando se tratar de Cupom Fiscal PDV. \r\n"
        u"2D - Quando se tratar de Cupom Fiscal (emitido por ECF).\r\n"
        u"02 - Nota Fiscal de Venda a Consumidor, modelo 2.";
// Help of record 60I's optional txtVlrUnitario, 13 numeric characters with two decimals. The row's
// name says only Valor da mercadoria/produto, while the box name and this text both speak of a
// unit value.
constexpr QStringView help60I_txtVlrUnitario =
        u"Valor unitário líquido (valor bruto diminuído do desconto) da mercadoria/produto, com 2 casas decimais.";

// Record 60R
constexpr QStringView help60R_txtVlrValor =
        u"Valor líquido (valor bruto diminuído do desconto) da mercadoria/produto ou serviço acumulado no mês, com 2 casas decimais.";
// Help of record 60R's mandatory four-character txtAliquota, an X box checked as
// MonthlyTaxSituationOrRate; records 60D and 60I keep 142/02's texts under TaxSituationOrRate. The
// box takes either a rate with two implied decimals, so 8,4% becomes 0840 and 18% becomes 1800, or
// a letter code, where ISS uses three of the four characters.
constexpr QStringView help60R_txtAliquota =
        u"Identificador da situação tributária/alíquota do ICMS.\r\n"
        u"1 - Quando o totalizador parcial for de operação tributada na saída, este campo deve indicar alíquota praticada. Ela  deve ser informada como campo numérico com duas casas decimais. Exemplos de alíquotas:\r\n"
        u"    - 8,4% deve ser informado como '0840';\r\n"
        u"    - 18% deve ser informado como '1800'.\r\n"
        u"2 - Quando o totalizador parcial se referir a outra situação tributária, informar: \r\n"
        u"    - F : Situação Tributária\r\n"
        u"    - I : Isento\r\n"
        u"    - N : Não Incidência\r\n"
        u"    - ISS : ISSQN";

// Record 61
constexpr QStringView help61_txtModelo =
        u"Modelo dos documentos fiscais.\r\n"
        u"Preencher conforme códigos da tabela de Modelos de Documentos Fiscais abaixo:\r\n"
        u"02 - Nota Fiscal de Venda a Consumidor, modelo 2.\r\n"
        u"13 - Bilhete de Passagem Rodoviário, modelo 13.\r\n"
        u"14 - Bilhete de Passagem Aquaviário, modelo 14.\r\n"
        u"15 - Bilhete de Passagem e Nota de Bagagem, modelo 15.\r\n"
        u"16 - Bilhete de Passagem Ferroviário, modelo 16.";

// Record 61R
constexpr QStringView help61R_txtCodigo =
        u"Código do produto ou serviço do informante.\r\n"
        u"1 - Informar a própria codificação utilizada  no sistema de controle de estoque/emissão de nota fiscal do contribuinte, listando esta codificação e os demais dados do produto/mercadoria, através do registro \"Tipo 75\" (considera-se o código EAN-13 ou equivalente como codificação própria).";
// Help of record 61R's optional txtQuantidade, 13 numeric characters with three decimals. Read
// like the rates in help61R_txtAliquota with implied decimals, a quantity of 12.5 fills it as
// 0000000012500.
constexpr QStringView help61R_txtQuantidade =
        u"Quantidade do produto acumulada vendida no mês, com 3 casas decimais.";
// Help of record 61R's optional txtVlrValor. Its 16 digits with two decimals give the monthly
// gross total a wider box than the 13-digit quantity before it, the same width as record 60R's
// value box.
constexpr QStringView help61R_txtVlrValor =
        u"Valor bruto do produto - valor acumulado da venda do produto no mês, com 2 casas decimais.";
// Help of record 61R's optional 16-digit txtVlrBaseCalcICMS. The second sentence ties the
// accumulated base to the rate given in the same record's txtAliquota, but no check code in
// fieldsTR_61R links the two rows.
constexpr QStringView help61R_txtVlrBaseCalcICMS =
        u"Base de cálculo do ICMS do valor acumulado no mês, com 2 casas decimais.\r\n"
        u"Valor acumulado no mês de acordo com a alíquota aplicada ao produto no mês.";
// Help of record 61R's mandatory txtAliquota. Record 60R's box of the same name is X and admits
// codes such as F, I, N or ISS under MonthlyTaxSituationOrRate, but this one is N with NoCheck,
// and the text describes only numeric rates: 8,4% becomes 0840 and 18% becomes 1800.
constexpr QStringView help61R_txtAliquota =
        u"Alíquota do ICMS do produto.\r\n"
        u"A Alíquota deve ser informada como campo numérico com duas casas decimais. Exemplos de alíquotas:\r\n"
        u"    - 8,4% deve ser informado como '0840';\r\n"
        u"    - 18% deve ser informado como '1800'.";

// Record 70
constexpr QStringView help70_txtModelo =
        u"Código do modelo da nota fiscal.\r\n"
        u"Preencher conforme códigos da tabela de Modelos de Documentos Fiscais abaixo:\r\n"
        u"07 - Nota Fiscal de Serviço de Transporte, modelo 7.\r\n"
        u"08 - Conhecimento de Transporte Rodoviário de Cargas, modelo 8.\r\n"
        u"09 - Conhecimento de Transporte Aquaviário de Cargas, modelo 9.\r\n"
        u"10 - Conhecimento Aéreo, modelo 10.\r\n"
        u"11 - Conhecimento de Transporte Ferroviário de Cargas, modelo 11.\r\n"
        u"26 - Conhecimento de Transporte Multimodal de Cargas, modelo 26.\r\n"
        u"27 - Nota Fiscal de Serviço de Transporte Ferroviário, modelo 27.\r\n"
        u"57 - Conhecimento de Transporte Eletrônico, modelo 57.";
// Help of record 70's optional one-digit txtCifFob, checked as FreightMode. Its codes 0, 1 and 2
// are the freightModes list in FieldRules.cpp, so a new mode needs both places changed.
constexpr QStringView help70_txtCifFob =
        u"Modalidade do frete:\r\n"
        u"1 - CIF\r\n"
        u"2 - FOB\r\n"
        u"0 - Outros";

// Record 71
constexpr QStringView help71_txtModeloCon =
        u"Código do modelo do conhecimento.\r\n"
        u"Preencher conforme códigos da tabela de Modelos de Documentos Fiscais abaixo:\r\n"
        u"campo 06\r\n"
        u"08 - Conhecimento de Transporte Rodoviário de Cargas, modelo 8.\r\n"
        u"09 - Conhecimento de Transporte Aquaviário de Cargas, modelo 9.\r\n"
        u"10 - Conhecimento Aéreo, modelo 10.\r\n"
        u"11 - Conhecimento de Transporte Ferroviário de Cargas, modelo 11.\r\n"
        u"26 - Conhecimento de Transporte Multimodal de Cargas, modelo 26.\r\n"
        u"57 - Conhecimento de Transporte Eletrônico, modelo 57.";
// Help of record 71's second Modelo row, box txtModeloNF, for the invoice that covers the carried
// load. The first Modelo row, txtModeloCon, uses help71_txtModeloCon with transport-document
// models. Both are mandatory two-digit numeric boxes under DocumentModel, and the campo 06 and
// campo 14 lines in the two texts tell them apart for the user.
constexpr QStringView help71_txtModeloNF =
        u"Código do modelo da nota fiscal que acoberta a carga transportada.\r\n"
        u"Preencher conforme códigos da tabela de Modelos de Documentos Fiscais abaixo:\r\n"
        u"campo 14\r\n"
        u"01 - Nota Fiscal, modelo 1 ou 1-A.\r\n"
        u"04 - Nota Fiscal de Produtor, modelo 4.\r\n"
        u"55 - Nota Fiscal Eletrônica, modelo 55.";

// Record 75
constexpr QStringView help75_txtCodigo =
        u"Código do produto ou serviço utilizado pelo contribuinte.\r\n"
        u"1 - Deve ser gerado um registro para cada tipo de mercadoria/produto ou serviço que foi comercializado no período ou constante no registro inventário se informado no arquivo. Este campo deve ser preenchido com o mesmo código da mercadoria/produto ou serviço informado no registro tipo 54, ou no registro tipo 60, ou no registro tipo 74, ou no registro tipo 77.";
// Help of record 75's optional txtAliquota, which holds the IPI rate despite the box name. It is
// five numeric characters, one more than the four-character txtAliqIcms after it.
constexpr QStringView help75_txtAliquota =
        u"Alíquota do IPI do produto, com 2 casas decimais.";
// Help of record 75's optional four-digit txtAliqIcms. With two decimals it holds rates the same
// way as the 0840 and 1800 examples in help61R_txtAliquota.
constexpr QStringView help75_txtAliqIcms =
        u"Alíquota do ICMS aplicável a mercadoria ou serviço nas operações ou prestações internas ou naquelas que se tiverem iniciado no exterior, com 2 casas decimais.";
// Help of record 75's optional five-digit txtRedIcms, a reduction percentage with two decimals.
// Like the IPI rate it is one character wider than the ICMS rate.
constexpr QStringView help75_txtRedIcms =
        u"Percentual de redução na base de cálculo do ICMS, nas operações internas, com 2 casas decimais.";

// Record 76
constexpr QStringView help76_txtModelo =
        u"Código do modelo do documento fiscal.\r\n"
        u"Preencher conforme códigos da tabela de Modelos de Documentos Fiscais abaixo:\r\n"
        u"21 - Nota Fiscal de Serviço de Comunicação, modelo 21.\r\n"
        u"22 - Nota Fiscal de Serviço de Telecomunicações, modelo 22.";

// Record 77
constexpr QStringView help77_txtModelo =
        u"Código do modelo do documento fiscal.\r\n"
        u"Preencher conforme códigos da tabela de Modelos de Documentos Fiscais abaixo:\r\n"
        u"21 - Nota Fiscal de Serviço de Comunicação, modelo 21.\r\n"
        u"22 - Nota Fiscal de Serviços de Telecomunicações, modelo 22.";

// Record 85
constexpr QStringView help85_txtNroDeclExport =
        u"Nº da Declaração de Exportação / Nº Declaração Simplificada de Exportação.\r\n"
        u"1 - Este registro se destina a informar dados relativos à exportação, obrigatório para os exportadores, inclusive Comerciais Exportadoras e \"Trading Companies\".\r\n"
        u"2 - A obrigatoriedade de informar esse registro não dispensa a obrigatoriedade de informar os registros tipo 50, 54, 75 relativos aos documentos fiscais de exportação.\r\n"
        u"3 - Deverá ser gerado um registro \"85\" para cada Declaração de Exportação averbada e no arquivo do período de referência em que ocorrer a averbação.\r\n"
        u"4 - Caso haja mais de uma nota fiscal vinculada a uma mesma Declaração de Exportação, deverão ser gerados tantos registros quantos documentos fiscais existirem.";
// Help of record 85's mandatory txtDtDeclExport, checked as Date. The AAAAMMDD form fills exactly
// its eight characters: four for the year and two each for the month and day.
constexpr QStringView help85_txtDtDeclExport =
        u"Data da Declaração de Exportação (AAAAMMDD).";
// Help of record 85's mandatory txtNatExport, a one-character X box checked as ExportNature. Its
// four codes match the ExportNature key rule in FieldRules.cpp, which admits only 1 to 4.
constexpr QStringView help85_txtNatExport =
        u"Natureza da Exportação.\r\n"
        u"1 - Exportação Direta.\r\n"
        u"2 - Exportação Indireta.\r\n"
        u"3 - Exportação Direta   - Regime Simplificado.\r\n"
        u"4 - Exportação Indireta - Regime Simplificado.";
// Help of record 85's optional 12-digit txtNroRegExport, under NoCheck. Its second point asks for
// zeros here and in txtDtRegExport for a simplified declaration, and both rows are optional in
// fieldsTR_85.
constexpr QStringView help85_txtNroRegExport =
        u"Nº do Registro de Exportação.\r\n"
        u"1 - Deverá ser gerado um registro \"85\" para cada Registro de Exportação vinculado a uma mesma Declaração de Exportação. \r\n"
        u"2 - Também deverá ser gerado um registro \"85\" nos casos de Declaração Simplificada de Exportação. Neste caso preencher os campos REGISTRO DE EXPORTAÇÃO e DATA DO REGISTRO DE EXPORTAÇÃO com zeros.";
// Help of record 85's txtDtRegExport, the row checked as DateOrZero rather than Date. It repeats
// the zeros instruction of help85_txtNroRegExport for the simplified case.
constexpr QStringView help85_txtDtRegExport =
        u"Data do Registro de Exportação (AAAAMMDD).\r\n"
        u"1 - No caso de Declaração Simplificada de Exportação, preencher os campos REGISTRO DE EXPORTAÇÃO e DATA DO REGISTRO DE EXPORTAÇÃO com zeros.";
// Help of record 85's mandatory txtNroConhecEmb, 16 X characters. The word PROPRIO it asks for
// when no bill of lading exists fits in the box. The same three-line fallback appears in the next
// two constants.
constexpr QStringView help85_txtNroConhecEmb =
        u"Nº do conhecimento de embarque.\r\n"
        u"1 - Para os casos de não existência de Conhecimento de Embarque, nas operações de exportação, preencher os seguintes campos do Registro \"85\" conforme abaixo:\r\n"
        u"CONHECIMENTO DE EMBARQUE - \"PROPRIO\"\r\n"
        u"DATA DO CONHECIMENTO     - zeros\r\n"
        u"TIPO DO CONHECIMENTO     - 99";
// Help of record 85's txtDtConhecEmb, optional under DateOrZero. The fallback block at its end is
// the same as in help85_txtNroConhecEmb and help85_txtTipoConhec, so a change to that block
// belongs in all three.
constexpr QStringView help85_txtDtConhecEmb =
        u"Data do Conhecimento de Embarque (AAAAMMDD).\r\n"
        u"1 - Para os casos de não existência de Conhecimento de Embarque, nas operações de exportação, preencher os seguintes campos do Registro \"85\" conforme abaixo:\r\n"
        u"CONHECIMENTO DE EMBARQUE - \"PROPRIO\"\r\n"
        u"DATA DO CONHECIMENTO     - zeros\r\n"
        u"TIPO DO CONHECIMENTO     - 99";
// Help of record 85's mandatory two-digit txtTipoConhec, checked as BillOfLadingType. Every code
// in its list is two digits, from 01 to 99. Code 99 is the one the fallback block assigns when no
// bill exists, so that check has to accept it.
constexpr QStringView help85_txtTipoConhec =
        u"Informação do tipo de conhecimento de transporte.\r\n"
        u"(Preencher conforme o código numérico correspondente na tabela de \"Tipo de documento de carga\" - do SISCOMEX - anexa.)\r\n"
        u"01-AWB;   02-MAWB;   03-HAWB;   04-COMAT;   06-R.EXPRESSAS;   07-ETIQ.REXPRESSAS;   08-HR.EXPRESSAS;   09-AV7;   10-BL;   11-MBL;   12-HBL;   13-CRT;   14-DSIC;   16-COMAT BL;   17-RWB;   18-HRWB;   19-TIF/DTA;   20-CP2;   91-NAO IATA;   92-MNAO IATA;   93-HNAO IATA;   99-OUTROS \r\n"
        u"Para os casos de não existência de Conhecimento de Embarque, nas operações de exportação, preencher os seguintes campos do Registro \"85\" conforme abaixo:\r\n"
        u"CONHECIMENTO DE EMBARQUE - \"PROPRIO\"\r\n"
        u"DATA DO CONHECIMENTO     - zeros\r\n"
        u"TIPO DO CONHECIMENTO     - 99";
// Help of record 85's mandatory four-digit txtPais. The row has NoCheck, so this table does not
// check the country code against the list the text names.
constexpr QStringView help85_txtPais =
        u"Código do país de destino da mercadoria. (Preencher conforme tabela do SISCOMEX.)";
// Help of record 85's eight-digit txtReservado, checked as Zero. The Zero key rule in
// FieldRules.cpp pairs that check with the N format and accepts only the zero key, which matches
// this text.
constexpr QStringView help85_txtReservado =
        u"Preencher com zeros.";
// Help of record 85's mandatory txtDTAverb under Date. Its eight characters hold the AAAAMMDD form
// the text names.
constexpr QStringView help85_txtDTAverb =
        u"Data da Averbação da Declaração de Exportação (AAAAMMDD).";
// Help of record 85's mandatory six-digit txtNroNF, the same width as the Número rows of records
// 50, 51, 53, 54, 56, 70 and 71.
constexpr QStringView help85_txtNroNF =
        u"Número de Nota fiscal de Exportação emitida pelo Exportador.";
// Help of record 85's mandatory txtDTEmiss under Date. Record 86 uses its own help86_txtDTEmiss
// for the box of the same name, so editing one text does not change the other.
constexpr QStringView help85_txtDTEmiss =
        u"Data da emissão da NF de exportação / revenda (AAAAMMDD).";
// Help of record 85's mandatory txtModelo under DocumentModel. It lists the same models, 01, 04
// and 55, as help86_txtModelo and help54_txtModelo, and differs from them only in wording.
constexpr QStringView help85_txtModelo =
        u"Código do modelo da NF.\r\n"
        u"Preencher conforme códigos da tabela de Modelos de Documentos Fiscais abaixo:\r\n"
        u"01 - Nota Fiscal, modelo 1 ou 1-A.\r\n"
        u"04 - Nota Fiscal do Produtor, modelo 4.\r\n"
        u"55 - Nota Fiscal Eletrônica, modelo 55.";
// Shared by the optional three-character txtSerie rows of records 85 and 86. Every other Série row
// in this file takes 142/02's help.
constexpr QStringView help85_txtSerie =
        u"Série da Nota Fiscal.";

// Record 86
constexpr QStringView help86_txtNroRegExport =
        u"Nº do Registro de Exportação.\r\n"
        u"1 - Este registro se destina a informar dados relativos à remessa com fim específico de exportação com declaração de exportação averbada, obrigatório para as Empresas Comerciais Exportadoras e \"Trading Companies\".\r\n"
        u"2 - A obrigatoriedade de informar esse registro não dispensa a obrigatoriedade de informar os registros tipo 50, 54, 75 relativos aos documentos fiscais recebidos com o fim específico de exportação.\r\n"
        u"3 - Deverá ser gerado um registro \"86\" para cada Nota Fiscal de remessa com fim específico de exportação relacionada com o registro de exportação em questão.\r\n"
        u"4 - Deverá ser gerado um registro \"86\" para cada registro de exportação emitido, mesmo que isso implique em repetição de informações sobre a Nota Fiscal emitida com fim específico.";
// Help of record 86's txtDtRegExport, mandatory under Date. Record 85's box of the same name is
// optional under DateOrZero, so the two records treat a zero date differently.
constexpr QStringView help86_txtDtRegExport =
        u"Data do Registro de Exportação (AAAAMMDD).";
// Help of record 86's mandatory 14-digit txtCnpjR. The row has NoCheck, so only the width and N
// format govern it in this table.
constexpr QStringView help86_txtCnpjR =
        u"CNPJ do contribuinte Produtor / Industrial / Fabricante que promoveu a remessa com fim específico.";
// Help of record 86's mandatory txtIER, 14 X characters checked as LettersAndDigits. The X key
// rule for that check admits digits, letters and blank.
constexpr QStringView help86_txtIER =
        u"Inscrição estadual do contribuinte Produtor / Industrial / Fabricante que promoveu a remessa com fim específico.";
// Help of record 86's mandatory txtUFR, two X characters checked as StateCode, as record 10's UF
// is. The UF rows of records 50, 51, 53, 70, 71 and 76 use StateOrAbroad instead. The StateCode
// key rule admits letters and blank.
constexpr QStringView help86_txtUFR =
        u"Unidade da Federação do Produtor / Industrial / Fabricante que promoveu remessa com fim específico";
// Help of record 86's mandatory six-digit txtNroNF. The text differs from help85_txtNroNF because
// record 86 names a received remittance invoice rather than the exporter's own.
constexpr QStringView help86_txtNroNF =
        u"Nº da Nota Fiscal de remessa com fim específico de exportação recebida.";
// Help of record 86's mandatory txtDTEmiss under Date. Its eight characters hold the AAAAMMDD
// form, as in record 85.
constexpr QStringView help86_txtDTEmiss =
        u"Data de emissão da Nota Fiscal da remessa com fim específico (AAAAMMDD).";
// Help of record 86's mandatory txtModelo under DocumentModel, listing models 01, 04 and 55.
constexpr QStringView help86_txtModelo =
        u"Código do modelo do documento fiscal.\r\n"
        u"Preencher conforme códigos da tabela de Modelos de Documentos Fiscais abaixo:\r\n"
        u"01 - Nota Fiscal, modelo 1 ou 1-A.\r\n"
        u"04 - Nota Fiscal do Produtor, modelo 4.\r\n"
        u"55 - Nota Fiscal Eletrônica, modelo 55.";
// Help of record 86's mandatory 14-character txtCodProd. This is the same width as record 75's
// txtCodigo, the product code the text refers back to.
constexpr QStringView help86_txtCodProd =
        u"Código do Produto adotado no registro 75 quando do registro de entrada da Nota Fiscal de remessa com fim específico.";
// Help of record 86's mandatory 11-digit txtQtdeProd with three decimals, the same width as record
// 54's Quantidade box.
constexpr QStringView help86_txtQtdeProd =
        u"Quantidade, efetivamente exportada, do produto declarado na Nota Fiscal de remessa com fim específico recebida (com três decimais).";
// Help of record 86's mandatory 12-digit txtValUnitProd with two decimals.
constexpr QStringView help86_txtValUnitProd =
        u"Valor unitário do produto (com duas decimais)";
// Help of record 86's mandatory 12-digit txtTotProd. The text defines it as unit value times
// quantity; for example, 2 units at 1.50 give 3.00. The row carries NoCheck, so this table does
// not enforce that product.
constexpr QStringView help86_txtTotProd =
        u"Valor total do produto (valor unitário multiplicado pela quantidade) - com duas decimais";
// Help of record 86's optional one-digit txtRelacionamento, checked as Relationship. Its codes 0
// to 3 are the keys the Relationship key rule in FieldRules.cpp admits with ZeroToThree, under the
// N format.
constexpr QStringView help86_txtRelacionamento =
        u"Preencher conforme tabela de códigos de relacionamento entre Registro de Exportação e Nota Fiscal de remessa com fim específico - Tabela A\r\n"
        u"0 (zero) - Código destinado a especificar a existência de relacionamento de um Registro de Exportação com uma NF de remessa com fim específico (1:1).\r\n"
        u"1        - Código destinado a especificar a existência de relacionamento de um Registro de Exportação com mais de uma NF de remessa com fim específico (1:N).\r\n"
        u"2        - Código destinado a especificar a existência de relacionamento de mais de um Registro de Exportação com somente uma NF de remessa com fim específico (N:1).\r\n"
        u"3        - Código destinado a especificar exportação através da DSE - Declaração Simplificada de Exportação.";
// Help used only by record 86's five-character Brancos row. Every other Brancos row in this file
// takes 142/02's help51_txtBrancos.
constexpr QStringView help86_txtBrancos =
        u"Brancos";

// Record 61R, key fields
constexpr QStringView help61R_Tipo =
        u"\"61\"\r\n"
        u"Observações:\r\n"
        u" - Registro opcional, ficando sua adoção a critério das unidades da Federação.\r\n"
        u" - Deve ser gerado um registro para cada combinação de código de produto e Alíquota. Ou seja, se determinado produto saiu do estabelecimento com alíquotas distintas no período informado, deve ser gerado um registro para cada ocorrência desse tipo.\r\n"
        u" - Cada registro tipo 61R deve estar relacionado a um registro tipo 75 correspondente.";
// Help of record 61R's SubTipo row. The row keeps that spelling, while every other table here
// names it Subtipo. 61R is the only table whose two code rows take named constants instead of bare
// literals, and help61R_Tipo above supplies the Tipo row's text.
constexpr QStringView help61R_SubTipo =
        u"\"R\", indica que este registro é tipo 61 - Resumo Mensal por Item";
// clang-format on

// Record 10: name, width, format, box, mandatory, check code, help
// clang-format off
constexpr FieldRow fieldsTR_10[] = {
    {u"Tipo",                  2, u"N", noBox,            false, NoCheck,                   u"\"10\""},
    {u"CGC/MF",               14, u"N", u"txtCNPJ",       false, NoCheck,                   modConv142_02::help10_txtCNPJ},
    {u"Inscrição Estadual",   14, u"X", u"txtIE",         true,  LettersAndDigits,          modConv142_02::help10_txtIE},
    {u"Nome do Contribuinte", 35, u"X", u"txtNome",       true,  NoCheck,                   modConv142_02::help10_txtNome},
    {u"Município",            30, u"X", u"txtMunicipio",  true,  NoCheck,                   modConv142_02::help10_txtMunicipio},
    {u"UF",                    2, u"X", u"txtUF",         true,  StateCode,                 modConv142_02::help10_txtUF},
    {u"Fax",                  10, u"N", u"txtFAX",        false, NoCheck,                   modConv142_02::help10_txtFAX},
    {u"Data Inicial",          8, u"N", u"txtDtInicial",  true,  Date,                      modConv142_02::help10_txtDtInicial},
    {u"Data Final",            8, u"N", u"txtDtFinal",    true,  Date,                      modConv142_02::help10_txtDtFinal},
    {u"Código do Convênio",    1, u"N", u"txtPadrao",     true,  LayoutCode,                help10_txtPadrao},
    {u"Código da Natureza",    1, u"N", u"txtNatureza",   true,  NatureOfOperations,        modConv142_02::help10_txtNatureza},
    {u"Código da Finalidade",  1, u"N", u"txtFinalidade", true,  FilePurpose,               help10_txtFinalidade},
};
// clang-format on

// Record 50: name, width, format, box, mandatory, check code, help
// clang-format off
constexpr FieldRow fieldsTR_50[] = {
    {u"Tipo",                      2, u"N", noBox,            false, NoCheck,                   u"\"50\""},
    {u"CNPJ",                     14, u"N", u"txtCNPJ",       false, NoCheck,                   modConv142_02::help50_txtCNPJ},
    {u"Inscrição Estadual",       14, u"X", u"txtIE",         false, LettersAndDigits,          modConv142_02::help50_txtIE},
    {u"Data Emissão/Recebimento",  8, u"N", u"txtData",       true,  DateInPeriod,              modConv142_02::help50_txtData},
    {u"UF",                        2, u"X", u"txtUF",         true,  StateOrAbroad,             modConv142_02::help50_txtUF},
    {u"Modelo",                    2, u"N", u"txtModelo",     true,  DocumentModel,             help50_txtModelo},
    {u"Série",                     3, u"X", u"txtSerie",      false, NoCheck,                   modConv142_02::help50_txtSerie},
    {u"Número",                    6, u"N", u"txtNro",        true,  NoCheck,                   modConv142_02::help50_txtNro},
    {u"CFOP",                      4, u"N", u"txtCfop",       true,  Cfop,                      modConv142_02::help50_txtCfop},
    {u"Emitente",                  1, u"X", u"txtEmitente",   true,  Issuer,                    modConv142_02::help50_txtEmitente},
    {u"Valor Total",              13, u"N", u"txtVlrTotal",   false, NoCheck,                   modConv142_02::help50_txtVlrTotal},
    {u"Base de Cálculo do ICMS",  13, u"N", u"txtVlrBIcms",   false, NoCheck,                   modConv142_02::help50_txtVlrBIcms},
    {u"Valor do ICMS",            13, u"N", u"txtVlrIcms",    false, NoCheck,                   modConv142_02::help50_txtVlrIcms},
    {u"Isenta ou Não Tributada",  13, u"N", u"txtVlrIsentas", false, NoCheck,                   modConv142_02::help50_txtVlrIsentas},
    {u"Outras",                   13, u"N", u"txtVlrOutras",  false, NoCheck,                   modConv142_02::help50_txtVlrOutras},
    {u"Alíquota",                  4, u"N", u"txtAliquota",   false, NoCheck,                   modConv142_02::help50_txtAliquota},
    {u"Situação",                  1, u"X", u"txtSituacao",   true,  DocumentStatus,            help50_txtSituacao},
};
// clang-format on

// Record 51: name, width, format, box, mandatory, check code, help
// clang-format off
constexpr FieldRow fieldsTR_51[] = {
    {u"Tipo",                           2, u"N", noBox,            false, NoCheck,                   u"\"51\""},
    {u"CNPJ",                          14, u"N", u"txtCNPJ",       false, NoCheck,                   modConv142_02::help51_txtCNPJ},
    {u"Inscrição Estadual",            14, u"X", u"txtIE",         false, LettersAndDigits,          modConv142_02::help50_txtIE},
    {u"Data Emissão/Recebimento",       8, u"N", u"txtData",       true,  DateInPeriod,              modConv142_02::help50_txtData},
    {u"UF",                             2, u"X", u"txtUF",         true,  StateOrAbroad,             modConv142_02::help50_txtUF},
    {u"Série",                          3, u"X", u"txtSerie",      false, NoCheck,                   modConv142_02::help50_txtSerie},
    {u"Número",                         6, u"N", u"txtNro",        true,  NoCheck,                   modConv142_02::help50_txtNro},
    {u"CFOP",                           4, u"N", u"txtCfop",       true,  Cfop,                      modConv142_02::help50_txtCfop},
    {u"Valor Total",                   13, u"N", u"txtVlrTotal",   false, NoCheck,                   modConv142_02::help50_txtVlrTotal},
    {u"Valor do IPI",                  13, u"N", u"txtVlrIPI",     false, NoCheck,                   modConv142_02::help51_txtVlrIPI},
    {u"Isenta ou Não Tributada - IPI", 13, u"N", u"txtVlrIsentas", false, NoCheck,                   modConv142_02::help51_txtVlrIsentas},
    {u"Outras - IPI",                  13, u"N", u"txtVlrOutras",  false, NoCheck,                   modConv142_02::help51_txtVlrOutras},
    {u"Brancos",                       20, u"X", u"txtBrancos",    false, Blank,                     modConv142_02::help51_txtBrancos},
    {u"Situação",                       1, u"X", u"txtSituacao",   true,  DocumentStatus,            help50_txtSituacao},
};
// clang-format on

// Record 53: name, width, format, box, mandatory, check code, help
// clang-format off
constexpr FieldRow fieldsTR_53[] = {
    {u"Tipo",                      2, u"N", noBox,                false, NoCheck,                   u"\"53\""},
    {u"CNPJ",                     14, u"N", u"txtCNPJ",           false, NoCheck,                   modConv142_02::help53_txtCNPJ},
    {u"Inscrição Estadual",       14, u"X", u"txtIE",             false, LettersAndDigits,          modConv142_02::help53_txtIE},
    {u"Data Emissão/Recebimento",  8, u"N", u"txtData",           true,  DateInPeriod,              modConv142_02::help50_txtData},
    {u"UF",                        2, u"X", u"txtUF",             true,  StateOrAbroad,             modConv142_02::help53_txtUF},
    {u"Modelo",                    2, u"N", u"txtModelo",         true,  DocumentModel,             help53_txtModelo},
    {u"Série",                     3, u"X", u"txtSerie",          false, NoCheck,                   modConv142_02::help50_txtSerie},
    {u"Número",                    6, u"N", u"txtNro",            true,  NoCheck,                   modConv142_02::help50_txtNro},
    {u"CFOP",                      4, u"N", u"txtCfop",           true,  Cfop,                      modConv142_02::help50_txtCfop},
    {u"Emitente",                  1, u"X", u"txtEmitente",       true,  Issuer,                    modConv142_02::help50_txtEmitente},
    {u"Base Cálculo ICMS ST",     13, u"N", u"txtVlrBIcms",       false, NoCheck,                   modConv142_02::help53_txtVlrBIcms},
    {u"ICMS Retido",              13, u"N", u"txtVlrIcms",        false, NoCheck,                   modConv142_02::help53_txtVlrIcms},
    {u"Despesas Acessórias",      13, u"N", u"txtVlrDespesas",    false, NoCheck,                   modConv142_02::help53_txtVlrDespesas},
    {u"Situação",                  1, u"X", u"txtSituacao",       true,  DocumentStatus,            help50_txtSituacao},
    {u"Código da Antecipação",     1, u"X", u"txtCodAntecipacao", false, AdvancePaymentCode,        help53_txtCodAntecipacao},
    {u"Brancos",                  29, u"X", u"txtBrancos",        false, Blank,                     modConv142_02::help51_txtBrancos},
};
// clang-format on

// Record 54: name, width, format, box, mandatory, check code, help
// clang-format off
constexpr FieldRow fieldsTR_54[] = {
    {u"Tipo",                        2, u"N", noBox,             false, NoCheck,                   u"\"54\""},
    {u"CNPJ",                       14, u"N", u"txtCNPJ",        false, NoCheck,                   modConv142_02::help54_txtCNPJ},
    {u"Modelo",                      2, u"N", u"txtModelo",      true,  DocumentModel,             help54_txtModelo},
    {u"Série",                       3, u"X", u"txtSerie",       false, NoCheck,                   modConv142_02::help50_txtSerie},
    {u"Número",                      6, u"N", u"txtNro",         true,  NoCheck,                   modConv142_02::help50_txtNro},
    {u"CFOP",                        4, u"N", u"txtCfop",        true,  Cfop,                      modConv142_02::help54_txtCfop},
    {u"CST",                         3, u"X", u"txtCST",         false, OptionalCst,               help54_txtCST},
    {u"Número do Item",              3, u"N", u"txtNroItem",     true,  NoCheck,                   help54_txtNroItem},
    {u"Código Produto ou Serviço",  14, u"X", u"txtCodProduto",  false, NoCheck,                   help54_txtCodProduto},
    {u"Quantidade",                 11, u"N", u"txtQtd",         false, NoCheck,                   modConv142_02::help54_txtQtd},
    {u"Valor do Produto",           12, u"N", u"txtVlrProduto",  false, NoCheck,                   modConv142_02::help54_txtVlrProduto},
    {u"Desconto/Despesa Acessória", 12, u"N", u"txtVlrDesconto", false, NoCheck,                   help54_txtVlrDesconto},
    {u"Base de Cálculo do ICMS",    12, u"N", u"txtVlrBCalc",    false, NoCheck,                   modConv142_02::help54_txtVlrBCalc},
    {u"Base de Cálculo do ICMS ST", 12, u"N", u"txtVlrBCalcST",  false, NoCheck,                   modConv142_02::help54_txtVlrBCalcST},
    {u"Valor do IPI",               12, u"N", u"txtVlrIPI",      false, NoCheck,                   modConv142_02::help54_txtVlrIPI},
    {u"Alíquota do ICMS",            4, u"N", u"txtAliquota",    false, NoCheck,                   modConv142_02::help54_txtAliquota},
};
// clang-format on

// Record 56: name, width, format, box, mandatory, check code, help
// clang-format off
constexpr FieldRow fieldsTR_56[] = {
    {u"Tipo",                       2, u"N", noBox,                    false, NoCheck,                   u"\"56\""},
    {u"CNPJ/CPF",                  14, u"N", u"txtCNPJ",               false, NoCheck,                   modConv142_02::help56_txtCNPJ},
    {u"Modelo",                     2, u"N", u"txtModelo",             true,  DocumentModel,             help53_txtModelo},
    {u"Série",                      3, u"X", u"txtSerie",              false, NoCheck,                   modConv142_02::help50_txtSerie},
    {u"Número",                     6, u"N", u"txtNro",                true,  NoCheck,                   modConv142_02::help50_txtNro},
    {u"CFOP",                       4, u"N", u"txtCfop",               true,  Cfop,                      modConv142_02::help54_txtCfop},
    {u"CST",                        3, u"N", u"txtCST",                false, Cst,                       help54_txtCST},
    {u"Número do Item",             3, u"N", u"txtNroItem",            true,  ItemNumber,                help54_txtNroItem},
    {u"Código Produto ou Serviço", 14, u"X", u"txtCodProduto",         false, NoCheck,                   modConv142_02::help54_txtCodProduto},
    {u"Tipo de Operação",           1, u"N", u"txtTipoOperacao",       false, OperationType,             help56_txtTipoOperacao},
    {u"CNPJ da Concessionária",    14, u"N", u"txtCNPJConcessionaria", false, NoCheck,                   modConv142_02::help56_txtCNPJConcessionaria},
    {u"Alíquota do IPI",            4, u"N", u"txtAliquotaIPI",        false, NoCheck,                   modConv142_02::help56_txtAliquotaIPI},
    {u"Chassi",                    17, u"X", u"txtChassi",             true,  NoCheck,                   modConv142_02::help56_txtChassi},
    {u"Brancos",                   39, u"X", u"txtBrancos",            false, Blank,                     modConv142_02::help51_txtBrancos},
};
// clang-format on

// Record 60M: name, width, format, box, mandatory, check code, help
// clang-format off
constexpr FieldRow fieldsTR_60M[] = {
    {u"Tipo",                               2, u"N", noBox,                false, NoCheck,                   u"\"60\""},
    {u"Subtipo",                            1, u"X", noBox,                false, NoCheck,                   u"\"M\""},
    {u"Data de Emissão",                    8, u"N", u"txtData",           true,  DateInPeriod,              modConv142_02::help60M_txtData},
    {u"Número de Série Fabricação",        20, u"X", u"txtNroSerieEquip",  true,  NoCheck,                   modConv142_02::help60M_txtNroSerieEquip},
    {u"Número do Equipamento",              3, u"N", u"txtNroEquipamento", true,  NoCheck,                   modConv142_02::help60M_txtNroEquipamento},
    {u"Modelo",                             2, u"X", u"txtModelo",         true,  DocumentModelOrSeries,     help60M_txtModelo},
    {u"Número Inicial de Ordem",            6, u"N", u"txtNroInicial",     true,  NoCheck,                   modConv142_02::help60M_txtNroInicial},
    {u"Número Final de Ordem",              6, u"N", u"txtNroFinal",       true,  NoCheck,                   modConv142_02::help60M_txtNroFinal},
    {u"Número de Redução Z",                6, u"N", u"txtNroReducaoZ",    false, NoCheck,                   modConv142_02::help60M_txtNroReducaoZ},
    {u"Contador de Reinício de Operação",   3, u"N", u"txtReinicioOper",   false, NoCheck,                   modConv142_02::help60M_txtReinicioOper},
    {u"Valor da Venda Bruta",              16, u"N", u"txtVlrVendaBruta",  false, NoCheck,                   modConv142_02::help60M_txtVlrVendaBruta},
    {u"Valor Totalizador Geral do Equip.", 16, u"N", u"txtVlrTotalGeral",  false, NoCheck,                   modConv142_02::help60M_txtVlrTotalGeral},
    {u"Brancos",                           37, u"X", u"txtBrancos",        false, Blank,                     modConv142_02::help51_txtBrancos},
};
// clang-format on

// Record 60D: name, width, format, box, mandatory, check code, help
// clang-format off
constexpr FieldRow fieldsTR_60D[] = {
    {u"Tipo",                                    2, u"N", noBox,                 false, NoCheck,                   u"\"60\""},
    {u"Subtipo",                                 1, u"X", noBox,                 false, NoCheck,                   u"\"D\""},
    {u"Data de Emissão",                         8, u"N", u"txtData",            true,  DateInPeriod,              modConv142_02::help60M_txtData},
    {u"Número de Série Fabricação",             20, u"X", u"txtNroSerieEquip",   true,  NoCheck,                   modConv142_02::help60M_txtNroSerieEquip},
    {u"Código Mercadoria/Produto ou Serviço",   14, u"X", u"txtCodigo",          false, NoCheck,                   modConv142_02::help60D_txtCodigo},
    {u"Quantidade",                             13, u"N", u"txtQuantidade",      false, NoCheck,                   modConv142_02::help60D_txtQuantidade},
    {u"Valor da Mercadoria/Produto ou Serviço", 16, u"N", u"txtVlrValor",        false, NoCheck,                   help60D_txtVlrValor},
    {u"Base de Cálculo do ICMS",                16, u"N", u"txtVlrBaseCalcICMS", false, NoCheck,                   modConv142_02::help60D_txtVlrBaseCalcICMS},
    {u"Situação Tributária/Alíquota",            4, u"X", u"txtAliquota",        true,  TaxSituationOrRate,        modConv142_02::help60D_txtAliquota},
    {u"Valor do ICMS",                          13, u"N", u"txtVlrIcms",         false, NoCheck,                   modConv142_02::help60D_txtVlrIcms},
    {u"Brancos",                                19, u"X", u"txtBrancos",         false, Blank,                     modConv142_02::help51_txtBrancos},
};
// clang-format on

// Record 60I: name, width, format, box, mandatory, check code, help
// clang-format off
constexpr FieldRow fieldsTR_60I[] = {
    {u"Tipo",                                  2, u"N", noBox,                 false, NoCheck,                   u"\"60\""},
    {u"Subtipo",                               1, u"X", noBox,                 false, NoCheck,                   u"\"I\""},
    {u"Data de Emissão",                       8, u"N", u"txtData",            true,  DateInPeriod,              modConv142_02::help60I_txtData},
    {u"Número de Série Fabricação",           20, u"X", u"txtNroSerieEquip",   true,  NoCheck,                   modConv142_02::help60M_txtNroSerieEquip},
    {u"Modelo do Documento Fiscal",            2, u"X", u"txtModelo",          true,  DocumentModelOrSeries,     help60I_txtModelo},
    {u"Nº Ordem Documento Fiscal",             6, u"N", u"txtNroOrdemDoc",     false, NoCheck,                   modConv142_02::help60I_txtNroOrdemDoc},
    {u"Número do Item",                        3, u"N", u"txtNroItem",         false, NoCheck,                   modConv142_02::help60I_txtNroItem},
    {u"Código Mercadoria/Produto ou Serviço", 14, u"X", u"txtCodigo",          false, NoCheck,                   modConv142_02::help60D_txtCodigo},
    {u"Quantidade",                           13, u"N", u"txtQuantidade",      false, NoCheck,                   modConv142_02::help60I_txtQuantidade},
    {u"Valor da mercadoria/produto",          13, u"N", u"txtVlrUnitario",     false, NoCheck,                   help60I_txtVlrUnitario},
    {u"Base de Cálculo ICMS",                 12, u"N", u"txtVlrBaseCalcICMS", false, NoCheck,                   modConv142_02::help60I_txtVlrBaseCalcICMS},
    {u"Situação Tributária/Alíquota",          4, u"X", u"txtAliquota",        true,  TaxSituationOrRate,        modConv142_02::help60I_txtAliquota},
    {u"Valor do ICMS",                        12, u"N", u"txtVlrIcms",         false, NoCheck,                   modConv142_02::help60D_txtVlrIcms},
    {u"Brancos",                              16, u"X", u"txtBrancos",         false, Blank,                     modConv142_02::help51_txtBrancos},
};
// clang-format on

// Record 60R: name, width, format, box, mandatory, check code, help
// clang-format off
constexpr FieldRow fieldsTR_60R[] = {
    {u"Tipo",                                  2, u"N", noBox,                 false, NoCheck,                   u"\"60\""},
    {u"Subtipo",                               1, u"X", noBox,                 false, NoCheck,                   u"\"R\""},
    {u"Mês e Ano Emissão",                     6, u"N", u"txtMesAno",          true,  MonthAndYear,              modConv142_02::help60R_txtMesAno},
    {u"Código Mercadoria/Produto ou Serviço", 14, u"X", u"txtCodigo",          false, NoCheck,                   modConv142_02::help60D_txtCodigo},
    {u"Quantidade",                           13, u"N", u"txtQuantidade",      false, NoCheck,                   modConv142_02::help60R_txtQuantidade},
    {u"Valor Mercadoria/Produto ou Serviço",  16, u"N", u"txtVlrValor",        false, NoCheck,                   help60R_txtVlrValor},
    {u"Base de Cálculo ICMS",                 16, u"N", u"txtVlrBaseCalcICMS", false, NoCheck,                   modConv142_02::help60R_txtVlrBaseCalcICMS},
    {u"Situação Tributária/Alíquota",          4, u"X", u"txtAliquota",        true,  MonthlyTaxSituationOrRate, help60R_txtAliquota},
    {u"Brancos",                              54, u"X", u"txtBrancos",         false, Blank,                     modConv142_02::help51_txtBrancos},
};
// clang-format on

// Record 61: name, width, format, box, mandatory, check code, help
// clang-format off
constexpr FieldRow fieldsTR_61[] = {
    {u"Tipo",                     2, u"N", noBox,            false, NoCheck,                   u"\"61\""},
    {u"Brancos",                 14, u"X", u"txtBrancos1",   false, Blank,                     modConv142_02::help51_txtBrancos},
    {u"Brancos",                 14, u"X", u"txtBrancos2",   false, Blank,                     modConv142_02::help51_txtBrancos},
    {u"Data de Emissão",          8, u"N", u"txtData",       true,  DateInPeriod,              modConv142_02::help60M_txtData},
    {u"Modelo",                   2, u"N", u"txtModelo",     true,  DocumentModel,             help61_txtModelo},
    {u"Serie",                    3, u"X", u"txtSerie",      false, NoCheck,                   modConv142_02::help61_txtSerie},
    {u"Subsérie",                 2, u"X", u"txtSubSerie",   false, NoCheck,                   modConv142_02::help61_txtSubSerie},
    {u"Número Inicial de Ordem",  6, u"N", u"txtNroInicial", true,  NoCheck,                   modConv142_02::help61_txtNroInicial},
    {u"Número Final de Ordem",    6, u"N", u"txtNroFinal",   true,  NoCheck,                   modConv142_02::help61_txtNroFinal},
    {u"Valor Total",             13, u"N", u"txtVlrTotal",   true,  NoCheck,                   modConv142_02::help61_txtVlrTotal},
    {u"Base de Cálculo ICMS",    13, u"N", u"txtVlrBIcms",   false, NoCheck,                   modConv142_02::help61_txtVlrBIcms},
    {u"Valor do ICMS",           12, u"N", u"txtVlrIcms",    false, NoCheck,                   modConv142_02::help61_txtVlrIcms},
    {u"Isenta ou Não Tributada", 13, u"N", u"txtVlrIsentas", false, NoCheck,                   modConv142_02::help61_txtVlrIsentas},
    {u"Outras",                  13, u"N", u"txtVlrOutras",  false, NoCheck,                   modConv142_02::help61_txtVlrOutras},
    {u"Alíquota",                 4, u"N", u"txtAliquota",   false, NoCheck,                   modConv142_02::help50_txtAliquota},
    {u"Brancos",                  1, u"X", u"txtBrancos3",   false, Blank,                     modConv142_02::help51_txtBrancos},
};
// clang-format on

// Record 61R: name, width, format, box, mandatory, check code, help
// clang-format off
constexpr FieldRow fieldsTR_61R[] = {
    {u"Tipo",                    2, u"N", noBox,                 false, NoCheck,                   help61R_Tipo},
    {u"SubTipo",                 1, u"X", noBox,                 false, NoCheck,                   help61R_SubTipo},
    {u"Mês e Ano Emissão",       6, u"N", u"txtMesAno",          true,  MonthAndYear,              modConv142_02::help60R_txtMesAno},
    {u"Código do Produto",      14, u"X", u"txtCodigo",          true,  NoCheck,                   help61R_txtCodigo},
    {u"Quantidade",             13, u"N", u"txtQuantidade",      false, NoCheck,                   help61R_txtQuantidade},
    {u"Valor Bruto do Produto", 16, u"N", u"txtVlrValor",        false, NoCheck,                   help61R_txtVlrValor},
    {u"Base de Cálculo ICMS",   16, u"N", u"txtVlrBaseCalcICMS", false, NoCheck,                   help61R_txtVlrBaseCalcICMS},
    {u"Alíquota do Produto",     4, u"N", u"txtAliquota",        true,  NoCheck,                   help61R_txtAliquota},
    {u"Brancos",                54, u"X", u"txtBrancos",         false, Blank,                     modConv142_02::help51_txtBrancos},
};
// clang-format on

// Record 70: name, width, format, box, mandatory, check code, help
// clang-format off
constexpr FieldRow fieldsTR_70[] = {
    {u"Tipo",                          2, u"N", noBox,            false, NoCheck,                   u"\"70\""},
    {u"CNPJ",                         14, u"N", u"txtCNPJ",       false, NoCheck,                   modConv142_02::help70_txtCNPJ},
    {u"Inscrição Estadual",           14, u"X", u"txtIE",         true,  LettersAndDigits,          modConv142_02::help70_txtIE},
    {u"Data Emissão/Utilização",       8, u"N", u"txtData",       true,  DateInPeriod,              modConv142_02::help70_txtData},
    {u"UF",                            2, u"X", u"txtUF",         true,  StateOrAbroad,             modConv142_02::help70_txtUF},
    {u"Modelo",                        2, u"N", u"txtModelo",     true,  DocumentModel,             help70_txtModelo},
    {u"Série",                         1, u"X", u"txtSerie",      false, NoCheck,                   modConv142_02::help70_txtSerie},
    {u"Subsérie",                      2, u"X", u"txtSubSerie",   false, NoCheck,                   modConv142_02::help70_txtSubSerie},
    {u"Número",                        6, u"N", u"txtNro",        true,  NoCheck,                   modConv142_02::help70_txtNro},
    {u"CFOP",                          4, u"N", u"txtCfop",       true,  Cfop,                      modConv142_02::help70_txtCfop},
    {u"Valor Total",                  13, u"N", u"txtVlrTotal",   true,  NoCheck,                   modConv142_02::help70_txtVlrTotal},
    {u"Base de cálculo do ICMS",      14, u"N", u"txtVlrBIcms",   false, NoCheck,                   modConv142_02::help70_txtVlrBIcms},
    {u"Valor do ICMS",                14, u"N", u"txtVlrIcms",    false, NoCheck,                   modConv142_02::help70_txtVlrIcms},
    {u"Isenta ou Não Tributada",      14, u"N", u"txtVlrIsentas", false, NoCheck,                   modConv142_02::help50_txtVlrIsentas},
    {u"Outras",                       14, u"N", u"txtVlrOutras",  false, NoCheck,                   modConv142_02::help50_txtVlrOutras},
    {u"CIF/FOB/Outros",                1, u"N", u"txtCifFob",     false, FreightMode,               help70_txtCifFob},
    {u"Situação do documento fiscal",  1, u"X", u"txtSituacao",   true,  DocumentStatus,            help50_txtSituacao},
};
// clang-format on

// Record 71: name, width, format, box, mandatory, check code, help
// clang-format off
constexpr FieldRow fieldsTR_71[] = {
    {u"Tipo",                2, u"N", noBox,             false, NoCheck,                   u"\"71\""},
    {u"CNPJ",               14, u"N", u"txtCNPJT",       false, NoCheck,                   modConv142_02::help71_txtCNPJT},
    {u"Inscrição Estadual", 14, u"X", u"txtIET",         true,  LettersAndDigits,          modConv142_02::help71_txtIET},
    {u"Data Emissão",        8, u"N", u"txtDataCon",     true,  DateInPeriod,              modConv142_02::help71_txtDataCon},
    {u"UF",                  2, u"X", u"txtUFT",         true,  StateOrAbroad,             modConv142_02::help71_txtUFT},
    {u"Modelo",              2, u"N", u"txtModeloCon",   true,  DocumentModel,             help71_txtModeloCon},
    {u"Série",               1, u"X", u"txtSerieCon",    false, NoCheck,                   modConv142_02::help71_txtSerieCon},
    {u"Subsérie",            2, u"X", u"txtSubSerieCon", false, NoCheck,                   modConv142_02::help71_txtSubSerieCon},
    {u"Número",              6, u"N", u"txtNroCon",      true,  NoCheck,                   modConv142_02::help71_txtNroCon},
    {u"UF",                  2, u"X", u"txtUFRD",        true,  StateOrAbroad,             modConv142_02::help71_txtUFRD},
    {u"CNPJ",               14, u"N", u"txtCnpjRD",      false, NoCheck,                   modConv142_02::help71_txtCnpjRD},
    {u"Inscrição Estadual", 14, u"X", u"txtIERD",        true,  LettersAndDigits,          modConv142_02::help71_txtIERD},
    {u"Data",                8, u"N", u"txtDataNF",      true,  Date,                      modConv142_02::help71_txtDataNF},
    {u"Modelo",              2, u"N", u"txtModeloNF",    true,  DocumentModel,             help71_txtModeloNF},
    {u"Série",               3, u"X", u"txtSerieNF",     false, NoCheck,                   modConv142_02::help71_txtSerieNF},
    {u"Número",              6, u"N", u"txtNroNF",       true,  NoCheck,                   modConv142_02::help71_txtNroNF},
    {u"Valor Total",        14, u"N", u"txtVlrTotal",    false, NoCheck,                   modConv142_02::help71_txtVlrTotal},
    {u"Brancos",            12, u"X", u"txtBrancos",     false, Blank,                     modConv142_02::help51_txtBrancos},
};
// clang-format on

// Record 75: name, width, format, box, mandatory, check code, help
// clang-format off
constexpr FieldRow fieldsTR_75[] = {
    {u"Tipo",                          2, u"N", noBox,            false, NoCheck,                   u"\"75\""},
    {u"Data Inicial",                  8, u"N", u"txtDtInicial",  true,  Date,                      modConv142_02::help75_txtDtInicial},
    {u"Data Final",                    8, u"N", u"txtDtFinal",    true,  Date,                      modConv142_02::help75_txtDtFinal},
    {u"Código do Produto ou Serviço", 14, u"X", u"txtCodigo",     true,  NoCheck,                   help75_txtCodigo},
    {u"Código NCM",                    8, u"X", u"txtNCM",        false, NoCheck,                   modConv142_02::help75_txtNCM},
    {u"Descrição",                    53, u"X", u"txtDescricao",  true,  NoCheck,                   modConv142_02::help75_txtDescricao},
    {u"Unidade de  Medida",            6, u"X", u"txtUnidade",    true,  NoCheck,                   modConv142_02::help75_txtUnidade},
    {u"Alíquota do IPI",               5, u"N", u"txtAliquota",   false, NoCheck,                   help75_txtAliquota},
    {u"Alíquota do ICMS",              4, u"N", u"txtAliqIcms",   false, NoCheck,                   help75_txtAliqIcms},
    {u"Redução do ICMS",               5, u"N", u"txtRedIcms",    false, NoCheck,                   help75_txtRedIcms},
    {u"ICMS Substituição Tributária", 13, u"N", u"txtVlrBCalcST", false, NoCheck,                   modConv142_02::help75_txtVlrBCalcST},
};
// clang-format on

// Record 76: name, width, format, box, mandatory, check code, help
// clang-format off
constexpr FieldRow fieldsTR_76[] = {
    {u"Tipo",                      2, u"N", noBox,              false, NoCheck,                   u"\"76\""},
    {u"CNPJ",                     14, u"N", u"txtCNPJ",         false, NoCheck,                   modConv142_02::help76_txtCNPJ},
    {u"Inscrição Estadual",       14, u"X", u"txtIE",           true,  LettersAndDigits,          modConv142_02::help76_txtIE},
    {u"Modelo",                    2, u"N", u"txtModelo",       true,  DocumentModel,             help76_txtModelo},
    {u"Série",                     2, u"X", u"txtSerie",        false, NoCheck,                   modConv142_02::help70_txtSerie},
    {u"Subsérie",                  2, u"X", u"txtSubSerie",     false, NoCheck,                   modConv142_02::help70_txtSubSerie},
    {u"Número",                   10, u"N", u"txtNro",          true,  NoCheck,                   modConv142_02::help70_txtNro},
    {u"CFOP",                      4, u"N", u"txtCfop",         false, NoCheck,                   modConv142_02::help54_txtCfop},
    {u"Tipo de Receita",           1, u"N", u"txtTipoReceita",  true,  RevenueType,               modConv142_02::help76_txtTipoReceita},
    {u"Data Emissão/Recebimento",  8, u"N", u"txtData",         true,  DateInPeriod,              modConv142_02::help76_txtData},
    {u"UF",                        2, u"X", u"txtUF",           true,  StateOrAbroad,             modConv142_02::help50_txtUF},
    {u"Valor Total",              13, u"N", u"txtVlrTotal",     true,  NoCheck,                   modConv142_02::help70_txtVlrTotal},
    {u"Base de cálculo do ICMS",  13, u"N", u"txtVlrBIcms",     false, NoCheck,                   modConv142_02::help70_txtVlrBIcms},
    {u"Valor do ICMS",            12, u"N", u"txtVlrIcms",      false, NoCheck,                   modConv142_02::help70_txtVlrIcms},
    {u"Isenta ou Não Tributada",  12, u"N", u"txtVlrIsentas",   false, NoCheck,                   modConv142_02::help50_txtVlrIsentas},
    {u"Outras",                   12, u"N", u"txtVlrOutras",    false, NoCheck,                   modConv142_02::help50_txtVlrOutras},
    {u"Alíquota do ICMS",          2, u"N", u"txtAliquotaICMS", false, NoCheck,                   modConv142_02::help76_txtAliquotaICMS},
    {u"Situação",                  1, u"X", u"txtSituacao",     true,  FixedDocumentStatus,       modConv142_02::help76_txtSituacao},
};
// clang-format on

// Record 77: name, width, format, box, mandatory, check code, help
// clang-format off
constexpr FieldRow fieldsTR_77[] = {
    {u"Tipo",                               2, u"N", noBox,              false, NoCheck,                   u"\"77\""},
    {u"CNPJ/CPF",                          14, u"N", u"txtCNPJ",         false, NoCheck,                   modConv142_02::help76_txtCNPJ},
    {u"Modelo",                             2, u"N", u"txtModelo",       true,  DocumentModel,             help77_txtModelo},
    {u"Série",                              2, u"X", u"txtSerie",        false, NoCheck,                   modConv142_02::help70_txtSerie},
    {u"Subsérie",                           2, u"X", u"txtSubSerie",     false, NoCheck,                   modConv142_02::help70_txtSubSerie},
    {u"Número",                            10, u"N", u"txtNro",          true,  NoCheck,                   modConv142_02::help70_txtNro},
    {u"CFOP",                               4, u"N", u"txtCfop",         false, NoCheck,                   modConv142_02::help54_txtCfop},
    {u"Tipo de Receita",                    1, u"N", u"txtTipoReceita",  true,  RevenueType,               modConv142_02::help76_txtTipoReceita},
    {u"Número do item",                     3, u"N", u"txtNroItem",      false, NoCheck,                   modConv142_02::help77_txtNroItem},
    {u"Código do Serviço",                 11, u"X", u"txtCodServico",   false, NoCheck,                   modConv142_02::help77_txtCodServico},
    {u"Quantidade",                        13, u"N", u"txtQuantidade",   false, NoCheck,                   modConv142_02::help77_txtQuantidade},
    {u"Valor do serviço",                  12, u"N", u"txtVlrServico",   false, NoCheck,                   modConv142_02::help77_txtVlrServico},
    {u"Valor do desconto/desp. acessória", 12, u"N", u"txtVlrOutras",    false, NoCheck,                   modConv142_02::help77_txtVlrOutras},
    {u"Base de cálculo do ICMS",           12, u"N", u"txtVlrBIcms",     false, NoCheck,                   modConv142_02::help77_txtVlrBIcms},
    {u"Alíquota do ICMS",                   2, u"N", u"txtAliquotaICMS", false, NoCheck,                   modConv142_02::help77_txtAliquotaICMS},
    {u"CNPJ/MF",                           14, u"N", u"txtCNPJMF",       false, NoCheck,                   modConv142_02::help77_txtCNPJMF},
    {u"Código (nº terminal)",              10, u"N", u"txtCodigo",       false, NoCheck,                   modConv142_02::help77_txtCodigo},
};
// clang-format on

// Record 85: name, width, format, box, mandatory, check code, help
// clang-format off
constexpr FieldRow fieldsTR_85[] = {
    {u"Tipo",                                                              2, u"N", noBox,               false, NoCheck,                   u"\"85\""},
    {u"Declaração de Exportação / Declaração Simplificada de Exportação", 11, u"N", u"txtNroDeclExport", true,  NoCheck,                   help85_txtNroDeclExport},
    {u"Data da Declaração",                                                8, u"N", u"txtDtDeclExport",  true,  Date,                      help85_txtDtDeclExport},
    {u"Natureza da Exportação",                                            1, u"X", u"txtNatExport",     true,  ExportNature,              help85_txtNatExport},
    {u"Registro de Exportação",                                           12, u"N", u"txtNroRegExport",  false, NoCheck,                   help85_txtNroRegExport},
    {u"Data do Registro",                                                  8, u"N", u"txtDtRegExport",   false, DateOrZero,                help85_txtDtRegExport},
    {u"Conhecimento de Embarque",                                         16, u"X", u"txtNroConhecEmb",  true,  NoCheck,                   help85_txtNroConhecEmb},
    {u"Data do Conhecimento",                                              8, u"N", u"txtDtConhecEmb",   false, DateOrZero,                help85_txtDtConhecEmb},
    {u"Tipo do conhecimento",                                              2, u"N", u"txtTipoConhec",    true,  BillOfLadingType,          help85_txtTipoConhec},
    {u"País",                                                              4, u"N", u"txtPais",          true,  NoCheck,                   help85_txtPais},
    {u"Reservado",                                                         8, u"N", u"txtReservado",     false, Zero,                      help85_txtReservado},
    {u"Data da Averbação da Declaração de Exportação",                     8, u"N", u"txtDTAverb",       true,  Date,                      help85_txtDTAverb},
    {u"Nota Fiscal de Exportação",                                         6, u"N", u"txtNroNF",         true,  NoCheck,                   help85_txtNroNF},
    {u"Data da emissão",                                                   8, u"N", u"txtDTEmiss",       true,  Date,                      help85_txtDTEmiss},
    {u"Modelo",                                                            2, u"N", u"txtModelo",        true,  DocumentModel,             help85_txtModelo},
    {u"Série",                                                             3, u"X", u"txtSerie",         false, NoCheck,                   help85_txtSerie},
    {u"Brancos",                                                          19, u"X", u"txtBrancos",       false, Blank,                     modConv142_02::help51_txtBrancos},
};
// clang-format on

// Record 86: name, width, format, box, mandatory, check code, help
// clang-format off
constexpr FieldRow fieldsTR_86[] = {
    {u"Tipo",                             2, u"N", noBox,                false, NoCheck,                   u"\"86\""},
    {u"Registro de Exportação",          12, u"N", u"txtNroRegExport",   true,  NoCheck,                   help86_txtNroRegExport},
    {u"Data do Registro",                 8, u"N", u"txtDtRegExport",    true,  Date,                      help86_txtDtRegExport},
    {u"CNPJ do remetente",               14, u"N", u"txtCnpjR",          true,  NoCheck,                   help86_txtCnpjR},
    {u"Inscrição Estadual do remetente", 14, u"X", u"txtIER",            true,  LettersAndDigits,          help86_txtIER},
    {u"Unidade da Federação",             2, u"X", u"txtUFR",            true,  StateCode,                 help86_txtUFR},
    {u"Número da Nota Fiscal",            6, u"N", u"txtNroNF",          true,  NoCheck,                   help86_txtNroNF},
    {u"Data de Emissão",                  8, u"N", u"txtDTEmiss",        true,  Date,                      help86_txtDTEmiss},
    {u"Modelo",                           2, u"N", u"txtModelo",         true,  DocumentModel,             help86_txtModelo},
    {u"Série",                            3, u"X", u"txtSerie",          false, NoCheck,                   help85_txtSerie},
    {u"Código do Produto",               14, u"X", u"txtCodProd",        true,  NoCheck,                   help86_txtCodProd},
    {u"Quantidade",                      11, u"N", u"txtQtdeProd",       true,  NoCheck,                   help86_txtQtdeProd},
    {u"Valor unitário do produto",       12, u"N", u"txtValUnitProd",    true,  NoCheck,                   help86_txtValUnitProd},
    {u"Valor do Produto",                12, u"N", u"txtTotProd",        true,  NoCheck,                   help86_txtTotProd},
    {u"Relacionamento",                   1, u"N", u"txtRelacionamento", false, Relationship,              help86_txtRelacionamento},
    {u"Brancos",                          5, u"X", u"txtBrancos",        false, Blank,                     help86_txtBrancos},
};
// clang-format on

} // namespace

// Builds record type 10. Its twelve rows have no Blank padding and reach 126 characters on their
// own, and its two period dates use plain Date rather than DateInPeriod.
clsTR MontaTR_10()
{
    // Passes frm14202_Tr10 as the form name. Only records 53, 61R, 70, 75, 85 and 86 here pass a
    // frm7603_ name. The type code 10 matches the Tipo row's help literal.
    return recordTypeFromTable(u"10", u"frm14202_Tr10", fieldsTR_10);
}

// Builds record type 50. Its Inscrição Estadual row is optional, while records 10, 70, 71, 76 and
// 86 make theirs mandatory.
clsTR MontaTR_50()
{
    // Of the 17 rows, only Modelo and Situação take help local to this file; Tipo has its literal,
    // and the other fourteen take modConv142_02 constants.
    return recordTypeFromTable(u"50", u"frm14202_Tr50", fieldsTR_50);
}

// Builds record type 51. It has no Modelo or Emitente row and places a 20-character Blank row just
// before the Situação.
clsTR MontaTR_51()
{
    // Its Inscrição Estadual, date and UF rows reuse 142/02's help50_ texts rather than help51_
    // ones, so editing those constants changes the dialogs of records 50 and 51 together.
    return recordTypeFromTable(u"51", u"frm14202_Tr51", fieldsTR_51);
}

// Builds record type 53. Its Modelo help lists only models 01 and 55, the constant record 56 also
// uses, and the optional Código da Antecipação is followed by a 29-character Blank row that
// completes the 126 characters.
clsTR MontaTR_53()
{
    // Passes the form name frm7603_Tr53, one of the six frm7603_ names among these builders.
    return recordTypeFromTable(u"53", u"frm7603_Tr53", fieldsTR_53);
}

// Builds record type 54, the only table here whose CST row is X under OptionalCst. Unlike records
// 50, 51 and 53, it has no Inscrição Estadual, date or UF row.
clsTR MontaTR_54()
{
    // Its Número do Item row is mandatory with NoCheck, while record 56's is checked as
    // ItemNumber. Both rows share help54_txtNroItem.
    return recordTypeFromTable(u"54", u"frm14202_Tr54", fieldsTR_54);
}

// Builds record type 56. Its mandatory 17-character Chassi row and its optional Tipo de Operação
// row under OperationType appear in no other table here. The operation codes 0 to 3 match
// operationTypes in FieldRules.cpp.
clsTR MontaTR_56()
{
    // Its Modelo row reuses help53_txtModelo, which lists models 01 and 55, rather than record
    // 54's list that also has model 04.
    return recordTypeFromTable(u"56", u"frm14202_Tr56", fieldsTR_56);
}

// Builds record type 60M. Its type code is the Tipo literal 60 followed by the Subtipo literal M,
// two plus one characters, and 60D, 60I and 60R are built the same way.
clsTR MontaTR_60M()
{
    // Its Modelo row is X under DocumentModelOrSeries rather than N under DocumentModel. This
    // matches the help, which lists codes such as 2B, 2C and 2D alongside plain digits.
    return recordTypeFromTable(u"60M", u"frm14202_Tr60M", fieldsTR_60M);
}

// Builds record type 60D. Its mandatory four-character Situação Tributária/Alíquota row is checked
// as TaxSituationOrRate with 142/02's help, unlike record 60R's MonthlyTaxSituationOrRate.
clsTR MontaTR_60D()
{
    // Only the Valor row takes local help here. Records 60D and 60R both give the value and base
    // rows 16 characters each, while 60I gives them 13 and 12.
    return recordTypeFromTable(u"60D", u"frm14202_Tr60D", fieldsTR_60D);
}

// Builds record type 60I. Its date row takes 142/02's help60I_txtData, while 60M, 60D and 61 share
// help60M_txtData. Its Modelo row repeats 60M's DocumentModelOrSeries rule with a shorter code
// list.
clsTR MontaTR_60I()
{
    // Passes frm14202_Tr60I. The table's 14 rows end with 16 blanks to make up 126.
    return recordTypeFromTable(u"60I", u"frm14202_Tr60I", fieldsTR_60I);
}

// Builds record type 60R, a monthly record. Its six-digit MesAno row is checked as MonthAndYear
// instead of as a date, and its rate row is the only one that uses MonthlyTaxSituationOrRate.
clsTR MontaTR_60R()
{
    // Its nine widths, 2, 1, 6, 14, 13, 16, 16, 4 and 54, are the same sequence as record 61R's,
    // although the two records differ in the rate row's format and check.
    return recordTypeFromTable(u"60R", u"frm14202_Tr60R", fieldsTR_60R);
}

// Builds record type 61. After Tipo come two 14-character Blank rows, and a one-character Blank
// row closes the record. Their boxes are named txtBrancos1, txtBrancos2 and txtBrancos3, where
// other records have a single txtBrancos.
clsTR MontaTR_61()
{
    // Its Valor Total row is mandatory, as in records 70 and 76, while records 50 and 51 leave
    // theirs optional.
    return recordTypeFromTable(u"61", u"frm14202_Tr61", fieldsTR_61);
}

// Builds record type 61R. Its product code and rate rows are both mandatory, and the rate row is N
// with NoCheck, unlike the X rate rows of the 60 subtypes.
clsTR MontaTR_61R()
{
    // Passes frm7603_Tr61R. The type code 61R joins the Tipo 61 and the SubTipo R, as the 60
    // subtypes do.
    return recordTypeFromTable(u"61R", u"frm7603_Tr61R", fieldsTR_61R);
}

// Builds record type 70. Its Série row is one character, where records 50, 51, 53 and 54 use
// three, and its optional CIF/FOB/Outros row is checked as FreightMode against codes 0 to 2.
clsTR MontaTR_70()
{
    // Passes frm7603_Tr70. Of its rows, only Modelo, CIF/FOB/Outros and Situação take local help;
    // the rest take 142/02's.
    return recordTypeFromTable(u"70", u"frm7603_Tr70", fieldsTR_70);
}

// Builds record type 71, where one record carries a transport document and the invoice it covers.
// UF, CNPJ, Inscrição Estadual, date, Modelo, Série and Número therefore appear twice, under box
// suffixes such as T, Con, RD and NF.
clsTR MontaTR_71()
{
    // The txtDataCon date is DateInPeriod, while txtDataNF is plain Date. Both Inscrição Estadual
    // rows are mandatory under LettersAndDigits, and both UF rows use StateOrAbroad.
    return recordTypeFromTable(u"71", u"frm14202_Tr71", fieldsTR_71);
}

// Builds record type 75. Its two period dates are plain Date rather than DateInPeriod, and its
// 53-character Descrição is the widest field in this file that is not a Blank row.
clsTR MontaTR_75()
{
    // Passes frm7603_Tr75. The table has no Blank row, so its 11 rows reach 126 on their own and
    // end with the 13-digit ICMS Substituição Tributária row.
    return recordTypeFromTable(u"75", u"frm7603_Tr75", fieldsTR_75);
}

// Builds record type 76. Its Número is ten digits, where records 50 to 71 use six. Its CFOP row is
// optional with NoCheck instead of the Cfop check, and its Tipo de Receita row is mandatory under
// RevenueType.
clsTR MontaTR_76()
{
    // Its Situação row is FixedDocumentStatus with 142/02's help76_txtSituacao, not the
    // DocumentStatus rule and help50_txtSituacao that records 50, 51, 53 and 70 use.
    return recordTypeFromTable(u"76", u"frm14202_Tr76", fieldsTR_76);
}

// Builds record type 77. It shares record 76's Modelo, Série, Subsérie, ten-digit Número, optional
// CFOP and RevenueType rows, then adds item, service, quantity and value rows.
clsTR MontaTR_77()
{
    // Its table has no Blank row. The last two rows, a 14-digit CNPJ/MF and a ten-digit terminal
    // code, bring the running total from 102 to 126.
    return recordTypeFromTable(u"77", u"frm14202_Tr77", fieldsTR_77);
}

// Builds record type 85. Its Registro and Conhecimento dates are optional under DateOrZero,
// matching the help's instruction to fill them with zeros in the simplified and no-bill cases. Its
// other three dates are mandatory under Date.
clsTR MontaTR_85()
{
    // Passes frm7603_Tr85. Its eight-digit Reservado row is checked as Zero, the check whose key
    // rule admits only the zero key.
    return recordTypeFromTable(u"85", u"frm7603_Tr85", fieldsTR_85);
}

// Builds record type 86. Every row except Tipo, Série, Relacionamento and Brancos is mandatory.
clsTR MontaTR_86()
{
    // Passes frm7603_Tr86. This is the only table whose Brancos row uses help86_txtBrancos rather
    // than 142/02's help51_txtBrancos.
    return recordTypeFromTable(u"86", u"frm7603_Tr86", fieldsTR_86);
}

} // namespace Lumis::modConv76_03
