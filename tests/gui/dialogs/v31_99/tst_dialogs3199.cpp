/*
 * Qt Test cases for the 31_99 record dialogs, run against a fixture file that holds one line of
 * each record type. Before each test, init copies the fixture into a temporary folder, opens it
 * and shows the main window; cleanup closes the document and requires every queued modal answer to
 * have been used. showLine puts the caret at a 1-based line and column and runs the text view's
 * click handler, and edit then presses cmdCancelar, whose caption goes from "Editar" to "Cancelar"
 * as the dialog enters edit mode. atualizar queues an Ok answer so it can capture any warning box.
 * Shared globals such as gbAlterado, gfrmTRAtual, gsLinha and gDtInicial carry state between
 * steps, so init and cleanup reset the modified flag.
 */
#include "gui/document/DocumentTestSupport.h"

#include "core/dictionary/CurrentRecord.h"
#include "core/document/TextDocument.h"
#include "core/layouts/v31_99/RecordTables3199.h"
#include "core/validators/FieldValidators.h"
#include "gui/app/frmMDI.h"
#include "gui/common/RunState.h"
#include "gui/dialogs/RecordBox.h"
#include "gui/dialogs/legacy/LegacyRecordDialog.h"
#include "gui/dialogs/v31_99/RecordDialogs3199.h"
#include "gui/document/frmTrInvalido.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Lumis;
using namespace Lumis::DocumentTestSupport;

namespace {

// Every comparison with the original file reads it again from the folder named by LUMIS_TEST_DATA.
QByteArray fixture()
{
    return readFile(qEnvironmentVariable("LUMIS_TEST_DATA") + u"/v31_99/all_record_types.txt"_s);
}

QPushButton *button(QWidget *dialog, const QString &name)
{
    return dialog->findChild<QPushButton *>(name);
}

QString label(QWidget *dialog, const QString &name)
{
    // Reads the label's text without a null check, so the name must be that of an existing child
    // label.
    return dialog->findChild<QLabel *>(name)->text();
}

const LegacyRecordFields &fieldsOf(const LegacyRecordDialog &dialog)
{
    return dialog.fields();
}

} // namespace

class TestDialogs3199 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void designs_data();
    void designs();
    void caretSelectsTheFieldUnderIt_data();
    void caretSelectsTheFieldUnderIt();
    void unknownKeyShowsTheInvalidPanel();
    void headerDeclaresThePeriodWhenShown();
    void headerWithoutDatesIsNotShown();
    void refusedFieldKeepsEditMode();
    void cancelRestoresTheLine();
    void boxesFilterTypedKeys();
    void editingEveryLineKeepsTheFile();

private:
    LegacyRecordDialog *showLine(qint32 line, qint32 column = 1);
    LegacyRecordDialog *edit(qint32 line);
    QString atualizar(QWidget *dialog);
    // Goes through frmDocument::loaded(), so it is usable only while a document is open, between
    // init and cleanup.
    TextDocument &document() { return frmDocument::loaded()->documento(); }
    bool openFile(const QByteArray &bytes);

    // Lives as long as the test object; each openFile writes file.txt into it again.
    QTemporaryDir m_folder;
};

void TestDialogs3199::initTestCase()
{
    frmMDI::instance(); // the main window that holds the document and the record dialogs
    // Both calls run once, so every test case shares one main window and one set of registered
    // dialogs.
    Dialogs3199::registerVersion();
}

bool TestDialogs3199::openFile(const QByteArray &bytes)
{
    // Reports success only when open returns a non-null result for the freshly written copy.
    return open(writeFile(m_folder, u"file.txt"_s, bytes)) != nullptr;
}

void TestDialogs3199::init()
{
    // Clearing the flag before opening means that a later check of !gbAlterado sees only the
    // current test's edits.
    modDocument::gbAlterado = false;
    ModalSeam::clearAnswers();
    QVERIFY(openFile(fixture()));
    QVERIFY(showMainWindow(1000, 700));
}

void TestDialogs3199::cleanup()
{
    modDocument::gbAlterado = false;
    closeDocument();
    // A leftover answer means that a box or file dialog the test expected never appeared.
    QCOMPARE(ModalSeam::pendingAnswers(), 0);
}

