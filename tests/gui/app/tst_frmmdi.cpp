/*
 * Tests the program's main MDI window: its single instance, how AcertaMenuArquivo switches
 * document tools on every bar band, running tools under the wait cursor, the status-bar panel
 * widths, laying out a document over a record dialog, closing, saving the bar layout between
 * instances, and the desktop calculator's life. Each test gets the window from frmMDI::instance(),
 * which yields a new window once the previous one is deleted. Dialogs are answered in advance
 * through ModalSeam::answerNext, whose callback runs when the code under test shows a dialog.
 * cleanup deletes the window after every test and clears the scripted answers, the modGeneral
 * globals, the saved layout file and the calculator setting, so no test sees another's state.
 */
#include "gui/app/frmMDI.h"

#include "../TestWindow.h"
#include "core/common/ProgramVersion.h"
#include "core/common/Twips.h"
#include "gui/app/DesktopCalculator.h"
#include "gui/commandbar/CommandBarLayout.h"
#include "gui/commandbar/CustomizeBarsDialog.h"
#include "gui/commandbar/CommandBar.h"
#include "gui/common/ModalSeam.h"
#include "gui/common/RecordPanel.h"
#include "gui/common/RunState.h"
#include "gui/common/ScreenPointer.h"
#include "gui/dialogs/RecordEditing.h"
#include "gui/document/DocumentTextView.h"
#include "gui/document/frmDocument.h"
#include "platform/ProgramEnvironment.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QStatusBar>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace Lumis;
using namespace Qt::StringLiterals;

// Each private slot is a Qt Test case, run in declaration order with cleanup after each one. A
// slot ending in _data supplies the rows for the slot of the same name.
class TestFrmMDI : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void isTheNamedMainWindow();
    void acertaMenuArquivoSwitchesOnlyDocumentTools_data();
    void acertaMenuArquivoSwitchesOnlyDocumentTools();
    void documentToolsSwitchEveryBarCopy_data();
    void documentToolsSwitchEveryBarCopy();
    void toolClickRunsItsActionUnderTheHourglass();
    void shortcutsReachOneCopy();
    void inertToolsDoNothing_data();
    void inertToolsDoNothing();
    void calendarioWithoutAuxiliaryProgramWarns();
    void tableToolsReachTheActiveTable_data();
    void tableToolsReachTheActiveTable();
    void tableToolWithoutItsWindowDoesNothing();
    void popupTabRemembersTheTable();
    void sobreShowsTheAboutBox();
    void statusPanelsShareTheRest();
    void statusPanelsStandSideBySideCutAtTheBarsEdge();
    void resizeLaysOutDocumentAndDialog();
    void resizeWithoutADialogLaysOutTheDocument();
    void aDialogBelowANarrowWindowIsReachedByScrolling();
    void closingUnloadsTheOtherWindows();
    void aWindowThatRefusesKeepsTheProgramRunning();
    void layoutSavedAtExitIsAppliedAtNextStart();
    void barsContextMenuOpensTheCustomization();
    void calculatorStartsOnceAndClosesAtExit();
    void calculatorMissingOnlyWarns_data();
    void calculatorMissingOnlyWarns();
    void calculatorGetsTheCallersEnvironment();

private:
    // Created once for the whole run, so every calculator script is written to the same path. The
    // .starts file next to that script keeps growing from test to test.
    QTemporaryDir m_temporary;
};

namespace {

QString currentLayoutPath()
{
    // The path of the file for the running layout version, glVersaoLayout. Both cleanup and the
    // persistence test check this file.
    return QDir(layoutFolder()).filePath(layoutFileName(modGeneral::glVersaoLayout));
}

// A stand-in calculator: notes each start, and the environment it got, next to itself and waits
// to be ended.
QString writeFakeCalculator(const QString &folder)
{
    const QString path = QDir(folder).filePath(u"fake-calculator"_s);
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly))
        return {};
    // $0 is the script's own path, so the record files sit beside it. The environment is
    // overwritten on each start, while the process id is appended. exec keeps that process id for
    // the sleep, so processId() and the recorded line name the same live process.
    script.write("#!/bin/sh\nenv > \"$0.environment\"\necho $$ >> \"$0.starts\"\nexec sleep 30\n");
    // Adds owner execute so QProcess can run the file directly through its #! line.
    script.setPermissions(script.permissions() | QFile::ExeOwner);
    return path;
}

