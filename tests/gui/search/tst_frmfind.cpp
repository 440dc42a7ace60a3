#include "gui/ScreenLayouts.h"
#include "gui/ScreenReader.h"
#include "gui/document/DocumentTestSupport.h"

#include "core/document/TextDocument.h"
#include "core/layouts/v142_02/modConv142_02.h"
#include "gui/commandbar/CommandBar.h"
#include "gui/common/FormLookup.h"
#include "gui/dialogs/RecordBox.h"
#include "gui/dialogs/RecordDialog.h"
#include "gui/dialogs/v142_02/RecordDialogs142_02.h"
#include "accessibility/SpokenNotice.h"
#include "gui/search/frmFind.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTabWidget>

using namespace Lumis;
using namespace Lumis::DocumentTestSupport;

namespace {

const QByteArray Cnpj1 = "11111111111111";
const QByteArray Cnpj2 = "22222222222222";

/// Record 50 with \a cnpj at position 3 and UF "SP" at 39.
QByteArray record50(const QByteArray &cnpj)
{
    QByteArray line = record("50");
    line.replace(2, 14, cnpj);
    line.replace(38, 2, "SP");
    return line;
}

QByteArray fixture()
{
    QByteArray header = record("10");
    header[123] = '2';
    return header + "\r\n" + record50(Cnpj1) + "\r\n" + record("") + "\r\n" + record50(Cnpj2)
           + "\r\n" + record50(Cnpj1) + "\r\n" + record("90") + "\r\n";
}

template<typename Widget>
Widget *child(QWidget *window, const QString &name)
{
    auto *widget = window->findChild<Widget *>(name);
    if (!widget)
        qFatal("no child %s", qPrintable(name));
    return widget;
}

QStringList entries(const QComboBox *combo)
{
    QStringList texts;
    for (int index = 0; index < combo->count(); ++index)
        texts << combo->itemText(index);
    return texts;
}

/// Shows \a box, as a modal loop would, and answers where it came up.
QRect shownPlace(QDialog &box)
{
    box.show();
    const QRect place = box.geometry();
    box.hide();
    return place;
}

/// Where Qt puts a dialog of \a size that it centres on \a screen: one without an owner, shown
/// with the pointer there.
QPoint whereQtCentresADialog(const QSize &size, QScreen *screen)
{
    QDialog centredByQt;
    centredByQt.setFixedSize(size);
    centredByQt.setScreen(screen);
    QCursor::setPos(screen->availableGeometry().center());
    centredByQt.show();
    return centredByQt.geometry().topLeft();
}

} // namespace

/// The messages a notice says while it lives, each as it shows.
class NoticeWatch : public QObject
{
public:
    explicit NoticeWatch(QWidget &notice) { notice.installEventFilter(this); }
    QStringList messages;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            messages << static_cast<QWidget *>(watched)->accessibleName();
        return false;
    }
};

class TestFrmFind : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void toolShowsOneWindowOwnedByTheMainWindow();
    void documentCloseUnloadsTheWindow();
    void preselectsFromTheCaretAndFindsTheNextLine();
    void hitWhereTheSearchStartedIsSaid_data();
    void hitWhereTheSearchStartedIsSaid();
    void blankCaretLineDisablesTheSearch();
    void switchingTabsCopiesTheCriteria();
    void ctrlTabSwitchesTheTabs_data();
    void ctrlTabSwitchesTheTabs();
    void opensAtTheFindBoxOfThePageShown_data();
    void opensAtTheFindBoxOfThePageShown();
    void typedTextsBecomeHistory();
    void replacesThroughTheDocumentAndUndoRestores();
    void aReplacementIsSaidThenTheNextHit();
    void refusedReplacementShowsTheFieldsMessage();
    void textsNoRecordHoldsAreRefused_data();
    void textsNoRecordHoldsAreRefused();
    void recordInEditModeStopsFindAndReplace();
    void replacementRefreshesTheRecordDialog();
    void windowAndBoxesComeUpOnTheMainWindowsScreen_data();
    void windowAndBoxesComeUpOnTheMainWindowsScreen();
    void windowFollowsTheMainWindowToItsScreen_data();
    void windowFollowsTheMainWindowToItsScreen();