LegacyRecordDialog *TestDialogs3199::showLine(qint32 line, qint32 column)
{
    // lineStart takes a 0-based line and column 1 is offset 0. For example, showLine(3, 126) puts
    // a bare caret (length 0) at lineStart(2) + 125.
    document().setSelection(document().lineStart(line - 1) + column - 1, 0);
    // Runs the same handler as a mouse click on the text, which chooses the dialog for the line
    // and makes it current.
    frmDocument::loaded()->rtfText_Click();
    // The cast yields null when the current form is not a record dialog, such as the
    // invalid-record panel; unknownKeyShowsTheInvalidPanel relies on this.
    return qobject_cast<LegacyRecordDialog *>(modGeneral::gfrmTRAtual.data());
}

LegacyRecordDialog *TestDialogs3199::edit(qint32 line)
{
    LegacyRecordDialog *dialog = showLine(line);
    // The null check lets editingEveryLineKeepsTheFile report the failing line through QVERIFY2.
    if (dialog)
        button(dialog, u"cmdCancelar"_s)->click();
    return dialog;
}

// Clicks "Atualizar" and answers the text of the warning it showed, if any.
QString TestDialogs3199::atualizar(QWidget *dialog)
{
    QString shown;
    // The answer must be queued before the click because the warning box is modal; shown stays
    // empty when no box appears.
    answerBox(QMessageBox::Ok, &shown);
    button(dialog, u"cmdAtualizar"_s)->click();
    // Drops the answer when no box used it, so cleanup's pending-answer check still passes.
    ModalSeam::clearAnswers();
    return shown;
}

void TestDialogs3199::designs_data()
{
    QTest::addColumn<int>("index");
    const std::span<const RecordDialogDesign> designs = Dialogs3199::dialogs().designs();
    // Exactly fourteen designs are expected. Each row is named after its form name so that a
    // failure names the dialog.
    QCOMPARE(designs.size(), std::size_t(14));
    for (std::size_t i = 0; i < designs.size(); ++i)
        QTest::newRow(designs[i].formName.toLatin1().constData()) << int(i);
}

// Title, labels and boxes as designed, one box per field of the line with the field's width,
// and the Tab key visiting the boxes in the design's order (record 71 in its own).
void TestDialogs3199::designs()
{
    QFETCH(int, index);
    const RecordDialogDesign &design = Dialogs3199::dialogs().designs()[std::size_t(index)];
    // The dialog is looked up with the key that legacyDialogKey derives from the design.
    LegacyRecordDialog *dialog = Dialogs3199::dialogs().dialog(legacyDialogKey(design));
    QVERIFY(dialog);
    QCOMPARE(dialog->Nome(), design.formName);
    QCOMPARE(dialog->findChild<QGroupBox *>(u"Frame1"_s)->title(), design.title);
    QCOMPARE(dialog->findChild<QGroupBox *>(u"Frame2"_s)->title(), u" Descrição de Campo ");
    QCOMPARE(dialog->firstBox()->objectName(), design.firstBox);
    // One box per field: the dialog's box count must equal its field count.
    QCOMPARE(std::size_t(dialog->boxes().size()), fieldsOf(*dialog).fields.size());
    for (const BoxDesign &place : design.boxes) {
        RecordBox *box = dialog->boxNamed(place.box.toString());
        QVERIFY2(box, qPrintable(place.box.toString()));
        const LegacyBoxField *field = legacyBoxField(fieldsOf(*dialog), place.box);
        QVERIFY2(field, qPrintable(place.box.toString()));
        // maxLength equal to the field width keeps typed text from overrunning the field in the
        // line.
        QCOMPARE(box->maxLength(), int(field->width));
        const auto labels = dialog->findChildren<QLabel *>();
        // Each box must have a label that is its buddy and carries the designed caption.
        QVERIFY(std::any_of(labels.cbegin(), labels.cend(), [&](const QLabel *l) {
            return l->buddy() == box && l->text() == place.label;
        }));
    }
    QStringList expectedOrder;
    // Record 71's Tab order differs from the order of its design's boxes, so it is listed in full.
    if (design.formName == u"frm3199_Tr71") {
        expectedOrder
                = {u"txtBrancos"_s,     u"txtUFT"_s,      u"txtCNPJT"_s,      u"txtIET"_s,
                   u"txtIERD"_s,        u"txtUFRD"_s,     u"txtCnpjRD"_s,     u"txtVlrTotal"_s,
                   u"txtNroCon"_s,      u"txtDataCon"_s,  u"txtSerieCon"_s,   u"txtModeloCon"_s,
                   u"txtSubSerieCon"_s, u"txtModeloNF"_s, u"txtSubSerieNF"_s, u"txtSerieNF"_s,
                   u"txtNroNF"_s,       u"txtDataNF"_s};
    } else {
        for (const BoxDesign &place : design.boxes)
            expectedOrder.append(place.box.toString());
    }
    QStringList chain;
    // The walk starts at the first expected box and follows the focus chain, keeping only
    // RecordBox widgets and skipping labels and buttons.
    QWidget *next = dialog->boxNamed(expectedOrder.first());
    for (qsizetype i = 0; i < expectedOrder.size(); ++i) {
        chain.append(next->objectName());
        // The inner loop also stops when it comes back to the starting box, which ends the search
        // if the chain holds fewer boxes than expected.
        do
            next = next->nextInFocusChain();
        while (!qobject_cast<RecordBox *>(next) && next != dialog->boxNamed(expectedOrder.first()));
    }
    QCOMPARE(chain, expectedOrder);
}

