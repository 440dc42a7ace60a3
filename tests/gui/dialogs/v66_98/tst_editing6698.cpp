/*
 * Qt Test cases for editing and caret navigation in the 66_98 record dialogs, run against a
 * 13-line fixture whose lines are 126 characters followed by a line break, 128 bytes apart.
 * openFile resets the modified flag, closes any open document and opens the given bytes from a
 * temporary file; init does this with the plain fixture before each test. cleanup requires every
 * queued modal answer to have been used. showLine, edit and atualizar act as a user would: place
 * the caret and click, press "Editar", then press "Atualizar" with its warning box answered. The
 * checks read globals that the dialogs update, such as gfrmTRAtual, gsLinha, gsTR, gDtInicial,
 * gDtFinal and gbAlterado.
 */
#include "gui/document/DocumentTestSupport.h"

#include "core/common/Blanks.h"
#include "core/dictionary/CurrentRecord.h"
#include "core/document/TextDocument.h"
#include "core/validators/FieldValidators.h"
#include "gui/app/frmMDI.h"
#include "gui/common/RunState.h"
#include "gui/dialogs/RecordBox.h"
#include "gui/dialogs/legacy/LegacyRecordDialog.h"
#include "gui/dialogs/v66_98/RecordDialogs6698.h"
#include "gui/document/DocumentTextView.h"
#include "gui/document/frmTrInvalido.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include <memory>
#include <vector>

using namespace Lumis;
using namespace Lumis::DocumentTestSupport;

namespace {

QByteArray fixture()
{
    return readFile(qEnvironmentVariable("LUMIS_TEST_DATA") + u"/v66_98/all_record_types.txt"_s);
}

/// The fixture with the bytes at the 0-based \a offset of line \a line (1-based) replaced.
QByteArray fixtureWith(int line, int offset, const QByteArray &bytes)
{
    QByteArray changed = fixture();
    // Line n starts at byte (n - 1) * 128. For example, fixtureWith(1, 107, "20020230") overwrites
    // bytes 107–114 of the header, which hold its initial date.
    changed.replace((line - 1) * 128 + offset, bytes.size(), bytes);
    return changed;
}

QPushButton *button(QWidget *dialog, const QString &name)
{
    return dialog->findChild<QPushButton *>(name);
}

QString label(QWidget *dialog, const QString &name)
{
    return dialog->findChild<QLabel *>(name)->text();
}

} // namespace

class TestEditing6698 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void editingEveryLineKeepsTheFile();
    void caretOnTheKeyFocusesTheFixedBox_data();
    void caretOnTheKeyFocusesTheFixedBox();
    void fieldUnderTheCaretIsSelected_data();
    void fieldUnderTheCaretIsSelected();
    void caretPastTheLineSelectsNothing();
    void headerAndAddressAreNotRefilledWhileShown();
    void headerAndAddressShowAnotherLineOfTheirType_data();
    void headerAndAddressShowAnotherLineOfTheirType();
    void otherRecordsAreRefilledOnEveryMove();
    void headerDeclaresThePeriod();
    void headerWithoutDatesShowsNoDialog();
    void unknownKeyShowsTheInvalidPanel();
    void refusedFieldKeepsEditMode();
    void cancelarRestoresTheLine();
    void totalsWriteEmptyPairsAsBlanks();
    void atualizarShowsTheValuesAsTheLineFillsThem();

private:
    void openFile(const QByteArray &bytes);
    LegacyRecordDialog *showLine(qint32 line, qint32 column = 1);
    LegacyRecordDialog *edit(qint32 line);
    QString atualizar(QWidget *dialog);
    TextDocument &document() { return frmDocument::loaded()->documento(); }

    QTemporaryDir m_folder;
};

void TestEditing6698::initTestCase()
{
    frmMDI::instance(); // the main window that holds the document and the record dialogs
    Dialogs6698::registerVersion();
}

void TestEditing6698::init()
{
    ModalSeam::clearAnswers();
    openFile(fixture());
}

void TestEditing6698::openFile(const QByteArray &bytes)
{
    modDocument::gbAlterado = false;
    closeDocument();
    // Closing first lets the same helper replace the document that init opened with a changed
    // copy.
    QVERIFY(open(writeFile(m_folder, u"6698.txt"_s, bytes)));
    QVERIFY(showMainWindow(1000, 700));
}

