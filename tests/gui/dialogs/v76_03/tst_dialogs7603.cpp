/*
 * Checks the record dialogs of the 76/03 layout against tables of their expected design and
 * behaviour. initTestCase clears the current convention, builds the 76/03 dictionary and loads the
 * dialogs, and every later slot fetches a dialog by object name through Dialogs7603::dialog. The
 * data-driven slots feed rows from expectedDialogs or from inline tables into verifyDesign,
 * focusAfterEditar and subFrameOf. The remaining slots check single positions measured in twips, a
 * label that has no buddy, and the binding of every record type in the dictionary to a dialog
 * whose box widths match the field widths. The last slot checks that a dialog whose frame was
 * deleted is built again on the next lookup.
 */
#include "core/dictionary/modConvenios.h"
#include "core/layouts/v76_03/modConv76_03.h"
#include "gui/dialogs/RecordBox.h"
#include "gui/dialogs/RecordDialog.h"
#include "gui/dialogs/v142_02/RecordDialogs142_02.h"
#include "gui/dialogs/v76_03/RecordDialogs7603.h"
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
const ExpectedBox boxesTr53[] = {
    {u"txtIE",             u"Inscrição Estadual:",      u"Inscrição Estadual",       14},
    {u"txtUF",             u"UF:",                      u"UF",                        2},
    {u"txtCNPJ",           u"CNPJ/CPF:",                u"CNPJ",                     14},
    {u"txtEmitente",       u"Emitente",                 u"Emitente",                  1},
    {u"txtModelo",         u"Modelo:",                  u"Modelo",                    2},
    {u"txtSerie",          u"Série:",                   u"Série",                     3},
    {u"txtNro",            u"Número:",                  u"Número",                    6},
    {u"txtData",           u"Data:",                    u"Data Emissão/Recebimento",  8},
    {u"txtCfop",           u"CFOP:",                    u"CFOP",                      4},
    {u"txtVlrBIcms",       u"Base de Cálculo do ICMS:", u"Base Cálculo ICMS ST",     13},
    {u"txtVlrIcms",        u"Valor ICMS Retido:",       u"ICMS Retido",              13},
    {u"txtVlrDespesas",    u"Despesas Acessórias:",     u"Despesas Acessórias",      13},
    {u"txtSituacao",       u"Situação:",                u"Situação",                  1},
    {u"txtCodAntecipacao", u"Cod. Antecipação:",        u"Código da Antecipação",     1},
    {u"txtBrancos",        u"Brancos:",                 u"Brancos",                  29},
};
// clang-format on

// clang-format off
const ExpectedBox boxesTr61R[] = {
    {u"txtMesAno",          u"Mês e Ano:",         u"Mês e Ano Emissão",       6},
    {u"txtCodigo",          u"Codigo:",            u"Código do Produto",      14},
    {u"txtQuantidade",      u"Quantidade:",        u"Quantidade",             13},
    {u"txtVlrValor",        u"Valor Bruto:",       u"Valor Bruto do Produto", 16},
    {u"txtVlrBaseCalcICMS", u"Base Cálculo ICMS:", u"Base de Cálculo ICMS",   16},
    {u"txtAliquota",        u"Alíquota:",          u"Alíquota do Produto",     4},
    {u"txtBrancos",         u"Brancos:",           u"Brancos",                54},
};
// clang-format on

