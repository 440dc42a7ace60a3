/*
 * Drives the document window through the program's global modules and main-window tools, and
 * checks what a user would see: status panels, window title, caret line, dialogs, file bytes and
 * focus. Each test writes a fiscal file into the shared temporary folder and opens it with the
 * support helpers. Before the action that shows a modal dialog, the test queues that dialog's
 * answer; answers are given in the order the dialogs appear. init and cleanup reset the global
 * modified mark and the answer queue, and cleanup also closes any open document. The last tests
 * check the invalid-record panel's contrast on each desktop and its screen-reader announcement.
 */
#include "DocumentTestSupport.h"
#include "../ScreenReader.h"
#include "../TextContrast.h"

#include "core/versions/VersionTestSupport.h"

#include "core/document/TextDocument.h"
#include "core/versions/LayoutVersions.h"
#include "gui/document/DocumentTextView.h"
#include "gui/navigation/Navigators.h"
#include "gui/navigation/RecordNavigation.h"
#include "gui/document/frmTrInvalido.h"

#include "gui/commandbar/CommandBar.h"
#include "gui/common/FormLookup.h"

#include <QAccessible>
#include <QMdiArea>
#include <QAction>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>

using namespace Lumis;
using namespace Lumis::DocumentTestSupport;

// Each private slot is one test, and Qt Test runs them in declaration order. A slot ending in
// _data supplies the rows for the slot of the same name without the suffix.
class TestDocumentWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void opensEveryVersion_data();
    void opensEveryVersion();
    void refusesUnknownVersions_data();
    void refusesUnknownVersions();
    void cancelledOpenDoesNothing();
    void openThenSaveWritesTheSameBytes_data();
    void openThenSaveWritesTheSameBytes();
    void clickShowsTheCaretLine();
    void lineCountFollowsTheText();
    void saveAsMovesToTheNewPath();
    void failedSaveKeepsTheOldFileAndTheMark();
    void closeQuestion_data();
    void closeQuestion();
    void unmodifiedDocumentClosesWithoutQuestion();
    void closedDocumentLetsItsTextGoAtOnce();
    void movesBetweenRecordTypes();
    void movesFollowTheOpenTextWhenTheFileChanges_data();
    void movesFollowTheOpenTextWhenTheFileChanges();
    void firstAndLastLine();
    void keysMoveWithoutChangingText();
    void copiesTheSelection();
    void openToolDropsDeclinedChanges();
    void closeToolDisablesTheDocumentTools();
    void withoutDocumentTheMainWindowKeepsTheFocus_data();
    void withoutDocumentTheMainWindowKeepsTheFocus();
    void aCloseWhoseSaveFailsKeepsTheFocusInTheText();
    void exitWithAFailedSaveKeepsRunning();
    void verifyCommandClearsTheMarkOnlyAfterASave_data();
    void verifyCommandClearsTheMarkOnlyAfterASave();
    void propertiesAndGoToTools();
    void invalidRecordPanelStandsOutOnEveryDesktop_data();
    void invalidRecordPanelStandsOutOnEveryDesktop();
    void invalidRecordPanelLooksTheSameAfterDark();
    void invalidRecordPanelIsAnnouncedAsItComesUp();

private:
    /// Opens a file, which shows the invalid-record panel under the document, made on the
    /// desktop the program runs on; nullptr if it is not shown.
    frmTrInvalido *showInvalidRecordPanel();

    // One temporary folder holds the files written by every test. Several tests reuse a file name,
    // so a file may already exist from an earlier test when it is written again.
    QTemporaryDir m_folder;
};

void TestDocumentWindow::init()
{
    // The modified mark is a global that outlives each test. Clearing it here keeps a mark left by
    // one test from bringing up a save question in the next.
    modDocument::gbAlterado = false;
    // Drops any answers left queued, so every test starts with an empty dialog queue.
    ModalSeam::clearAnswers();
}

void TestDocumentWindow::cleanup()
{
    // Clearing the mark before closing lets closeDocument finish without asking to save.
    modDocument::gbAlterado = false;
    closeDocument();
    // A queued answer that no dialog used means the expected dialog never came. The test fails
    // here even if all its own checks passed.
    QCOMPARE(ModalSeam::pendingAnswers(), 0);
}

