/*
 * Tests the verification window against fixture files: each test opens a document, runs Verificar
 * on the single window instance, then reads the ProblemsModel rows, the grid's current row and the
 * window's buttons, found by object name. init and cleanup reset the modified flag and the queued
 * ModalSeam answers, and cleanup also unloads the window and closes the document, so every row
 * starts with nothing loaded. Tests that act in the middle of a run hook the model's rowsInserted
 * signal with a single-shot connection, so their action runs once, inside Verificar, when the
 * first row is inserted.
 */
#include "../TextContrast.h"
#include "../document/DocumentTestSupport.h"

#include "core/document/TextDocument.h"
#include "gui/commandbar/CommandBar.h"
#include "gui/common/FormLookup.h"
#include "gui/dialogs/RecordBox.h"
#include "gui/dialogs/RecordDialog.h"
#include "gui/dialogs/RecordEditing.h"
#include "gui/dialogs/v142_02/RecordDialogs142_02.h"
#include "gui/document/DocumentTextView.h"
#include "gui/verification/ProblemsModel.h"
#include "gui/verification/frmVerificacoes.h"

#include <QAbstractItemModelTester>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTableView>
#include <QThread>

using namespace Lumis;
using namespace Lumis::DocumentTestSupport;
using namespace Qt::StringLiterals;

