/*
 * Qt Test cases that drive the 142/02 record dialogs of the main window against a fixture file
 * holding one line of each record type. Before each test, init writes a fresh copy of the fixture
 * to a temporary folder and opens it; showLine then puts the caret on a 1-based line and column,
 * runs the document's click handler and returns the record dialog it left in
 * modGeneral::gfrmTRAtual. edit clicks the dialog's cmdCancelar button to start editing, and type
 * and atualizar feed the dialog's boxes and its update button. Message boxes and file dialogs are
 * answered through ModalSeam queues. Every queued answer must be used or cleared, because cleanup
 * fails while any are left.
 */
#include "gui/document/DocumentTestSupport.h"

#include "core/common/Twips.h"
#include "core/dictionary/CurrentRecord.h"
#include "core/dictionary/modConvenios.h"
#include "core/document/TextDocument.h"
#include "core/layouts/v142_02/modConv142_02.h"
#include "core/validators/FieldValidators.h"
#include "gui/app/frmMDI.h"
#include "gui/commandbar/CommandBar.h"
#include "gui/dialogs/RecordBox.h"
#include "gui/dialogs/RecordDialog.h"
#include "gui/dialogs/v142_02/RecordDialogs142_02.h"
#include "gui/common/RunState.h"
#include "gui/document/DocumentTextView.h"
#include "gui/document/frmTrInvalido.h"
#include "gui/navigation/Navigators.h"

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QToolBar>

using namespace Lumis;
using namespace Lumis::DocumentTestSupport;

namespace {

// Each call reads the file again from the folder named by LUMIS_TEST_DATA, so the comparison after
// editing every line is made against the unedited bytes.
QByteArray fixture()
{
    return readFile(qEnvironmentVariable("LUMIS_TEST_DATA") + u"/v142_02/all_record_types.txt"_s);
}

// Looks the button up by object name and gives null when the dialog has no such child.
QPushButton *button(RecordDialog *dialog, const QString &name)
{
    return dialog->findChild<QPushButton *>(name);
}

// The named label must exist, because its text is read without a null check.
QString label(RecordDialog *dialog, const QString &name)
{
    return dialog->findChild<QLabel *>(name)->text();
}

} // namespace

// initTestCase runs once; init and cleanup wrap every test, so each test starts on a freshly
// opened, unmodified copy of the fixture.
class TestEditing142_02 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void caretOnTheKeyShowsItsHelp();
    void caretOnTheSubtypeShowsItsHelp();
    void caretPastTheLineSelectsNothing();
    void boxedFieldUnderTheCaretIsSelected();
    void unknownSubtypeShowsTheInvalidPanel();
    void dictionaryIsKeptForTheSameVersion();
    void anotherFileOpensAtTheAreasTopLeft();
    void headerRefusesFinalDateBeforeInitial();
    void hiddenHeaderLeavesTheSelectionAlone();
    void headerDeclaresThePeriod();
    void totalsWriteEmptyPairsAsBlanks();
    void totalsRefuseHalfFilledPair();
    void editingEveryLineKeepsTheFile();
    // Supplies the rows for the test below: the tool to copy, and whether its copy is added before
    // or during editing.
    void toolCopiesOnUserBarsWaitForTheEdit_data();
    void toolCopiesOnUserBarsWaitForTheEdit();

private:
    // line and column are 1-based and are turned into a caret offset in the document.
    RecordDialog *showLine(qint32 line, qint32 column = 1);
    RecordDialog *edit(qint32 line);
    void type(RecordDialog *dialog, const QString &box, const QString &text);
    QString atualizar(RecordDialog *dialog);
    TextDocument &document() { return frmDocument::loaded()->documento(); }

    // Holds the copies written by the tests and is removed together with the test object.
    QTemporaryDir m_folder;
};

void TestEditing142_02::initTestCase()
{
    // The first call builds the main window that later tests resize and read scroll bars from.
    frmMDI::instance(); // the main window that holds the document and the record dialogs
    Dialogs142_02::registerVersion();
}

void TestEditing142_02::init()
{
    // Cleared before opening so each test starts unmodified; two tests assert on this flag
    // afterwards.
    modDocument::gbAlterado = false;
    ModalSeam::clearAnswers();
    QVERIFY(open(writeFile(m_folder, u"all.txt"_s, fixture())));
    QVERIFY(showMainWindow(1000, 700));
}