int startsOf(const QString &calculator)
{
    // One line is written per start, so the line count is the number of starts. A missing file
    // counts as 0.
    QFile starts(calculator + u".starts"_s);
    if (!starts.open(QIODevice::ReadOnly))
        return 0;
    return int(starts.readAll().count('\n'));
}

bool processExists(qint64 processId)
{
    // Relies on the Linux /proc file system, where each running process has a folder named after
    // its id.
    return QFile::exists(u"/proc/"_s + QString::number(processId));
}

void clickCalculator()
{
    // Triggers the same action a click on the toolbar's Calculadora button would.
    frmMDI::instance()->ActiveBar()->tool(u"BarraFerramentas", u"Calculadora")->trigger();
}

// A record dialog's stand-in: its help frame and help text.
class TestRecordPanel
    : public TestWindow
    , public RecordPanel
{
public:
    using TestWindow::TestWindow;

    QWidget *helpFrame() const override { return help; }
    QWidget *helpText() const override { return text; }

    // Filled in by addDocumentAndDialog. Until then helpFrame() and helpText() return null.
    QWidget *help = nullptr;
    QWidget *text = nullptr;
};

// A document window and a record dialog of the designed size, its "Editar" button at the
// right, each in a frameless MDI window as the program shows them.
struct WindowsToLayOut
{
    frmDocument *document;
    QWidget *text;
    TestRecordPanel *dialog;
    // The frameless sub-window that wraps dialog. Layout moves and sizes this frame, not the
    // dialog inside it.
    QMdiSubWindow *dialogFrame;
    QWidget *help;
    QWidget *helpText;
    // Placed at 10620 twips in a frame 11820 twips wide, so its left edge is 1200 twips from the
    // right edge. The scrolling test uses it to check that the far corner can be reached.
    QPushButton *editar;
};

WindowsToLayOut addDocumentAndDialog(frmMDI &window)
{
    WindowsToLayOut windows;
    windows.document = frmDocument::instance();
    windows.text = windows.document->rtfText();
    windows.dialog = new TestRecordPanel(u"frm14202_Tr50"_s);
    windows.help = windows.dialog->help = new QWidget(windows.dialog);
    windows.help->setGeometry(8, 0, 100, 100);
    windows.helpText = windows.dialog->text = new QWidget(windows.help);
    windows.helpText->move(twipsToPixels(60), 0);
    windows.editar = new QPushButton(u"Editar"_s, windows.dialog);
    windows.editar->setGeometry(twipsToPixels(10620), twipsToPixels(3240), 75, 23);
    // The document is added and shown first, and the dialog frame goes below it. Both are
    // frameless, so a frame's geometry equals the laid-out area.
    window.mdiArea()->addSubWindow(windows.document, Qt::FramelessWindowHint)->show();
    windows.dialogFrame = window.mdiArea()->addSubWindow(windows.dialog, Qt::FramelessWindowHint);
    // Gives the frame the designed 11820 x 3825 twips. The layout tests expect the 3825-twip
    // height to survive resizing.
    windows.dialogFrame->setGeometry(0, 0, twipsToPixels(11820), twipsToPixels(3825));
    windows.dialogFrame->show();
    return windows;
}

} // namespace

void TestFrmMDI::initTestCase()
{
    // With these names, the default-constructed QSettings in the tests and in cleanup reaches the
    // same store the program reads.
    QCoreApplication::setOrganizationName(u"Lumis"_s);
    QCoreApplication::setApplicationName(u"Lumis"_s);
    QVERIFY(m_temporary.isValid());
}

void TestFrmMDI::cleanup()
{
    // Clears unused answers first, so a test whose dialog never appeared cannot answer the next
    // test's dialog.
    ModalSeam::clearAnswers();
    modGeneral::gfrmTRAtual = nullptr;
    modGeneral::gsTabelaAtiva.clear();
    delete frmMDI::instance();
    // Deleting the window can leave a saved layout behind. Removing the file lets the next
    // instance start from the designed layout.
    QFile::remove(currentLayoutPath());
    QSettings().remove(DesktopCalculator::programSetting());
}

