/*
 * Qt Test checks of the 66_98 record dialogs on their own, with no document opened. They cover
 * each dialog's form name, frame title and Tab order with label captions, each box's width against
 * its field, entering and leaving edit mode, and building a dialog again after its frame is
 * deleted. tabChain walks the focus chain from firstBox and records boxes as "name=label" and
 * buttons by name, and designFollowsTheScreen compares that list with a hand-written table. Every
 * dialog comes from Dialogs6698::dialogs().dialog(key), which returns the same instance for a key
 * while it exists.
 */
#include "core/layouts/v66_98/RecordTables6698.h"
#include "gui/dialogs/RecordBox.h"
#include "gui/dialogs/legacy/LegacyRecordDialog.h"
#include "gui/dialogs/v66_98/RecordDialogs6698.h"
#include "gui/navigation/DictionaryNavigation.h"
#include "gui/navigation/Navigators.h"

#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace Lumis;
using namespace Qt::StringLiterals;

namespace {

/// The caption of the label above \a box.
QString labelOf(const QWidget &dialog, const QWidget *box)
{
    // A label belongs to a box when the box is its buddy; a box without such a label yields an
    // empty caption.
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        if (label->buddy() == box)
            return label->text();
    return {};
}

/// The controls of \a dialog that Tab reaches, in order, starting at its "Editar" box; each box
/// as "name=label".
QStringList tabChain(const LegacyRecordDialog &dialog)
{
    QStringList chain;
    QWidget *first = dialog.firstBox();
    QWidget *next = first;
    do {
        // Only widgets inside the dialog that accept Tab focus count, because the chain may pass
        // through widgets of the enclosing window.
        if (dialog.isAncestorOf(next) && (next->focusPolicy() & Qt::TabFocus)) {
            // Tab-focusable widgets that are neither boxes nor buttons are passed over without an
            // entry.
            if (qobject_cast<RecordBox *>(next))
                chain.append(next->objectName() + u'=' + labelOf(dialog, next));
            else if (qobject_cast<QPushButton *>(next))
                chain.append(next->objectName());
        }
        next = next->nextInFocusChain();
    } while (next != first && chain.size() < 100);
    return chain;
}

QStringList boxesThenButtons(const QStringList &boxes)
{
    // Most designs end their Tab order with the two buttons, Atualizar and then Cancelar.
    return boxes + QStringList{u"cmdAtualizar"_s, u"cmdCancelar"_s};
}

} // namespace

class TestDialogs6698 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void designFollowsTheScreen_data();
    void designFollowsTheScreen();
    void boxesFollowTheirFields();
    void editarFocusesTheFirstBox();
    void closedDialogIsCreatedAgain();
};