void TestDocumentWindow::opensEveryVersion_data()
{
    // Each row has two values: the layout's code character, written into the file, and the text
    // that status panel 4 is expected to show for that layout.
    QTest::addColumn<char>("code");
    QTest::addColumn<QString>("version");
    // Adds one row per known layout version, so a new version in layoutVersions() is covered
    // without editing this test.
    for (const LayoutVersion &version : layoutVersions())
        QTest::newRow(qPrintable(version.label.toString()))
                << char(version.code) << QString(u"Arquivo do convênio "_s + version.label);
}

void TestDocumentWindow::opensEveryVersion()
{
    QFETCH(char, code);
    QFETCH(QString, version);
    // Two keys plus the lines fiscalFile adds make the 4 lines that status panel 5 must report.
    const QString path = writeFile(m_folder, u"version.txt"_s, fiscalFile(code, {"11", "50"}));
    frmDocument *document = open(path);
    QVERIFY(document);
    QCOMPARE(frmMDI::instance()->panelText(4), version);
    QCOMPARE(frmMDI::instance()->panelText(5), u"Total de Linhas: 4"_s);
    QCOMPARE(frmMDI::instance()->panelText(1), u"Linha: 1"_s);
    QCOMPARE(frmMDI::instance()->windowTitle(), u"Lumis  -  Arquivo: "_s + path);
    QCOMPARE(modGeneral::gsArquivo, path);
    // Opening a file makes the invalid-record panel the current record form.
    QCOMPARE(modGeneral::gfrmTRAtual.data(), frmTrInvalido::instance());
    QVERIFY(activeDocument());
}

void TestDocumentWindow::refusesUnknownVersions_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // A code that no layout uses must be refused in the same way as a blank code.
    QTest::newRow("unused code") << fiscalFile(char(VersionTestSupport::unusedStructureCode()));
    QTest::newRow("blank code") << fiscalFile(' ');
    // The first line is "10" padded to 123 characters, one short of the length the row name gives.
    QTest::newRow("line 1 shorter than 124") << QByteArray("10").leftJustified(123, '2');
    // An empty file has no first line at all, and it must give the same message as the other rows.
    QTest::newRow("empty file") << QByteArray();
}

void TestDocumentWindow::refusesUnknownVersions()
{
    QFETCH(QByteArray, bytes);
    const QString path = writeFile(m_folder, u"unknown.txt"_s, bytes);
    const QString previousPath = modGeneral::gsArquivo;
    QString message;
    // The file dialog returns the bad file, and the error box is answered with OK. The box's text
    // is captured so it can be compared.
    answerFileDialog(path);
    answerBox(QMessageBox::Ok, &message);
    modDocument::AbreArquivo();
    QVERIFY(!frmDocument::loaded());
    QCOMPARE(message, u"Arquivo incorreto. Impossível identificar o Convênio."_s);
    QCOMPARE(frmMDI::instance()->windowTitle(), u"Lumis"_s);
    QCOMPARE(frmMDI::instance()->panelText(4), QString());
    // A refused open leaves the current path as it was, with no title suffix and no version panel.
    QCOMPARE(modGeneral::gsArquivo, previousPath);
}

void TestDocumentWindow::cancelledOpenDoesNothing()
{
    // The file dialog is cancelled, so AbreArquivo returns with no document window loaded.
    cancelDialog();
    modDocument::AbreArquivo();
    QVERIFY(!frmDocument::loaded());
}

void TestDocumentWindow::openThenSaveWritesTheSameBytes_data()
{
    QTest::addColumn<QString>("fixture");
    // Each fixture tests one case the save must not normalise: a file ending without a line break,
    // every byte value, and lines of uneven length.
    QTest::newRow("CR LF, no final break") << u"crlf_no_final_break.txt"_s;
    QTest::newRow("bytes 0x00-0xFF") << u"high_bytes.txt"_s;
    QTest::newRow("short and long lines") << u"short_line.txt"_s;
}

void TestDocumentWindow::openThenSaveWritesTheSameBytes()
{
    QFETCH(QString, fixture);
    // The fixtures are read from the folder named by LUMIS_TEST_DATA, then copied into the
    // temporary folder so the save never writes to the fixture itself.
    const QByteArray bytes
            = readFile(qEnvironmentVariable("LUMIS_TEST_DATA") + u"/document/"_s + fixture);
    const QString path = writeFile(m_folder, fixture, bytes);
    QVERIFY(open(path));
    QVERIFY(modDocument::SalvaArquivo());
    // Opening and then saving the file unchanged must write back exactly the bytes that were read.
    QCOMPARE(readFile(path), bytes);
}