void TestEditing142_02::cleanup()
{
    modDocument::gbAlterado = false;
    closeDocument();
    // An answer still queued here means an expected message box or file dialog never appeared.
    QCOMPARE(ModalSeam::pendingAnswers(), 0);
}

RecordDialog *TestEditing142_02::showLine(qint32 line, qint32 column)
{
    // Sets a caret with no selection. For example, showLine(3, 40) gives lineStart(2) + 39.
    document().setSelection(document().lineStart(line - 1) + column - 1, 0);
    frmDocument::loaded()->rtfText_Click();
    // qobject_cast gives null when the current form is not a RecordDialog, such as the
    // invalid-record panel.
    return qobject_cast<RecordDialog *>(modGeneral::gfrmTRAtual.data());
}

RecordDialog *TestEditing142_02::edit(qint32 line)
{
    RecordDialog *dialog = showLine(line);
    // The dialog must already be showing the line; the tests read this button's text as "Cancelar"
    // while editing.
    button(dialog, u"cmdCancelar"_s)->click();
    return dialog;
}

void TestEditing142_02::type(RecordDialog *dialog, const QString &box, const QString &text)
{
    RecordBox *target = dialog->boxNamed(box);
    // Clearing first makes the typed text replace the box's content instead of adding to it.
    target->clear();
    QTest::keyClicks(target, text);
}

// Clicks "Atualizar" and answers the text of the warning it showed, if any.
QString TestEditing142_02::atualizar(RecordDialog *dialog)
{
    QString shown;
    // The answer is queued before the click because the warning is modal; shown stays empty when
    // no box appears.
    answerBox(QMessageBox::Ok, &shown);
    button(dialog, u"cmdAtualizar"_s)->click();
    // Drops the Ok that was not used on a successful update, so cleanup's count check still
    // passes.
    ModalSeam::clearAnswers();
    return shown;
}

void TestEditing142_02::caretOnTheKeyShowsItsHelp()
{
    RecordDialog *dialog = showLine(1);
    QCOMPARE(dialog->Nome(), u"frm14202_Tr10");
    QVERIFY(dialog->isVisible());
    QCOMPARE(document().selectionStart(), 0);
    QCOMPARE(document().selectionLength(), 2);
    QCOMPARE(label(dialog, u"lblCampo"_s), u"Tipo");
    QCOMPARE(label(dialog, u"lblTipo"_s), u"Numérico");
    QCOMPARE(label(dialog, u"lblTamanho"_s), u"2 posições");
    QCOMPARE(dialog->findChild<QPlainTextEdit *>(u"txtMsg"_s)->toPlainText(), u"\"10\"");
    // Showing help leaves keyboard focus in the document text, not in the dialog.
    QCOMPARE(QApplication::focusWidget(), frmDocument::loaded()->rtfText());
}

void TestEditing142_02::caretOnTheSubtypeShowsItsHelp()
{
    // Column 3 is the character right after the two-character key "60".
    RecordDialog *dialog = showLine(11, 3); // 60D
    QCOMPARE(dialog->Nome(), u"frm14202_Tr60D");
    // gsTR keeps only the two-character key, without the subtype.
    QCOMPARE(modTRs::gsTR, u"60");
    QCOMPARE(modTRs::gsLinha, document().lineText(10));
    QCOMPARE(document().selectionLength(), 1);
    QCOMPARE(label(dialog, u"lblCampo"_s), u"Subtipo");
    QCOMPARE(label(dialog, u"lblTipo"_s), u"Alfanumérico");
    QCOMPARE(label(dialog, u"lblTamanho"_s), u"1 posição");
    QCOMPARE(dialog->findChild<QPlainTextEdit *>(u"txtMsg"_s)->toPlainText(), u"\"D\"");
}

void TestEditing142_02::caretPastTheLineSelectsNothing()
{
    // A column past the end of the line selects nothing but still fills the dialog with the
    // record's fields.
    RecordDialog *dialog = showLine(2, 127);
    QCOMPARE(dialog->Nome(), u"frm14202_Tr11");
    QCOMPARE(document().selectionLength(), 0);
    QCOMPARE(dialog->boxNamed(u"txtLogradouro"_s)->text(), u"TEXTO 1");
}

void TestEditing142_02::boxedFieldUnderTheCaretIsSelected()
{
    RecordDialog *dialog = showLine(3, 40); // UF of record 50, characters 39-40
    // Column 40 falls inside the UF field, characters 39-40, so the selection starts 38 characters
    // into the line and is 2 long.
    QCOMPARE(document().selectionStart(), document().lineStart(2) + 38);
    QCOMPARE(document().selectionLength(), 2);
    QCOMPARE(label(dialog, u"lblCampo"_s), u"UF");
    QCOMPARE(QApplication::focusWidget(), frmDocument::loaded()->rtfText());
}