// clang-format off
const ExpectedBox boxesTr70[] = {
    {u"txtIE",         u"Inscrição Estadual:",      u"Inscrição Estadual",           14},
    {u"txtUF",         u"UF:",                      u"UF",                            2},
    {u"txtCNPJ",       u"CNPJ/CPF:",                u"CNPJ",                         14},
    {u"txtModelo",     u"Modelo:",                  u"Modelo",                        2},
    {u"txtSerie",      u"Série:",                   u"Série",                         1},
    {u"txtSubSerie",   u"Subsérie:",                u"Subsérie",                      2},
    {u"txtNro",        u"Número:",                  u"Número",                        6},
    {u"txtData",       u"Data:",                    u"Data Emissão/Utilização",       8},
    {u"txtCfop",       u"CFOP:",                    u"CFOP",                          4},
    {u"txtVlrTotal",   u"Valor Total:",             u"Valor Total",                  13},
    {u"txtVlrBIcms",   u"Base de Cálculo do ICMS:", u"Base de cálculo do ICMS",      14},
    {u"txtVlrIcms",    u"Valor ICMS:",              u"Valor do ICMS",                14},
    {u"txtVlrIsentas", u"Isenta ou Não Tributada:", u"Isenta ou Não Tributada",      14},
    {u"txtVlrOutras",  u"Outras:",                  u"Outras",                       14},
    {u"txtCifFob",     u"CIF/FOB/Outros:",          u"CIF/FOB/Outros",                1},
    {u"txtSituacao",   u"Situação:",                u"Situação do documento fiscal",  1},
};
// clang-format on

// clang-format off
const ExpectedBox boxesTr75[] = {
    {u"txtCodigo",     u"Código:",                       u"Código do Produto ou Serviço", 14},
    {u"txtNCM",        u"NCM:",                          u"Código NCM",                    8},
    {u"txtDtInicial",  u"Data Inicial:",                 u"Data Inicial",                  8},
    {u"txtDtFinal",    u"Data Final:",                   u"Data Final",                    8},
    {u"txtDescricao",  u"Descrição:",                    u"Descrição",                    53},
    {u"txtUnidade",    u"Unidade:",                      u"Unidade de  Medida",            6},
    {u"txtAliquota",   u"Alíquota IPI:",                 u"Alíquota do IPI",               5},
    {u"txtAliqIcms",   u"Alíq.ICMS :",                   u"Alíquota do ICMS",              4},
    {u"txtRedIcms",    u"Redução ICMS:",                 u"Redução do ICMS",               5},
    {u"txtVlrBCalcST", u"Base de Cálculo do ICMS - ST:", u"ICMS Substituição Tributária", 13},
};
// clang-format on

// clang-format off
const ExpectedBox boxesTr85[] = {
    {u"txtNroDeclExport", u"Decl. Export. / Decl. Simplif. Export.:",         u"Declaração de Exportação / Declaração Simplificada de Exportação", 11},
    {u"txtDtDeclExport",  u"Data da Declaração:",                             u"Data da Declaração",                                                8},
    {u"txtNatExport",     u"Natureza da Exportação:",                         u"Natureza da Exportação",                                            1},
    {u"txtNroRegExport",  u"Registro de Exportação:",                         u"Registro de Exportação",                                           12},
    {u"txtDtRegExport",   u"Data Reg. Export.:",                              u"Data do Registro",                                                  8},
    {u"txtNroConhecEmb",  u"Conhec. de Embarque:",                            u"Conhecimento de Embarque",                                         16},
    {u"txtDtConhecEmb",   u"Data do Conhec.:",                                u"Data do Conhecimento",                                              8},
    {u"txtTipoConhec",    u"Tipo do Conhec.:",                                u"Tipo do conhecimento",                                              2},
    {u"txtPais",          u"País:",                                           u"País",                                                              4},
    {u"txtReservado",     u"Reservado:",                                      u"Reservado",                                                         8},
    {u"txtDTAverb",       u"Data da Averbação da Declaração de  Exportação:", u"Data da Averbação da Declaração de Exportação",                     8},
    {u"txtModelo",        u"Modelo:",                                         u"Modelo",                                                            2},
    {u"txtSerie",         u"Série:",                                          u"Série",                                                             3},
    {u"txtNroNF",         u"Número:",                                         u"Nota Fiscal de Exportação",                                         6},
    {u"txtDTEmiss",       u"Data Emissão:",                                   u"Data da emissão",                                                   8},
    {u"txtBrancos",       u"Brancos:",                                        u"Brancos",                                                          19},
};
// clang-format on