void TestDocumentWindow::clickShowsTheCaretLine()
{
    frmDocument *document
            = open(writeFile(m_folder, u"click.txt"_s, fiscalFile('2', {"11", "50"})));
    QVERIFY(document);
    DocumentTextView *box = document->rtfText();
    // The view is given a fixed size so that the click position below falls inside the text.
    box->resize(800, 400);
    const int lineHeight = box->fontMetrics().height();
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(40, 2 * lineHeight + 2));
    QCOMPARE(modGeneral::RetornaLinhaAtual(document->documento()), 3);
    QCOMPARE(frmMDI::instance()->panelText(1), u"Linha: 3"_s);
    // The caret column is kept on the window and must have moved beyond 1.
    QVERIFY(document->mCurrentColumn > 1);
}

void TestDocumentWindow::lineCountFollowsTheText()
{
    frmDocument *document = open(writeFile(m_folder, u"count.txt"_s, fiscalFile('2', {"11"})));
    QVERIFY(document);
    QCOMPARE(frmMDI::instance()->panelText(5), u"Total de Linhas: 3"_s);
    // Puts the caret at the start of the second line with nothing selected. The replacement then
    // inserts a whole new line before that line.
    document->documento().setSelection(document->documento().lineStart(1), 0);
    document->documento().replaceSelection(u"90\n"_s);
    // The line-count panel must follow both the edit and its undo, going from 3 to 4 and back to
    // 3.
    QCOMPARE(frmMDI::instance()->panelText(5), u"Total de Linhas: 4"_s);
    document->documento().undo();
    QCOMPARE(frmMDI::instance()->panelText(5), u"Total de Linhas: 3"_s);
}

void TestDocumentWindow::saveAsMovesToTheNewPath()
{
    const QByteArray bytes = fiscalFile('2', {"11"});
    const QString oldPath = writeFile(m_folder, u"old.txt"_s, bytes);
    QVERIFY(open(oldPath));
    const QString newPath = m_folder.filePath(u"new.txt"_s);
    QString title;
    // The answer also captures the title of the file dialog, so the test can check that it is the
    // save-as dialog.
    answerFileDialog(newPath, &title);
    // Sets the mark by hand so the test can check that a successful save-as clears it.
    modDocument::gbAlterado = true;
    QVERIFY(modDocument::SalvaArquivoComo());
    QCOMPARE(title, u"Salvar como ..."_s);
    QCOMPARE(frmMDI::instance()->windowTitle(), u"Lumis  -  Arquivo: "_s + newPath);
    QCOMPARE(modGeneral::gsArquivo, newPath);
    QVERIFY(!modDocument::gbAlterado);
    QCOMPARE(readFile(newPath), bytes);
    // Saving under a new name leaves the old file's bytes as they were.
    QCOMPARE(readFile(oldPath), bytes);

    // A cancelled second save-as returns false and keeps the path the first save-as chose.
    cancelDialog();
    QVERIFY(!modDocument::SalvaArquivoComo());
    QCOMPARE(modGeneral::gsArquivo, newPath);
}

void TestDocumentWindow::failedSaveKeepsTheOldFileAndTheMark()
{
    // No temporary file fits beside a file with the longest name the folder allows.
    const QByteArray bytes = fiscalFile('2', {"11"});
    const QString path = writeFile(m_folder, QString(255, u'a'), bytes);
    frmDocument *document = open(path);
    QVERIFY(document);
    // Replaces the current line, which is the first line, with a record "90". The document text
    // now differs from the file on disk.
    modGeneral::SelecionaLinhaAtual();
    document->documento().replaceSelection(QString::fromLatin1(record("90")));
    modDocument::gbAlterado = true;

    QString message;
    answerBox(QMessageBox::Ok, &message);
    // The save fails, an error box is answered, and the file on disk keeps its old bytes.
    QVERIFY(!modDocument::SalvaArquivo());
    QVERIFY(message.startsWith(u"Ocorreu o seguinte erro no momento de salvar o arquivo: \r\n"_s));
    QVERIFY(modDocument::gbAlterado);
    QCOMPARE(readFile(path), bytes);

    // On close, the save question is answered "Sim". That save fails as well, so its error box
    // needs an OK queued after the question.
    answerQuestion(true);
    answerBox(QMessageBox::Ok);
    // A close whose save failed must be refused, and the window stays loaded with the mark still
    // set.
    QVERIFY(!document->close());
    QCOMPARE(frmDocument::loaded(), document);
    QVERIFY(modDocument::gbAlterado);
}