void TestDialogs3199::caretSelectsTheFieldUnderIt_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("leftArrow");
    QTest::addColumn<int>("selectionStart"); // in the line; -1: nothing selected
    QTest::addColumn<int>("selectionLength");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("lblCampo");
    QTest::addColumn<QString>("lblTipo");
    QTest::addColumn<QString>("lblTamanho");
    // The column is 1-based, while selectionStart is a 0-based offset in the line. In the "header
    // date" row, column 110 is offset 109, inside the 8-wide field at offsets 107–114.
    QTest::newRow("header key") << 1 << 1 << false << 0 << 2 << u"txtIE"_s
                                << u"Inscrição Estadual"_s << u"AlfaNumérico"_s << u"14 posições"_s;
    QTest::newRow("header date") << 1 << 110 << false << 107 << 8 << u"txtDtInicial"_s
                                 << u"Data Inicial"_s << u"Numérico"_s << u"8 posições"_s;
    // A caret on the two-byte key selects the key, and the labels describe the first box.
    QTest::newRow("50 key") << 3 << 2 << false << 0 << 2 << u"txtIE"_s << u"Inscrição Estadual"_s
                            << u"AlfaNumérico"_s << u"14 posições"_s;
    QTest::newRow("50 situation") << 3 << 126 << false << 125 << 1 << u"txtSituacao"_s
                                  << u"Situação"_s << u"AlfaNumérico"_s << u"1 posição"_s;
    // With leftArrow, a caret at a field's first column selects the field before it. Column 31 is
    // offset 30, so the 14-wide field at offsets 16–29 is chosen; at column 3 the span before it
    // is the key.
    QTest::newRow("50 left at field start")
            << 3 << 31 << true << 16 << 14 << u"txtIE"_s << u"Inscrição Estadual"_s
            << u"AlfaNumérico"_s << u"14 posições"_s;
    QTest::newRow("50 left at column 3")
            << 3 << 3 << true << 0 << 2 << u"txtIE"_s << u"Inscrição Estadual"_s
            << u"AlfaNumérico"_s << u"14 posições"_s;
    QTest::newRow("54 key") << 6 << 1 << false << 0 << 2 << u"txtCNPJ"_s << u"CNPJ"_s
                            << u"Numérico"_s << u"14 posições"_s;
    QTest::newRow("60M subtype") << 8 << 3 << false << 2 << 1 << u"txtData"_s
                                 << u"Data de Emissão"_s << u"Numérico"_s << u"8 posições"_s;
    QTest::newRow("60M model") << 8 << 31 << false << 29 << 2 << u"txtModelo"_s
                               << u"Modelo do Documento"_s << u"AlfaNumérico"_s << u"2 posições"_s;
    QTest::newRow("60A filler") << 9 << 100 << false << 30 << 96 << u"txtBrancos"_s << u"Brancos"_s
                                << u"AlfaNumérico"_s << u"96 posições"_s;
    QTest::newRow("75 key") << 13 << 1 << false << 0 << 2 << u"txtCodigo"_s
                            << u"Código do Produto ou Serviço"_s << u"AlfaNumérico"_s
                            << u"14 posições"_s;
    QTest::newRow("90 pair total")
            << 14 << 35 << false << 32 << 8 << u"txtTotTipo1"_s
            << u"Total de Registros do 1º Tipo"_s << u"Numérico"_s << u"8 posições"_s;
    // Column 127 lies beyond the line's text, so nothing is selected and the labels are not
    // checked.
    QTest::newRow("past the line")
            << 4 << 127 << false << -1 << 0 << QString() << QString() << QString() << QString();
}