private:
    frmFind *showFind(qint32 line, qint32 column);
    TextDocument &document() { return frmDocument::loaded()->documento(); }

    QTemporaryDir m_folder;
};

void TestFrmFind::initTestCase()
{
    frmMDI::instance();
    Dialogs142_02::registerVersion();
}

void TestFrmFind::init()
{
    modDocument::gbAlterado = false;
    ModalSeam::clearAnswers();
    QVERIFY(open(writeFile(m_folder, u"find.txt"_s, fixture())));
    frmMDI::instance()->resize(1000, 700);
    frmMDI::instance()->show();
}

void TestFrmFind::cleanup()
{
    modDocument::gbAlterado = false;
    closeDocument();
    QCOMPARE(ModalSeam::pendingAnswers(), 0);
}

// Puts the caret on a line as a click does, then runs the tool and activates the window.
frmFind *TestFrmFind::showFind(qint32 line, qint32 column)
{
    document().setSelection(document().lineStart(line - 1) + column - 1, 0);
    frmDocument::loaded()->rtfText_Click();
    frmMDI::instance()->ActiveBar()->tool(u"BarraFerramentas", u"Localizar")->trigger();
    auto *window = qobject_cast<frmFind *>(modGeneral::RetornaForm(u"frmFind"_s));
    if (window) {
        QApplication::setActiveWindow(window);
        [&] { QVERIFY(QTest::qWaitForWindowActive(window)); }();
    }
    return window;
}

void TestFrmFind::toolShowsOneWindowOwnedByTheMainWindow()
{
    frmFind *window = showFind(2, 3);
    QVERIFY(window);
    QCOMPARE(window->Nome(), u"frmFind");
    QCOMPARE(window->windowTitle(), u"Localizar e Substituir");
    QVERIFY(window->isVisible());
    QVERIFY(!window->isModal());
    QCOMPARE(window->parentWidget(), frmMDI::instance());
    auto *tabs = child<QTabWidget>(window, u"SSTab1"_s);
    QCOMPARE(tabs->tabText(0), u"&Localizar");
    QCOMPARE(tabs->tabText(1), u"S&ubstituir");
    // "Fechar" hides; the tool shows the same window again.
    child<QPushButton>(window, u"cmdCancel"_s)->click();
    QVERIFY(!window->isVisible());
    QCOMPARE(showFind(2, 3), window);
    QVERIFY(window->isVisible());
}

void TestFrmFind::documentCloseUnloadsTheWindow()
{
    QPointer<frmFind> window = showFind(2, 3);
    QVERIFY(window);
    closeDocument();
    QVERIFY(!window);
    QVERIFY(!modGeneral::RetornaForm(u"frmFind"_s));
    QVERIFY(open(writeFile(m_folder, u"find.txt"_s, fixture())));
}

void TestFrmFind::preselectsFromTheCaretAndFindsTheNextLine()
{
    frmFind *window = showFind(2, 3);
    for (const QString &suffix : {QString(), u"S"_s}) {
        QCOMPARE(child<QComboBox>(window, u"cboTr"_s + suffix)->currentText(), u"50");
        QCOMPARE(child<QComboBox>(window, u"cboColunas"_s + suffix)->currentText(), u"CNPJ");
        QCOMPARE(child<QComboBox>(window, u"cboFind"_s + suffix)->currentText(),
                 QString::fromLatin1(Cnpj1));
    }
    auto *find = child<QPushButton>(window, u"cmdFind"_s);
    QCOMPARE(find->text(), u"Localizar");
    find->click();
    QCOMPARE(document().selectionStart(), document().lineStart(4) + 2);
    QCOMPARE(document().selectionLength(), 14);
    QCOMPARE(frmMDI::instance()->panelText(1), u"Linha: 5");
    auto *dialog = qobject_cast<RecordDialog *>(modGeneral::gfrmTRAtual.data());
    QVERIFY(dialog);
    QCOMPARE(dialog->Nome(), u"frm14202_Tr50");
    QCOMPARE(dialog->boxNamed(u"txtCNPJ"_s)->text(), QString::fromLatin1(Cnpj1));
    QCOMPARE(find->text(), u"Localizar Próximo");
    QCOMPARE(child<QPushButton>(window, u"cmdFindS"_s)->text(), u"Localizar Próximo");
    // Ticking a check box starts a new cycle.
    child<QCheckBox>(window, u"chkWholeWord"_s)->click();
    QCOMPARE(find->text(), u"Localizar");
}