void TestDialogs6698::designFollowsTheScreen_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("chain");

    const QString ie = u"txtIE=Inscrição Estadual:"_s;
    const QString uf = u"txtUF=UF:"_s;
    const QString cnpjCpf = u"txtCNPJ=CNPJ/CPF:"_s;
    // This caption has no name, so it is appended after each of the four txtSitTrib box names.
    const QString sitTrib = u"=Sit.Tribuária Federal:"_s;
    // clang-format off
    QTest::newRow("10") << "10" << "frm6698_Tr10" << " TR 10  -  Mestre do Estabelecimento  " << boxesThenButtons({
        ie, u"txtCNPJ=CNPJ:"_s, u"txtNome=Razão Social:"_s, u"txtFAX=FAX:"_s, u"txtMunicipio=Município:"_s, u"txtUF=UF:"_s,
        u"txtDtInicial=Data Inicial:"_s, u"txtDtFinal=Data Final:"_s, u"txtPadrao=Padrão:"_s, u"txtFinalidade=Finalidade:"_s});
    QTest::newRow("11") << "11" << "frm6698_Tr11" << " TR 11  -  Dados Complementares do Informante " << boxesThenButtons({
        u"txtLogradouro=Logradouro:"_s, u"txtNumero=Número:"_s, u"txtComplemento=Complemento:"_s, u"txtBairro=Bairro:"_s,
        u"txtCEP=CEP:"_s, u"txtNome=Nome:"_s, u"txtTelefone=Telefone:"_s});
    QTest::newRow("50") << "50" << "frm6698_Tr50" << " TR 50  -  Nota Fiscal" << boxesThenButtons({
        ie, uf, cnpjCpf, u"txtModelo=Modelo:"_s, u"txtSerie=Série:"_s, u"txtSubSerie=Subsérie:"_s, u"txtNro=Número:"_s,
        u"txtData=Data:"_s, u"txtCfop=CFOP:"_s, u"txtVlrTotal=Valor Total:"_s, u"txtVlrBIcms=Base de Cálculo do ICMS:"_s,
        u"txtVlrIcms=Valor ICMS:"_s, u"txtVlrIsentas=Isenta ou Não Tributada:"_s, u"txtVlrOutras=Outras:"_s,
        u"txtAliquota=Alíquota:"_s, u"txtSituacao=Situação:"_s});
    QTest::newRow("51") << "51" << "frm6698_Tr51" << " TR 51  -  Total da Nota Fiscal Quanto ao IPI " << boxesThenButtons({
        ie, uf, cnpjCpf, u"txtSerie=Série:"_s, u"txtSubSerie=Subsérie:"_s, u"txtNro=Número:"_s, u"txtData=Data:"_s,
        u"txtCfop=CFOP:"_s, u"txtVlrTotal=Valor Total:"_s, u"txtVlrIPI=Valor do IPI:"_s, u"txtVlrIsentas=Isenta - IPI:"_s,
        u"txtVlrOutras=Outras - IPI:"_s, u"txtSitTrib1"_s + sitTrib, u"txtSitTrib2"_s + sitTrib, u"txtSitTrib3"_s + sitTrib,
        u"txtSitTrib4"_s + sitTrib, u"txtSituacao=Situação:"_s});
    QTest::newRow("53") << "53" << "frm6698_Tr53" << " TR 53  -  Substituição Tributária" << boxesThenButtons({
        ie, uf, cnpjCpf, u"txtModelo=Modelo:"_s, u"txtSerie=Série:"_s, u"txtSubSerie=Subsérie:"_s, u"txtNro=Número:"_s,
        u"txtData=Data:"_s, u"txtCfop=CFOP:"_s, u"txtVlrBIcms=Base de Cálculo do ICMS:"_s, u"txtVlrIcms=Valor ICMS Retido:"_s,
        u"txtVlrDespesas=Despesas Acessórias:"_s, u"txtBrancos=Brancos:"_s, u"txtSituacao=Situação:"_s});
    QTest::newRow("54") << "54" << "frm6698_Tr54" << " TR 54  -  Produto " << boxesThenButtons({
        cnpjCpf, uf, u"txtModelo=Modelo:"_s, u"txtSerie=Série:"_s, u"txtSubSerie=Subsérie:"_s, u"txtNro=Número:"_s,
        u"txtData=Data:"_s, u"txtNroItem=Nro do item:"_s, u"txtCodProduto=Código do Produto:"_s, u"txtUnidade=Unidade:"_s,
        u"txtQtd=Quantidade:"_s, u"txtVlrProduto=Valor do Produto:"_s, u"txtVlrBCalc=Base de Cálculo do ICMS:"_s,
        u"txtVlrBCalcST=Base de Cálculo do ICMS - ST:"_s, u"txtVlrIPI=Valor do IPI:"_s, u"txtAliquota=Alíquota do ICMS:"_s,
        u"txtSituacao=Situação Tributária:"_s});
    QTest::newRow("55") << "55" << "frm6698_Tr55" << " TR 55  -  Guia Nacional de Recolhimento " << boxesThenButtons({
        ie, uf, cnpjCpf, u"txtData=Data:"_s, u"txtBanco=Banco:"_s, u"txtAgencia=Agência:"_s, u"txtNumero=Número:"_s,
        u"txtVlrGnr=Valor:"_s, u"txtDataVenc=Data:"_s, u"txtMesAnoRef=Mês/Ano de Referência:"_s, u"txtBrancos=Brancos: "_s,
        u"txtNrConvenio=Número do Convênio ou Protocolo/Mercadoria: "_s});
    QTest::newRow("60") << "60" << "frm6698_Tr60" << " TR 60  -  Cupom Fiscal " << boxesThenButtons({
        u"txtData=Data:"_s, u"txtNroEquipamento=Nº Equip.:"_s, u"txtModelo=Modelo:"_s, u"txtNroInicial=Nº Inicial:"_s,
        u"txtNroFinal=Nº Final:"_s, u"txtBrancos1=Brancos:"_s, u"txtVlrTotal=Valor Total:"_s, u"txtVlrIcms=Valor do ICMS: "_s,
        u"txtBrancos2=Brancos:"_s});
    QTest::newRow("61") << "61" << "frm6698_Tr61" << " TR 61  " << boxesThenButtons({
        u"txtData=Data:"_s, u"txtModelo=Modelo:"_s, u"txtSerie=Série:"_s, u"txtSubSerie=Subsérie:"_s,
        u"txtNroInicial=Nº Inicial:"_s, u"txtNroFinal=Nº Final:"_s, u"txtBrancos1=Brancos:"_s, u"txtVlrTotal=Valor:"_s,
        u"txtBrancos2=Brancos:"_s});
    QTest::newRow("70") << "70" << "frm6698_Tr70" << " TR 70  -  Documento Fiscal de Transporte " << boxesThenButtons({
        ie, uf, cnpjCpf, u"txtModelo=Modelo:"_s, u"txtSerie=Série:"_s, u"txtSubSerie=Subsérie:"_s, u"txtNro=Número:"_s,
        u"txtData=Data:"_s, u"txtCfop=CFOP:"_s, u"txtVlrTotal=Valor Total:"_s, u"txtVlrBIcms=Base de Cálculo do ICMS:"_s,
        u"txtVlrIcms=Valor ICMS:"_s, u"txtVlrIsentas=Isenta ou Não Tributada:"_s, u"txtVlrOutras=Outras:"_s,
        u"txtCifFob=CIF/FOB:"_s, u"txtSituacao=Situação:"_s});
    // Record 71 puts the buttons before txtBrancos, so its list is written out rather than built
    // with boxesThenButtons.
    QTest::newRow("71") << "71" << "frm6698_Tr71" << " TR 71  -  Informações da Carga Transportada " << QStringList{
        u"txtIET=Inscrição Estadual:"_s, u"txtCNPJT=CNPJ/CPF:"_s, u"txtUFT=UF:"_s, u"txtCnpjRD=CNPJ/CPF:"_s, u"txtUFRD=UF:"_s,
        u"txtIERD=Inscrição Estadual:"_s, u"txtSubSerieCon=Subsérie:"_s, u"txtModeloCon=Modelo:"_s, u"txtSerieCon=Série:"_s,
        u"txtDataCon=Data:"_s, u"txtNroCon=Número:"_s, u"txtVlrTotal=Valor Total:"_s, u"txtDataNF=Data:"_s,
        u"txtNroNF=Número:"_s, u"txtSerieNF=Série:"_s, u"txtSubSerieNF=Subsérie:"_s, u"txtModeloNF=Modelo:"_s,
        u"cmdAtualizar"_s, u"cmdCancelar"_s, u"txtBrancos=Brancos:"_s};
    QTest::newRow("75") << "75" << "frm6698_Tr75" << " TR 75  -  Código de Produto ou Serviço " << boxesThenButtons({
        u"txtCNPJ=CNPJ/CPF:"_s, u"txtCodigo=Código:"_s, u"txtDescricao=Descrição:"_s, u"txtBrancos=Brancos:"_s});
    // Record 90 has nine type/total pairs. For example, pair 3 yields "txtTipo3=3º Tipo:" and
    // "txtTotTipo3=Total 3º Tipo:".
    QStringList chain90{ie, u"txtCNPJ=CNPJ:"_s};
    for (int pair = 1; pair <= 9; ++pair)
        chain90 << u"txtTipo%1=%1º Tipo:"_s.arg(pair) << u"txtTotTipo%1=Total %1º Tipo:"_s.arg(pair);
    chain90 << u"txtNumRegT90=Nº Reg. Tipo 90:"_s << u"txtBrancos=Brancos:"_s;
    QTest::newRow("90") << "90" << "frm6698_Tr90" << " TR 90  -  Totalização do Arquivo " << boxesThenButtons(chain90);
    // clang-format on
}