// clang-format off
const ExpectedBox boxesTr86[] = {
    {u"txtNroRegExport",   u"Registro de Exportação:",         u"Registro de Exportação",          12},
    {u"txtDtRegExport",    u"Data do Registro de Exportação:", u"Data do Registro",                 8},
    {u"txtIER",            u"Inscrição Estadual:",             u"Inscrição Estadual do remetente", 14},
    {u"txtUFR",            u"UF:",                             u"Unidade da Federação",             2},
    {u"txtCnpjR",          u"CNPJ:",                           u"CNPJ do remetente",               14},
    {u"txtModelo",         u"Modelo:",                         u"Modelo",                           2},
    {u"txtSerie",          u"Série:",                          u"Série",                            3},
    {u"txtNroNF",          u"Número:",                         u"Número da Nota Fiscal",            6},
    {u"txtDTEmiss",        u"Data Emissão:",                   u"Data de Emissão",                  8},
    {u"txtCodProd",        u"Código:",                         u"Código do Produto",               14},
    {u"txtQtdeProd",       u"Quantidade:",                     u"Quantidade",                      11},
    {u"txtValUnitProd",    u"Valor Unitário:",                 u"Valor unitário do produto",       12},
    {u"txtTotProd",        u"Valor do Produto:",               u"Valor do Produto",                12},
    {u"txtRelacionamento", u"Relacionamento:",                 u"Relacionamento",                   1},
    {u"txtBrancos",        u"Brancos:",                        u"Brancos",                          5},
};
// clang-format on

// clang-format off
const ExpectedDialog expectedDialogs[] = {
    {u"frm7603_Tr53", u" TR 53  -  Substituição Tributária", boxesTr53},
    {u"frm7603_Tr61R", u" TR 61  < Resumo Mensal >  -  Registro de mercadoria/produto ou serviço comercializados através de Nota Fiscal", boxesTr61R},
    {u"frm7603_Tr70", u" TR 70  -  Documento Fiscal de Transporte ", boxesTr70},
    {u"frm7603_Tr75", u" TR 75  -  Código de Produto ou Serviço ", boxesTr75},
    {u"frm7603_Tr85", u" TR 85  -  Informações de Exportações ", boxesTr85},
    {u"frm7603_Tr86", u" TR 86  -  Informações Complementares de Exportações ", boxesTr86},
};
// clang-format on

// The caption of the sub-frame that holds \a box, empty when it stands in the record frame.
QString subFrameOf(const QWidget *box)
{
    // Walks up the parent chain and stops at the nearest QGroupBox, so a box inside a nested group
    // reports the inner group's title. A group named Frame1 is the record frame and yields an
    // empty string, and a box with no group box above it also falls through to the empty result.
    for (const QWidget *parent = box->parentWidget(); parent; parent = parent->parentWidget())
        if (auto *group = qobject_cast<const QGroupBox *>(parent))
            return group->objectName() == u"Frame1" ? QString() : group->title();
    return {};
}

// Converts the widget's x position from pixels to twips at 15 twips per pixel, rounded to the
// nearest integer; for example, x = 348 gives 5220 and x = 356 gives 5340.
int twipsLeft(const QWidget *widget)
{
    return qRound(widget->x() * 15.0);
}

} // namespace

// QTest runs these private slots in the order they are declared, with initTestCase first, so every
// test after it can rely on the dictionary and dialogs it sets up.
class TestDialogs7603 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void designMatchesTable_data();
    void designMatchesTable();
    void editarFocusesTheFirstBox_data();
    void editarFocusesTheFirstBox();
    void exportBoxesSitInTheirSubFrames_data();
    void exportBoxesSitInTheirSubFrames();
    void departuresFromTheCommonDesign();
    void buildLoadsEveryBoundDialog();
    void closedDialogIsCreatedAgain();
};

// The convention is cleared before MontaConvenio builds 76/03, and the dialogs are loaded only
// afterwards, because later slots compare each dialog's recordType with the record types held by
// this dictionary.
void TestDialogs7603::initTestCase()
{
    modConvenios::setGConvenio(nullptr);
    modConv76_03::MontaConvenio();
    Dialogs7603::loadDialogs();
}