void TestEditing142_02::unknownSubtypeShowsTheInvalidPanel()
{
    closeDocument();
    QByteArray bytes = fixture();
    bytes.replace("60M2024", "60X2024");
    QVERIFY(open(writeFile(m_folder, u"60x.txt"_s, bytes)));
    RecordDialog *dialog = showLine(9 - 1);
    QVERIFY(dialog);
    showLine(9);
    frmTrInvalido *panel = frmTrInvalido::instance();
    QCOMPARE(modGeneral::gfrmTRAtual.data(), panel);
    QVERIFY(panel->isVisible());
    QVERIFY(!dialog->isVisible());
    // Its help frame reaches its right edge, as a record dialog's does.
    const double panelWidth = pixelsToTwips(DocumentNavigators::frameOf(panel)->width());
    const double helpWidth = panelWidth - (pixelsToTwips(panel->helpFrame()->x()) + 50);
    QCOMPARE(panel->helpFrame()->width(), twipsToPixels(helpWidth));
    QCOMPARE(panel->helpText()->width(),
             twipsToPixels(helpWidth - (pixelsToTwips(panel->helpText()->x()) + 90)));
    // Another column on the same invalid line keeps the panel.
    showLine(9, 5);
    QCOMPARE(modGeneral::gfrmTRAtual.data(), frmTrInvalido::instance());
    // A valid line brings a record dialog back and hides the panel.
    QCOMPARE(showLine(10)->Nome(), u"frm14202_Tr60A");
    QVERIFY(modGeneral::gfrmTRAtual.data()->isVisible());
    QVERIFY(!frmTrInvalido::instance()->isVisible());
}

void TestEditing142_02::dictionaryIsKeptForTheSameVersion()
{
    // gConvenio is a shared pointer, so the comparisons below check that it is the same object.
    const auto first = modConvenios::gConvenio();
    QCOMPARE(first->sNome, u"14202");
    closeDocument();
    QVERIFY(open(writeFile(m_folder, u"again.txt"_s, fixture())));
    QCOMPARE(modConvenios::gConvenio(), first);

    // Another dictionary version in between makes the next 142/02 file build it anew.
    closeDocument();
    // A dictionary with another name stands between the two 142/02 opens.
    auto other = std::make_shared<clsConvenio>();
    other->sNome = u"7603"_s;
    modConvenios::setGConvenio(other);
    QVERIFY(open(writeFile(m_folder, u"third.txt"_s, fixture())));
    QVERIFY(modConvenios::gConvenio() != first);
    QCOMPARE(modConvenios::gConvenio()->sNome, u"14202");
    // The shown dialog uses record type 11 from the rebuilt dictionary, not from the earlier one.
    QCOMPARE(showLine(2)->recordType(), modConvenios::gConvenio()->Retorna_TR_Tipo(u"11"_s));
}

// In a small main window the area scrolls to reach the record dialog; the next file opened starts
// at the area's top left edge, its first line and its record dialog in view.
void TestEditing142_02::anotherFileOpensAtTheAreasTopLeft()
{
    frmMDI *window = frmMDI::instance();
    // This size is small enough that both scroll bars have room to move, as the checks below
    // require.
    window->resize(420, 360);
    QApplication::processEvents();
    QMdiArea *area = window->mdiArea();
    QScrollBar *horizontal = area->horizontalScrollBar();
    QScrollBar *vertical = area->verticalScrollBar();
    horizontal->setValue(horizontal->maximum());
    vertical->setValue(vertical->maximum());
    QVERIFY(horizontal->value() > 0);
    QVERIFY(vertical->value() > 0);

    // The file dialog's answer must be queued before Abrir is triggered, because that dialog is
    // modal.
    answerFileDialog(writeFile(m_folder, u"next.txt"_s, fixture()));
    window->ActiveBar()->tool(u"mnuArquivo", u"Abrir")->trigger();
    // Lets the new file open and its windows lay out before positions are read.
    QApplication::processEvents();
    QVERIFY(frmDocument::loaded());
    QCOMPARE(horizontal->value(), 0);
    QCOMPARE(vertical->value(), 0);
    QCOMPARE(frmDocument::loaded()->parentWidget()->pos(), QPoint(0, 0));
    QCOMPARE(modGeneral::gfrmTRAtual->objectName(), u"frm14202_Tr10"_s);
    QCOMPARE(modGeneral::gfrmTRAtual->parentWidget()->x(), 0);
}