void TestDocumentWindow::closeQuestion_data()
{
    QTest::addColumn<bool>("saved");
    // The question's two answers: "Sim" saves the edited text, and "Não" closes without saving.
    QTest::newRow("Sim saves") << true;
    QTest::newRow("Não discards") << false;
}

void TestDocumentWindow::closeQuestion()
{
    QFETCH(bool, saved);
    const QByteArray bytes = fiscalFile('2', {"11"});
    const QString path = writeFile(m_folder, u"changed.txt"_s, bytes);
    frmDocument *document = open(path);
    QVERIFY(document);
    modGeneral::SelecionaLinhaAtual();
    // Replaces the current line with the first 126 characters of a file whose code is '3'. The
    // replaced line must not end up in the saved file unless "Sim" is chosen.
    document->documento().replaceSelection(QString::fromLatin1(fiscalFile('3').left(126)));
    modDocument::gbAlterado = true;

    QString question;
    bool focusOnNo = false;
    // Captures the question text and whether the No button holds the default focus.
    answerQuestion(saved, &question, &focusOnNo);
    QVERIFY(document->close());
    QCOMPARE(question, shownCloseQuestion(path));
    QVERIFY(focusOnNo);
    QVERIFY(!modDocument::gbAlterado);
    // The file on disk still equals the original bytes only when the answer was "Não".
    QCOMPARE(readFile(path) == bytes, !saved);
    QCOMPARE(frmMDI::instance()->windowTitle(), u"Lumis"_s);
    // After the close, the title loses its file part and the caret-line panel is emptied.
    QCOMPARE(frmMDI::instance()->panelText(1), QString());
}

void TestDocumentWindow::unmodifiedDocumentClosesWithoutQuestion()
{
    QVERIFY(open(writeFile(m_folder, u"plain.txt"_s, fiscalFile('2'))));
    // The invalid-record panel sits inside a frame. That frame must show while a document is open
    // and hide once it closes.
    QWidget *panelFrame = DocumentNavigators::frameOf(frmTrInvalido::instance());
    QVERIFY(!panelFrame->isHidden());
    closeDocument();
    QVERIFY(panelFrame->isHidden());
    QVERIFY(!frmDocument::loaded());
    QVERIFY(!activeDocument());
}

// The next open reads its file while the closed window still waits for its deletion: the
// closed text must not be held next to the new one.
void TestDocumentWindow::closedDocumentLetsItsTextGoAtOnce()
{
    const QPointer<frmDocument> closed
            = open(writeFile(m_folder, u"first.txt"_s, fiscalFile('2', {"50", "50"})));
    QVERIFY(closed);
    closed->close();
    // close() does not destroy the window at once: the QPointer still holds it. Yet the text
    // buffer must already be empty.
    QVERIFY(closed);
    QCOMPARE(closed->documento().buffer().characterCount(), 0);
}

void TestDocumentWindow::movesBetweenRecordTypes()
{
    frmDocument *document = open(writeFile(m_folder, u"types.txt"_s,
                                           fiscalFile('2', {"11", "50", "50", "51", "51", "53"})));
    QVERIFY(document);
    TextDocument &text = document->documento();
    const auto caretLine = [&text] { return modGeneral::RetornaLinhaAtual(text); };

    text.setSelection(text.lineStart(4) + 10, 0);
    RecordNavigation::ExibeTrAnterior();
    QCOMPARE(caretLine(), 3);
    QCOMPARE(frmMDI::instance()->panelText(1), u"Linha: 3"_s);
    text.setSelection(text.lineStart(5), 0);
    RecordNavigation::ExibeProximoTr();
    QCOMPARE(caretLine(), 7);

    QString message;
    answerBox(QMessageBox::Ok, &message);
    RecordNavigation::ExibeProximoTr();
    QCOMPARE(message, u"Você está no último TR do arquivo!"_s);
    QCOMPARE(caretLine(), 7);
    text.setSelection(0, 0);
    answerBox(QMessageBox::Ok, &message);
    RecordNavigation::ExibeTrAnterior();
    QCOMPARE(message, u"Você está no primeiro TR do arquivo!"_s);
    QCOMPARE(caretLine(), 1);
}