void TestFrmFind::hitWhereTheSearchStartedIsSaid_data()
{
    QTest::addColumn<qint32>("line");
    QTest::addColumn<bool>("said");
    QTest::addColumn<QString>("spoken");
    // The CNPJ of line 2 is found again on line 5; line 4's is the only one of its kind.
    QTest::newRow("a hit on another line")
            << 2 << false << u"Linha 5, CNPJ, "_s + QString::fromLatin1(Cnpj1);
    QTest::newRow("the only hit, where the search started")
            << 4 << true << u"Não foi encontrada mais nenhuma ocorrência"_s;
}

// A search that lands on the selection it started from changes nothing a reader hears: it says
// so, apart from a search that did nothing. A hit elsewhere is said as a jump there, with its line.
void TestFrmFind::hitWhereTheSearchStartedIsSaid()
{
    QFETCH(qint32, line);
    QFETCH(bool, said);
    QFETCH(QString, spoken);
    const ScreenReader reader;
    frmFind *window = showFind(line, 3);
    QVERIFY(window);
    const std::pair<qint64, qint64> started{document().selectionStart(),
                                            document().selectionLength()};
    ScreenReader::clear();
    child<QPushButton>(window, u"cmdFind"_s)->click();
    QCOMPARE(std::pair(document().selectionStart(), document().selectionLength()) == started, said);
    QCOMPARE(ScreenReader::notices(), QStringList{spoken});
}

void TestFrmFind::blankCaretLineDisablesTheSearch()
{
    frmFind *window = showFind(3, 1);
    for (const QString &name : {u"cboTr"_s, u"cboColunasS"_s, u"cboFind"_s, u"cmdFindS"_s,
                                u"cmdReplace"_s, u"cmdReplaceAll"_s})
        QVERIFY2(!child<QWidget>(window, name)->isEnabled(), qPrintable(name));
    QVERIFY(child<QWidget>(window, u"cboReplace"_s)->isEnabled());
    QVERIFY(child<QWidget>(window, u"cmdCancel"_s)->isEnabled());
    // A record line at the next activation enables them again.
    child<QPushButton>(window, u"cmdCancelS"_s)->click();
    showFind(2, 3);
    QVERIFY(child<QWidget>(window, u"cboTr"_s)->isEnabled());
}

void TestFrmFind::switchingTabsCopiesTheCriteria()
{
    frmFind *window = showFind(2, 3);
    auto *tipo = child<QComboBox>(window, u"cboTr"_s);
    tipo->setCurrentIndex(tipo->findText(u"90"_s));
    // The column chosen before stays chosen when the new record type has it.
    QCOMPARE(child<QComboBox>(window, u"cboColunas"_s)->currentText(), u"CNPJ");
    child<QComboBox>(window, u"cboColunas"_s)->setCurrentIndex(1);
    child<QComboBox>(window, u"cboFind"_s)->setEditText(u"90"_s);
    child<QTabWidget>(window, u"SSTab1"_s)->setCurrentIndex(1);
    QCOMPARE(child<QComboBox>(window, u"cboTrS"_s)->currentText(), u"90");
    QCOMPARE(child<QComboBox>(window, u"cboColunasS"_s)->currentText(), u"TR");
    QCOMPARE(child<QComboBox>(window, u"cboFindS"_s)->currentText(), u"90");
    QVERIFY(child<QPushButton>(window, u"cmdFindS"_s)->isDefault());
    QVERIFY(!child<QPushButton>(window, u"cmdFind"_s)->isDefault());
}