void TestEditing6698::cleanup()
{
    modDocument::gbAlterado = false;
    closeDocument();
    QCOMPARE(ModalSeam::pendingAnswers(), 0);
}

LegacyRecordDialog *TestEditing6698::showLine(qint32 line, qint32 column)
{
    // The caret goes to the 1-based line and column with no selection, and the text view's click
    // handler then picks the dialog.
    document().setSelection(document().lineStart(line - 1) + column - 1, 0);
    frmDocument::loaded()->rtfText_Click();
    return qobject_cast<LegacyRecordDialog *>(modGeneral::gfrmTRAtual.data());
}

LegacyRecordDialog *TestEditing6698::edit(qint32 line)
{
    LegacyRecordDialog *dialog = showLine(line);
    // There is no null check, so the caller must pass a line that has a dialog.
    button(dialog, u"cmdCancelar"_s)->click();
    return dialog;
}

// Clicks "Atualizar" and answers the text of the warning it showed, if any.
QString TestEditing6698::atualizar(QWidget *dialog)
{
    QString shown;
    answerBox(QMessageBox::Ok, &shown);
    button(dialog, u"cmdAtualizar"_s)->click();
    ModalSeam::clearAnswers();
    return shown;
}

void TestEditing6698::editingEveryLineKeepsTheFile()
{
    for (qint32 line = 1; line <= 13; ++line) {
        LegacyRecordDialog *dialog = edit(line);
        QVERIFY2(dialog, qPrintable(QString::number(line)));
        // The form name follows from the line's two-byte key; a line starting "50" gives
        // frm6698_Tr50.
        QCOMPARE(dialog->Nome(), u"frm6698_Tr" + document().lineText(line - 1).left(2));
        QCOMPARE(atualizar(dialog), QString());
        QCOMPARE(button(dialog, u"cmdCancelar"_s)->text(), u"Editar");
        // After the update, gsLinha holds exactly the line as written.
        QCOMPARE(modTRs::gsLinha, document().lineText(line - 1));
    }
    QVERIFY(modDocument::gbAlterado);
    QCOMPARE(document().buffer().toBytes(), fixture());
}

void TestEditing6698::caretOnTheKeyFocusesTheFixedBox_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("title");
    // Column 2 lies inside the key. The two key bytes are selected, lblCampo names the row's
    // expected field, and focus stays in the text view.
    QTest::newRow("50") << 3 << u"Inscrição Estadual"_s;
    QTest::newRow("11") << 2 << u"Logradouro"_s;
    QTest::newRow("54") << 6 << u"CNPJ"_s;
    QTest::newRow("60") << 8 << u"Data de Emissão"_s;
    QTest::newRow("71") << 11 << u"Inscrição Estadual"_s;
}

void TestEditing6698::caretOnTheKeyFocusesTheFixedBox()
{
    QFETCH(int, line);
    QFETCH(QString, title);
    LegacyRecordDialog *dialog = showLine(line, 2);
    QVERIFY(dialog->isVisible());
    QCOMPARE(modTRs::gsTR, document().lineText(line - 1).left(2));
    QCOMPARE(document().selectionStart(), document().lineStart(line - 1));
    QCOMPARE(document().selectionLength(), 2);
    QCOMPARE(label(dialog, u"lblCampo"_s), title);
    QCOMPARE(QApplication::focusWidget(), frmDocument::loaded()->rtfText());
}

void TestEditing6698::fieldUnderTheCaretIsSelected_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("movedLeft");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("title");
    // clang-format off
    QTest::newRow("50 date")              << 3  << 31  << false << 31  << 8  << u"Data"_s;
    QTest::newRow("50 left of the date")  << 3  << 31  << true  << 17  << 14 << u"Inscrição Estadual"_s;
    // Column 10 falls inside the 28-wide filler that begins at column 3, so the whole filler is
    // selected.
    QTest::newRow("60 first filler")      << 8  << 10  << false << 3   << 28 << u"Brancos"_s;
    QTest::newRow("90 third total")       << 13 << 53  << false << 53  << 8  << u"Total de Registros do 3º Tipo"_s;
    QTest::newRow("10 finality")          << 1  << 126 << false << 126 << 1  << u"Finalidade"_s;
    // clang-format on
}