void TestEditing142_02::headerRefusesFinalDateBeforeInitial()
{
    // Snapshot used to show that the refused update wrote nothing.
    const QByteArray before = document().buffer().toBytes();
    showLine(1, 110); // the navigator highlights Data Inicial
    RecordDialog *dialog = edit(1);
    // Starting to edit drops the navigator's highlight.
    QCOMPARE(document().selectionLength(), 0);
    type(dialog, u"txtDtInicial"_s, u"20240102"_s);
    type(dialog, u"txtDtFinal"_s, u"20240101"_s);

    QCOMPARE(atualizar(dialog), u"Informe uma data final maior ou igual a data inicial.");
    QCOMPARE(QApplication::focusWidget(), dialog->boxNamed(u"txtDtFinal"_s));
    QCOMPARE(document().buffer().toBytes(), before);
    QCOMPARE(button(dialog, u"cmdCancelar"_s)->text(), u"Cancelar");
    // The global start date still holds 2024-01-01 rather than the typed 2024-01-02.
    QCOMPARE(modGeneral::gDtInicial, QDate(2024, 1, 1));
    // Leaves edit mode so the dialog is not left editing when cleanup closes the document.
    button(dialog, u"cmdCancelar"_s)->click();
}

// The header's "Editar" drops the field the navigator highlighted, for the header on screen only:
// pressed by a reader on the header left hidden from line 1, it leaves the user's selection alone.
void TestEditing142_02::hiddenHeaderLeavesTheSelectionAlone()
{
    RecordDialog *header = showLine(1);
    showLine(3);
    QVERIFY(header->isHidden() || !DocumentNavigators::frameOf(header)->isVisible());
    const qint64 start = document().lineStart(2) + 2;
    document().setSelection(start, 14);

    button(header, u"cmdCancelar"_s)->click();

    QCOMPARE(button(header, u"cmdCancelar"_s)->text(), u"Editar");
    QVERIFY2(document().selectionStart() == start && document().selectionLength() == 14,
             "the hidden header's \"Editar\" changed the selection in the text");
}

void TestEditing142_02::headerDeclaresThePeriod()
{
    RecordDialog *dialog = edit(1);
    type(dialog, u"txtDtInicial"_s, u"20240201"_s);
    type(dialog, u"txtDtFinal"_s, u"20240229"_s);
    QCOMPARE(atualizar(dialog), QString());
    QCOMPARE(modGeneral::gDtInicial, QDate(2024, 2, 1));
    QCOMPARE(modGeneral::gDtFinal, QDate(2024, 2, 29));
    // Offsets 107-122 hold the initial date followed by the final date, 8 characters each.
    QVERIFY(document().lineText(0).mid(107, 16) == u"2024020120240229");

    // Field 4 of record type 50 is checked against the newly declared period.
    const auto tr = modConvenios::gConvenio()->Retorna_TR_Tipo(u"50"_s);
    const clsCampo &data = tr->Retorna_Campo(4);
    // ValidaCampo gives false for both bounds of the period and true for 2024-03-01, the day after
    // it.
    QVERIFY(!modConv142_02::ValidaCampo(data, u"20240201"_s));
    QVERIFY(!modConv142_02::ValidaCampo(data, u"20240229"_s));
    QVERIFY(modConv142_02::ValidaCampo(data, u"20240301"_s));
}

void TestEditing142_02::totalsWriteEmptyPairsAsBlanks()
{
    RecordDialog *dialog = edit(21);
    for (int n = 1; n <= 9; ++n) {
        dialog->boxNamed(u"txtTipo"_s + QString::number(n))->clear();
        dialog->boxNamed(u"txtTotTipo"_s + QString::number(n))->clear();
    }
    QCOMPARE(atualizar(dialog), QString());
    // Nine pairs of 10 characters each fill 90 characters starting at offset 30 with blanks.
    QCOMPARE(document().lineText(20).mid(30, 90), QString(90, u' '));

    dialog = edit(21);
    type(dialog, u"txtTipo1"_s, u"50"_s);
    type(dialog, u"txtTotTipo1"_s, u"12"_s);
    QCOMPARE(atualizar(dialog), QString());
    // A pair is a 2-digit type and an 8-digit zero-padded total, so 50 and 12 give "5000000012";
    // the second pair stays blank.
    QCOMPARE(document().lineText(20).mid(30, 20), u"5000000012" + QString(10, u' '));
}