void TestDialogs6698::designFollowsTheScreen()
{
    QFETCH(QString, key);
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QStringList, chain);
    LegacyRecordDialog *dialog = Dialogs6698::dialogs().dialog(key);
    QVERIFY(dialog);
    QCOMPARE(dialog->Nome(), name);
    QCOMPARE(dialog->findChild<QGroupBox *>(u"Frame1"_s)->title(), title);
    QCOMPARE(tabChain(*dialog), chain);
}

// Every box of a dialog edits a field of its record and holds no more than the field's width.
void TestDialogs6698::boxesFollowTheirFields()
{
    // Checks every record for which the 66_98 tables define a dialog.
    for (const LegacyDialogRecord &registro : modConv66_98::Tables.dialogRecords()) {
        const QString key = registro.key.toString();
        LegacyRecordDialog *dialog = Dialogs6698::dialogs().dialog(key);
        QCOMPARE(dialog->boxes().size(), qsizetype(dialog->fields().fields.size()));
        for (RecordBox *box : dialog->boxes()) {
            // A box's object name is the key for finding its field in the dialog's field list.
            const LegacyBoxField *field = legacyBoxField(dialog->fields(), box->objectName());
            QVERIFY2(field, qPrintable(key + u' ' + box->objectName()));
            QCOMPARE(box->maxLength(), int(field->width));
        }
    }
}