void TestDialogs3199::caretSelectsTheFieldUnderIt()
{
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(bool, leftArrow);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    QFETCH(QString, lblCampo);
    QFETCH(QString, lblTipo);
    QFETCH(QString, lblTamanho);
    const qint64 lineStart = document().lineStart(line - 1);
    document().setSelection(lineStart + column - 1, 0);
    // The key is taken from the caret's line and passed to navigate directly, without the click
    // handler.
    const QString key = modGeneral::RetornaTRLinhaAtual(document());
    Dialogs3199::dialogs().navigate(document(), line, qint16(column), key, leftArrow);
    auto *dialog = qobject_cast<LegacyRecordDialog *>(modGeneral::gfrmTRAtual.data());
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    // After navigation, gsLinha holds the text of the navigated line.
    QCOMPARE(modTRs::gsLinha, modGeneral::RetornaLinha(document(), line));
    if (selectionStart < 0) {
        QCOMPARE(document().selectionLength(), 0);
        return;
    }
    // selectionStart counts from the start of the document, so the line's start is added.
    QCOMPARE(document().selectionStart(), lineStart + selectionStart);
    QCOMPARE(document().selectionLength(), selectionLength);
    QCOMPARE(label(dialog, u"lblCampo"_s), lblCampo);
    QCOMPARE(label(dialog, u"lblTipo"_s), lblTipo);
    QCOMPARE(label(dialog, u"lblTamanho"_s), lblTamanho);
}

void TestDialogs3199::unknownKeyShowsTheInvalidPanel()
{
    closeDocument();
    const QByteArray header = fixture().left(128);
    QVERIFY(openFile(header + record("56") + "\r\n" + record("60") + "\r\n" + record("50")
                     + "\r\n"));
    // The record 50 dialog is shown first so that the next steps prove the invalid panel hides it.
    QCOMPARE(showLine(4)->Nome(), u"frm3199_Tr50");
    // Record "56" has no dialog here, so the current form becomes the invalid panel and the cast
    // gives null.
    QVERIFY(!showLine(2));
    QCOMPARE(modGeneral::gfrmTRAtual.data(), frmTrInvalido::instance());
    QVERIFY(frmTrInvalido::instance()->isVisible());
    QVERIFY(!Dialogs3199::dialogs().dialog(u"50")->isVisible());
    QVERIFY(!showLine(3)); // "60" without a subtype letter
    QCOMPARE(modGeneral::gfrmTRAtual.data(), frmTrInvalido::instance());
}

void TestDialogs3199::headerDeclaresThePeriodWhenShown()
{
    // Setting the start date to the zero date first proves that showing the header is what sets
    // it.
    modGeneral::gDtInicial = modGeneral::zeroDate();
    // Moving to another line first makes the header dialog be shown anew rather than left as it
    // was.
    showLine(3);
    QCOMPARE(showLine(1)->Nome(), u"frm3199_Tr10");
    QCOMPARE(modGeneral::gDtInicial, QDate(2026, 1, 1));
    QCOMPARE(modGeneral::gDtFinal, QDate(2026, 1, 31));
}

void TestDialogs3199::headerWithoutDatesIsNotShown()
{
    closeDocument();
    QByteArray bytes = fixture();
    // Offsets 107–114 hold the header's initial date, as the "header date" row selects.
    bytes.replace(107, 8, "20261301"); // month 13
    // Opening the file shows its first line.
    answerFileDialog(writeFile(m_folder, u"file.txt"_s, bytes));
    QString shown;
    answerBox(QMessageBox::Ok, &shown);
    modDocument::AbreArquivo();
    QCOMPARE(shown, u"Erro:  modConv31_99\\TR10 - data inicial inválida");
    // The header dialog stays hidden, yet other lines still show their dialogs.
    QVERIFY(!Dialogs3199::dialogs().dialog(u"10")->isVisible());
    QCOMPARE(showLine(3)->Nome(), u"frm3199_Tr50");
    QVERIFY(Dialogs3199::dialogs().dialog(u"50")->isVisible());
}