void TestDialogs7603::designMatchesTable_data()
{
    // Adds one row per entry of expectedDialogs, named by the dialog's object name. Each row
    // carries only the index into the array, and the test reads the entry from the array by that
    // index.
    QTest::addColumn<int>("dialog");
    for (int i = 0; i < int(std::size(expectedDialogs)); ++i)
        QTest::addRow("%s", expectedDialogs[i].name.toUtf8().constData()) << i;
}

void TestDialogs7603::designMatchesTable()
{
    QFETCH(int, dialog);
    const ExpectedDialog &expected = expectedDialogs[dialog];
    // verifyDesign compares the dialog found by this name with the caption and the box table of
    // the expected entry, row by row.
    verifyDesign(Dialogs7603::dialog(expected.name.toString()), expected);
}

void TestDialogs7603::editarFocusesTheFirstBox_data()
{
    // Pairs each 76/03 dialog with the box that must hold focus once Editar is pressed; in every
    // row this is the first box of that dialog's table.
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("firstBox");
    QTest::newRow("53") << u"frm7603_Tr53"_s << u"txtIE"_s;
    QTest::newRow("61R") << u"frm7603_Tr61R"_s << u"txtMesAno"_s;
    QTest::newRow("70") << u"frm7603_Tr70"_s << u"txtIE"_s;
    QTest::newRow("75") << u"frm7603_Tr75"_s << u"txtCodigo"_s;
    QTest::newRow("85") << u"frm7603_Tr85"_s << u"txtNroDeclExport"_s;
    QTest::newRow("86") << u"frm7603_Tr86"_s << u"txtNroRegExport"_s;
}

void TestDialogs7603::editarFocusesTheFirstBox()
{
    QFETCH(QString, dialog);
    QFETCH(QString, firstBox);
    RecordDialog *form = Dialogs7603::dialog(dialog);
    // Compares widget pointers: focusAfterEditar returns the widget that has focus, and boxNamed
    // returns the box by its object name.
    QCOMPARE(focusAfterEditar(form), form->boxNamed(firstBox));
}

void TestDialogs7603::exportBoxesSitInTheirSubFrames_data()
{
    // An empty subFrame means the box sits directly in Frame1 or outside any group box. Record 85
    // groups its note fields under one caption, while record 86 splits its fields into the sender,
    // the received shipment note and the product.
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("subFrame");
    const QString nota = u"Nota Fiscal de Exportação"_s;
    const QString remessa = u"NF de Remessa para exportação recebida"_s;
    QTest::newRow("85 declaration") << u"frm7603_Tr85"_s << u"txtNroDeclExport"_s << QString();
    QTest::newRow("85 model") << u"frm7603_Tr85"_s << u"txtModelo"_s << nota;
    QTest::newRow("85 issue date") << u"frm7603_Tr85"_s << u"txtDTEmiss"_s << nota;
    QTest::newRow("85 blanks") << u"frm7603_Tr85"_s << u"txtBrancos"_s << QString();
    QTest::newRow("86 registration") << u"frm7603_Tr86"_s << u"txtNroRegExport"_s << QString();
    QTest::newRow("86 sender") << u"frm7603_Tr86"_s << u"txtCnpjR"_s << u"Remetente"_s;
    QTest::newRow("86 note") << u"frm7603_Tr86"_s << u"txtNroNF"_s << remessa;
    QTest::newRow("86 product") << u"frm7603_Tr86"_s << u"txtTotProd"_s << u"Produto"_s;
    QTest::newRow("86 relationship") << u"frm7603_Tr86"_s << u"txtRelacionamento"_s << QString();
}

void TestDialogs7603::exportBoxesSitInTheirSubFrames()
{
    QFETCH(QString, dialog);
    QFETCH(QString, box);
    QFETCH(QString, subFrame);
    // The result of boxNamed is dereferenced inside subFrameOf, so every name in the data rows has
    // to exist in its dialog.
    QCOMPARE(subFrameOf(Dialogs7603::dialog(dialog)->boxNamed(box)), subFrame);
}