void TestEditing6698::fieldUnderTheCaretIsSelected()
{
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(bool, movedLeft);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QString, title);
    const qint64 lineStart = document().lineStart(line - 1);
    document().setSelection(lineStart + column - 1, 0);
    bool left = movedLeft;
    Dialogs6698::dialogs().navigate(document(), line, qint16(column),
                                    document().lineText(line - 1).left(2), left);
    QCOMPARE(document().selectionStart(), lineStart + start - 1);
    QCOMPARE(document().selectionLength(), length);
    // The label is read from whatever form is current after navigate.
    QCOMPARE(label(modGeneral::gfrmTRAtual, u"lblCampo"_s), title);
}

void TestEditing6698::caretPastTheLineSelectsNothing()
{
    // Column 127 is past the 126 characters: the dialog is shown and filled, but nothing is
    // selected and focus stays in the text view.
    LegacyRecordDialog *dialog = showLine(3, 127);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->boxNamed(u"txtSituacao"_s)->text(), u"N");
    QCOMPARE(document().selectionLength(), 0);
    QCOMPARE(QApplication::focusWidget(), frmDocument::loaded()->rtfText());
    QCOMPARE(showLine(1, 1)->Nome(), u"frm6698_Tr10");
    QVERIFY(!dialog->isVisible());
}

void TestEditing6698::headerAndAddressAreNotRefilledWhileShown()
{
    LegacyRecordDialog *dialog = showLine(2);
    dialog->boxNamed(u"txtLogradouro"_s)->setText(u"OUTRA RUA"_s);
    modTRs::gsLinha = u"kept"_s;
    // Moving within the same address line neither refills the boxes nor rewrites gsLinha. Column
    // 40 falls in the field that begins at offset 36, so only the selection moves.
    QCOMPARE(showLine(2, 40), dialog);
    QCOMPARE(dialog->boxNamed(u"txtLogradouro"_s)->text(), u"OUTRA RUA");
    QCOMPARE(modTRs::gsLinha, u"kept");
    QCOMPARE(document().selectionStart(), document().lineStart(1) + 36); // only the selection moves
    showLine(3);
    // Leaving the line and coming back shows the dialog anew, and it is filled from the line
    // again.
    QCOMPARE(showLine(2), dialog); // shown anew: filled again
    QCOMPARE(dialog->boxNamed(u"txtLogradouro"_s)->text(), u"RUA DAS FLORES");
}

void TestEditing6698::headerAndAddressShowAnotherLineOfTheirType_data()
{
    QTest::addColumn<int>("line"); // of the fixture, whose record a last line repeats, changed
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("start");      // 1-based, of the box's field
    QTest::addColumn<QString>("value");  // of the field in the last line
    QTest::addColumn<QString>("edited"); // what an edit then writes there
    QTest::newRow("header") << 1 << u"txtDtInicial"_s << 108 << u"20020201"_s << u"20020115"_s;
    QTest::newRow("address") << 2 << u"txtLogradouro"_s << 3 << u"RUA DOS LIRIOS"_s
                             << u"RUA NOVA      "_s;
}

// Ctrl+End takes the caret to another line of the type the dialog shows: the dialog shows that
// line, and an edit lands there. The header's dialog, current already, leaves the period it
// declared as it came up.
void TestEditing6698::headerAndAddressShowAnotherLineOfTheirType()
{
    QFETCH(int, line);
    QFETCH(QString, box);
    QFETCH(int, start);
    QFETCH(QString, value);
    QFETCH(QString, edited);
    QByteArray last = fixture().mid((line - 1) * 128, 126);
    last.replace(start - 1, value.size(), value.toLatin1());
    openFile(fixture() + last);
    LegacyRecordDialog *dialog = showLine(line);
    const QDate periodStart = modGeneral::gDtInicial;

    // Ctrl+End moves the caret to the end of the document, onto the appended line.
    QTest::keyClick(frmDocument::loaded()->rtfText(), Qt::Key_End, Qt::ControlModifier);

    QCOMPARE(modGeneral::gfrmTRAtual.data(), dialog);
    // The box shows the new line's value with its blanks trimmed, which proves the dialog was
    // refilled from that line.
    QVERIFY2(dialog->boxNamed(box)->text() == trimBlanks(value),
             qPrintable(u"the dialog still shows line %1: %2"_s.arg(line).arg(
                     dialog->boxNamed(box)->text())));
    QCOMPARE(modGeneral::gDtInicial, periodStart);
    button(dialog, u"cmdCancelar"_s)->click();
    dialog->boxNamed(box)->setText(edited);
    QCOMPARE(atualizar(dialog), QString());
    QVERIFY2(document().lineText(line - 1).toLatin1() == fixture().mid((line - 1) * 128, 126),
             "the edit of the last line landed on the line the dialog was first filled from");
    QCOMPARE(document().lineText(13).mid(start - 1, edited.size()), edited);
}