void TestFrmMDI::isTheNamedMainWindow()
{
    frmMDI *window = frmMDI::instance();
    // instance() keeps returning the same pointer until that window is deleted.
    QCOMPARE(frmMDI::instance(), window);
    QCOMPARE(window->Nome(), u"frmMDI"_s);
    QCOMPARE(window->windowTitle(), u"Lumis"_s);
    QVERIFY(window->mdiArea());
    QCOMPARE(window->StatusBar1()->objectName(), u"StatusBar1"_s);
    // The layout version the program saves under must match the one the bar reports.
    QCOMPARE(modGeneral::glVersaoLayout, window->ActiveBar()->VersaoAtual());
    window->setPanelText(5, u"Total de Linhas: 12"_s);
    QCOMPARE(window->panelText(5), u"Total de Linhas: 12"_s);
}

void TestFrmMDI::acertaMenuArquivoSwitchesOnlyDocumentTools_data()
{
    // switched marks the tools that AcertaMenuArquivo turns off and on. The same tool name, such
    // as Copiar, is switched on mnuEditar and BarraFerramentas but not on mnuPopUp.
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("tool");
    QTest::addColumn<bool>("switched");

    // clang-format off
    QTest::newRow("Fechar")               << u"mnuArquivo"_s       << u"Fechar"_s           << true;
    QTest::newRow("Salvar")               << u"mnuArquivo"_s       << u"Salvar"_s           << true;
    QTest::newRow("SalvarComo")           << u"mnuArquivo"_s       << u"SalvarComo"_s       << true;
    QTest::newRow("Propriedades")         << u"mnuArquivo"_s       << u"Propriedades"_s     << true;
    QTest::newRow("toolbar Localizar")    << u"BarraFerramentas"_s << u"Localizar"_s        << true;
    QTest::newRow("toolbar Copiar")       << u"BarraFerramentas"_s << u"Copiar"_s           << true;
    QTest::newRow("menu Copiar")          << u"mnuEditar"_s        << u"Copiar"_s           << true;
    QTest::newRow("PrimeiroRegistro")     << u"mnuEditar"_s        << u"PrimeiroRegistro"_s << true;
    QTest::newRow("ProximoTr")            << u"mnuEditar"_s        << u"ProximoTr"_s        << true;
    QTest::newRow("menu Localizar")       << u"mnuEditar"_s        << u"Localizar"_s        << true;
    QTest::newRow("Abrir")                << u"mnuArquivo"_s       << u"Abrir"_s            << false;
    QTest::newRow("Sair")                 << u"mnuArquivo"_s       << u"Sair"_s             << false;
    QTest::newRow("Calculadora")          << u"BarraFerramentas"_s << u"Calculadora"_s      << false;
    QTest::newRow("pop-up Copiar")        << u"mnuPopUp"_s         << u"Copiar"_s           << false;
    QTest::newRow("TabCFOP")              << u"mnuAAbrirTabelas"_s << u"TabCFOP"_s          << false;
    QTest::newRow("Sobre")                << u"mnuAjuda"_s         << u"Sobre"_s            << false;
    // clang-format on
}

void TestFrmMDI::acertaMenuArquivoSwitchesOnlyDocumentTools()
{
    QFETCH(QString, band);
    QFETCH(QString, tool);
    QFETCH(bool, switched);

    frmMDI *window = frmMDI::instance();
    QAction *action = window->ActiveBar()->tool(band, tool);
    // Each call starts from the opposite state, so a tool the call leaves alone stays put. For
    // example, Abrir stays enabled after AcertaMenuArquivo(false) and stays disabled after
    // AcertaMenuArquivo(true).
    action->setEnabled(true);
    window->AcertaMenuArquivo(false);
    QCOMPARE(action->isEnabled(), !switched);
    action->setEnabled(false);
    window->AcertaMenuArquivo(true);
    QCOMPARE(action->isEnabled(), switched);
}

void TestFrmMDI::documentToolsSwitchEveryBarCopy_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<bool>("switched");
    QTest::newRow("Fechar") << u"Fechar"_s << true;
    QTest::newRow("Localizar") << u"Localizar"_s << true;
    QTest::newRow("ProximoTr") << u"ProximoTr"_s << true;
    QTest::newRow("Calculadora") << u"Calculadora"_s << false;
}