void TestDocumentWindow::movesFollowTheOpenTextWhenTheFileChanges_data()
{
    QTest::addColumn<bool>("renamed");
    QTest::newRow("file cut to half") << false;
    QTest::newRow("file renamed away") << true;
}

void TestDocumentWindow::movesFollowTheOpenTextWhenTheFileChanges()
{
    QFETCH(bool, renamed);
    // Lines 3-102 are records 50, 103-202 records 51, 203-302 records 53, 303 the record 90.
    QList<QByteArray> keys{"11"};
    // Three blocks of 100 equal keys put the caret far from either end of the file. A move
    // computed from a reread, shorter file would give different lines.
    for (const char *key : {"50", "51", "53"})
        keys << QList<QByteArray>(100, QByteArray(key));
    keys << "90";
    const QString path = writeFile(m_folder, u"changed.txt"_s, fiscalFile('2', keys));
    frmDocument *document = open(path);
    QVERIFY(document);
    // Another program changes the file after it was opened.
    if (renamed)
        QVERIFY(QFile::rename(path, m_folder.filePath(u"elsewhere.txt"_s)));
    else
        QVERIFY(QFile::resize(path, QFileInfo(path).size() / 2));
    TextDocument &text = document->documento();
    const auto caretLine = [&text] { return modGeneral::RetornaLinhaAtual(text); };
    // No box may come; one that comes anyway is answered and its text shown below.
    QString message;
    // Queued only as a guard: no box is expected. If one comes anyway, its text is captured, and
    // the comparison below fails.
    answerBox(QMessageBox::Ok, &message);

    text.setSelection(text.lineStart(249), 0);
    RecordNavigation::ExibeProximoTr();
    QCOMPARE(caretLine(), 303);
    RecordNavigation::ExibeTrAnterior();
    QCOMPARE(caretLine(), 203);
    QCOMPARE(message, QString());
    // The guard answer is meant to stay unused. It is dropped here so cleanup's empty-queue check
    // still holds.
    ModalSeam::clearAnswers();
}

void TestDocumentWindow::firstAndLastLine()
{
    frmDocument *document = open(writeFile(m_folder, u"ends.txt"_s, fiscalFile('2', {"11"})));
    QVERIFY(document);
    RecordNavigation::IrParaFinal();
    QCOMPARE(document->documento().selectionStart(), qint64(2 * 127));
    QCOMPARE(frmMDI::instance()->panelText(1), u"Linha: 3"_s);
    RecordNavigation::IrParaInicio();
    QCOMPARE(document->documento().selectionStart(), qint64(0));
}

void TestDocumentWindow::keysMoveWithoutChangingText()
{
    const QByteArray bytes = fiscalFile('2', {"11"});
    frmDocument *document = open(writeFile(m_folder, u"keys.txt"_s, bytes));
    QVERIFY(document);
    TextDocument &text = document->documento();
    DocumentTextView *box = document->rtfText();
    text.setSelection(10, 0);
    // Backspace and Delete only move the caret left one character each, from 10 to 9 to 8, and Tab
    // moves it right one, to 9. None of them deletes or inserts text.
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(text.selectionStart(), qint64(9));
    QTest::keyClick(box, Qt::Key_Delete);
    QCOMPARE(text.selectionStart(), qint64(8));
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(text.selectionStart(), qint64(9));
    QTest::keyClicks(box, u"xyz"_s);
    QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(modGeneral::RetornaLinhaAtual(text), 2);
    QCOMPARE(frmMDI::instance()->panelText(1), u"Linha: 2"_s);
    // After all these keys, the buffer still equals the original bytes and the modified mark stays
    // clear.
    QCOMPARE(text.buffer().toBytes(), bytes);
    QVERIFY(!modDocument::gbAlterado);

    // A selected field: Left goes to its start, Right to the character after it.
    text.setSelection(127 + 2, 14);
    QTest::keyClick(box, Qt::Key_Left);
    QCOMPARE(text.selectionStart(), qint64(127 + 2));
    text.setSelection(127 + 2, 14);
    QTest::keyClick(box, Qt::Key_Right);
    // With that selection, Right puts the caret just past it, at 127 + 2 + 14 = 143.
    QCOMPARE(text.selectionStart(), qint64(127 + 16));
}