void TestFrmFind::ctrlTabSwitchesTheTabs_data()
{
    QTest::addColumn<int>("line");
    QTest::newRow("a record's dialog shown") << 2;
    QTest::newRow("the invalid-record panel shown") << 3;
}

// The document takes Ctrl+Tab from the whole program only to leave a record dialog: in the find
// window it goes to the window's tabs, whatever the document shows under the caret.
void TestFrmFind::ctrlTabSwitchesTheTabs()
{
    QFETCH(int, line);
    frmFind *window = showFind(line, 1);
    QVERIFY(window);
    auto *tabs = child<QTabWidget>(window, u"SSTab1"_s);
    QCOMPARE(tabs->currentIndex(), 0);
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus && window->isAncestorOf(focus));
    QTest::keyClick(focus, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                    Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(tabs->currentIndex(), 0);
}

void TestFrmFind::opensAtTheFindBoxOfThePageShown_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("findBox");
    QTest::newRow("Localizar") << 0 << u"cboFind"_s;
    QTest::newRow("Substituir, shown again") << 1 << u"cboFindS"_s;
}

// What a user types right after the find command goes into the find box, in place of the text
// it holds, on the first show and on a show after the window was closed on either page.
void TestFrmFind::opensAtTheFindBoxOfThePageShown()
{
    QFETCH(int, page);
    QFETCH(QString, findBox);
    frmFind *window = showFind(2, 3);
    QVERIFY(window);
    if (page != 0) {
        child<QTabWidget>(window, u"SSTab1"_s)->setCurrentIndex(page);
        window->close();
        window = showFind(2, 3);
        QVERIFY(window);
    }
    auto *box = child<QComboBox>(window, findBox);
    QVERIFY2(QApplication::focusWidget() == box->lineEdit() || QApplication::focusWidget() == box,
             qPrintable(u"the focus is on %1, not on the find box %2"_s.arg(
                     QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                 : u"nothing"_s,
                     findBox)));
    // What is typed takes the place of the text brought from the document.
    QVERIFY(!box->currentText().isEmpty());
    QTest::keyClicks(QApplication::focusWidget(), u"RUA"_s);
    QCOMPARE(box->currentText(), u"RUA"_s);
}

void TestFrmFind::typedTextsBecomeHistory()
{
    frmFind *window = showFind(2, 3);
    auto *text = child<QComboBox>(window, u"cboFind"_s);
    text->clearEditText();
    const int before = text->count();
    QTest::keyClicks(text->lineEdit(), u"ABC"_s);
    QCOMPARE(entries(text).mid(before), (QStringList{u"A"_s, u"AB"_s, u"ABC"_s}));
}

void TestFrmFind::replacesThroughTheDocumentAndUndoRestores()
{
    frmFind *window = showFind(2, 3);
    child<QTabWidget>(window, u"SSTab1"_s)->setCurrentIndex(1);
    child<QComboBox>(window, u"cboReplace"_s)->setEditText(QString::fromLatin1(Cnpj2));
    auto *replace = child<QPushButton>(window, u"cmdReplace"_s);
    replace->click(); // no hit yet: only searches
    QVERIFY(!modDocument::gbAlterado);
    QCOMPARE(document().selectionStart(), document().lineStart(4) + 2);
    // Searched on: past the last hit, and back from the first line holds the other one.
    answerQuestion(true);
    replace->click();
    QCOMPARE(document().lineText(4), QString::fromLatin1(record50(Cnpj2)));
    QVERIFY(modDocument::gbAlterado);
    QCOMPARE(frmMDI::instance()->panelText(1), u"Linha: 2");
    document().undo();
    QCOMPARE(document().lineText(4), QString::fromLatin1(record50(Cnpj1)));

    QString question;
    answerQuestion(true, &question);
    answerBox(QMessageBox::Ok);
    child<QPushButton>(window, u"cmdReplaceAll"_s)->click();
    QCOMPARE(question.trimmed(),
             u"Fim da pesquisa. Deseja continuar a pesquisa no início do texto?");
    QCOMPARE(document().lineText(1), QString::fromLatin1(record50(Cnpj2)));
    QCOMPARE(document().lineText(4), QString::fromLatin1(record50(Cnpj2)));
}

