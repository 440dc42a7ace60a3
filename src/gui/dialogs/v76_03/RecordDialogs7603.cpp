/*
 * Describes the six record dialogs that version 76/03 adds as constant tables of boxes and
 * designs, and builds each dialog from its design when it is first asked for. The create function
 * starts from the 142/02 rules and replaces only their field widths with those the 76/03
 * dictionary gives for the form. dialog keeps one RecordDialogSet over allDesigns and answers by
 * form name through it. loadDialogs walks the current dictionary's records and tries each form
 * name on this set first and on the 142/02 set second. registerVersion ties the version's name to
 * dialog and to a step that builds the dictionary and then loads the dialogs.
 */
#include "gui/dialogs/v76_03/RecordDialogs7603.h"

#include "core/dictionary/modConvenios.h"
#include "core/layouts/v76_03/modConv76_03.h"
#include "gui/dialogs/RecordDialog.h"
#include "gui/dialogs/RecordDialogSet.h"
#include "gui/dialogs/v142_02/RecordDialogs142_02.h"
#include "gui/navigation/DictionaryNavigation.h"

namespace Lumis::Dialogs7603 {

namespace {

// Boxes placed directly in the record frame rather than in a captioned sub-frame.
constexpr QStringView frame1;

// Box, label, row (within its frame) and frame caption, in tab order; each box takes the width of
// its field as its maximum length.
// clang-format off
constexpr BoxDesign boxesTr53[] = {
    {u"txtIE",             u"Inscrição Estadual:",      1, frame1},
    {u"txtUF",             u"UF:",                      1, frame1},
    {u"txtCNPJ",           u"CNPJ/CPF:",                1, frame1},
    {u"txtEmitente",       u"Emitente",                 1, frame1},
    {u"txtModelo",         u"Modelo:",                  2, frame1},
    {u"txtSerie",          u"Série:",                   2, frame1},
    {u"txtNro",            u"Número:",                  2, frame1},
    {u"txtData",           u"Data:",                    2, frame1},
    {u"txtCfop",           u"CFOP:",                    2, frame1},
    {u"txtVlrBIcms",       u"Base de Cálculo do ICMS:", 3, frame1},
    {u"txtVlrIcms",        u"Valor ICMS Retido:",       3, frame1},
    {u"txtVlrDespesas",    u"Despesas Acessórias:",     3, frame1},
    {u"txtSituacao",       u"Situação:",                4, frame1},
    {u"txtCodAntecipacao", u"Cod. Antecipação:",        4, frame1},
    {u"txtBrancos",        u"Brancos:",                 4, frame1},
};
// clang-format on

// clang-format off
constexpr BoxDesign boxesTr61R[] = {
    {u"txtMesAno",          u"Mês e Ano:",         1, frame1},
    {u"txtCodigo",          u"Codigo:",            1, frame1},
    {u"txtQuantidade",      u"Quantidade:",        1, frame1},
    {u"txtVlrValor",        u"Valor Bruto:",       2, frame1},
    {u"txtVlrBaseCalcICMS", u"Base Cálculo ICMS:", 2, frame1},
    {u"txtAliquota",        u"Alíquota:",          2, frame1},
    {u"txtBrancos",         u"Brancos:",           3, frame1},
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
    {u"txtCifFob",     u"CIF/FOB/Outros:",          4, frame1},
    {u"txtSituacao",   u"Situação:",                4, frame1},
};
// clang-format on

// clang-format off
constexpr BoxDesign boxesTr75[] = {
    {u"txtCodigo",     u"Código:",                       1, frame1},
    {u"txtNCM",        u"NCM:",                          1, frame1},
    {u"txtDtInicial",  u"Data Inicial:",                 1, frame1},
    {u"txtDtFinal",    u"Data Final:",                   1, frame1},
    {u"txtDescricao",  u"Descrição:",                    2, frame1},
    {u"txtUnidade",    u"Unidade:",                      2, frame1},
    {u"txtAliquota",   u"Alíquota IPI:",                 3, frame1},
    {u"txtAliqIcms",   u"Alíq.ICMS :",                   3, frame1},
    {u"txtRedIcms",    u"Redução ICMS:",                 3, frame1},
    {u"txtVlrBCalcST", u"Base de Cálculo do ICMS - ST:", 3, frame1},
};
// clang-format on

constexpr QStringView notaExportacao = u"Nota Fiscal de Exportação";

// clang-format off
constexpr BoxDesign boxesTr85[] = {
    {u"txtNroDeclExport", u"Decl. Export. / Decl. Simplif. Export.:",          1, frame1},
    {u"txtDtDeclExport",  u"Data da Declaração:",                              1, frame1},
    {u"txtNatExport",     u"Natureza da Exportação:",                          1, frame1},
    {u"txtNroRegExport",  u"Registro de Exportação:",                          2, frame1},
    {u"txtDtRegExport",   u"Data Reg. Export.:",                               2, frame1},
    {u"txtNroConhecEmb",  u"Conhec. de Embarque:",                             2, frame1},
    {u"txtDtConhecEmb",   u"Data do Conhec.:",                                 2, frame1},
    {u"txtTipoConhec",    u"Tipo do Conhec.:",                                 3, frame1},
    {u"txtPais",          u"País:",                                            3, frame1},
    {u"txtReservado",     u"Reservado:",                                       3, frame1},
    {u"txtDTAverb",       u"Data da Averbação da Declaração de  Exportação:",  3, frame1},
    {u"txtModelo",        u"Modelo:",                                          1, notaExportacao},
    {u"txtSerie",         u"Série:",                                           1, notaExportacao},
    {u"txtNroNF",         u"Número:",                                          1, notaExportacao},
    {u"txtDTEmiss",       u"Data Emissão:",                                    1, notaExportacao},
    {u"txtBrancos",       u"Brancos:",                                         4, frame1},
};
// clang-format on

constexpr QStringView remetente = u"Remetente";
// The boxes under each of these captions count their rows from 1 within that captioned frame, so
// txtIER and txtModelo both sit in row 1, each in its own frame.
constexpr QStringView notaRemessa = u"NF de Remessa para exportação recebida";
constexpr QStringView produto = u"Produto";

// clang-format off
constexpr BoxDesign boxesTr86[] = {
    {u"txtNroRegExport",   u"Registro de Exportação:",         1, frame1},
    {u"txtDtRegExport",    u"Data do Registro de Exportação:", 1, frame1},
    {u"txtIER",            u"Inscrição Estadual:",             1, remetente},
    {u"txtUFR",            u"UF:",                             1, remetente},
    {u"txtCnpjR",          u"CNPJ:",                           1, remetente},
    {u"txtModelo",         u"Modelo:",                         1, notaRemessa},
    {u"txtSerie",          u"Série:",                          1, notaRemessa},
    {u"txtNroNF",          u"Número:",                         1, notaRemessa},
    {u"txtDTEmiss",        u"Data Emissão:",                   1, notaRemessa},
    {u"txtCodProd",        u"Código:",                         1, produto},
    {u"txtQtdeProd",       u"Quantidade:",                     1, produto},
    {u"txtValUnitProd",    u"Valor Unitário:",                 1, produto},
    {u"txtTotProd",        u"Valor do Produto:",               1, produto},
    {u"txtRelacionamento", u"Relacionamento:",                 4, frame1},
    {u"txtBrancos",        u"Brancos:",                        4, frame1},
};
// clang-format on

// clang-format off
// Name, title, first box and boxes; then where the design departs from the common one: the
// left of "Atualizar", the width of the record frame (twips) and a second title line.
constexpr RecordDialogDesign allDesigns[] = {
    {u"frm7603_Tr53", u" TR 53  -  Substituição Tributária", u"txtIE", boxesTr53},
    {u"frm7603_Tr61R", u" TR 61  < Resumo Mensal >  -  Registro de mercadoria/produto ou serviço comercializados através de Nota Fiscal", u"txtMesAno", boxesTr61R,
     {}, {}, u"de Produtor ou Nota Fiscal de Venda a Consumidor não emitida por ECF"},
    {u"frm7603_Tr70", u" TR 70  -  Documento Fiscal de Transporte ", u"txtIE", boxesTr70, 5220},
    {u"frm7603_Tr75", u" TR 75  -  Código de Produto ou Serviço ", u"txtCodigo", boxesTr75},
    {u"frm7603_Tr85", u" TR 85  -  Informações de Exportações ", u"txtNroDeclExport", boxesTr85, 5220},
    {u"frm7603_Tr86", u" TR 86  -  Informações Complementares de Exportações ", u"txtNroRegExport", boxesTr86, 5220, 8445},
};
// clang-format on

RecordDialog *create(const RecordDialogDesign &design)
{
    // A local copy of the 142/02 rules, so every rule except the field widths stays what the
    // 142/02 dialogs use.
    RecordRules bound = Dialogs142_02::rules();
    // The widths are looked up by the design's form name, such as "frm7603_Tr70", in the 76/03
    // dictionary; each box then takes its field's width as its maximum length.
    bound.fieldWidth = dictionaryFieldWidths(modConv76_03::Dictionary, design.formName);
    // The bound rules are moved in because the local copy is not used again.
    return new RecordDialog(design, std::move(bound));
}

} // namespace

// The designs of the six 76/03-only dialogs.
std::span<const RecordDialogDesign> designs()
{
    // Returns a view of the static table itself, with its six designs in their declared order and
    // no copy made.
    return allDesigns;
}

// Finds this version's dialog for a form name, or null when the name is not one of the six.
RecordDialog *dialog(const QString &formName)
{
    // A function-local static that is built on the first call and reused by every later call; it
    // builds its dialogs through create from allDesigns.
    static RecordDialogSet instances(allDesigns, &create);
    // loadDialogs reads a null answer as a name that belongs to another set.
    return instances.dialog(formName);
}

// Loads the dialogs of every record that the current dictionary lists.
void loadDialogs()
{
    // Without a current dictionary there are no records to read, so nothing is loaded.
    const auto convenio = modConvenios::gConvenio();
    if (!convenio)
        return;
    // All names are collected first so the loading can be spread out; they keep the dictionary's
    // record order, and a form named by two records is listed twice.
    QStringList names;
    for (const auto &tr : convenio->Retorna_TRs())
        names.append(tr->Formulario);
    // Each name is tried as a 76/03 dialog first, and only a name this set does not know goes to
    // the 142/02 set: "frm7603_Tr53" is found here, while a record shared with 142/02 falls
    // through.
    loadDialogsInTurns(names, [](const QString &name) {
        if (!dialog(name))
            Dialogs142_02::dialog(name);
    });
}

// Registers version 76/03 with the dictionary module.
void registerVersion()
{
    // Registered under the name modConv76_03 returns, with dialog as the lookup from form name to
    // dialog.
    modConvenios::registerVersion(modConv76_03::RetornaNomeConvenio(), &dialog, [] {
        // The dictionary is built first because loadDialogs reads its records through gConvenio
        // and create reads its field widths from modConv76_03::Dictionary.
        modConv76_03::MontaConvenio();
        loadDialogs();
    });
}

} // namespace Lumis::Dialogs7603