void TestEditing6698::otherRecordsAreRefilledOnEveryMove()
{
    LegacyRecordDialog *dialog = showLine(3);
    dialog->boxNamed(u"txtIE"_s)->setText(u"OTHER"_s);
    QCOMPARE(showLine(3, 20), dialog);
    // Record 50's dialog is refilled on every move, even within the same line, so the typed
    // "OTHER" is replaced by the line's "ISENTO".
    QCOMPARE(dialog->boxNamed(u"txtIE"_s)->text(), u"ISENTO");
}

void TestEditing6698::headerDeclaresThePeriod()
{
    // Opening the file put the caret on the header.
    QCOMPARE(modGeneral::gfrmTRAtual.data(), Dialogs6698::dialogs().dialog(u"10"));
    // Opening the file showed the header, and that set the period from the header's dates.
    QCOMPARE(modGeneral::gDtInicial, QDate(2002, 1, 1));
    QCOMPARE(modGeneral::gDtFinal, QDate(2002, 1, 31));

    // A new final date written by the header dialog counts once the dialog is shown anew.
    LegacyRecordDialog *dialog = edit(1);
    dialog->boxNamed(u"txtDtFinal"_s)->setText(u"20020228"_s);
    QCOMPARE(atualizar(dialog), QString());
    // The updated final date does not change gDtFinal until the header dialog is shown again after
    // leaving the line.
    QCOMPARE(modGeneral::gDtFinal, QDate(2002, 1, 31));
    showLine(3);
    showLine(1);
    QCOMPARE(modGeneral::gDtFinal, QDate(2002, 2, 28));
}

void TestEditing6698::headerWithoutDatesShowsNoDialog()
{
    // The sentinel date shows that a header with an invalid date leaves gDtInicial untouched.
    modGeneral::gDtInicial = QDate(2001, 1, 1);
    closeDocument();
    QString shown;
    // "20020230" is not a valid calendar date, so showing the header raises the error box.
    answerFileDialog(writeFile(m_folder, u"6698.txt"_s, fixtureWith(1, 107, "20020230")));
    answerBox(QMessageBox::Ok, &shown); // opening puts the caret on the header
    modDocument::AbreArquivo();
    QCOMPARE(shown, u"Erro:  modConv66_98\\TR10 - data inicial inválida");
    QWidget *invoice = showLine(3);
    answerBox(QMessageBox::Ok, &shown);
    showLine(1);
    QCOMPARE(shown, u"Erro:  modConv66_98\\TR10 - data inicial inválida");
    // Showing the invalid header also hides the dialog that was showing before.
    QVERIFY(!invoice->isVisible());
    QCOMPARE(modGeneral::gDtInicial, QDate(2001, 1, 1));

    // The invoice's dialog comes back on the next move to its line.
    QCOMPARE(showLine(3, 31), invoice);
    QVERIFY(invoice->isVisible());
    QCOMPARE(document().selectionLength(), 8);
}

void TestEditing6698::unknownKeyShowsTheInvalidPanel()
{
    openFile(fixture() + record("99") + "\r\n" + record("60M") + "\r\n");
    showLine(3);
    showLine(14);
    QCOMPARE(modGeneral::gfrmTRAtual.data(), frmTrInvalido::instance());
    QVERIFY(!Dialogs6698::dialogs().dialog(u"50")->isVisible());
    const QString line = modTRs::gsLinha;
    showLine(15);
    QCOMPARE(modGeneral::gfrmTRAtual.data(), frmTrInvalido::instance());
    // Moving between two invalid lines keeps the invalid panel current and leaves gsLinha
    // unchanged.
    QCOMPARE(modTRs::gsLinha, line);
}

void TestEditing6698::refusedFieldKeepsEditMode()
{
    LegacyRecordDialog *dialog = edit(3);
    dialog->boxNamed(u"txtUF"_s)->clear();
    // The update is refused: focus moves to the emptied box, edit mode stays, and neither the
    // buffer nor gbAlterado changes.
    QCOMPARE(atualizar(dialog), u"Informe a sigla da Unidade da Federação.");
    QCOMPARE(QApplication::focusWidget(), dialog->boxNamed(u"txtUF"_s));
    QCOMPARE(button(dialog, u"cmdCancelar"_s)->text(), u"Cancelar");
    QVERIFY(!modDocument::gbAlterado);
    QCOMPARE(document().buffer().toBytes(), fixture());
}