// A reader hears the hit replaced, briefly, then the hit the search goes on to.
void TestFrmFind::aReplacementIsSaidThenTheNextHit()
{
    const ScreenReader reader;
    frmFind *window = showFind(2, 3);
    child<QTabWidget>(window, u"SSTab1"_s)->setCurrentIndex(1);
    child<QComboBox>(window, u"cboReplace"_s)->setEditText(QString::fromLatin1(Cnpj2));
    auto *replace = child<QPushButton>(window, u"cmdReplace"_s);
    replace->click(); // no hit yet: only searches
    answerQuestion(true);
    // The notice is one object, named anew for each message as it shows again.
    NoticeWatch said(frmMDI::instance()->notice());
    replace->click();
    QCOMPARE(said.messages,
             (QStringList{u"Substituído"_s, u"Linha 2, CNPJ, "_s + QString::fromLatin1(Cnpj1)}));
}

void TestFrmFind::refusedReplacementShowsTheFieldsMessage()
{
    frmFind *window = showFind(2, 39);
    child<QTabWidget>(window, u"SSTab1"_s)->setCurrentIndex(1);
    QCOMPARE(child<QComboBox>(window, u"cboColunasS"_s)->currentText(), u"UF");
    child<QComboBox>(window, u"cboReplace"_s)->setEditText(u"12"_s);
    child<QPushButton>(window, u"cmdFindS"_s)->click();
    QString shown;
    answerBox(QMessageBox::Ok, &shown);
    child<QPushButton>(window, u"cmdReplace"_s)->click();
    QCOMPARE(shown, modConv142_02::MontaTR_50().Retorna_Campo(5).MensagemInvalido);
    QCOMPARE(document().selectedText(), u"SP");
    QVERIFY(!modDocument::gbAlterado);
    QVERIFY(!document().canUndo());
}

void TestFrmFind::textsNoRecordHoldsAreRefused_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("toFind");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("focusedBox");
    QTest::addColumn<QString>("message");
    const QString cnpj1 = QString::fromLatin1(Cnpj1);
    const QString cnpj2 = QString::fromLatin1(Cnpj2);
    const QString refusedReplacement = u"O texto de substituição não pode conter"_s;
    const QString refusedFind = u"O texto a ser localizado não pode conter"_s;
    QTest::newRow("replace all, CR LF in the replacement")
            << u"cmdReplaceAll"_s << cnpj1 << u"AB\r\nCD"_s << u"cboReplace"_s
            << refusedReplacement;
    QTest::newRow("replace, LF in the replacement")
            << u"cmdReplace"_s << cnpj1 << cnpj2.left(13) + u'\n' << u"cboReplace"_s
            << refusedReplacement;
    QTest::newRow("replace all, tab in the text to find")
            << u"cmdReplaceAll"_s << u"11\t11"_s << cnpj2 << u"cboFindS"_s << refusedFind;
    QTest::newRow("find, CR in the text to find")
            << u"cmdFind"_s << u"11\r"_s << QString() << u"cboFind"_s << refusedFind;
    QTest::newRow("replace all, a character Windows-1252 cannot write in the replacement")
            << u"cmdReplaceAll"_s << cnpj1 << u"AB łCD"_s << u"cboReplace"_s << refusedReplacement;
    QTest::newRow("find, a character Windows-1252 cannot write in the text to find")
            << u"cmdFind"_s << u"1中"_s << QString() << u"cboFind"_s << refusedFind;
}