// A copy the user put on a bar, before or after the switch, is the same tool.
void TestFrmMDI::documentToolsSwitchEveryBarCopy()
{
    QFETCH(QString, tool);
    QFETCH(bool, switched);
    frmMDI *window = frmMDI::instance();
    CommandBar *bar = window->ActiveBar();
    const QString userBar = bar->addUserBand(u"Minha barra"_s);
    // This copy is made on a user band before the switch.
    QAction *copiedBefore = bar->addToolToBand(userBar, tool);

    window->AcertaMenuArquivo(false);
    // This copy is made after the switch, so it must take the state that is already switched off.
    QAction *copiedAfter = bar->addToolToBand(u"BarraFerramentas", tool);
    QCOMPARE(copiedBefore->isEnabled(), !switched);
    QCOMPARE(copiedAfter->isEnabled(), !switched);

    window->AcertaMenuArquivo(true);
    // Both copies end up enabled even for Calculadora, which was never disabled.
    QVERIFY(copiedBefore->isEnabled());
    QVERIFY(copiedAfter->isEnabled());
}

void TestFrmMDI::toolClickRunsItsActionUnderTheHourglass()
{
    frmMDI *window = frmMDI::instance();
    QList<Qt::CursorShape> pointers;
    // Replaces what the tool runs with a recorder of the cursor shape at run time.
    window->setToolAction(u"Localizar"_s, [&] { pointers << ScreenPointer::shape(); });
    window->ActiveBar()->tool(u"mnuPopUp", u"Localizar")->trigger();
    window->ActiveBar()->tool(u"mnuEditar", u"Localizar")->trigger();
    // The pop-up and Editar menus share one Localizar action. Each run sees the wait cursor, and
    // the arrow comes back afterwards.
    QCOMPARE(pointers, (QList<Qt::CursorShape>{Qt::WaitCursor, Qt::WaitCursor}));
    QCOMPARE(ScreenPointer::shape(), Qt::ArrowCursor);
}

void TestFrmMDI::shortcutsReachOneCopy()
{
    frmMDI *window = frmMDI::instance();
    // Enables the document tools first, so Ctrl+C and Ctrl+F have an enabled action to reach.
    window->AcertaMenuArquivo(true);
    QStringList clicked;
    for (const QString &tool : {u"Copiar"_s, u"Localizar"_s, u"Abrir"_s})
        window->setToolAction(tool, [&clicked, tool] { clicked << tool; });
    window->show();
    window->activateWindow();
    // Shortcuts only fire in the active window.
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_F, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_O, Qt::ControlModifier);
    // Copiar sits on several bands. One entry per key shows that each shortcut runs a single copy,
    // not every copy on the bars.
    QCOMPARE(clicked, (QStringList{u"Copiar"_s, u"Localizar"_s, u"Abrir"_s}));
}

void TestFrmMDI::inertToolsDoNothing_data()
{
    QTest::addColumn<QString>("band");
    // Each data tag is also the tool's name; the test reads it back with QTest::currentDataTag.
    QTest::newRow("TopicosAjuda") << u"mnuAjuda"_s;
    QTest::newRow("VersaoAtual") << u"mnuControleVersaoActiveBar"_s;
    QTest::newRow("Arquivo") << u"mnuBarra"_s;
}

void TestFrmMDI::inertToolsDoNothing()
{
    QFETCH(QString, band);
    frmMDI *window = frmMDI::instance();
    window->ActiveBar()->tool(band, QString::fromLatin1(QTest::currentDataTag()))->trigger();
    // Nothing must happen: no dialog is consumed, the cursor stays the arrow, and the main window
    // is not replaced or closed.
    QCOMPARE(ModalSeam::pendingAnswers(), 0);
    QCOMPARE(ScreenPointer::shape(), Qt::ArrowCursor);
    QCOMPARE(frmMDI::instance(), window);
}

// The test runs without a session bus, so the main window has no auxiliary program.
void TestFrmMDI::calendarioWithoutAuxiliaryProgramWarns()
{
    QString warning;
    ModalSeam::answerNext([&](QDialog &dialog) {
        // The cast holds only because the warning is shown as a QMessageBox.
        warning = static_cast<QMessageBox &>(dialog).text();
        return int(QMessageBox::Ok);
    });
    frmMDI::instance()->ActiveBar()->tool(u"mnuPopUp", u"Calendario")->trigger();
    QCOMPARE(warning, u"O calendário não está disponível."_s);
    // The cursor must be back to the arrow after the warning, even though the tool ran under the
    // wait cursor.
    QCOMPARE(ScreenPointer::shape(), Qt::ArrowCursor);
}