void TestDialogs3199::refusedFieldKeepsEditMode()
{
    LegacyRecordDialog *dialog = edit(3);
    // Entering edit mode moves focus to the first box.
    QCOMPARE(QApplication::focusWidget(), dialog->boxNamed(u"txtIE"_s));
    dialog->boxNamed(u"txtUF"_s)->setText(u""_s);
    // The buffer is captured so that the check after the refused update proves nothing was
    // written.
    const QString before = QString::fromLatin1(document().buffer().toBytes());
    // An empty UF is refused with a warning. The dialog stays in edit mode, focus moves to the
    // refused box, and neither the file nor gbAlterado changes.
    QCOMPARE(atualizar(dialog), u"Informe a sigla da Unidade da Federação.");
    QCOMPARE(button(dialog, u"cmdCancelar"_s)->text(), u"Cancelar");
    QCOMPARE(QApplication::focusWidget(), dialog->boxNamed(u"txtUF"_s));
    QCOMPARE(QString::fromLatin1(document().buffer().toBytes()), before);
    QVERIFY(!modDocument::gbAlterado);
}

void TestDialogs3199::cancelRestoresTheLine()
{
    LegacyRecordDialog *dialog = edit(2);
    dialog->boxNamed(u"txtBairro"_s)->setText(u"OUTRO"_s);
    button(dialog, u"cmdCancelar"_s)->click();
    QCOMPARE(dialog->boxNamed(u"txtBairro"_s)->text(), u"CENTRO");
    QCOMPARE(button(dialog, u"cmdCancelar"_s)->text(), u"Editar");
    QVERIFY(dialog->boxNamed(u"txtBairro"_s)->isReadOnly());
    QVERIFY(!modDocument::gbAlterado);
}

// A capital-letters box turns small letters into capitals and drops digits; the line then
// holds what was typed, padded.
void TestDialogs3199::boxesFilterTypedKeys()
{
    LegacyRecordDialog *dialog = edit(11);
    RecordBox *uf = dialog->boxNamed(u"txtUF"_s);
    uf->clear();
    uf->setFocus();
    // "r1j" becomes "RJ": the letters are raised to capitals and the digit is dropped. Below, the
    // numeric box drops the letter from "1a50".
    QTest::keyClicks(uf, u"r1j"_s);
    QCOMPARE(uf->text(), u"RJ");
    RecordBox *valor = dialog->boxNamed(u"txtVlrTotal"_s);
    valor->clear();
    QTest::keyClicks(valor, u"1a50"_s);
    QCOMPARE(valor->text(), u"150");
    QCOMPARE(atualizar(dialog), QString());
    const QString line = modGeneral::RetornaLinha(document(), 11);
    // UF is written at offset 38, and the value is written left-padded with zeros to 14 digits at
    // offset 54; the box then shows the padded value too.
    QCOMPARE(line.mid(38, 2), u"RJ");
    QCOMPARE(line.mid(54, 14), u"00000000000150");
    QCOMPARE(valor->text(), u"00000000000150");
    QVERIFY(modDocument::gbAlterado);
}

// "Editar" then "Atualizar" on every line rewrites each line exactly as it stood.
void TestDialogs3199::editingEveryLineKeepsTheFile()
{
    // Each of the 14 lines is edited and updated unchanged.
    for (qint32 line = 1; line <= 14; ++line) {
        LegacyRecordDialog *dialog = edit(line);
        QVERIFY2(dialog, qPrintable(QString::number(line)));
        QCOMPARE(atualizar(dialog), QString());
        QCOMPARE(button(dialog, u"cmdCancelar"_s)->text(), u"Editar");
    }
    // gbAlterado is set even though no byte changed, and the file still matches the fixture byte
    // for byte, so each record is written back exactly.
    QVERIFY(modDocument::gbAlterado);
    QCOMPARE(document().buffer().toBytes(), fixture());
}

QTEST_MAIN(TestDialogs3199)
#include "tst_dialogs3199.moc"