void TestFrmFind::textsNoRecordHoldsAreRefused()
{
    QFETCH(QString, button);
    QFETCH(QString, toFind);
    QFETCH(QString, replacement);
    QFETCH(QString, focusedBox);
    QFETCH(QString, message);
    frmFind *window = showFind(2, 3);
    const bool replacing = button != u"cmdFind";
    child<QTabWidget>(window, u"SSTab1"_s)->setCurrentIndex(replacing ? 1 : 0);
    auto *findBox = child<QComboBox>(window, replacing ? u"cboFindS"_s : u"cboFind"_s);
    findBox->setEditText(toFind);
    child<QComboBox>(window, u"cboReplace"_s)->setEditText(replacement);
    QCOMPARE(findBox->currentText(), toFind);
    const QByteArray before = document().buffer().toBytes();
    const qint64 selection = document().selectionStart();

    QString shown;
    answerBox(QMessageBox::Ok, &shown);
    child<QPushButton>(window, button)->click();

    QVERIFY2(shown.startsWith(message), qPrintable(shown));
    QCOMPARE(window->focusWidget(), child<QComboBox>(window, focusedBox));
    QCOMPARE(document().buffer().toBytes(), before);
    QCOMPARE(document().lineCount(), 7);
    QCOMPARE(document().selectionStart(), selection);
    QVERIFY(!document().canUndo());
    QVERIFY(!modDocument::gbAlterado);
}

void TestFrmFind::recordInEditModeStopsFindAndReplace()
{
    frmFind *window = showFind(2, 3);
    auto *dialog = qobject_cast<RecordDialog *>(modGeneral::gfrmTRAtual.data());
    QVERIFY(dialog);
    auto *cmdCancelar = child<QPushButton>(dialog, u"cmdCancelar"_s);
    cmdCancelar->click(); // "Editar"
    dialog->boxNamed(u"txtCNPJ"_s)->setText(u"33333333333333"_s);
    child<QComboBox>(window, u"cboReplace"_s)->setEditText(QString::fromLatin1(Cnpj2));
    const QByteArray before = document().buffer().toBytes();
    const qint64 selection = document().selectionStart();

    for (const QString &button :
         {u"cmdFind"_s, u"cmdFindS"_s, u"cmdReplace"_s, u"cmdReplaceAll"_s}) {
        QString shown;
        answerBox(QMessageBox::Ok, &shown);
        child<QPushButton>(window, button)->click();
        QVERIFY2(shown.startsWith(u"Há um registro em edição."_s), qPrintable(button));
    }
    QCOMPARE(dialog->boxNamed(u"txtCNPJ"_s)->text(), u"33333333333333"_s);
    QCOMPARE(cmdCancelar->text(), u"Cancelar"_s);
    QCOMPARE(document().buffer().toBytes(), before);
    QCOMPARE(document().selectionStart(), selection);
    QVERIFY(!modDocument::gbAlterado);

    // Back in view mode the find works again.
    cmdCancelar->click();
    child<QPushButton>(window, u"cmdFind"_s)->click();
    QCOMPARE(document().selectionStart(), document().lineStart(4) + 2);
}

void TestFrmFind::replacementRefreshesTheRecordDialog()
{
    frmFind *window = showFind(2, 3);
    child<QTabWidget>(window, u"SSTab1"_s)->setCurrentIndex(1);
    child<QComboBox>(window, u"cboReplace"_s)->setEditText(QString::fromLatin1(Cnpj2));
    answerQuestion(false); // the wrap question after the last hit
    child<QPushButton>(window, u"cmdReplaceAll"_s)->click();
    QCOMPARE(document().lineText(4), QString::fromLatin1(record50(Cnpj2)));
    // The dialog was filled at the hit, before the replacement; it now shows the new line.
    auto *dialog = qobject_cast<RecordDialog *>(modGeneral::gfrmTRAtual.data());
    QVERIFY(dialog);
    QTRY_COMPARE(dialog->boxNamed(u"txtCNPJ"_s)->text(), QString::fromLatin1(Cnpj2));
    document().undo();
    QTRY_COMPARE(dialog->boxNamed(u"txtCNPJ"_s)->text(), QString::fromLatin1(Cnpj1));
}

void TestFrmFind::windowAndBoxesComeUpOnTheMainWindowsScreen_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<ScreenLayout::Frames>("frames");
    QTest::newRow("one screen") << QString() << u"primary"_s << ScreenLayout::Frames::Kept;
    for (const QString &layout : ScreenLayout::names()) {
        for (const QString &screen : {u"primary"_s, u"panel"_s}) {
            QTest::addRow("%s, %s, frames", qPrintable(layout), qPrintable(screen))
                    << layout << screen << ScreenLayout::Frames::Kept;
            QTest::addRow("%s, %s, no frames", qPrintable(layout), qPrintable(screen))
                    << layout << screen << ScreenLayout::Frames::None;
        }
    }
}