void TestFrmMDI::tableToolsReachTheActiveTable_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("call");
    // call is the name a TestWindow records for each method the tool invokes on the table window.
    QTest::newRow("copy") << u"CopiarTab"_s << u"Copia"_s;
    QTest::newRow("find") << u"LocalizarTab"_s << u"ExibirLocalizar"_s;
    QTest::newRow("ascending") << u"SortAscTab"_s << u"Classifica(true)"_s;
    QTest::newRow("descending") << u"SortDescTab"_s << u"Classifica(false)"_s;
}

void TestFrmMDI::tableToolsReachTheActiveTable()
{
    QFETCH(QString, tool);
    QFETCH(QString, call);

    frmMDI *window = frmMDI::instance();
    TestWindow models(u"frmTabModelos"_s);
    TestWindow cfop(u"frmTabCFOP"_s);
    // The upper-case name still finds the window named frmTabCFOP, which shows the lookup ignores
    // case. frmTabModelos, the other open table, must get no call.
    modGeneral::gsTabelaAtiva = u"FRMTABCFOP"_s;
    window->ActiveBar()->tool(u"mnuPopupTab", tool)->trigger();
    QCOMPARE(cfop.calls, QStringList{call});
    QVERIFY(models.calls.isEmpty());
}

void TestFrmMDI::tableToolWithoutItsWindowDoesNothing()
{
    frmMDI *window = frmMDI::instance();
    // No window with this name exists, so the tool must just return with the cursor restored.
    modGeneral::gsTabelaAtiva = u"frmTabUFs"_s;
    window->ActiveBar()->tool(u"mnuPopupTab", u"CopiarTab")->trigger();
    QCOMPARE(ScreenPointer::shape(), Qt::ArrowCursor);
}

void TestFrmMDI::popupTabRemembersTheTable()
{
    frmMDI *window = frmMDI::instance();
    // Shows the table pop-up at the given point and stores the table name for the tab tools.
    window->ExibePopupTab(u"frmTabNbmNcm0"_s, QPoint(40, 60));
    QCOMPARE(modGeneral::gsTabelaAtiva, u"frmTabNbmNcm0"_s);
    auto *menu = qobject_cast<QMenu *>(window->ActiveBar()->band(u"mnuPopupTab")->widget);
    QVERIFY(menu->isVisible());
    // Hides each pop-up so no open menu is left for the next check or test.
    menu->hide();

    window->ExibePopUp(QCursor::pos());
    menu = qobject_cast<QMenu *>(window->ActiveBar()->band(u"mnuPopUp")->widget);
    QVERIFY(menu->isVisible());
    menu->hide();
}

void TestFrmMDI::sobreShowsTheAboutBox()
{
    QString caption;
    QString version;
    QString description;
    QString family;
    // Starts as the wait cursor, so the final comparison also fails if the callback never ran.
    Qt::CursorShape pointer = Qt::WaitCursor;
    QStringList clipped;
    ModalSeam::answerNext([&](QDialog &dialog) {
        // The dialog is shown so its labels get real widths. A label narrower than its size hint
        // would cut its text.
        dialog.show();
        for (const QLabel *label : dialog.findChildren<QLabel *>()) {
            if (label->width() < label->sizeHint().width())
                clipped << label->objectName();
        }
        dialog.hide();
        caption = dialog.windowTitle();
        version = dialog.findChild<QLabel *>(u"lblVersao"_s)->text();
        description = dialog.findChild<QLabel *>(u"lblDescricao"_s)->text();
        family = dialog.findChild<QLabel *>(u"lblCopyright"_s)->text();
        pointer = ScreenPointer::shape();
        return int(QDialog::Accepted);
    });
    frmMDI::instance()->ActiveBar()->tool(u"mnuAjuda", u"Sobre")->trigger();
    QCOMPARE(caption, u"Sobre o Lumis"_s);
    QCOMPARE(version, ProgramVersion::current().labelText());
    QCOMPARE(description, u"Editor de Arquivos do Convênio 57/95"_s);
    QCOMPARE(family, u"Parte Integrante da Família ZBK"_s);
    QCOMPARE(pointer, Qt::ArrowCursor);
    QCOMPARE(clipped, QStringList());
}