void TestEditing6698::cancelarRestoresTheLine()
{
    LegacyRecordDialog *dialog = edit(8);
    QTest::keyClicks(dialog->boxNamed(u"txtModelo"_s), u"x"_s);
    dialog->boxNamed(u"txtModelo"_s)->setText(u"2c"_s);
    button(dialog, u"cmdCancelar"_s)->click();
    QCOMPARE(dialog->boxNamed(u"txtModelo"_s)->text(), u"2D");
    QCOMPARE(button(dialog, u"cmdCancelar"_s)->text(), u"Editar");
    QCOMPARE(QApplication::focusWidget(), frmDocument::loaded()->rtfText());
}

void TestEditing6698::totalsWriteEmptyPairsAsBlanks()
{
    LegacyRecordDialog *dialog = edit(13);
    // Each pair takes 10 bytes, 2 for the type and 8 for the total. Pair 2 ("00", 12) is written
    // at offsets 40–49 as "00" followed by 12 zero-padded to 8 digits.
    dialog->boxNamed(u"txtTipo2"_s)->setText(u"00"_s);
    dialog->boxNamed(u"txtTotTipo2"_s)->setText(u"12"_s);
    // Pair 3 has no type and a total of 0, so offsets 50–59 become blanks and its total box is
    // emptied after the update.
    dialog->boxNamed(u"txtTipo3"_s)->clear();
    dialog->boxNamed(u"txtTotTipo3"_s)->setText(u"0"_s);
    dialog->boxNamed(u"txtBrancos"_s)->setText(u"  "_s);
    QCOMPARE(atualizar(dialog), QString());
    const QString line = document().lineText(12);
    QCOMPARE(line.size(), 126);
    QCOMPARE(line.mid(40, 10), u"0000000012");
    QCOMPARE(line.mid(50, 10), QString(10, u' '));
    QCOMPARE(dialog->boxNamed(u"txtTotTipo3"_s)->text(), QString());

    dialog = edit(13);
    dialog->boxNamed(u"txtTipo4"_s)->setText(u"0"_s);
    dialog->boxNamed(u"txtTotTipo4"_s)->clear();
    // A type given with an empty total is refused with a warning, and focus goes to the total box.
    QCOMPARE(atualizar(dialog), u"Informe o Total do 4º Tipo");
    QCOMPARE(QApplication::focusWidget(), dialog->boxNamed(u"txtTotTipo4"_s));
    // Leaves edit mode before cleanup closes the document.
    button(dialog, u"cmdCancelar"_s)->click();
}

// After "Atualizar" each box shows its value as the line fills it, blanks trimmed: "Editar" then
// finds every box as it refills it, and a reader is told no box's text replaced.
void TestEditing6698::atualizarShowsTheValuesAsTheLineFillsThem()
{
    for (qint32 line = 1; line <= 13; ++line) {
        LegacyRecordDialog *dialog = edit(line);
        QVERIFY2(dialog, qPrintable(QString::number(line)));
        QCOMPARE(atualizar(dialog), QString());
        // The spies are created after the update, one for each box, in the same order as boxes().
        std::vector<std::unique_ptr<QSignalSpy>> changes;
        for (RecordBox *box : dialog->boxes())
            changes.push_back(std::make_unique<QSignalSpy>(box, &QLineEdit::textChanged));
        // Pressing "Editar" refills every box from the line, so a textChanged signal means the
        // updated box held something other than the refilled value.
        button(dialog, u"cmdCancelar"_s)->click();
        QStringList refilled;
        for (qsizetype i = 0; i < dialog->boxes().size(); ++i) {
            if (!changes.at(i)->isEmpty())
                refilled.append(dialog->boxes().at(i)->objectName());
        }
        QVERIFY2(refilled.isEmpty(),
                 qPrintable(u"line %1: \"Editar\" after \"Atualizar\" refilled %2"_s.arg(line).arg(
                         refilled.join(u", "_s))));
        // Leaves edit mode before moving on to the next line.
        button(dialog, u"cmdCancelar"_s)->click();
    }
}

QTEST_MAIN(TestEditing6698)
#include "tst_editing6698.moc"