// The window loads on the screen that holds the main window, wherever the desktop puts that
// screen, exactly where Qt centres a dialog of its size there; its question and its warning
// come up there with it, wherever the pointer is.
void TestFrmFind::windowAndBoxesComeUpOnTheMainWindowsScreen()
{
    QFETCH(QString, layout);
    QFETCH(QString, screen);
    QFETCH(ScreenLayout::Frames, frames);
    const ScreenLayout desktop(layout, frames);
    frmMDI *mainWindow = frmMDI::instance();
    const QRect before = mainWindow->geometry();
    const auto restore = qScopeGuard([&] { mainWindow->setGeometry(before); });
    // Off the screen's centre, so that a window centred on the main window would show.
    QScreen *wanted = ScreenLayout::putOnScreen(*mainWindow, screen);
    QVERIFY(wanted);

    frmFind *window = showFind(2, 3);
    QVERIFY(window);

    auto *find = child<QPushButton>(window, u"cmdFind"_s);
    find->click(); // the next line of the CNPJ
    QRect question;
    ModalSeam::answerNext([&question](QDialog &box) {
        question = shownPlace(box);
        box.findChild<QPushButton *>(u"CmdNao"_s)->click();
        return box.result();
    });
    find->click(); // past the last one: go on from the start?

    child<QComboBox>(window, u"cboFind"_s)->setEditText(u"99999999999999"_s);
    QRect warning;
    QString text;
    ModalSeam::answerNext([&](QDialog &box) {
        warning = shownPlace(box);
        text = boxText(box);
        return int(QMessageBox::Ok);
    });
    find->click();
    QCOMPARE(text, u"Texto não encontrado."_s);
    // Last, as the dialog shown for the comparison becomes the active window.
    QCOMPARE(window->geometry().topLeft(), whereQtCentresADialog(window->size(), wanted));
    QCOMPARE(question.topLeft(), whereQtCentresADialog(question.size(), wanted));
    QCOMPARE(warning.topLeft(), whereQtCentresADialog(warning.size(), wanted));
}

void TestFrmFind::windowFollowsTheMainWindowToItsScreen_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<bool>("mainWindowMoves");
    for (const QString &layout : ScreenLayout::names()) {
        QTest::addRow("%s, main window moved to the panel", qPrintable(layout)) << layout << true;
        QTest::addRow("%s, window moved by the user", qPrintable(layout)) << layout << false;
    }
}

// Shown again, the window comes up centred on the main window's screen when the main window has
// moved to another screen meanwhile; on the same screen it stays where the user put it.
void TestFrmFind::windowFollowsTheMainWindowToItsScreen()
{
    QFETCH(QString, layout);
    QFETCH(bool, mainWindowMoves);
    const ScreenLayout desktop(layout);
    frmMDI *mainWindow = frmMDI::instance();
    const QRect before = mainWindow->geometry();
    const auto restore = qScopeGuard([&] { mainWindow->setGeometry(before); });
    QScreen *primary = ScreenLayout::putOnScreen(*mainWindow, u"primary"_s);
    frmFind *window = showFind(2, 3);
    QVERIFY(window);
    QCOMPARE(window->geometry().topLeft(), whereQtCentresADialog(window->size(), primary));
    const QPoint chosen = primary->availableGeometry().topLeft() + QPoint(30, 40);
    window->move(chosen);
    QTest::keyClick(window, Qt::Key_Escape);
    QVERIFY(!window->isVisible());

    QScreen *panel = mainWindowMoves ? ScreenLayout::putOnScreen(*mainWindow, u"panel"_s) : primary;
    QCOMPARE(showFind(2, 3), window);
    if (mainWindowMoves)
        QCOMPARE(window->geometry().topLeft(), whereQtCentresADialog(window->size(), panel));
    else
        QCOMPARE(window->pos(), chosen);
}

QTEST_MAIN(TestFrmFind)
#include "tst_frmfind.moc"