void TestDialogs7603::departuresFromTheCommonDesign()
{
    // Tr70, Tr85 and Tr86 place Atualizar at 5220 twips (348 px), Tr53 places it at 5340 twips
    // (356 px), and Frame1 of Tr86 is 8445 twips wide (563 px). Each findChild result is used
    // without a null check.
    for (const char *name : {"frm7603_Tr70", "frm7603_Tr85", "frm7603_Tr86"}) {
        RecordDialog *form = Dialogs7603::dialog(QString::fromLatin1(name));
        QCOMPARE(twipsLeft(form->findChild<QPushButton *>(u"cmdAtualizar"_s)), 5220);
    }
    RecordDialog *tr53 = Dialogs7603::dialog(u"frm7603_Tr53"_s);
    QCOMPARE(twipsLeft(tr53->findChild<QPushButton *>(u"cmdAtualizar"_s)), 5340);
    QCOMPARE(qRound(Dialogs7603::dialog(u"frm7603_Tr86"_s)
                            ->findChild<QGroupBox *>(u"Frame1"_s)
                            ->width()
                    * 15.0),
             8445);

    // Label3 carries the second line of the 61R description text. The test requires that it has no
    // buddy, so it is not tied to any box.
    RecordDialog *tr61R = Dialogs7603::dialog(u"frm7603_Tr61R"_s);
    auto *secondLine = tr61R->findChild<QLabel *>(u"Label3"_s);
    QVERIFY(secondLine);
    QCOMPARE(secondLine->text(),
             u"de Produtor ou Nota Fiscal de Venda a Consumidor não emitida por ECF");
    QVERIFY(!secondLine->buddy());
}

// Building the dictionary loads every dialog it binds, its own six and the shared 142/02 ones,
// each box with its field's width.
void TestDialogs7603::buildLoadsEveryBoundDialog()
{
    // Looks up every record type of the current convention among the 76/03 dialogs first and then
    // among the 142/02 ones. The bound record type must be the same object as tr, and for each
    // field that has a box, the box's maxLength must equal the field's Tamanho. Fields without a
    // box are skipped.
    for (const auto &tr : modConvenios::gConvenio()->Retorna_TRs()) {
        RecordDialog *form = Dialogs7603::dialog(tr->Formulario);
        if (!form)
            form = Dialogs142_02::dialog(tr->Formulario);
        QVERIFY2(form, qPrintable(tr->Formulario));
        QCOMPARE(form->recordType(), tr);
        for (const clsCampo &field : tr->Retorna_Campos())
            if (field.hasBox())
                QCOMPARE(form->boxNamed(field.CaixaTexto)->maxLength(), int(field.Tamanho));
    }
}

void TestDialogs7603::closedDialogIsCreatedAgain()
{
    // A 142/02 form name is not served by Dialogs7603, so this lookup returns null.
    QVERIFY(!Dialogs7603::dialog(u"frm14202_Tr53"_s));
    // QPointer resets to null when the dialog is destroyed, so the check after the delete proves
    // that deleting the frame returned by frameOf takes the dialog with it.
    QPointer<RecordDialog> first = Dialogs7603::dialog(u"frm7603_Tr85"_s);
    delete DocumentNavigators::frameOf(first);
    QVERIFY(!first);
    // The next lookup by the same name builds a fresh dialog, bound again to record type 85 and
    // with the box width from the table, 16 for txtNroConhecEmb.
    RecordDialog *again = Dialogs7603::dialog(u"frm7603_Tr85"_s);
    QVERIFY(again);
    QCOMPARE(again->recordType(), modConvenios::gConvenio()->Retorna_TR_Tipo(u"85"_s));
    QCOMPARE(again->boxNamed(u"txtNroConhecEmb"_s)->maxLength(), 16);
}

QTEST_MAIN(TestDialogs7603)
#include "tst_dialogs7603.moc"