void TestFrmMDI::statusPanelsShareTheRest()
{
    frmMDI *window = frmMDI::instance();
    window->resize(800, 600);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // rest is the window width in twips minus panel 1 and a fixed 2140 twips. For example, if rest
    // is 9000 twips, panel 4 gets 6000 and panel 5 gets 3000.
    const double rest
            = pixelsToTwips(window->frameGeometry().width()) - window->panelWidth(1) - 2140;
    QVERIFY(window->panelWidth(1) >= 1440.0);
    QCOMPARE(window->panelWidth(4), rest / 3 * 2);
    QCOMPARE(window->panelWidth(5), rest - rest / 3 * 2);
    // The twips width must also reach the label as pixels.
    QCOMPARE(window->findChild<QLabel *>(u"Panel4"_s)->width(), twipsToPixels(rest / 3 * 2));
}

void TestFrmMDI::statusPanelsStandSideBySideCutAtTheBarsEdge()
{
    frmMDI *window = frmMDI::instance();
    // A long line number in the locale's format must still fit in panel 1.
    window->setPanelText(1, u"Linha: "_s + QLocale().toString(1000000));
    window->resize(520, 400);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *linePanel = window->findChild<QLabel *>(u"Panel1"_s);
    QVERIFY(linePanel->sizeHint().width() <= linePanel->width());
    const QWidget *strip = linePanel->parentWidget();
    QVERIFY(window->statusBar()->contentsRect().contains(strip->geometry()));
    int left = 0;
    for (int panel = 1; panel <= 5; ++panel) {
        const QLabel *label = window->findChild<QLabel *>(u"Panel%1"_s.arg(panel));
        QCOMPARE(label->parentWidget(), strip);
        // The panels sit side by side in one strip with no gaps: each one's x equals the sum of
        // the widths before it.
        QCOMPARE(label->x(), left);
        left += label->width();
    }
    // At 520 px the panels together are wider than the strip, so the last ones are cut at the
    // edge. The strip itself stays inside the status bar.
    QVERIFY(left > strip->width());
}

void TestFrmMDI::resizeLaysOutDocumentAndDialog()
{
    frmMDI *window = frmMDI::instance();
    const WindowsToLayOut windows = addDocumentAndDialog(*window);
    // Shrinks the frame first, so the layout has to restore its designed height and widen it to
    // the client.
    windows.dialogFrame->resize(600, 255);
    // Marks the dialog as the current one, so the layout places it below the document.
    modGeneral::gfrmTRAtual = windows.dialog;

    window->resize(1000, 700);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Lets the layout that the resize triggers finish before the geometry is read.
    QApplication::processEvents();

    const QMdiArea *area = window->mdiArea();
    QVERIFY(!area->horizontalScrollBar()->isVisible());
    QVERIFY(!area->verticalScrollBar()->isVisible());
    const QSize client = area->viewport()->size();
    const int documentHeight = client.height() - twipsToPixels(3825);
    QCOMPARE(windows.document->parentWidget()->geometry(),
             QRect(0, 0, client.width(), documentHeight));
    QCOMPARE(windows.text->geometry(), QRect(QPoint(0, 0), QSize(client.width(), documentHeight)));
    QCOMPARE(windows.dialogFrame->geometry(),
             QRect(0, documentHeight, client.width(), twipsToPixels(3825)));
    const double dialogWidth = pixelsToTwips(client.width());
    // The help frame is the dialog's width in twips minus 170, and its text 150 less. For example,
    // a 15000-twip dialog gives 14830 and 14680 twips.
    QCOMPARE(windows.help->width(), twipsToPixels(dialogWidth - (120 + 50)));
    QCOMPARE(windows.helpText->width(), twipsToPixels(dialogWidth - (120 + 50) - 150));
}

void TestFrmMDI::resizeWithoutADialogLaysOutTheDocument()
{
    frmMDI *window = frmMDI::instance();
    const WindowsToLayOut windows = addDocumentAndDialog(*window);
    // With no current dialog and its frame hidden, the document still leaves 3825 twips free at
    // the bottom.
    windows.dialogFrame->hide();
    window->resize(1000, 700);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    // A second resize after showing checks that layout runs on every resize, not only at show.
    window->resize(900, 650);
    QApplication::processEvents();
    const QSize client = window->mdiArea()->viewport()->size();
    QCOMPARE(windows.document->parentWidget()->geometry(),
             QRect(0, 0, client.width(), client.height() - twipsToPixels(3825)));
}

