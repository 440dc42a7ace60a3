/*
 * Holds the help texts of the 142/02 layout's boxes as compile-time string views, grouped under
 * comments by record type from 10 to 90. Each constant is the whole text of one help panel. Lines
 * within a text are joined with CR LF, and a longer text opens with a title line followed by
 * numbered notes or a code table. The header declares only these constants, so they need no
 * initialization order and can be read from any translation unit.
 */
#pragma once

#include <QStringView>

// The help texts of the 142/02 layouts. The 76/03 layouts show many of them unchanged.
namespace Lumis::modConv142_02 {

// Help texts, one constant per distinct text, named after the first record and box that show
// it; later records with the same text use that constant.
// clang-format off

// Record 10
inline constexpr QStringView help10_txtCNPJ =
        u"CGC/MF do estabelecimento informante.";
// A single line with no notes, unlike help50_txtIE, which adds the ISENTO rule.
inline constexpr QStringView help10_txtIE =
        u"Inscrição estadual do estabelecimento informante.";
// One sentence giving the trade or corporate name, with no width or format.
inline constexpr QStringView help10_txtNome =
        u"Nome comercial (razão social/denominação) do contribuínte.";
// The municipality; help10_txtUF, which follows, refers back to it.
inline constexpr QStringView help10_txtMunicipio =
        u"Município onde está domiciliado o estabelecimento informante.";
// Refers to the municipality of help10_txtMunicipio rather than naming it, so the two texts read
// as a pair.
inline constexpr QStringView help10_txtUF =
        u"Unidade da Federação referente ao município.";
// The fax number; it names the informant's establishment, where help11_txtTelefone speaks only of
// contacts.
inline constexpr QStringView help10_txtFAX =
        u"Número do fax do estabelecimento informante.";
// The format sits inside the sentence: eight digits with the year first, then month and day.
inline constexpr QStringView help10_txtDtInicial =
        u"Data do início do período referente às informações prestadas, com o formato AAAAMMDD.";
// The same sentence as help10_txtDtInicial with "fim" for "início"; keep the format wording of the
// two in step.
inline constexpr QStringView help10_txtDtFinal =
        u"Data do fim do período referente às informações prestadas, com o formato AAAAMMDD.";
// A table with a single row, code 2. The title ends with a colon before the CR LF.
inline constexpr QStringView help10_txtPadrao =
        u"Código de identificação da estrutura do arquivo magnético entregue, conforme tabela abaixo:\r\n"
        u"2 - Convênio 142/02";
// Three codes, 1 to 3, each wider than the one before, from interstate operations under tax
// substitution up to all of the informant's operations. A blank precedes the first CR LF.
inline constexpr QStringView help10_txtNatureza =
        u"Código de identificação da natureza das operações informadas, conforme tabelas abaixo: \r\n"
        u"1 - Interestaduais, somente operações sujeitas ao regime de substituição tributária.\r\n"
        u"2 - Interestaduais, operações com ou sem substituição tributária.\r\n"
        u"3 - Totalidade das operações do informante.";
// Lists codes 1, 2, 3 and 5, with no row for 4. Code 5 says such a file holds records 10 and 90
// plus only the operations that were undone.
inline constexpr QStringView help10_txtFinalidade =
        u"Código da finalidade utilizado no arquivo magnético, conforme tabela abaixo: \r\n"
        u"1 - Normal.\r\n"
        u"2 - Retificação total de arquivo: subtituição total de informações prestadas pelo contribuinte referentes a este período.\r\n"
        u"3 - Retificação aditiva de arquivo: acréscimo de informações não incluídas em arquivos já apresentados.\r\n"
        u"5 - Desfazimento: arquivo de informação referente a operações/prestações não efetivadas. Neste caso, o arquivo deverá conter, além dos registro tipo 10 e tipo 90, apenas os registros referentes as operações/pretações não efetivadas.";

// Record 11
inline constexpr QStringView help11_txtLogradouro =
        u"Logradouro do estabelecimento informante.";
// The dialog list in LegacySharedDialogs.h has the same sentence for txtNumero without the final
// full stop.
inline constexpr QStringView help11_txtNumero =
        u"Número do endereço do estabelecimento informante.";
// Matches the txtComplemento text of the dialog list except for the full stop.
inline constexpr QStringView help11_txtComplemento =
        u"Complemento do endereço do estabelecimento informante.";
// Matches the txtBairro text of the dialog list except for the full stop.
inline constexpr QStringView help11_txtBairro =
        u"Bairro onde está situado o estabelecimento informante.";
// Matches the txtCEP text of the dialog list except for the full stop.
inline constexpr QStringView help11_txtCEP =
        u"Código de endereçamento postal do estabelecimento informante.";
// Worded differently from the dialog list's txtNome text, which leaves out the establishment.
inline constexpr QStringView help11_txtNome =
        u"Pessoa resposável pelo estabelecimento informante, para contatos.";
// Matches the txtTelefone text of the dialog list except for the full stop.
inline constexpr QStringView help11_txtTelefone =
        u"Número de telefone para contatos.";

// Record 50
inline constexpr QStringView help50_txtCNPJ =
        u"CNPJ do remetente nas entradas e do destinatário nas saídas.\r\n"
        u"1 - Em se tratando de pessoas não obrigadas à inscrção no CNPJ/MF, preencher com o CPF.\r\n"
        u"2 - Tratando-se de operações com o exterior ou com pessoa física não inscrita no CPF, zerar o campo.";
// Two numbered notes: ISENTO in double quotes for foreign or unregistered parties, and the
// agricultural-producer case left to each state. help70_txtIE and help71_txtIET keep only the
// first note.
inline constexpr QStringView help50_txtIE =
        u"Inscrição estadual do remetente nas entradas e do destinatário nas saídas.\r\n"
        u"1 - Tratando-se de operações com o exterior ou com pessoas não obrigadas à inscrição estadual, preencher com \"ISENTO\".\r\n"
        u"2 - Na hipótese de registro referente a fornecimento feito por produtor agropecuário, em que seja obrigatória a emissão de Nota Fiscal de Entrada, a unidade da Federação poderá dispor sobre qual informação pretende neste campo.";
// Issue date on exits and receipt date on entries; word for word the same as HelpDataNota in
// LegacySharedDialogs.h.
inline constexpr QStringView help50_txtData =
        u"Data de emissão nas saídas ou de recebimento nas entradas.";
// EX for foreign operations as a numbered note in quotes; HelpUfNota says the same after a dash.
inline constexpr QStringView help50_txtUF =
        u"Sigla da unidade da federação do remetente nas entradas e do destinatário nas saídas.\r\n"
        u"1 - Tratando-se de operações com o exterior, preencher com \"EX\".";
// A table of fiscal document models, one CR LF row per two-digit code from 01 to 25, with some
// codes absent. The same rows follow other titles in help60M_txtModelo, help61_txtModelo,
// help71_txtModeloCon, help71_txtModeloNF and help76_txtModelo, so a change to the table must be
// made in each.
inline constexpr QStringView help50_txtModelo =
        u"Código do modelo da nota fiscal.\r\n"
        u"Preencher conforme códigos da tabela de Modelos de Documentos Fiscais abaixo:\r\n"
        u"01 - Nota Fiscal, modelo 1.\r\n"
        u"02 - Nota Fiscal de Venda a Consumidor, modelo 02.\r\n"
        u"03 - Nota Fiscal de Entrada, modelo 3.\r\n"
        u"04 - Nota Fiscal de Produtor, modelo 4.\r\n"
        u"06 - Nota Fiscal/Conta de Energia Elétrica, modelo 6.\r\n"
        u"07 - Nota Fiscal de Serviço de Transporte, modelo 7.\r\n"
        u"08 - Conhecimento de Transporte Rodoviário de Cargas, modelo 8.\r\n"
        u"09 - Conhecimento de Transporte Aquaviário de Cargas, modelo 9.\r\n"
        u"10 - Conhecimento Aéreo, modelo 10.\r\n"
        u"11 - Conhecimento de Transporte Ferroviário de Cargas, modelo 11.\r\n"
        u"13 - Bilhete de Passagem Rodoviário, modelo 13.\r\n"
        u"14 - Bilhete de Passagem Aquaviário, modelo 14.\r\n"
        u"15 - Bilhete de Passagem e Nota de Bagagem, modelo 15.\r\n"
        u"16 - Bilhete de Passagem Ferroviário, modelo 16.\r\n"
        u"17 - Despacho de Transporte, modelo 17.\r\n"
        u"18 - Resumo Movimento Diário, modelo 18.\r\n"
        u"20 - Ordem de Coleta de Carga, modelo 20.\r\n"
        u"21 - Nota Fiscal de Serviço de Comunicação, modelo 21.\r\n"
        u"22 - Nota Fiscal de Serviço de Telecomunicações, modelo 22.\r\n"
        u"24 - Autorização de Carregamento e Transporte, modelo 24.\r\n"
        u"25 - Manifesto de Carga, modelo 25.";
// Five rules for a three-position series: blanks when unseriated, a digit for model 01, a letter
// B, C or E, a letter followed by U, or U followed by a digit. help71_txtSerieNF repeats the rules
// under another title.
inline constexpr QStringView help50_txtSerie =
        u"Série da nota fiscal.\r\n"
        u"1 - Em se tratando de documento sem seriação deixar em branco as três posições.\r\n"
        u"2 - No caso de Nota Fiscal, modelo 1 e 1-A (código 01), preencher com o algarismo designativo da série (\"1\",\"2\" etc.) deixando em branco as posições não significativas.\r\n"
        u"3 - Em se tratando de documentos com seriação indicada por letra, preencher com a respectiva letra (B,C ou E). No caso de documentos fiscais de \"Série Única\" preencher com a letra U.\r\n"
        u"4 - Em se tratando de documentos fiscais de série indicada por letra seguida da expressão \"Única\" (\"Série B-Única\", \"Série C-Única\" ou \"Série E-Única\"), preencher com a respectiva letra (B, C ou E) na primeira posição e com a letra U na segunda posição, deixando em branco a posição não significativa.\r\n"
        u"5 - No caso de documento fiscal de \"Série Única\" seguida por algarismo arábico ( \"Série Única 1\", \"Série Única 2\" etc.) preencher com a letra U na primeira posição, e o algarismo respectivo deverá ser indicado nas posições subseqüentes.";
// One line; help70_txtNro differs only in saying "documento fiscal".
inline constexpr QStringView help50_txtNro =
        u"Número da nota fiscal.";
// One note: one record per CFOP of the document, equal to the CFOP in the fiscal book.
// help54_txtCfop keeps the title alone.
inline constexpr QStringView help50_txtCfop =
        u"Código fiscal de operação e prestação.\r\n"
        u"1 - Um registro para cada CFOP do Documento Fiscal, sendo que constará, no registro, CFOP igual ao lançado no livro fiscal respectivo.";
// P when the informant issued the invoice, T when a third party did; both letters are in escaped
// double quotes.
inline constexpr QStringView help50_txtEmitente =
        u"Emitente da Nota Fiscal.\r\n"
        u"1 - Preencher com \"P\" se a nota fiscal foi emitida pelo contribuinte informante (próprio) ou \"T\", se emitida por terceiros.";
// Like every amount text of this record, it states its two decimals at the end of the first line.
inline constexpr QStringView help50_txtVlrTotal =
        u"Valor total da nota fiscal, com 2 casas decimais.";
// Notes 1, 2, 2.1 and 2.2: the ICMS base, the own base when the informant is the tax substitute on
// an exit, and zero when it is not. help54_txtVlrBCalc repeats them with small changes.
inline constexpr QStringView help50_txtVlrBIcms =
        u"Base de cálculo do ICMS, com 2 casas decimais.\r\n"
        u"1 - Colocar o valor da base de cálculo do ICMS, quando não se tratar de operação ou prestação com substituição tributária.\r\n"
        u"2 - Quando se tratar de operação ou prestação com substituição tributária deve-se:\r\n"
        u"2.1 - Colocar o valor da base de cálculo ICMS próprio, quando se tratar de operação de saída  e  o informante for o substituto tributário.\r\n"
        u"2.2 - Zerar o campo quando o informante não for o substituto tributário.";
inline constexpr QStringView help50_txtVlrIcms =
        u"Montante do imposto, com 2 casas decimais.\r\n"
        u"1 - Colocar o valor do ICMS, quando não se tratar de operação com substituição tributária.\r\n"
        u"2 - Quando se tratar de operação com substituição tributária deve-se:\r\n"
        u"2.1 - colocar o valor do  ICMS próprio, quando se tratar de operação de saída  e  o informante for o substituto tributário.\r\n"
        u"2.2 - zerar o campo quando o informante não for o substituto tributário.";
// help61_txtVlrIsentas has the same sentence as a daily total.
inline constexpr QStringView help50_txtVlrIsentas =
        u"Valor amparado por isenção ou não incidência, com 2 casas decimais.";
// help51_txtVlrOutras is the IPI counterpart of this ICMS text.
inline constexpr QStringView help50_txtVlrOutras =
        u"Valor que não confira débito ou crédito do ICMS, com 2 casas decimais.";
// One line; help54_txtAliquota words the item's rate differently.
inline constexpr QStringView help50_txtAliquota =
        u"Alíquota do ICMS, com 2 casas decimais.";
// Four situation letters, N, S, E and X, the same set as the situations array in FieldRules.cpp,
// which is kept apart from this text. help70_txtSituacao and help76_txtSituacao repeat the table
// under other titles.
inline constexpr QStringView help50_txtSituacao =
        u"Situação da nota fiscal quanto ao cancelamento.\r\n"
        u"Preencher conforme tabela abaixo:\r\n"
        u"N - Documento fiscal normal.\r\n"
        u"S - Documento fiscal cancelado.\r\n"
        u"E - Lançamento extemporâneo de documento fiscal normal.\r\n"
        u"X - Lançamento extemporâneo de documento fiscal cancelado.";

// Record 51
inline constexpr QStringView help51_txtCNPJ =
        u"CNPJ do remetente nas entradas e do destinatário nas saídas.\r\n"
        u"1 - Em se tratando de pessoas não obrigadas à inscrção no CNPJ, preencher com o CPF.\r\n"
        u"2 - Tratando-se de operações com o exterior ou com pessoa física não inscrita no CPF, zerar o campo.";
// The IPI texts of this record mirror the ICMS amounts of record 50.
inline constexpr QStringView help51_txtVlrIPI =
        u"Montante do IPI, com 2 casas decimais.";
// The IPI counterpart of help50_txtVlrIsentas.
inline constexpr QStringView help51_txtVlrIsentas =
        u"Valor amparado por isenção ou não incidência do IPI, com 2 casas decimais.";
// The IPI counterpart of help50_txtVlrOutras.
inline constexpr QStringView help51_txtVlrOutras =
        u"Valor que não confira débito ou crédito do IPI, com 2 casas decimais.";
// Ends with a full stop, unlike HelpBrancos in LegacySharedDialogs.h.
inline constexpr QStringView help51_txtBrancos =
        u"Brancos.";

// Record 53
inline constexpr QStringView help53_txtCNPJ =
        u"CNPJ do contribuinte substituído.";
// The same two notes as help50_txtIE, for the substituted taxpayer.
inline constexpr QStringView help53_txtIE =
        u"Inscrição Estadual do contribuinte substituído.\r\n"
        u"1 - Tratando-se de operações com o exterior ou com pessoas não obrigadas à inscrição estadual, preencher com \"ISENTO\".\r\n"
        u"2 - Na hipótese de registro referente a fornecimento feito por produtor agropecuário, em que seja obrigatória a emissão de Nota Fiscal de Entrada, a unidade da Federação poderá dispor sobre qual informação pretende neste campo.";
// No EX note, unlike help50_txtUF.
inline constexpr QStringView help53_txtUF =
        u"Sigla da unidade da federação do contribuinte substituído.";
// The base for ICMS withholding, with two decimals.
inline constexpr QStringView help53_txtVlrBIcms =
        u"Base de cálculo de retenção do ICMS, com 2 casas decimais.";
// The ICMS withheld by the substitute, with two decimals.
inline constexpr QStringView help53_txtVlrIcms =
        u"ICMS retido pelo substituto, com 2 casas decimais.";
// A sum of accessory expenses, naming freight and insurance among them.
inline constexpr QStringView help53_txtVlrDespesas =
        u"Soma das despesas acessórias (frete, seguro e outras), com 2 casas decimais.";

// Record 54
inline constexpr QStringView help54_txtCNPJ =
        u"CNPJ do remetente nas entradas e do destinatário nas saídas.";
// The title of help50_txtCfop without its note.
inline constexpr QStringView help54_txtCfop =
        u"Código fiscal de operação e prestação.";
// One note gives three digits: the first is 0, 1 or 2 from table A, the second is 0 to 9 except 8,
// and the third is 0 or 1, the last two from table B. help75_txtSitTributaria allows only zero as
// the third digit.
inline constexpr QStringView help54_txtCST =
        u"Código da Situação Tributária.\r\n"
        u"1 - O primeiro dígito da situação tributária será: 0, 1 ou 2, conforme tabela A - Origem de Mercadoria do Anexo ao Convênio SINIEF s/nº, de 15.12.70; o segundo dígito será de 0 a 9, exceto 8, e o terceiro dígito será zero ou um, ambos conforme tabela B - Tributação pelo ICMS, do mesmo anexo.";
// Item numbers 001 to 990 number products or services. Codes 991 to 999 each mark one special
// line, such as freight, insurance or PIS/COFINS. help77_txtNroItem keeps only the title.
inline constexpr QStringView help54_txtNroItem =
        u"Número de ordem do item na nota fiscal.\r\n"
        u"Deve refletir a posição seqüencial de cada produto ou serviço na nota fiscal, obedecendo aos seguintes critérios: \r\n"
        u"001 a 990 - Número seqüencial do produto ou serviço;\r\n"
        u"991 - Identifica o registro do frete;\r\n"
        u"992 - Identifica o registro do seguro;\r\n"
        u"993 - PIS/COFINS;\r\n"
        u"994 - Apropriação de crédito de ativo imobilizado;\r\n"
        u"995 - Ressarcimento de Substituição Tributária;\r\n"
        u"996 - Transferência de crédito;\r\n"
        u"997 - Complemento de valor de Nota Fiscal e/ou ICMS;\r\n"
        u"998 - Serviços não tributados;\r\n"
        u"999 - Identifica o registro de outras despesas acessórias.";
// Two notes: the informant's own code, listed through record type 75, or blank for freight,
// insurance and accessory-expense lines. help60D_txtCodigo carries the same notes.
inline constexpr QStringView help54_txtCodProduto =
        u"Código do produto ou serviço do informante.\r\n"
        u"1 - Informar a própria codificação utilizada  no sistema de controle de estoque/emissão de nota fiscal do contribuinte, listando esta codificação e os demais dados do produto/mercadoria, através do registro \"Tipo 75\" (considera-se o código EAN-13 ou equivalente como codificação própria).\r\n"
        u"2 - Em se tratando de registros para indicar o valor do frete, seguro e outras despesas acessórias discriminados na nota fiscal, deixar em branco.";
// Three decimals, one more than the money texts.
inline constexpr QStringView help54_txtQtd =
        u"Quantidade do produto, com 3 casas decimais.";
// The gross value is the unit value multiplied by the quantity; help77_txtVlrServico says the same
// of a service.
inline constexpr QStringView help54_txtVlrProduto =
        u"Valor bruto do produto (valor unitário multiplicado por quantidade), com 2 casas decimais.";
inline constexpr QStringView help54_txtVlrDesconto =
        u"Valor do desconto concedido no item, com 2 casas decimais.\r\n"
        u"1 - Preencher com o valor de desconto concedido para o produto (utilizar o critério de rateio proporcional, quando se tratar de desconto generalizado sobre o total da nota fiscal) ou, quando se tratar dos itens referenciados nas observações 14.1.5.2 a 14.1.5.4, com o valor constante da nota fiscal do respectivo campo.";
// The notes of help50_txtVlrBIcms, with a comma after "deve-se".
inline constexpr QStringView help54_txtVlrBCalc =
        u"Base de cálculo do ICMS, com 2 casas decimais.\r\n"
        u"1 - Colocar o valor da base de cálculo do ICMS, quando não se tratar de operação ou prestação com substituição tributária.\r\n"
        u"2 - Quando se tratar de operação ou prestação com substituição tributária, deve-se:\r\n"
        u"2.1 - Colocar o valor da base de cálculo ICMS próprio quando se tratar de operação de saída e o informante for o substituto tributário.\r\n"
        u"2.2 - Zerar o campo quando o informante não for o substituto tributário.";
// Zero without tax substitution, otherwise the substitution base for entries and exits.
// help75_txtVlrBCalcST asks for a unit value instead.
inline constexpr QStringView help54_txtVlrBCalcST =
        u"Base de cálculo do ICMS de retenção na substituição tributária, com 2 casas decimais.\r\n"
        u"1 - Zerar o campo quando não se tratar de operação ou prestação com substituição tributária.\r\n"
        u"2 - Colocar o valor da base de cálculo do ICMS na substituição tributária, para as operações de entrada (informante substituído) e saída (informante substituído e substituto tributário).";
// Says "valor" where help51_txtVlrIPI says "montante".
inline constexpr QStringView help54_txtVlrIPI =
        u"Valor do IPI, com 2 casas decimais.";
// The rate used to compute the item's ICMS, with two decimals.
inline constexpr QStringView help54_txtAliquota =
        u"Alíquota utilizada no cálculo do ICMS, com 2 casas decimais.";

// Record 55
inline constexpr QStringView help55_txtCNPJ =
        u"CNPJ do contribuinte substituto tributário.";
// The registration in the destination state, with INEXISTENTE in single quotes when there is none.
// The ISENTO texts use double quotes.
inline constexpr QStringView help55_txtIE =
        u"Inscrição Estadual (na Unidade da Federação destinatária) do contribuinte substituto tributário.\r\n"
        u"1 - Caso o informante, substituto tributário, não possua inscrição estadual na Unidade da Federação destinatária, preencher com 'INEXISTENTE'.";
// No date format is named, unlike help10_txtDtInicial.
inline constexpr QStringView help55_txtData =
        u"Data do pagamento do documento de arrecadação.";
// The state of the tax substitute; help55_txtUFFav gives the destination state.
inline constexpr QStringView help55_txtUF =
        u"Sigla da Unidade da Federação do contribuinte substituto tributário.";
// The favoured destination state, a second state text in the same record.
inline constexpr QStringView help55_txtUFFav =
        u"Sigla da Unidade da Federação de destino (favorecida).";
// The code of the bank that received the payment.
inline constexpr QStringView help55_txtBanco =
        u"Código do Banco onde foi efetuado o recolhimento.";
// The branch that received the payment.
inline constexpr QStringView help55_txtAgencia =
        u"Agência onde foi efetuado o recolhimento.";
// The bank's authentication number for the collection document.
inline constexpr QStringView help55_txtNumero =
        u"Número de autenticação bancária do documento de arrecadação.";
// One note defines the amount as net of returns and refunds under tax substitution, with two
// decimals.
inline constexpr QStringView help55_txtVlrGnre =
        u"Valor recolhido, com 2 casas decimais.\r\n"
        u"1 - Valor líquido após a compensação: resultado do ICMS por substituição devido, descontados os valores relativos a devoluções e ressarcimentos decorrentes de operações efetuadas sob o regime de substituição tributária.";
// Like help55_txtData, it names no date format.
inline constexpr QStringView help55_txtDataVenc =
        u"Data do vencimento do ICMS substituído.";
// Month first, then year, as six digits (MMAAAA), unlike the eight-digit AAAAMMDD dates;
// help60R_txtMesAno uses the same order.
inline constexpr QStringView help55_txtMesAnoRef =
        u"Mês e ano referente à ocorrência do fato gerador, no formato MMAAAA.";
// Filled with the content of field 15 of the GNRE form.
inline constexpr QStringView help55_txtNrConvenio =
        u"Número do convênio ou protocolo/mercadoria.\r\n"
        u"1 - Preencher com o conteúdo do campo 15 da GNRE.";

// Record 56
inline constexpr QStringView help56_txtCNPJ =
        u"CNPJ ou CPF do adquirente.";
// Operation types 1, 2 and 3, the same codes as operationTypes in FieldRules.cpp; code 2 quotes
// "faturamento direto".
inline constexpr QStringView help56_txtTipoOperacao =
        u"Tipo de operação conforme tabela abaixo:\r\n"
        u"1 - Venda para concessionária.\r\n"
        u"2 - \"Faturamento direto\" - Convênio ICMS 51/00.\r\n"
        u"3 - Venda direta.";
// The dealer's CNPJ for "faturamento direto", which ties it to code 2 of help56_txtTipoOperacao,
// and zero in every other case.
inline constexpr QStringView help56_txtCNPJConcessionaria =
        u"CNPJ da concessionária.\r\n"
        u"1 - Colocar o CNPJ da concessionária envolvida na operação, quando se tratar de \"faturamento direto\" efetuado pelas montadoras ou importadoras.\r\n"
        u"2 - Zerar o campo nos demais casos.";
// The IPI rate, with two decimals.
inline constexpr QStringView help56_txtAliquotaIPI =
        u"Alíquota do IPI, com 2 casas decimais.";
// The vehicle's chassis code, one line.
inline constexpr QStringView help56_txtChassi =
        u"Código do Chassi do veículo.";

// Record 60M
inline constexpr QStringView help60M_txtData =
        u"Data de emissão dos documentos fiscais.";
// The manufacturing serial number of the fiscal-coupon equipment.
inline constexpr QStringView help60M_txtNroSerieEquip =
        u"Número de série de fabricação do equipamento emissor de cupom fiscal.";
// HelpEquipamento in LegacySharedDialogs.h covers the same number and adds the kinds of machine.
inline constexpr QStringView help60M_txtNroEquipamento =
        u"Número atribuído pelo estabelecimento ao equipamento.";
// Note 1 gives the coupon codes 2B, 2C and 2D. Note 2 then lists the same model rows as
// help50_txtModelo.
inline constexpr QStringView help60M_txtModelo =
        u"Código do modelo do documento fiscal.\r\n"
        u"1 - Preencher com: \r\n"
        u"2B - quando se tratar de Cupom Fiscal emitido por máquina registradora (não ECF).\r\n"
        u"2C - quando se tratar de Cupom Fiscal PDV. \r\n"
        u"2D - quando se tratar de Cupom Fiscal ECF.\r\n"
        u"2 - Já para os demais Documentos Fiscais deve ser preenchido conforme códigos de modelos conforme tabela abaixo:\r\n"
        u"01 - Nota Fiscal, modelo 1.\r\n"
        u"02 - Nota Fiscal de Venda a Consumidor, modelo 02.\r\n"
        u"03 - Nota Fiscal de Entrada, modelo 3.\r\n"
        u"04 - Nota Fiscal de Produtor, modelo 4.\r\n"
        u"06 - Nota Fiscal/Conta de Energia Elétrica, modelo 6.\r\n"
        u"07 - Nota Fiscal de Serviço de Transporte, modelo 7.\r\n"
        u"08 - Conhecimento de Transporte Rodoviário de Cargas, modelo 8.\r\n"
        u"09 - Conhecimento de Transporte Aquaviário de Cargas, modelo 9.\r\n"
        u"10 - Conhecimento Aéreo, modelo 10.\r\n"
        u"11 - Conhecimento de Transporte Ferroviário de Cargas, modelo 11.\r\n"
        u"13 - Bilhete de Passagem Rodoviário, modelo 13.\r\n"
        u"14 - Bilhete de Passagem Aquaviário, modelo 14.\r\n"
        u"15 - Bilhete de Passagem e Nota de Bagagem, modelo 15.\r\n"
        u"16 - Bilhete de Passagem Ferroviário, modelo 16.\r\n"
        u"17 - Despacho de Transporte, modelo 17.\r\n"
        u"18 - Resumo Movimento Diário, modelo 18.\r\n"
        u"20 - Ordem de Coleta de Carga, modelo 20.\r\n"
        u"21 - Nota Fiscal de Serviço de Comunicação, modelo 21.\r\n"
        u"22 - Nota Fiscal de Serviço de Telecomunicações, modelo 22.\r\n"
        u"24 - Autorização de Carregamento e Transporte, modelo 24.\r\n"
        u"25 - Manifesto de Carga, modelo 25.";
// The first document of the day, identified by its COO counter.
inline constexpr QStringView help60M_txtNroInicial =
        u"Número do primeiro documento fiscal emitido no dia (Número do Contador de Ordem de Operação - COO).";
// The last document of the day; the counterpart of help60M_txtNroInicial.
inline constexpr QStringView help60M_txtNroFinal =
        u"Número do último documento fiscal emitido no dia (Número do Contador de Ordem de Operação - COO).";
// The reduction Z counter, CRZ.
inline constexpr QStringView help60M_txtNroReducaoZ =
        u"Número do contador de Redução Z (CRZ).";
// The accumulated value of the operation-restart counter, CRO.
inline constexpr QStringView help60M_txtReinicioOper =
        u"Valor acumulado no Contador de Reinício de Operação(CRO).";
// The gross-sales accumulator, with two decimals.
inline constexpr QStringView help60M_txtVlrVendaBruta =
        u"Valor acumulado no totalizador de Venda Bruta, com 2 casas decimais.";
// The general-total accumulator, with two decimals.
inline constexpr QStringView help60M_txtVlrTotalGeral =
        u"Valor acumulado no Totalizador Geral, com 2 casas decimais.";

// Record 60A
inline constexpr QStringView help60A_txtAliquota =
        u"Informa a situação tributária/alíquota do totalizador parcial.\r\n"
        u"1 - Quando o totalizador parcial for de operação tributada na saída, este campo deve indicar alíquota praticada. Ela  deve ser informada como campo numérico com duas casas decimais. Exemplos de alíquotas:\r\n"
        u"    - 8,4% deve ser informado como '0840';\r\n"
        u"    - 18% deve ser informado como '1800'.\r\n"
        u"2 - Quando o totalizador parcial se referir a outra situação tributária, informar: \r\n"
        u"    - F : Situação Tributária\r\n"
        u"    - I : Isento\r\n"
        u"    - N : Não Incidência\r\n"
        u"    - CANC : Cancelamentos\r\n"
        u"    - DESC : Descontos\r\n"
        u"    - ISS : ISSQN";
// Note 1 cites field 05 by number, so the text depends on the layout's field numbering.
inline constexpr QStringView help60A_txtVlrAcumulado =
        u"Valor acumulado no final do dia, no totalizador parcial da situação tributária/alíquota, com 2 casas decimais.\r\n"
        u"1 - Deve informar  o valor acumulado no totalizador parcial da situação tributária/alíquota indicada no campo 05. Este valor acumulado corresponde ao valor constante no Cupom de Redução Z, emitido no final de cada dia, escriturado pelo contribuínte.";

// Record 60D
inline constexpr QStringView help60D_txtCodigo =
        u"Código da mercadoria/produto ou serviço do informante.\r\n"
        u"1 - Informar a própria codificação utilizada  no sistema de controle de estoque/emissão de nota fiscal do contribuinte, listando esta codificação e os demais dados do produto/mercadoria, através do registro \"Tipo 75\" (considera-se o código EAN-13 ou equivalente como codificação própria).\r\n"
        u"2 - Em se tratando de registros para indicar o valor do frete, seguro e outras despesas acessórias discriminados na nota fiscal, deixar em branco.";
// Cites the equipment of field 04 by number; three decimals.
inline constexpr QStringView help60D_txtQuantidade =
        u"Quantidade comercializada da mercadoria/produto no dia, registradas no equipamento identificado no campo 04, com 3 casas decimais.";
// The daily gross value; help60R_txtVlrValor is the monthly counterpart.
inline constexpr QStringView help60D_txtVlrValor =
        u"Valor bruto da mercadoria/produto acumulado no dia, com 2 casas decimais.";
// The daily ICMS base; help60R_txtVlrBaseCalcICMS is the monthly counterpart.
inline constexpr QStringView help60D_txtVlrBaseCalcICMS =
        u"Base de cálculo do ICMS - valor acumulado no dia, com 2 casas decimais.";
// The rate rules of help60A_txtAliquota under another title: a taxed rate times one hundred in
// four digits, so 8,4% becomes 0840 and 18% becomes 1800, or else F, I, N, CANC, DESC or ISS.
inline constexpr QStringView help60D_txtAliquota =
        u"Informa a situação tributária/alíquota do ICMS do Produto/Mercadoria ou Serviço.\r\n"
        u"1 - Quando o totalizador parcial for de operação tributada na saída, este campo deve indicar alíquota praticada. Ela  deve ser informada como campo numérico com duas casas decimais. Exemplos de alíquotas:\r\n"
        u"    - 8,4% deve ser informado como '0840';\r\n"
        u"    - 18% deve ser informado como '1800'.\r\n"
        u"2 - Quando o totalizador parcial se referir a outra situação tributária, informar: \r\n"
        u"    - F : Situação Tributária\r\n"
        u"    - I : Isento\r\n"
        u"    - N : Não Incidência\r\n"
        u"    - CANC : Cancelamentos\r\n"
        u"    - DESC : Descontos\r\n"
        u"    - ISS : ISSQN";
// Zeros when the situation is F, N or I, three of the codes in help60D_txtAliquota.
inline constexpr QStringView help60D_txtVlrIcms =
        u"Montante do imposto.\r\n"
        u"1 - Preencher com zeros no caso de Situação Tributária igual a F,N ou I.";

// Record 60I
inline constexpr QStringView help60I_txtData =
        u"Data de emissão do documento fiscal.";
// The operation-order counter (COO) number of the document.
inline constexpr QStringView help60I_txtNroOrdemDoc =
        u"Número do Contador de Ordem de Operação (COO).";
// The item's order in the document, with none of the ranges of help54_txtNroItem.
inline constexpr QStringView help60I_txtNroItem =
        u"Número de Ordem do item no Documento Fiscal.";
// The quantity, with three decimals.
inline constexpr QStringView help60I_txtQuantidade =
        u"Quantidade da mercadoria/produto, com 3 casas decimais.";
// Three decimals, not the two of the other money texts.
inline constexpr QStringView help60I_txtVlrUnitario =
        u"Valor unitário da mercadoria/produto, com 3 casas decimais.";
// The ICMS base of the item, with two decimals.
inline constexpr QStringView help60I_txtVlrBaseCalcICMS =
        u"Base de Cálculo do ICMS do Item, com 2 casas decimais.";
// A third copy of the rate rules of help60A_txtAliquota; a change to those rules must be made in
// all three.
inline constexpr QStringView help60I_txtAliquota =
        u"Identificador da situação tributária/alíquota do ICMS.\r\n"
        u"1 - Quando o totalizador parcial for de operação tributada na saída, este campo deve indicar alíquota praticada. Ela  deve ser informada como campo numérico com duas casas decimais. Exemplos de alíquotas:\r\n"
        u"    - 8,4% deve ser informado como '0840';\r\n"
        u"    - 18% deve ser informado como '1800'.\r\n"
        u"2 - Quando o totalizador parcial se referir a outra situação tributária, informar: \r\n"
        u"    - F : Situação Tributária\r\n"
        u"    - I : Isento\r\n"
        u"    - N : Não Incidência\r\n"
        u"    - CANC : Cancelamentos\r\n"
        u"    - DESC : Descontos\r\n"
        u"    - ISS : ISSQN";

// Record 60R
inline constexpr QStringView help60R_txtMesAno =
        u"Mês e Ano de emissão dos documentos fiscais, no formato MMAAAA.";
// The monthly quantity, with three decimals.
inline constexpr QStringView help60R_txtQuantidade =
        u"Quantidade da mercadoria/produto comercializada no mês, com 3 casas decimais.";
// The monthly gross value, with two decimals.
inline constexpr QStringView help60R_txtVlrValor =
        u"Valor bruto da mercadoria/produto ou serviço acumulado no mês, com 2 casas decimais.";
// The monthly ICMS base, with two decimals.
inline constexpr QStringView help60R_txtVlrBaseCalcICMS =
        u"Base de cálculo do ICMS - valor acumulado no mês, com 2 casas decimais.";

// Record 61
inline constexpr QStringView help61_txtModelo =
        u"Modelo dos documentos fiscais.\r\n"
        u"Preencher conforme códigos da tabela de Modelos de Documentos Fiscais abaixo:\r\n"
        u"01 - Nota Fiscal, modelo 1.\r\n"
        u"02 - Nota Fiscal de Venda a Consumidor, modelo 02.\r\n"
        u"03 - Nota Fiscal de Entrada, modelo 3.\r\n"
        u"04 - Nota Fiscal de Produtor, modelo 4.\r\n"
        u"06 - Nota Fiscal/Conta de Energia Elétrica, modelo 6.\r\n"
        u"07 - Nota Fiscal de Serviço de Transporte, modelo 7.\r\n"
        u"08 - Conhecimento de Transporte Rodoviário de Cargas, modelo 8.\r\n"
        u"09 - Conhecimento de Transporte Aquaviário de Cargas, modelo 9.\r\n"
        u"10 - Conhecimento Aéreo, modelo 10.\r\n"
        u"11 - Conhecimento de Transporte Ferroviário de Cargas, modelo 11.\r\n"
        u"13 - Bilhete de Passagem Rodoviário, modelo 13.\r\n"
        u"14 - Bilhete de Passagem Aquaviário, modelo 14.\r\n"
        u"15 - Bilhete de Passagem e Nota de Bagagem, modelo 15.\r\n"
        u"16 - Bilhete de Passagem Ferroviário, modelo 16.\r\n"
        u"17 - Despacho de Transporte, modelo 17.\r\n"
        u"18 - Resumo Movimento Diário, modelo 18.\r\n"
        u"20 - Ordem de Coleta de Carga, modelo 20.\r\n"
        u"21 - Nota Fiscal de Serviço de Comunicação, modelo 21.\r\n"
        u"22 - Nota Fiscal de Serviço de Telecomunicações, modelo 22.\r\n"
        u"24 - Autorização de Carregamento e Transporte, modelo 24.\r\n"
        u"25 - Manifesto de Carga, modelo 25.";
// Two rules built on the letter D: D or U alone, or D followed by U in the second position.
inline constexpr QStringView help61_txtSerie =
        u"Série dos documentos fiscais.\r\n"
        u"1 - Em se tratando de documentos com seriação indicada por letra, preencher com a respectiva letra (D). No caso de documentos fiscais de \"Série Única\" preencher com a letra U, deixando em branco as posições não significativas.\r\n"
        u"2 - Em se tratando dos documentos fiscais de série indicada por letra seguida da expressão \"Única\" (\"Série D-Única\"), preencher com a respectiva letra (D) na primeira posição e com a letra U na segunda posição, deixando em branco a posição não significativa.";
// Two blanks without a subseries; otherwise the subseries digit, padded with a blank.
inline constexpr QStringView help61_txtSubSerie =
        u"Subsérie dos documentos fiscais.\r\n"
        u"1 - Em se tratando de documento fiscal sem subseriação deixar em branco as duas posições.\r\n"
        u"2 - No caso de subsérie designada por algarismo aposto à letra indicativa da série (\"Série D Subsérie 1\", \"Série D Subsérie 2\" ou \"Série D-1\", \"Série D-2\" etc.), preencher com o algarismo de subsérie (\"1\",\"2\" etc.) deixando em branco a posição não significativa.";
// The first number of the day among documents of one model, series and subseries.
inline constexpr QStringView help61_txtNroInicial =
        u"Número do primeiro documento fiscal emitido no dia do mesmo modelo, série e subsérie.";
// With a single document that day, this number equals help61_txtNroInicial's.
inline constexpr QStringView help61_txtNroFinal =
        u"Número do último documento fiscal emitido no dia do mesmo modelo, série e subsérie.\r\n"
        u"1 - No caso da emissão de apenas um documento fiscal na data, preencher com o mesmo número indicado no campo de Número Inicial de Ordem.";
// The documents' total or the daily movement, with two decimals.
inline constexpr QStringView help61_txtVlrTotal =
        u"Valor total dos documentos fiscais/movimento diário, com 2 casas decimais.";
// The daily ICMS base, with two decimals.
inline constexpr QStringView help61_txtVlrBIcms =
        u"Base de cálculo do ICMS/total diário, com 2 casas decimais.";
// The daily tax amount, with two decimals.
inline constexpr QStringView help61_txtVlrIcms =
        u"Valor do montante do imposto/total diário, com 2 casas decimais.";
// The daily-total form of help50_txtVlrIsentas.
inline constexpr QStringView help61_txtVlrIsentas =
        u"Valor amparado por isenção ou não-incidência/total diário, com 2 casas decimais.";
// The daily-total form of help50_txtVlrOutras.
inline constexpr QStringView help61_txtVlrOutras =
        u"Valor que não confira débito ou crédito do ICMS/total diário, com 2 casas decimais.";

// Record 70
inline constexpr QStringView help70_txtCNPJ =
        u"CNPJ do emitente do documento, no caso de aquisição de serviço; CNPJ do tomador do serviço, no caso de emissão do documento.\r\n"
        u"1 - Em se tratando de pessoas não obrigadas à inscrção no CNPJ, preencher com o CPF.\r\n"
        u"2 - Tratando-se de operações com o exterior ou com pessoa física não inscrita no CPF, zerar o campo.";
// The issuer's or the taker's registration, depending on whether a service was bought or a
// document issued; only the ISENTO note.
inline constexpr QStringView help70_txtIE =
        u"Inscrição Estadual do emitente do documento, no caso de aquisição de serviço; Inscrição Estadual do tomador do serviço, no caso de emissão do documento.\r\n"
        u"1 - Tratando-se de operações com o exterior ou com pessoas não obrigadas à inscrição estadual, preencher com \"ISENTO\".";
// The issue date for the provider and the date of use for the taker.
inline constexpr QStringView help70_txtData =
        u"Data de emissão para o prestador, ou data de utilização do serviço para o tomador.";
// Chooses between issuer and taker as help70_txtIE does, with the EX note.
inline constexpr QStringView help70_txtUF =
        u"Sigla da unidade da federação do emitente do documento, no caso de aquisição de serviço, ou do tomador do serviço, no caso de emissão do documento.\r\n"
        u"1 - Tratando-se de operações com o exterior, preencher com \"EX\".";
// Four rules over the series and subseries pair: B or C, U, U with its digit moved to the
// subseries box, or blank. help71_txtSerieCon repeats them.
inline constexpr QStringView help70_txtSerie =
        u"Série do documento fiscal.\r\n"
        u"1 - Em se tratando de documentos com seriação indicada por letra, preencher com a respectiva letra (B ou C). No caso de documentos fiscais de \"Série Única\" preencher com a letra U.\r\n"
        u"2 - Em se tratando de documentos fiscais de série indicada por letra seguida da expressão \"Única\" (\"Série B-Única\", \"Série C-Única\"), preencher o campo série com a respectiva letra (B ou C) e a primeira posição do campo subsérie com a letra U, deixando em branco a posição não significativa.\r\n"
        u"3 - No caso de documento fiscal de \"Série Única\" seguida por algarismo arábico ( \"Série Única 1\", \"Série Única 2\" etc.) preencher com a letra U. O algarismo respectivo deverá ser indicado no campo subsérie.\r\n"
        u"4 - Em se tratando de documento fiscal sem seriação deixar em branco.";
// Extends help61_txtSubSerie's two rules to series B and to series Única.
inline constexpr QStringView help70_txtSubSerie =
        u"Subsérie do documento fiscal.\r\n"
        u"1 - Em se tratando de documento fiscal sem subseriação deixar em branco as duas posições.\r\n"
        u"2 - No caso de subsérie designada por algarismo aposto à letra indicativa da série (\"Série B Subsérie 1\", \"Série B Subsérie 2\" ou \"Série B-1\", \"Série B-2\" etc.) ou de documento fiscal de série Única com subsérie designada por algarismo (\"Série Única 1\", \"Série Única 2\", etc), preencher com o algarismo de subsérie (\"1\",\"2\", etc.) deixando em branco a posição não significativa.";
// The document number, one line.
inline constexpr QStringView help70_txtNro =
        u"Número do documento fiscal.";
// One note: one record per CFOP of the document.
inline constexpr QStringView help70_txtCfop =
        u"Código fiscal de operação e prestação.\r\n"
        u"1- Um registro para cada CFOP do documento fiscal.";
// The document total, with two decimals.
inline constexpr QStringView help70_txtVlrTotal =
        u"Valor total do documento fiscal, com 2 casas decimais.";
// The ICMS base, with two decimals and no notes, unlike help50_txtVlrBIcms.
inline constexpr QStringView help70_txtVlrBIcms =
        u"Base de cálculo do ICMS, com 2 casas decimais.";
// The tax amount, with two decimals and no notes.
inline constexpr QStringView help70_txtVlrIcms =
        u"Montante do imposto, com 2 casas decimais.";
// Freight mode 1 for CIF and 2 for FOB, the same codes as freightModes in FieldRules.cpp.
inline constexpr QStringView help70_txtCifFob =
        u"Modalidade do frete:\r\n"
        u"1 - CIF\r\n"
        u"2 - FOB";
// The four situation letters of help50_txtSituacao under another title.
inline constexpr QStringView help70_txtSituacao =
        u"Situação do documento fiscal.\r\n"
        u"Preencher conforme tabela abaixo:\r\n"
        u"N - Documento fiscal normal.\r\n"
        u"S - Documento fiscal cancelado.\r\n"
        u"E - Lançamento extemporâneo de documento fiscal normal.\r\n"
        u"X - Lançamento extemporâneo de documento fiscal cancelado.";

// Record 71
inline constexpr QStringView help71_txtCNPJT =
        u"CNPJ do tomador do serviço.\r\n"
        u"1 - Em se tratando de pessoas não obrigadas à inscrção no CNPJ, preencher com o CPF.\r\n"
        u"2 - Tratando-se de operações com o exterior ou com pessoa física não inscrita no CPF, zerar o campo.";
// The taker's registration, with the ISENTO note.
inline constexpr QStringView help71_txtIET =
        u"Inscrição estadual do tomador do serviço.\r\n"
        u"1 - Tratando-se de operações com o exterior ou com pessoas não obrigadas à inscrição estadual, preencher com \"ISENTO\".";
// The issue date of the bill of lading.
inline constexpr QStringView help71_txtDataCon =
        u"Data de emissão do conhecimento.";
// The taker's state, with the EX note.
inline constexpr QStringView help71_txtUFT =
        u"Sigla da unidade da federação do tomador do serviço.\r\n"
        u"1 - Tratando-se de operações com o exterior, preencher com \"EX\".";
// The model table of help50_txtModelo under the title of the bill of lading.
inline constexpr QStringView help71_txtModeloCon =
        u"Código do modelo do conhecimento.\r\n"
        u"Preencher conforme códigos da tabela de Modelos de Documentos Fiscais abaixo:\r\n"
        u"01 - Nota Fiscal, modelo 1.\r\n"
        u"02 - Nota Fiscal de Venda a Consumidor, modelo 02.\r\n"
        u"03 - Nota Fiscal de Entrada, modelo 3.\r\n"
        u"04 - Nota Fiscal de Produtor, modelo 4.\r\n"
        u"06 - Nota Fiscal/Conta de Energia Elétrica, modelo 6.\r\n"
        u"07 - Nota Fiscal de Serviço de Transporte, modelo 7.\r\n"
        u"08 - Conhecimento de Transporte Rodoviário de Cargas, modelo 8.\r\n"
        u"09 - Conhecimento de Transporte Aquaviário de Cargas, modelo 9.\r\n"
        u"10 - Conhecimento Aéreo, modelo 10.\r\n"
        u"11 - Conhecimento de Transporte Ferroviário de Cargas, modelo 11.\r\n"
        u"13 - Bilhete de Passagem Rodoviário, modelo 13.\r\n"
        u"14 - Bilhete de Passagem Aquaviário, modelo 14.\r\n"
        u"15 - Bilhete de Passagem e Nota de Bagagem, modelo 15.\r\n"
        u"16 - Bilhete de Passagem Ferroviário, modelo 16.\r\n"
        u"17 - Despacho de Transporte, modelo 17.\r\n"
        u"18 - Resumo Movimento Diário, modelo 18.\r\n"
        u"20 - Ordem de Coleta de Carga, modelo 20.\r\n"
        u"21 - Nota Fiscal de Serviço de Comunicação, modelo 21.\r\n"
        u"22 - Nota Fiscal de Serviço de Telecomunicações, modelo 22.\r\n"
        u"24 - Autorização de Carregamento e Transporte, modelo 24.\r\n"
        u"25 - Manifesto de Carga, modelo 25.";
// The four rules of help70_txtSerie under the title of the bill.
inline constexpr QStringView help71_txtSerieCon =
        u"Série do conhecimento.\r\n"
        u"1 - Em se tratando de documentos com seriação indicada por letra, preencher com a respectiva letra (B ou C). No caso de documentos fiscais de \"Série Única\" preencher com a letra U.\r\n"
        u"2 - Em se tratando de documentos fiscais de série indicada por letra seguida da expressão \"Única\" (\"Série B-Única\", \"Série C-Única\"), preencher o campo série com a respectiva letra (B ou C) e a primeira posição do campo subsérie com a letra U, deixando em branco a posição não significativa.\r\n"
        u"3 - No caso de documento fiscal de \"Série Única\" seguida por algarismo arábico ( \"Série Única 1\", \"Série Única 2\" etc.) preencher com a letra U. O algarismo respectivo deverá ser indicado no campo subsérie.\r\n"
        u"4 - Em se tratando de documento fiscal sem seriação deixar em branco.";
// Title only, with none of help70_txtSubSerie's rules.
inline constexpr QStringView help71_txtSubSerieCon =
        u"Subsérie do conhecimento.";
// The bill's number, one line.
inline constexpr QStringView help71_txtNroCon =
        u"Número do conhecimento.";
// The state of the sender or receiver, whichever is not the taker, with the EX note.
inline constexpr QStringView help71_txtUFRD =
        u"Sigla da unidade da federação do remetente (caso o destinatário seja o tomador), ou do destinatário (caso o remetente seja o tomador).\r\n"
        u"1 - Tratando-se de operações com o exterior, preencher com \"EX\".";
// The CNPJ of that same non-taker party, with the CPF and zero notes.
inline constexpr QStringView help71_txtCnpjRD =
        u"CNPJ do remetente (caso o destinatário seja o tomador), ou do destinatário (caso o remetente seja o tomador).\r\n"
        u"1 - Em se tratando de pessoas não obrigadas à inscrção no CNPJ, preencher com o CPF.\r\n"
        u"2 - Tratando-se de operações com o exterior ou com pessoa física não inscrita no CPF, zerar o campo.";
// The registration of that party, with the ISENTO note.
inline constexpr QStringView help71_txtIERD =
        u"Inscrição estadual do remetente (caso o destinatário seja o tomador), ou do destinatário (caso o remetente seja o tomador).\r\n"
        u"1 - Tratando-se de operações com o exterior ou com pessoas não obrigadas à inscrição estadual, preencher com \"ISENTO\".";
// The issue date of the invoice that covers the cargo.
inline constexpr QStringView help71_txtDataNF =
        u"Data de emissão da nota fiscal que acoberta a carga transportada.";
// The model table once more, for the invoice that covers the cargo.
inline constexpr QStringView help71_txtModeloNF =
        u"Código do modelo da nota fiscal que acoberta a carga transportada.\r\n"
        u"Preencher conforme códigos da tabela de Modelos de Documentos Fiscais abaixo:\r\n"
        u"01 - Nota Fiscal, modelo 1.\r\n"
        u"02 - Nota Fiscal de Venda a Consumidor, modelo 02.\r\n"
        u"03 - Nota Fiscal de Entrada, modelo 3.\r\n"
        u"04 - Nota Fiscal de Produtor, modelo 4.\r\n"
        u"06 - Nota Fiscal/Conta de Energia Elétrica, modelo 6.\r\n"
        u"07 - Nota Fiscal de Serviço de Transporte, modelo 7.\r\n"
        u"08 - Conhecimento de Transporte Rodoviário de Cargas, modelo 8.\r\n"
        u"09 - Conhecimento de Transporte Aquaviário de Cargas, modelo 9.\r\n"
        u"10 - Conhecimento Aéreo, modelo 10.\r\n"
        u"11 - Conhecimento de Transporte Ferroviário de Cargas, modelo 11.\r\n"
        u"13 - Bilhete de Passagem Rodoviário, modelo 13.\r\n"
        u"14 - Bilhete de Passagem Aquaviário, modelo 14.\r\n"
        u"15 - Bilhete de Passagem e Nota de Bagagem, modelo 15.\r\n"
        u"16 - Bilhete de Passagem Ferroviário, modelo 16.\r\n"
        u"17 - Despacho de Transporte, modelo 17.\r\n"
        u"18 - Resumo Movimento Diário, modelo 18.\r\n"
        u"20 - Ordem de Coleta de Carga, modelo 20.\r\n"
        u"21 - Nota Fiscal de Serviço de Comunicação, modelo 21.\r\n"
        u"22 - Nota Fiscal de Serviço de Telecomunicações, modelo 22.\r\n"
        u"24 - Autorização de Carregamento e Transporte, modelo 24.\r\n"
        u"25 - Manifesto de Carga, modelo 25.";
// The five series rules of help50_txtSerie, applied to the invoice that covers the cargo.
inline constexpr QStringView help71_txtSerieNF =
        u"Série da nota fiscal que acoberta a carga transportada.\r\n"
        u"1 - Em se tratando de documento sem seriação deixar em branco as três posições.\r\n"
        u"2 - No caso de Nota Fiscal, modelo 1 e 1-A (código 01), preencher com o algarismo designativo da série (\"1\",\"2\" etc.) deixando em branco as posições não significativas.\r\n"
        u"3 - Em se tratando de documentos com seriação indicada por letra, preencher com a respectiva letra (B,C ou E). No caso de documentos fiscais de \"Série Única\" preencher com a letra U.\r\n"
        u"4 - Em se tratando de documentos fiscais de série indicada por letra seguida da expressão \"Única\" (\"Série B-Única\", \"Série C-Única\" ou \"Série E-Única\"), preencher com a respectiva letra (B, C ou E) na primeira posição e com a letra U na segunda posição, deixando em branco a posição não significativa.\r\n"
        u"5 - No caso de documento fiscal de \"Série Única\" seguida por algarismo arábico ( \"Série Única 1\", \"Série Única 2\" etc.) preencher com a letra U na primeira posição, e o algarismo respectivo deverá ser indicado nas posições subseqüentes.";
// The number of that invoice.
inline constexpr QStringView help71_txtNroNF =
        u"Número da nota fiscal que acoberta a carga transportada.";
// The total of that invoice, with two decimals.
inline constexpr QStringView help71_txtVlrTotal =
        u"Valor total da nota fiscal que acoberta a carga transportada, com 2 casas decimais.";

// Record 74
inline constexpr QStringView help74_txtData =
        u"Data do inventário no formato AAAAMMDD.";
// The informant's own product code, or the Mercosur Common Nomenclature when the informant has
// none.
inline constexpr QStringView help74_txtCodigo =
        u"Código do produto do informante.\r\n"
        u"1 - Informar a própria codificação utilizada no sistema de controle de estoque/emissão de nota fiscal do contribuinte. Quando o informante não empregar codificação própria, utilizar o sistema de codificação da Nomenclatura Comum do Mercosul.";
// The quantity, with three decimals.
inline constexpr QStringView help74_txtQuantidade =
        u"Quantidade comercializada do produto, com 3 casas decimais.";
// Possession codes 1 to 3; the three owner texts that follow pick their content by this code.
inline constexpr QStringView help74_txtCodPosse =
        u"Código de Posse das Mercadorias Inventariadas, conforme abaixo:\r\n"
        u"1 - Mercadorias de propriedade do Informante e em seu poder.\r\n"
        u"2 - Mercadorias de propriedade do Informante e em poder de terceiros.\r\n"
        u"3 - Mercadorias de propriedade de terceiros em poder do Informante.";
// Zeros for code 1, the holder's CNPJ for code 2 and the owner's CNPJ for code 3.
inline constexpr QStringView help74_txtCNPJProprietario =
        u"CNPJ do Possuidor da Mercadoria de propriedade do Informante, ou do proprietário da Mercadoria em poder do Informante.\r\n"
        u"1 - Se o campo Código de Posse for igual a 1, preencher com zeros, se Código de Posse igual a 2, preencher com o CNPJ da empresa que detém a posse da mercadoria de propriedade do informante, se o campo for igual a 3, preencher com o CNPJ da proprietária da mercadoria em poder do informante.";
// Blanks for code 1, where the CNPJ text asks for zeros; otherwise the holder's or owner's
// registration.
inline constexpr QStringView help74_txtIEProprietario =
        u"Inscrição Estadual do Possuidor da Mercadoria de propriedade do Informante, ou do proprietário da Mercadoria em poder do Informante.\r\n"
        u"1 - Se o campo Código de Posse for igual a 1, preencher com brancos, se Código de Posse igual a 2, preencher com a Inscrição Estadual da empresa que detém a posse da mercadoria de propriedade do informante, se o campo for igual a 3, preencher com a Inscrição Estadual da proprietária da mercadoria em poder do informante.";
// Blanks for code 1; otherwise the state of the holder or owner.
inline constexpr QStringView help74_txtUFProprietario =
        u"Unidade da Federação do Possuidor da Mercadoria de propriedade do Informante, ou do proprietário da Mercadoria em poder do Informante.\r\n"
        u"1 - Se o campo Código de Posse for igual a 1, preencher com brancos, se Código de Posse igual a 2, preencher com a UF da empresa que detém a posse da mercadoria de propriedade do informante, se o campo for igual a 3, preencher com a UF da proprietária da mercadoria em poder do informante.";

// Record 75
inline constexpr QStringView help75_txtDtInicial =
        u"Data  inicial do período de validade das informações.\r\n"
        u"1 - Período de validade das informações contidas neste registro. Em ocorrendo alteração de qualquer informação do produto/serviço, incluir novo registro com outro período de validade.";
// The same note as help75_txtDtInicial: a changed product needs a new record with another period.
inline constexpr QStringView help75_txtDtFinal =
        u"Data final do período de validade das informações.\r\n"
        u"1 - Período de validade das informações contidas neste registro. Em ocorrendo alteração de qualquer informação do produto/serviço, incluir novo registro com outro período de validade.";
// One record per product or service of the period, carrying the same code used in record types 54,
// 60D, 60I, 60R and 74.
inline constexpr QStringView help75_txtCodigo =
        u"Código do produto ou serviço utilizado pelo contribuinte.\r\n"
        u"1 - Deve ser gerado um registro para cada tipo de produto ou serviço que foi comercializado no período. Este campo deve ser preenchido com o mesmo código constante no campo \"Código do Produto ou Serviço\" dos registros 54, 60D, 60I, 60R e 74.";
// Required of IPI taxpayers and optional for everyone else.
inline constexpr QStringView help75_txtNCM =
        u"Codificação da Nomenclatura Comum do Mercosul.\r\n"
        u"1 - Obrigatório para contribuintes do IPI, ficando opcional para os demais.";
// The description of the product or service.
inline constexpr QStringView help75_txtDescricao =
        u"Descrição do produto ou serviço.";
// The unit of sale, with sample abbreviations such as un, kg and kwh.
inline constexpr QStringView help75_txtUnidade =
        u"Unidade de medida de comercialização do produto ( un, kg, mt, m3, sc, frd, kwh, etc).";
// The third digit is always zero here, while help54_txtCST also allows one.
inline constexpr QStringView help75_txtSitTributaria =
        u"Código da situação tributária do produto ou serviço.\r\n"
        u"1 - O primeiro dígito da situação tributária será 0, 1 ou 2, conforme tabela A - Origem da Mercadoria do Anexo ao Convênio SINIEF s/n de 1970, de 15.12.70 (DOU de 18.02.71) e alterações, o segundo dígito será de 0 a 9, exceto 8, conforme tabela B - Tributação pelo ICMS do mesmo anexo e, o terceiro dígito será sempre zero.";
// The product's IPI rate, with no number of decimals stated.
inline constexpr QStringView help75_txtAliquota =
        u"Alíquota do IPI do produto.";
// The internal ICMS rate of the product or service.
inline constexpr QStringView help75_txtAliqIcms =
        u"Alíquota do ICMS aplicável a mercadoria ou serviço nas operações ou prestações internas ou naquelas que se tiverem iniciado no exterior.";
// The percentage by which the internal ICMS base is reduced.
inline constexpr QStringView help75_txtRedIcms =
        u"Percentual de redução na base de cálculo do ICMS, nas operações internas.";
// A unit value of the substitution base, and zero when the product is not under substitution.
inline constexpr QStringView help75_txtVlrBCalcST =
        u"Base de Cálculo do ICMS de substituição tributária, com 2 casas decimais.\r\n"
        u"1 - Zerar o campo quando não se tratar de produto ou serviço sujeito à substituição tributária.\r\n"
        u"2 - Colocar o valor unitário da base de cálculo do ICMS na substituição tributária.";

// Record 76
inline constexpr QStringView help76_txtCNPJ =
        u"CNPJ/CPF do tomador do serviço.\r\n"
        u"1 - Em se tratando de pessoas não obrigadas à inscrção no CGC/MF, preencher com o CPF.\r\n"
        u"2 - Tratando-se de operações com o exterior ou com pessoa física não inscrita no CPF, zerar o campo.";
// The taker's registration, with the ISENTO note.
inline constexpr QStringView help76_txtIE =
        u"Inscrição Estadual do tomador do serviço.\r\n"
        u"1 - Tratando-se de operações com o exterior ou com pessoas não obrigadas à inscrição estadual, preencher com \"ISENTO\".";
// The model table of help50_txtModelo under the title of this record.
inline constexpr QStringView help76_txtModelo =
        u"Código do modelo do documento fiscal.\r\n"
        u"Preencher conforme códigos da tabela de Modelos de Documentos Fiscais abaixo:\r\n"
        u"01 - Nota Fiscal, modelo 1.\r\n"
        u"02 - Nota Fiscal de Venda a Consumidor, modelo 02.\r\n"
        u"03 - Nota Fiscal de Entrada, modelo 3.\r\n"
        u"04 - Nota Fiscal de Produtor, modelo 4.\r\n"
        u"06 - Nota Fiscal/Conta de Energia Elétrica, modelo 6.\r\n"
        u"07 - Nota Fiscal de Serviço de Transporte, modelo 7.\r\n"
        u"08 - Conhecimento de Transporte Rodoviário de Cargas, modelo 8.\r\n"
        u"09 - Conhecimento de Transporte Aquaviário de Cargas, modelo 9.\r\n"
        u"10 - Conhecimento Aéreo, modelo 10.\r\n"
        u"11 - Conhecimento de Transporte Ferroviário de Cargas, modelo 11.\r\n"
        u"13 - Bilhete de Passagem Rodoviário, modelo 13.\r\n"
        u"14 - Bilhete de Passagem Aquaviário, modelo 14.\r\n"
        u"15 - Bilhete de Passagem e Nota de Bagagem, modelo 15.\r\n"
        u"16 - Bilhete de Passagem Ferroviário, modelo 16.\r\n"
        u"17 - Despacho de Transporte, modelo 17.\r\n"
        u"18 - Resumo Movimento Diário, modelo 18.\r\n"
        u"20 - Ordem de Coleta de Carga, modelo 20.\r\n"
        u"21 - Nota Fiscal de Serviço de Comunicação, modelo 21.\r\n"
        u"22 - Nota Fiscal de Serviço de Telecomunicações, modelo 22.\r\n"
        u"24 - Autorização de Carregamento e Transporte, modelo 24.\r\n"
        u"25 - Manifesto de Carga, modelo 25.";
// Revenue type 1 for own revenue and 2 for a third party's.
inline constexpr QStringView help76_txtTipoReceita =
        u"Código de identificação do tipo de receita, conforme tabela abaixo: \r\n"
        u"1 - Receita própria.\r\n"
        u"2 - Receita de terceiros.";
// Singular wording of help50_txtData's issue-or-receipt rule.
inline constexpr QStringView help76_txtData =
        u"Data de emissão na saída ou de recebimento na entrada.";
// An integer rate, unlike the two-decimal rates of record types 50 and 54.
inline constexpr QStringView help76_txtAliquotaICMS =
        u"Alíquota do ICMS (valor inteiro).";
// The four situation letters once more, under a third title.
inline constexpr QStringView help76_txtSituacao =
        u"Situação da nota fiscal.\r\n"
        u"Preencher conforme tabela abaixo:\r\n"
        u"N - Documento fiscal normal.\r\n"
        u"S - Documento fiscal cancelado.\r\n"
        u"E - Lançamento extemporâneo de documento fiscal normal.\r\n"
        u"X - Lançamento extemporâneo de documento fiscal cancelado.";

// Record 77
inline constexpr QStringView help77_txtNroItem =
        u"Número de ordem do item na nota fiscal.";
// The informant's service code.
inline constexpr QStringView help77_txtCodServico =
        u"Código do serviço do informante.";
// The service quantity, with three decimals.
inline constexpr QStringView help77_txtQuantidade =
        u"Quantidade do serviço, com 3 decimais.";
// The gross value is the unit value multiplied by the quantity, as in help54_txtVlrProduto.
inline constexpr QStringView help77_txtVlrServico =
        u"Valor bruto do serviço (valor unitário multiplicado por quantidade), com 2 decimais.";
// The discount granted on the item, with two decimals.
inline constexpr QStringView help77_txtVlrOutras =
        u"Valor do desconto concedido no item, com 2 decimais.";
// The ICMS base, with two decimals.
inline constexpr QStringView help77_txtVlrBIcms =
        u"Base de cálculo do ICMS, com 2 decimais.";
// An integer rate, like help76_txtAliquotaICMS.
inline constexpr QStringView help77_txtAliquotaICMS =
        u"Alíquota utilizada no cálculo do ICMS (valor inteiro).";
// The CNPJ of the destination operator.
inline constexpr QStringView help77_txtCNPJMF =
        u"CNPJ/MF da operadora de destino.";
// The code of the end user in the informant's network.
inline constexpr QStringView help77_txtCodigo =
        u"Código que designa o usuário final na rede do informante.";

// Record 90
inline constexpr QStringView help90_txtCNPJ =
        u"CNPJ do informante.";
// The informant's registration, one line.
inline constexpr QStringView help90_txtIE =
        u"Inscrição Estadual do informante.";
// The record type counted by the next field; 99 asks for the grand total, and types 10, 11 and 90
// need no total of their own.
inline constexpr QStringView help90_txtTipo1 =
        u"Tipo de registro que será totalizado pelo próximo campo.\r\n"
        u"1 - Deverá conter o tipo de registro do arquivo magnético que será totalizado no campo a seguir, sendo dispensada a informação de total de tipo 10, 11 e 90.\r\n"
        u"2 - Para o total geral de registros do arquivo este campo deverá ser preenchido com '99'.";
// The grand total includes record types 10, 11 and 90. HelpTotal90 in LegacySharedDialogs.h says
// the same without numbered notes.
inline constexpr QStringView help90_txtTotTipo1 =
        u"Total de registros do tipo informado no campo anterior.\r\n"
        u"1 - Será formado pelo número de registros especificados no campo anterior, contidos no arquivo magnético.\r\n"
        u"2 - Quando for informado o Total Geral, entende-se que este corresponde ao somatório de todos os registros contidos no arquivo, incluindo os registros tipo 10, 11 e 90.";
// The number of type 90 records, one line.
inline constexpr QStringView help90_txtNumRegT90 =
        u"Número de Registros Tipo 90.";
// clang-format on

} // namespace Lumis::modConv142_02