void TestDialogs6698::editarFocusesTheFirstBox()
{
    LegacyRecordDialog *dialog = Dialogs6698::dialogs().dialog(u"71");
    // The dialog is shown inside a window, which must be active for focusWidget to report the box
    // that has focus.
    QWidget *window = dialog->QWidget::window();
    window->show();
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    modConvenios::showDialog(*dialog);
    auto *cmdCancelar = dialog->findChild<QPushButton *>(u"cmdCancelar"_s);
    // The first click, with the caption "Editar", enters edit mode. It focuses txtIET and fills
    // the description labels for it.
    cmdCancelar->click();
    QCOMPARE(cmdCancelar->text(), u"Cancelar");
    QCOMPARE(QApplication::focusWidget(), dialog->boxNamed(u"txtIET"_s));
    QCOMPARE(dialog->findChild<QLabel *>(u"lblCampo"_s)->text(), u"Inscrição Estadual");
    QCOMPARE(dialog->findChild<QLabel *>(u"lblTipo"_s)->text(), u"AlfaNumérico");
    QCOMPARE(dialog->findChild<QLabel *>(u"lblTamanho"_s)->text(), u"14 posições");
    QTest::keyClicks(dialog->boxNamed(u"txtIET"_s), u"isento"_s); // raised to capitals
    QCOMPARE(dialog->boxNamed(u"txtIET"_s)->text(), u"ISENTO");
    // A second click, now captioned "Cancelar", leaves edit mode and puts "Editar" back.
    cmdCancelar->click();
    QCOMPARE(cmdCancelar->text(), u"Editar");
}

void TestDialogs6698::closedDialogIsCreatedAgain()
{
    QPointer<LegacyRecordDialog> first = Dialogs6698::dialogs().dialog(u"75");
    // A second lookup with the same key returns the same instance.
    QCOMPARE(Dialogs6698::dialogs().dialog(u"75"), first.data());
    // Deleting the frame that holds the dialog destroys the dialog too, so the QPointer becomes
    // null.
    delete DocumentNavigators::frameOf(first);
    QVERIFY(!first);
    // The next lookup builds a new dialog. "60M", by contrast, yields none.
    QVERIFY(Dialogs6698::dialogs().dialog(u"75"));
    QVERIFY(!Dialogs6698::dialogs().dialog(u"60M"));
}

QTEST_MAIN(TestDialogs6698)
#include "tst_dialogs6698.moc"