void TestFrmMDI::aDialogBelowANarrowWindowIsReachedByScrolling()
{
    frmMDI *window = frmMDI::instance();
    const WindowsToLayOut windows = addDocumentAndDialog(*window);
    modGeneral::gfrmTRAtual = windows.dialog;
    // 520 px is narrower than the dialog's 11820-twip design, so the area must scroll instead of
    // squeezing the dialog.
    window->resize(520, 400);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QApplication::processEvents();

    QMdiArea *area = window->mdiArea();
    QVERIFY(area->horizontalScrollBar()->isVisible());
    QVERIFY(area->verticalScrollBar()->isVisible());
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    const QRect editar(windows.editar->mapTo(area->viewport(), QPoint(0, 0)),
                       windows.editar->size());
    // Scrolled to both maxima, the Editar button at the dialog's far corner must be wholly inside
    // the viewport.
    QVERIFY2(area->viewport()->rect().contains(editar), "\"Editar\" is out of reach");

    // A layout made while the area is scrolled keeps the view where it was.
    modGeneral::PosicionaFormTR(windows.dialog);
    QApplication::processEvents();
    QCOMPARE(QRect(windows.editar->mapTo(area->viewport(), QPoint(0, 0)), windows.editar->size()),
             editar);
}

void TestFrmMDI::closingUnloadsTheOtherWindows()
{
    QPointer<frmMDI> window = frmMDI::instance();
    QPointer<TestWindow> find = new TestWindow(u"frmFind"_s);
    window->show();
    QVERIFY(window->close());
    // QTRY_VERIFY keeps processing events until the pointers clear, which allows for deletion done
    // later in the event loop.
    QTRY_VERIFY(find.isNull());
    QTRY_VERIFY(window.isNull());
}

void TestFrmMDI::aWindowThatRefusesKeepsTheProgramRunning()
{
    frmMDI *window = frmMDI::instance();
    TestWindow document(u"frmDocument"_s);
    // A window named frmDocument that refuses to close must cancel the whole close.
    document.refusesToClose = true;
    window->show();
    QVERIFY(!window->close());
    QVERIFY(window->isVisible());
}

void TestFrmMDI::layoutSavedAtExitIsAppliedAtNextStart()
{
    QPointer<frmMDI> window = frmMDI::instance();
    CommandBar *bar = window->ActiveBar();
    const QString userBar = bar->addUserBand(u"Minha barra"_s);
    // Every kind of change is made: a new user band with a tool, a tool added to a designed band,
    // a renamed caption, and a hidden bar.
    bar->addToolToBand(userBar, u"TabNCM");
    bar->addToolToBand(u"BarraFerramentas", u"Abrir");
    // Renaming changes only the caption. The band is still found by its key, BarraFerramentas.
    bar->renameBand(u"BarraFerramentas", u"Ferramentas"_s);
    window->show();
    bar->band(u"BarraFerramentas")->widget->hide();
    QVERIFY(window->close());
    QTRY_VERIFY(window.isNull());
    // The layout is saved when the window closes. The next instance() builds a new window, which
    // must read that file.
    QVERIFY(QFile::exists(currentLayoutPath()));

    bar = frmMDI::instance()->ActiveBar();
    const CommandBand *designBar = bar->band(u"BarraFerramentas");
    QCOMPARE(designBar->caption, u"Ferramentas"_s);
    QVERIFY(designBar->widget->isHidden());
    QCOMPARE(CommandBar::toolList(*designBar).last(), u"Abrir"_s);
    QCOMPARE(bar->band(userBar)->caption, u"Minha barra"_s);
    QCOMPARE(CommandBar::toolList(*bar->band(userBar)), QStringList{u"TabNCM"_s});
    QVERIFY(!bar->band(userBar)->widget->isHidden());
}

void TestFrmMDI::barsContextMenuOpensTheCustomization()
{
    frmMDI *window = frmMDI::instance();
    // createPopupMenu hands the menu to the caller, so unique_ptr deletes it at the end of the
    // test.
    const std::unique_ptr<QMenu> menu(window->createPopupMenu());
    auto *customize = menu->findChild<QAction *>(u"Personalizar"_s);
    QVERIFY(customize);
    customize->trigger();
    auto *dialog = window->findChild<CustomizeBarsDialog *>();
    QVERIFY(dialog && dialog->isVisible());
    customize->trigger();
    // Triggering Personalizar again reuses the open dialog instead of creating a second one.
    QCOMPARE(window->findChildren<CustomizeBarsDialog *>().size(), 1);
}