void TestDocumentWindow::copiesTheSelection()
{
    frmDocument *document = open(writeFile(m_folder, u"copy.txt"_s, fiscalFile('2', {"11"})));
    QVERIFY(document);
    document->documento().setSelection(127, 4);
    RecordNavigation::CopiaTexto();
    QCOMPARE(QGuiApplication::clipboard()->text(), u"11  "_s);
}

namespace {

// Looks up an action by band and name on the main window's active command bar. A wrong name is
// expected to give nullptr, which the callers use without checking.
QAction *tool(QStringView band, QStringView name)
{
    return frmMDI::instance()->ActiveBar()->tool(band, name);
}

/// A document whose first line was replaced by a record dialog's write-back.
frmDocument *openChanged(const QString &path)
{
    // Callers wrap this helper in QVERIFY, so a failed open fails the test there.
    frmDocument *document = open(path);
    if (!document)
        return nullptr;
    modGeneral::SelecionaLinhaAtual();
    document->documento().replaceSelection(QString::fromLatin1(record("90")));
    modDocument::gbAlterado = true;
    return document;
}

} // namespace

void TestDocumentWindow::openToolDropsDeclinedChanges()
{
    const QByteArray bytes = fiscalFile('2', {"11"});
    const QString path = writeFile(m_folder, u"declined.txt"_s, bytes);
    QVERIFY(openChanged(path));
    // The Open tool first asks about the unsaved changes. The answer "Não" drops them, then the
    // file dialog is cancelled and its title captured.
    answerQuestion(false);
    QString title;
    cancelDialog(&title);
    tool(u"mnuArquivo", u"Abrir")->trigger();
    QCOMPARE(title, u"Selecione o Arquivo"_s);
    // Once the changes are declined and no new file is chosen, no document is left open. The file
    // on disk is untouched, and Close is disabled.
    QVERIFY(!frmDocument::loaded());
    QVERIFY(!modDocument::gbAlterado);
    QCOMPARE(readFile(path), bytes);
    QVERIFY(!tool(u"mnuArquivo", u"Fechar")->isEnabled());
}

void TestDocumentWindow::closeToolDisablesTheDocumentTools()
{
    QVERIFY(open(writeFile(m_folder, u"tools.txt"_s, fiscalFile('2'))));
    // Save and Copy are enabled while a document is open. Closing it through the Close tool must
    // disable Save again.
    QVERIFY(tool(u"mnuArquivo", u"Salvar")->isEnabled());
    QVERIFY(tool(u"BarraFerramentas", u"Copiar")->isEnabled());
    tool(u"mnuArquivo", u"Fechar")->trigger();
    QVERIFY(!frmDocument::loaded());
    QVERIFY(!tool(u"mnuArquivo", u"Salvar")->isEnabled());
}

void TestDocumentWindow::withoutDocumentTheMainWindowKeepsTheFocus_data()
{
    QTest::addColumn<bool>("fileOpen");
    QTest::addColumn<QString>("command");
    QTest::newRow("Fechar") << true << u"Fechar"_s;
    // The rows cover closing a file with Close, cancelling Open while a file is open, and
    // cancelling Open with nothing open.
    QTest::newRow("Abrir cancelled, a file open") << true << u"Abrir"_s;
    QTest::newRow("Abrir cancelled, nothing open") << false << u"Abrir"_s;
}