void TestEditing142_02::totalsRefuseHalfFilledPair()
{
    RecordDialog *dialog = edit(21);
    dialog->boxNamed(u"txtTipo3"_s)->clear();
    // A blank type with a non-blank total is refused, and focus goes back to the type box.
    type(dialog, u"txtTotTipo3"_s, u"5"_s);
    QCOMPARE(atualizar(dialog),
             u"Quando o tipo de registro for brancos o total do tipo de registro deve ser brancos. "
             u"Altere o registro que contém o 3º Tipo e/ou 3º Total ");
    QCOMPARE(QApplication::focusWidget(), dialog->boxNamed(u"txtTipo3"_s));
    // Nothing was written, so the document still counts as unmodified.
    QVERIFY(!modDocument::gbAlterado);
    button(dialog, u"cmdCancelar"_s)->click();
}

void TestEditing142_02::editingEveryLineKeepsTheFile()
{
    // The fixture has 21 lines. Each one is opened and updated without changes.
    for (qint32 line = 1; line <= 21; ++line) {
        RecordDialog *dialog = edit(line);
        QVERIFY2(dialog, qPrintable(QString::number(line)));
        QCOMPARE(atualizar(dialog), QString());
        QCOMPARE(button(dialog, u"cmdCancelar"_s)->text(), u"Editar");
    }
    // Updating marks the document as modified even though its bytes end up identical to the file.
    QVERIFY(modDocument::gbAlterado);
    QCOMPARE(document().buffer().toBytes(), fixture());
}

void TestEditing142_02::toolCopiesOnUserBarsWaitForTheEdit_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<bool>("copiedWhileEditing");
    // Two rows add the copy before editing starts and one adds it during editing.
    QTest::newRow("next record type, copied before") << u"ProximoTr"_s << false;
    QTest::newRow("last record, copied while editing") << u"UltimoRegistro"_s << true;
    QTest::newRow("close, copied before") << u"Fechar"_s << false;
}

// A click on a copy of a tool that edit mode disables, on a bar of the user's, neither moves
// the caret nor refills the dialog: the edits wait for "Atualizar" or "Cancelar".
void TestEditing142_02::toolCopiesOnUserBarsWaitForTheEdit()
{
    QFETCH(QString, tool);
    QFETCH(bool, copiedWhileEditing);
    CommandBar *bar = frmMDI::instance()->ActiveBar();
    const QString userBar = bar->addUserBand(u"Minha barra"_s);
    // The guard removes the user bar even when a failed check ends the test early.
    const auto removeBar = qScopeGuard([bar, userBar] { bar->deleteUserBand(userBar); });
    // This copy of Abrir shows that edit mode disables the tools it covers.
    QAction *abrir = bar->addToolToBand(userBar, u"Abrir");
    QAction *copy = copiedWhileEditing ? nullptr : bar->addToolToBand(userBar, tool);

    // QPointer turns null if the dialog is destroyed, which the check after the click detects.
    const QPointer<RecordDialog> dialog = edit(3); // record 50
    type(dialog, u"txtCNPJ"_s, u"33333333333333"_s);
    if (copiedWhileEditing)
        copy = bar->addToolToBand(userBar, tool);
    const qint64 caret = document().selectionStart();
    auto *toolBar = qobject_cast<QToolBar *>(bar->band(userBar)->widget);
    // Clicks the button that the toolbar created for the copied action.
    QTest::mouseClick(toolBar->widgetForAction(copy), Qt::LeftButton);

    QVERIFY(frmDocument::loaded());
    QVERIFY(dialog);
    QCOMPARE(modGeneral::gfrmTRAtual.data(), dialog.data());
    QCOMPARE(button(dialog, u"cmdCancelar"_s)->text(), u"Cancelar");
    QCOMPARE(dialog->boxNamed(u"txtCNPJ"_s)->text(), u"33333333333333");
    QCOMPARE(document().selectionStart(), caret);
    QVERIFY(!abrir->isEnabled());
    button(dialog, u"cmdCancelar"_s)->click();
    // Cancelling re-enables both the copied tool and Abrir.
    QVERIFY(copy->isEnabled());
    QVERIFY(abrir->isEnabled());
}

QTEST_MAIN(TestEditing142_02)
#include "tst_editing142_02.moc"