void TestFrmMDI::calculatorStartsOnceAndClosesAtExit()
{
    const QString calculator = writeFakeCalculator(m_temporary.path());
    QSettings().setValue(DesktopCalculator::programSetting(), calculator);
    // A calculator the user started elsewhere is none of the program's business.
    QProcess othersCalculator;
    othersCalculator.start(calculator, {});
    QVERIFY(othersCalculator.waitForStarted());
    // This is the first start recorded in this run's .starts file, so the count is 1.
    QTRY_COMPARE(startsOf(calculator), 1);

    QPointer<frmMDI> window = frmMDI::instance();
    clickCalculator();
    QTRY_COMPARE(startsOf(calculator), 2);
    const qint64 started = window->calculator()->processId();
    QVERIFY(started > 0);
    clickCalculator();
    // A second click while the calculator runs starts nothing new and shows no dialog.
    QCOMPARE(window->calculator()->processId(), started);
    QCOMPARE(ModalSeam::pendingAnswers(), 0);

    window->show();
    QVERIFY(window->close());
    QTRY_VERIFY(window.isNull());
    // Closing the main window ends only the calculator it started. The one started elsewhere still
    // runs.
    QVERIFY(!processExists(started));
    QCOMPARE(othersCalculator.state(), QProcess::Running);
    othersCalculator.kill();
    othersCalculator.waitForFinished();
    // The count stays 2, so closing did not start the calculator again.
    QCOMPARE(startsOf(calculator), 2);
}

void TestFrmMDI::calculatorMissingOnlyWarns_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("message");

    // An empty program sets no setting, so the calculator is looked up on PATH only.
    QTest::newRow("nothing on PATH") << QString() << u"Nenhuma calculadora foi encontrada."_s;
    QTest::newRow("setting names a missing program")
            << u"/nao/existe/calc"_s
            << u"Não foi possível iniciar a calculadora /nao/existe/calc."_s;
}

void TestFrmMDI::calculatorMissingOnlyWarns()
{
    QFETCH(QString, program);
    QFETCH(QString, message);
    const QByteArray path = qgetenv("PATH");
    // PATH now names a folder that does not exist, so no calculator can be found on it.
    qputenv("PATH", m_temporary.path().toUtf8() + "/empty");
    if (!program.isEmpty())
        QSettings().setValue(DesktopCalculator::programSetting(), program);
    QString shown;
    ModalSeam::answerNext([&shown](QDialog &dialog) {
        shown = dynamic_cast<QMessageBox &>(dialog).text();
        return int(QMessageBox::Ok);
    });
    clickCalculator();
    // PATH is restored before any comparison, since a failing QCOMPARE returns at once and would
    // otherwise leave PATH changed for the later tests.
    qputenv("PATH", path);
    QCOMPARE(shown, message);
    QVERIFY(!frmMDI::instance()->calculator()->isRunning());
}

// The calculator starts with the environment Lumis got, not with what Lumis set for itself alone to
// keep GTK's accessibility bridge out: a screen reader reads a GTK calculator.
void TestFrmMDI::calculatorGetsTheCallersEnvironment()
{
    qputenv("NO_AT_BRIDGE", "0");
    // Changes the program's own environment after the caller's value was set. The calculator must
    // still see NO_AT_BRIDGE=0.
    keepGtkAccessibilityBridgeOut();
    const QString calculator = writeFakeCalculator(m_temporary.path());
    QSettings().setValue(DesktopCalculator::programSetting(), calculator);
    // The .starts file keeps the starts of earlier tests, so this test counts from the value it
    // finds.
    const int startsBefore = startsOf(calculator);
    clickCalculator();
    QTRY_COMPARE(startsOf(calculator), startsBefore + 1);
    QFile environment(calculator + u".environment"_s);
    QVERIFY(environment.open(QIODevice::ReadOnly));
    const QList<QByteArray> variables = environment.readAll().split('\n');
    // Ends the calculator before the check, so a failing QVERIFY does not leave the script
    // sleeping.
    frmMDI::instance()->calculator()->closeOwn();
    QVERIFY(variables.contains("NO_AT_BRIDGE=0"));
}

// QTEST_MAIN builds a QApplication, which the widgets need. The .moc include is needed because the
// Q_OBJECT class is declared in this file.
QTEST_MAIN(TestFrmMDI)
#include "tst_frmmdi.moc"