namespace {

// For caseName "3199_clean" this gives the LUMIS_TEST_DATA directory followed by
// /verification/3199_clean/input.txt.
QString fixture(const QString &caseName)
{
    return qEnvironmentVariable("LUMIS_TEST_DATA") + u"/verification/"_s + caseName
           + u"/input.txt"_s;
}

// Returns null when the window has no button of that name; callers dereference the result, so
// every name they pass must exist.
QPushButton *windowButton(const QString &name)
{
    return frmVerificacoes::instance()->findChild<QPushButton *>(name);
}

QTableView *grid()
{
    return frmVerificacoes::instance()->findChild<QTableView *>(u"VSFlexGrid1"_s);
}

// Reads the display text of each model row in order, status row first, so whole runs compare as
// one list.
QStringList rowTexts()
{
    QStringList texts;
    const ProblemsModel *model = frmVerificacoes::instance()->problems();
    for (int row = 0; row < model->rowCount(); ++row)
        texts.append(model->index(row).data().toString());
    return texts;
}

/// Longer than the longest time a check lets the events wait.
constexpr int LongWhileMs = 60;

/// What a user does while a check runs.
enum class Input { KeyInDocument, Escape, ClickOnCancelar };

/// Queues \a input as the window system delivers it once the program lets events through.
void postInput(Input input)
{
    // The events are posted rather than sent, so they wait in the queue until the running check
    // next lets events through.
    auto postKey = [](QWidget *receiver, Qt::Key key) {
        QCoreApplication::postEvent(receiver, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
    };
    switch (input) {
    case Input::KeyInDocument:
        postKey(frmDocument::loaded()->rtfText(), Qt::Key_Down);
        break;
    case Input::Escape:
        postKey(frmVerificacoes::instance(), Qt::Key_Escape);
        break;
    // Both a press and a release are queued, at the button's centre in its own coordinates with
    // the matching global position, because a push button clicks only on the release that follows
    // a press.
    case Input::ClickOnCancelar: {
        QPushButton *button = windowButton(u"cmdCancelar"_s);
        const QPointF centre = QRectF(button->rect()).center();
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            QCoreApplication::postEvent(
                    button, new QMouseEvent(type, centre, button->mapToGlobal(centre),
                                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        break;
    }
    }
}

// Gives -1 when the grid has no current index.
int currentRow()
{
    return grid()->currentIndex().row();
}

// Checks a file with two problems: the first is current, the total row is banded.
bool showTwoProblems()
{
    // Returns false if the fixture does not open; row 1 is the first problem, just below the
    // status row.
    if (!open(fixture(u"14202_header_dates_reversed"_s)))
        return false;
    frmVerificacoes::showCheckWindow();
    return currentRow() == 1;
}

/// Overwrites the document's text at \a position, as an edit not yet saved.
void replaceInDocument(qint64 position, const QString &text)
{
    // Selects as many characters as the new text has, so the edit overwrites rather than inserts:
    // "11" at position 0 replaces the first two characters and the document keeps its length.
    TextDocument &document = frmDocument::loaded()->documento();
    document.setSelection(position, text.size());
    document.replaceSelection(text);
}

} // namespace

// Needed so QTest::addColumn<Input> and QFETCH can carry the enum in data rows.
Q_DECLARE_METATYPE(Input)

class TestVerificationWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void problemsModel();
    void outcomes_data();
    void outcomes();
    void selectionAvoidsStatusAndLastRows();
    void cancelKeepsWhatWasFound();
    void closingWaitsForTheRun();
    void inputDuringTheRun_data();
    void inputDuringTheRun();
    void corrigirOpensTheProblemLine();
    void corrigirLeavesARecordBeingEdited();
    void startOffersToSaveFirst();
    void verifyToolShowsTheWindow();
    void rowsStandOutOnEveryDesktop_data();
    void rowsStandOutOnEveryDesktop();
    void windowLooksTheSameAfterDark();
};

void TestVerificationWindow::initTestCase()
{
    // Done once, before any test opens a fixture.
    Dialogs142_02::registerVersion();
}

void TestVerificationWindow::init()
{
    // A flag left set by an earlier test would make the next run ask to save first.
    modDocument::gbAlterado = false;
    ModalSeam::clearAnswers();
}

void TestVerificationWindow::cleanup()
{
    // The flag is cleared before the document closes, so closing finds no unsaved edit.
    frmVerificacoes::instance()->unload();
    modDocument::gbAlterado = false;
    closeDocument();
    // A leftover answer means a test queued a reply to a question that was never asked.
    QCOMPARE(ModalSeam::pendingAnswers(), 0);
}

void TestVerificationWindow::problemsModel()
{
    ProblemsModel model;
    // The tester checks the model's consistency after every change below and fails the test
    // through QtTest.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.reset(u"Verificando o arquivo..."_s);
    model.appendProblem({u"Linha 3 - CFOP inválido no registro tipo 50: 5X02"_s, 3});
    model.appendProblem({u"Registro tipo 11 não encontrado."_s, 0});
    model.appendTotal(2);
    model.setStatus(u"Fim das Verificações - Arquivo apresentou erros!"_s);
    model.setBanded(true);
    model.setHighlightedRow(1);
    // Four rows: the status row from reset, two problems and the total; setStatus rewrote row 0
    // rather than adding one.
    QCOMPARE(model.rowCount(), 4);
    // The line comes from the problem's second field, 3, not from its row.
    QCOMPARE(model.lineAt(1), 3);
    QCOMPARE(model.index(1).data(ProblemsModel::ProblemRole).value<Problem>().line, 3);
    QCOMPARE(model.index(3).data().toString(), u"Total de 2 erro(s)"_s);
    QVERIFY(model.index(0).data(Qt::FontRole).value<QFont>().bold());
    QCOMPARE(model.index(1).data(Qt::ForegroundRole).value<QColor>(), QColor(0x800000));
    // A new reset drops every row but the status row.
    model.reset(u"Verificando o arquivo..."_s);
    QCOMPARE(model.rowCount(), 1);
}

void TestVerificationWindow::outcomes_data()
{
    QTest::addColumn<QString>("caseName");
    QTest::addColumn<qint64>("editAt");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QStringList>("rows");

    const QString problems = u"Fim das Verificações - Arquivo apresentou erros!"_s;
    // A clean file yields three rows with an empty second row, so row 1 can still be current.
    QTest::newRow("clean") << u"3199_clean"_s << qint64(-1) << QString()
                           << QStringList{
                                      u"Fim das Verificações - O Arquivo não apresentou erros!"_s,
                                      QString(), u"Fim das Verificações - Arquivo Ok!"_s};
    QTest::newRow("problems")
            << u"14202_header_dates_reversed"_s << qint64(-1) << QString()
            << QStringList{problems,
                           u"Linha 1 - Data Inicial maior que Data Final no registro tipo 10"_s,
                           u"Linha 3 - Data fora do período da declaração no registro tipo 50: "
                           u"20020115"_s,
                           u"Total de 2 erro(s)"_s};
    // Overwriting the first two characters with "11" leaves the file with no type-10 record.
    QTest::newRow("no header") << u"3199_clean"_s << qint64(0) << u"11"_s
                               << QStringList{problems, u"Registro tipo 10 não encontrado."_s,
                                              u"Total de 1 erro(s)"_s};
    // One character at position 123 becomes "9", which ends the check with the pattern message and
    // a zero total.
    QTest::newRow("invalid code") << u"3199_clean"_s << qint64(123) << u"9"_s
                                  << QStringList{u"Arquivo com padrão inválido. Padrão: 9"_s,
                                                 u"Total de 0 erro(s)"_s};
}

void TestVerificationWindow::outcomes()
{
    QFETCH(QString, caseName);
    QFETCH(qint64, editAt);
    QFETCH(QString, edit);
    QFETCH(QStringList, rows);
    QVERIFY(open(fixture(caseName)));
    // An editAt of -1 means the fixture is checked as saved.
    if (editAt >= 0)
        replaceInDocument(editAt, edit);

    frmVerificacoes::instance()->Verificar();

    QCOMPARE(rowTexts(), rows);
    // Every outcome leaves row 1 current, never the status row.
    QCOMPARE(currentRow(), 1);
    // Once a run ends, the Cancelar button reads "&Fechar".
    QCOMPARE(windowButton(u"cmdCancelar"_s)->text(), u"&Fechar"_s);
    QVERIFY(windowButton(u"cmdVerificar"_s)->isEnabled());
    QVERIFY(windowButton(u"cmdCorrigir"_s)->isEnabled());
}

void TestVerificationWindow::selectionAvoidsStatusAndLastRows()
{
    QVERIFY(open(fixture(u"14202_record_checks"_s)));
    frmVerificacoes::instance()->Verificar();
    const ProblemsModel *model = frmVerificacoes::instance()->problems();
    // Choosing the status row moves the selection to row 1.
    grid()->setCurrentIndex(model->index(0));
    QCOMPARE(currentRow(), 1);
    // Choosing the total row moves it up one, to rowCount() - 2.
    grid()->setCurrentIndex(model->index(model->rowCount() - 1));
    QCOMPARE(currentRow(), model->rowCount() - 2);
    // The row the selection lands on takes the highlight colour.
    QCOMPARE(model->index(currentRow()).data(Qt::ForegroundRole).value<QColor>(), QColor(0x800000));
    // Row 1, left, is banded: its text is the band's again.
    QCOMPARE(model->index(1).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
}

/// "Cancelar" pressed while the check runs: the check stops before its next line, the
/// problems found stay listed and no total follows.
void TestVerificationWindow::cancelKeepsWhatWasFound()
{
    QVERIFY(open(fixture(u"14202_record_checks"_s)));
    frmVerificacoes *window = frmVerificacoes::instance();
    // The click happens inside Verificar, right after the first problem row is inserted.
    connect(
            window->problems(), &QAbstractItemModel::rowsInserted, this,
            [] { windowButton(u"cmdCancelar"_s)->click(); }, Qt::SingleShotConnection);

    window->Verificar();

    // Only the interrupted status and the first problem remain; the run adds no total row.
    QCOMPARE(rowTexts(),
             (QStringList{u"Verificação interrompida pelo usuário!"_s,
                          u"Linha 3 - Data fora do período da declaração no registro tipo 50: "
                          u"20020201"_s}));
    QCOMPARE(windowButton(u"cmdCancelar"_s)->text(), u"&Fechar"_s);
    QVERIFY(windowButton(u"cmdVerificar"_s)->isEnabled());
}

void TestVerificationWindow::closingWaitsForTheRun()
{
    QVERIFY(open(fixture(u"14202_record_checks"_s)));
    frmVerificacoes *window = frmVerificacoes::instance();
    window->show();
    // Starts true so the test fails if the handler never runs.
    bool closedDuringRun = true;
    connect(
            window->problems(), &QAbstractItemModel::rowsInserted, this,
            [&] { closedDuringRun = window->close(); }, Qt::SingleShotConnection);
    window->Verificar();
    // close() returns false while the run is in progress, refusing to close.
    QVERIFY(!closedDuringRun);
    QVERIFY(window->isVisible());
    // After the run the button reads "&Fechar" and now closes the window.
    windowButton(u"cmdCancelar"_s)->click();
    QVERIFY(!window->isVisible());
}

void TestVerificationWindow::inputDuringTheRun_data()
{
    QTest::addColumn<Input>("input");
    QTest::addColumn<bool>("cancels");
    QTest::newRow("a key in the document is dropped") << Input::KeyInDocument << false;
    QTest::newRow("Esc cancels") << Input::Escape << true;
    QTest::newRow("a click on Cancelar cancels") << Input::ClickOnCancelar << true;
}

/// Input that comes while the check runs: the check's own "Cancelar" and Esc stop it, and any
/// other input is dropped, so the document stays as it was checked.
void TestVerificationWindow::inputDuringTheRun()
{
    QFETCH(Input, input);
    QFETCH(bool, cancels);
    QVERIFY(open(fixture(u"14202_record_checks"_s)));
    TextDocument &document = frmDocument::loaded()->documento();
    const qint64 caret = document.selectionStart();
    frmVerificacoes *window = frmVerificacoes::instance();
    window->show();
    // At the first problem found; the check next lets the events through before its next line.
    connect(
            window->problems(), &QAbstractItemModel::rowsInserted, this,
            [input] {
                postInput(input);
                // Sleeping past LongWhileMs makes sure the posted input is already queued when the
                // check next lets events through.
                QThread::msleep(LongWhileMs);
            },
            Qt::SingleShotConnection);

    window->Verificar();

    // The first row is the interrupted status only when the input cancelled the run.
    QCOMPARE(rowTexts().first() == u"Verificação interrompida pelo usuário!"_s, cancels);
    // An unmoved caret shows the key for the document was dropped, not delivered late.
    QCOMPARE(document.selectionStart(), caret);
    QVERIFY(window->isVisible());
    QCOMPARE(windowButton(u"cmdCancelar"_s)->text(), u"&Fechar"_s);
}

void TestVerificationWindow::corrigirOpensTheProblemLine()
{
    frmDocument *documentWindow = open(fixture(u"14202_header_dates_reversed"_s));
    QVERIFY(documentWindow);
    TextDocument &document = documentWindow->documento();
    frmVerificacoes::instance()->Verificar();

    // Row 2 lists line 3.
    grid()->setCurrentIndex(frmVerificacoes::instance()->problems()->index(2));
    windowButton(u"cmdCorrigir"_s)->click();
    QCOMPARE(document.selectionStart(), document.lineStart(2));
    QCOMPARE(document.selectionLength(), qint64(2));
    QCOMPARE(frmMDI::instance()->panelText(1), u"Linha: 3"_s);
}

void TestVerificationWindow::corrigirLeavesARecordBeingEdited()
{
    frmDocument *documentWindow = open(fixture(u"14202_header_dates_reversed"_s));
    QVERIFY(documentWindow);
    TextDocument &document = documentWindow->documento();
    frmVerificacoes::instance()->Verificar();
    // Putting the caret on line index 1 and clicking the text opens that line's record dialog.
    document.setSelection(document.lineStart(1), 0);
    documentWindow->rtfText_Click();
    auto *dialog = qobject_cast<RecordDialog *>(modGeneral::gfrmTRAtual.data());
    QVERIFY(dialog);
    auto *cmdCancelar = dialog->findChild<QPushButton *>(u"cmdCancelar"_s);
    // This button opens the record for editing, so a record is in edit when Corrigir is pressed.
    cmdCancelar->click(); // "Editar"
    RecordBox *box = dialog->firstBox();
    box->setText(u"RUA EDITADA"_s);
    const qint64 caret = document.selectionStart();

    // Row 2 lists line 3.
    grid()->setCurrentIndex(frmVerificacoes::instance()->problems()->index(2));
    windowButton(u"cmdCorrigir"_s)->click();

    // Corrigir must keep the same dialog, its edit, its unsaved text and the caret.
    QCOMPARE(modGeneral::gfrmTRAtual.data(), dialog);
    QCOMPARE(modGeneral::recordInEdit(), dialog);
    QCOMPARE(box->text(), u"RUA EDITADA"_s);
    QCOMPARE(document.selectionStart(), caret);
    cmdCancelar->click();
}

void TestVerificationWindow::startOffersToSaveFirst()
{
    QVERIFY(open(fixture(u"3199_clean"_s)));
    modDocument::gbAlterado = true;
    QString question;
    // Queues a "no" reply and captures the question's text; cleanup checks the reply was used.
    answerQuestion(false, &question);

    windowButton(u"cmdVerificar"_s)->click();

    // Line breaks are dropped because the message is wrapped over several lines.
    QCOMPARE(question.remove(u'\n'),
             u"O arquivo "_s + modGeneral::gsArquivo
                     + u" foi modificado. É preciso que você salve o arquivo para que a "
                       u"verificação identifique as últimas alterações realizadas. Deseja salvar "
                       u"as alterações?"_s);
    // Declining the save leaves the flag set, yet the check still runs on the document.
    QVERIFY(modDocument::gbAlterado);
    QCOMPARE(rowTexts().first(), u"Fim das Verificações - O Arquivo não apresentou erros!"_s);
}

/// The main window's verify command (disabled in the design) shows the window and checks.
void TestVerificationWindow::verifyToolShowsTheWindow()
{
    QVERIFY(open(fixture(u"14202_clean"_s)));
    QAction *verify = frmMDI::instance()->ActiveBar()->tool(u"mnuFerramentas", u"Verificar");
    // The action starts disabled; it is enabled only to trigger it and disabled again afterwards.
    QVERIFY(!verify->isEnabled());
    verify->setEnabled(true);
    verify->trigger();
    verify->setEnabled(false);

    QVERIFY(frmVerificacoes::instance()->isVisible());
    QCOMPARE(rowTexts().first(), u"Fim das Verificações - O Arquivo não apresentou erros!"_s);
    QCOMPARE(modGeneral::RetornaForm(u"frmVerificacoes"_s), frmVerificacoes::instance());
}

void TestVerificationWindow::rowsStandOutOnEveryDesktop_data()
{
    // Each session gets two rows: row 1, dark red on white with no band, and row 3, the total,
    // black on the light grey band.
    TextContrast::addSessionColumns();
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("onTheListsColour"); // no selection bar, no band
    for (const TextContrast::Session &session : TextContrast::Sessions) {
        TextContrast::newRow("highlighted row", session, QColor(0x800000), Qt::white) << 1 << true;
        TextContrast::newRow("banded row", session, Qt::black, QColor(0xE0E0E0)) << 3 << false;
    }
}

// The run lists two problems: the first is current, the total row is banded.
void TestVerificationWindow::rowsStandOutOnEveryDesktop()
{
    QFETCH(int, row);
    QFETCH(bool, onTheListsColour);
    TextContrast::DesktopSession desktop;
    QVERIFY(showTwoProblems());
    desktop.switchToRowDesktop();
    // The cell is shrunk by 2 pixels on each side so the sample holds only the cell's inside.
    const QRect cell = grid()->visualRect(grid()->model()->index(row, 0)).adjusted(2, 2, -2, -2);
    TextContrast::verifyText(grid()->viewport(), cell);
    // A highlighted row keeps the palette's Base colour behind its text.
    if (onTheListsColour)
        QCOMPARE(TextContrast::readText(TextContrast::painted(grid()->viewport(), cell))
                         .background.name(),
                 QApplication::palette().color(QPalette::Base).name());
}

void TestVerificationWindow::windowLooksTheSameAfterDark()
{
    // The light palette holds for the whole test, so the check starts light before comparing with
    // dark.
    const TextContrast::DesktopPalette light(TextContrast::Light);
    QVERIFY(showTwoProblems());
    TextContrast::verifyLightLooksTheSameAfterDark(frmVerificacoes::instance());
}

QTEST_MAIN(TestVerificationWindow)
#include "tst_verificationwindow.moc"