// Once no document is open, the main window's empty area holds the focus, named for what it
// shows: the keyboard acts from the main window and a reader says where the user is.
void TestDocumentWindow::withoutDocumentTheMainWindowKeepsTheFocus()
{
    QFETCH(bool, fileOpen);
    QFETCH(QString, command);
    QVERIFY(showMainWindow(900, 700));
    if (fileOpen) {
        QVERIFY(open(writeFile(m_folder, u"focus.txt"_s, fiscalFile('2'))));
        // The focus is put in the text, so the test proves that closing moves it to the document
        // area.
        frmDocument::loaded()->rtfText()->setFocus();
        QVERIFY(frmDocument::loaded()->rtfText()->hasFocus());
    }
    if (command == u"Abrir")
        cancelDialog();
    tool(u"mnuArquivo", command)->trigger();
    // Runs the closed window's deferred deletion now, so the focus is checked after the window is
    // really gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!frmDocument::loaded());
    QWidget *focus = QApplication::focusWidget();
    // Builds a name for the focused widget only for the failure message, so a failure says where
    // the focus went.
    const QString focusName = focus ? QString::fromLatin1(focus->metaObject()->className()) + u' '
                                              + focus->objectName()
                                    : u"nothing"_s;
    QVERIFY2(focus == static_cast<QWidget *>(frmMDI::instance()->mdiArea()),
             qPrintable(u"the focus is on %1, not on the main window's document area"_s.arg(
                     focusName)));
    QCOMPARE(QAccessible::queryAccessibleInterface(focus)->text(QAccessible::Name),
             u"Nenhum arquivo aberto"_s);
    // A document opened again takes the name away with the focus.
    QVERIFY(open(writeFile(m_folder, u"again.txt"_s, fiscalFile('2'))));
    // Uses the same interface as above: once a document is open, the document area must lose the
    // "Nenhum arquivo aberto" name.
    QVERIFY2(QAccessible::queryAccessibleInterface(focus)->text(QAccessible::Name).isEmpty(),
             "the document area is still named \"Nenhum arquivo aberto\" with a file open");
}

// A close whose save fails keeps the file open and the focus in its text: the empty document area
// takes the focus, and the name that says no file is open, only once the file is gone.
void TestDocumentWindow::aCloseWhoseSaveFailsKeepsTheFocusInTheText()
{
    QVERIFY(showMainWindow(900, 700));
    // The 255-character name makes the save fail, as in failedSaveKeepsTheOldFileAndTheMark.
    QVERIFY(openChanged(writeFile(m_folder, QString(255, u'd'), fiscalFile('2'))));
    QWidget *text = frmDocument::loaded()->rtfText();
    text->setFocus();
    answerQuestion(true);
    // The save question is answered "Sim", then the error box from the failed save is answered
    // with OK.
    answerBox(QMessageBox::Ok);
    tool(u"mnuArquivo", u"Fechar")->trigger();
    QVERIFY(frmDocument::loaded());
    QVERIFY2(QApplication::focusWidget() == text,
             "the focus left the text of a file whose close failed");
    // With the file still open, the document area must not be named as if no file were open.
    QVERIFY2(frmMDI::instance()->mdiArea()->accessibleName().isEmpty(),
             "the document area is named \"Nenhum arquivo aberto\" with the file still open");
}

void TestDocumentWindow::exitWithAFailedSaveKeepsRunning()
{
    QVERIFY(openChanged(writeFile(m_folder, QString(255, u'b'), fiscalFile('2'))));
    answerQuestion(true);
    answerBox(QMessageBox::Ok);
    // Closing the main window is refused when saving the changed document fails. The document
    // stays loaded and the mark stays set.
    QVERIFY(!frmMDI::instance()->close());
    QVERIFY(frmDocument::loaded());
    QVERIFY(modDocument::gbAlterado);
}

void TestDocumentWindow::verifyCommandClearsTheMarkOnlyAfterASave_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("stillModified");
    QTest::newRow("saved") << u"verify.txt"_s << false;
    // The 255-character name makes the save fail. The mark must then survive the command.
    QTest::newRow("save failed") << QString(255, u'c') << true;
}

void TestDocumentWindow::verifyCommandClearsTheMarkOnlyAfterASave()
{
    QFETCH(QString, name);
    QFETCH(bool, stillModified);
    QVERIFY(openChanged(writeFile(m_folder, name, fiscalFile('2'))));
    QString question;
    answerQuestion(true, &question);
    if (stillModified)
        answerBox(QMessageBox::Ok);
    // The tool is disabled in the design; its action runs once something enables it.
    tool(u"mnuFerramentas", u"Verificar")->setEnabled(true);
    tool(u"mnuFerramentas", u"Verificar")->trigger();
    // The tool is disabled again so later tests see it as designed.
    tool(u"mnuFerramentas", u"Verificar")->setEnabled(false);
    // simplified() joins the question's line breaks into single spaces before the text is
    // searched.
    QVERIFY(question.simplified().contains(
            u" foi modificado. É preciso que você salve o arquivo"_s));
    QCOMPARE(modDocument::gbAlterado, stillModified);
}

void TestDocumentWindow::propertiesAndGoToTools()
{
    QVERIFY(open(writeFile(m_folder, u"properties.txt"_s, fiscalFile('2'))));
    QString title;
    // The Properties tool shows a dialog, which is cancelled here. Its title is captured to check
    // which dialog came up.
    cancelDialog(&title);
    tool(u"mnuArquivo", u"Propriedades")->trigger();
    QCOMPARE(title, u"Propriedades do Arquivo"_s);
    tool(u"mnuEditar", u"IrParaLinha")->trigger();
    // The go-to-line form is found by name, and it must be visible after the Go To tool runs.
    QWidget *goTo = modGeneral::RetornaForm(u"frmGoTo"_s);
    QVERIFY(goTo && goTo->isVisible());
    // The form is closed so it does not stay open into the next test.
    goTo->close();
}

void TestDocumentWindow::invalidRecordPanelStandsOutOnEveryDesktop_data()
{
    // Adds the columns that describe each desktop session. Each newRow below fills them and adds
    // the element's object name.
    TextContrast::addSessionColumns();
    QTest::addColumn<QString>("element");
    using namespace TextContrast;
    for (const Session &session : Sessions) {
        // On the light desktop, the red message is held to the design's own red floor. On every
        // other desktop, it must meet the program's general minimum text contrast.
        const double redFloor
                = session.desktop == Light ? DesignRedFloor : Lumis::MinimumTextContrast;
        newRow("message", session, Qt::red, QColor(), redFloor) << u"lblMsgErro"_s;
        // The help text is checked as black on the given background, with the default floor.
        newRow("help text", session, Qt::black, QColor(0xE0E0E0)) << u"txtMsg"_s;
    }
}

void TestDocumentWindow::invalidRecordPanelStandsOutOnEveryDesktop()
{
    QFETCH(QString, element);
    // The desktop session object exists before the panel is built. The panel is made first, and
    // then the row's desktop is switched in.
    TextContrast::DesktopSession desktop;
    frmTrInvalido *panel = showInvalidRecordPanel();
    QVERIFY(panel);
    desktop.switchToRowDesktop();
    // Measures the named child's text contrast against the row's expected colours and floor.
    TextContrast::verifyTextOf(panel->findChild<QWidget *>(element));
}

void TestDocumentWindow::invalidRecordPanelLooksTheSameAfterDark()
{
    // The light palette stays in effect for the whole test. The panel is built under it, and then
    // compared after a switch to dark.
    const TextContrast::DesktopPalette light(TextContrast::Light);
    frmTrInvalido *panel = showInvalidRecordPanel();
    QVERIFY(panel);
    TextContrast::verifyLightLooksTheSameAfterDark(panel);
}

frmTrInvalido *TestDocumentWindow::showInvalidRecordPanel()
{
    // Deleting the main window makes the next open rebuild it, and the panel with it, under the
    // desktop that is current now.
    delete frmMDI::instance();
    if (!open(writeFile(m_folder, u"plain.txt"_s, fiscalFile('2'))) || !showMainWindow(900, 700))
        return nullptr;
    frmTrInvalido *panel = frmTrInvalido::instance();
    // Help text is filled in so the help box has text whose contrast can be measured.
    static_cast<QPlainTextEdit *>(panel->helpText())->setPlainText(u"Texto de ajuda"_s);
    // A hidden panel gives nullptr, and the callers fail on that.
    return panel->isVisible() ? panel : nullptr;
}

// A screen reader hears the panel's message each time the panel comes up.
void TestDocumentWindow::invalidRecordPanelIsAnnouncedAsItComesUp()
{
    const ScreenReader reader;
    const QString path = writeFile(m_folder, u"invalid.txt"_s, fiscalFile('2', {"50"}));
    // Runs twice with the same file. The announcement must come again on the second opening, not
    // only the first time the panel is built.
    for (const char *time : {"first", "again"}) {
        QVERIFY(open(path));
        QVERIFY(showMainWindow(900, 700));
        QVERIFY(frmTrInvalido::instance()->isVisible());
        QVERIFY2(ScreenReader::notices() == QStringList{u"Tipo de Registro Inválido"_s}, time);
        closeDocument();
        QVERIFY(!frmTrInvalido::instance()->isVisible());
        // Clears the recorded notices so the second pass sees only its own announcement.
        ScreenReader::clear();
    }
}

QTEST_MAIN(TestDocumentWindow)
#include "tst_documentwindow.moc"
