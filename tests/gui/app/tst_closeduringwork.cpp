#include "../CloseBox.h"
#include "../auxiliary/SilentAuxStandIn.h"
#include "../document/DocumentTestSupport.h"

#include "core/document/TextDocument.h"
#include "gui/commandbar/CommandBar.h"
#include "gui/common/FormLookup.h"
#include "gui/dialogs/v142_02/RecordDialogs142_02.h"
#include "gui/search/frmFind.h"
#include "gui/verification/frmVerificacoes.h"

#include <QAction>
#include <QComboBox>
#include <QPointer>
#include <QTabWidget>
#include <QThread>

using namespace Lumis;
using namespace Lumis::DocumentTestSupport;

namespace {

/// The long pieces of work that let events through, each along its own path.
enum Work { ReplaceAll, Verification, CalendarWait, FindNothing };

/// Longer than the longest time long work lets the events wait.
constexpr int LongWhileMs = 60;

const QByteArray Cnpj = "11111111111111";

/// A 142/02 file whose two records 50 hold the same CNPJ.
QByteArray replaceFixture()
{
    QByteArray record50 = record("50");
    record50.replace(2, Cnpj.size(), Cnpj);
    return fiscalFile('2', {record50, record50, "90"});
}

/// Opens a file whose caret stands in the CNPJ of its first record 50, and shows the find
/// window, which takes that record type and column.
frmFind *showFindWindow(const QTemporaryDir &folder)
{
    if (!open(writeFile(folder, u"replace.txt"_s, replaceFixture())))
        return nullptr;
    TextDocument &document = frmDocument::loaded()->documento();
    document.setSelection(document.lineStart(1) + 2, 0);
    frmDocument::loaded()->rtfText_Click();
    frmMDI::instance()->ActiveBar()->tool(u"BarraFerramentas", u"Localizar")->trigger();
    auto *window = qobject_cast<frmFind *>(modGeneral::RetornaForm(u"frmFind"_s));
    if (!window)
        return nullptr;
    // Shown, the window takes the caret's record type and column.
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window) ? window : nullptr;
}

/// Sets the find window up to replace the CNPJ of the records 50 by a shorter text; the length
/// question is answered after a while, so that the work then lets the events through, and the
/// end of the search asks nothing more.
frmFind *prepareReplaceAll(const QTemporaryDir &folder)
{
    frmFind *window = showFindWindow(folder);
    if (!window)
        return nullptr;
    window->findChild<QTabWidget *>(u"SSTab1"_s)->setCurrentIndex(1);
    window->findChild<QComboBox *>(u"cboColunasS"_s)->setCurrentIndex(0);
    window->findChild<QComboBox *>(u"cboFindS"_s)->setEditText(QString::fromLatin1(Cnpj));
    window->findChild<QComboBox *>(u"cboReplace"_s)->setEditText(u"1"_s);
    ModalSeam::answerNext([](QDialog &dialog) {
        QThread::msleep(LongWhileMs);
        dialog.findChild<QPushButton *>(u"cmdSim"_s)->click();
        return dialog.result();
    });
    answerQuestion(false);
    return window;
}

/// Sets the find window up to look, in any column, for a text the file does not hold: a search
/// too short to let the events through, which ends with its message.
frmFind *prepareFindNothing(const QTemporaryDir &folder)
{
    frmFind *window = showFindWindow(folder);
    if (!window)
        return nullptr;
    window->findChild<QComboBox *>(u"cboColunas"_s)->setCurrentIndex(0);
    window->findChild<QComboBox *>(u"cboFind"_s)->setEditText(u"ZZZZ"_s);
    return window;
}

/// Answers the next box as its own modal loop would: shown, blocking the other windows, it lets
/// the pending events through, then takes "Não" for a question, OK for a message; notes its
/// text in \a asked.
void answerAfterPendingEvents(QStringList &asked)
{
    ModalSeam::answerNext([&asked](QDialog &dialog) {
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.show();
        QCoreApplication::processEvents();
        asked.append(boxText(dialog));
        if (auto *no = dialog.findChild<QPushButton *>(u"CmdNao"_s))
            no->click();
        else
            dialog.done(QMessageBox::Ok);
        return dialog.result();
    });
}

} // namespace

class TestCloseDuringWork : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void closeBoxActsOnceTheWorkHasEnded_data();
    void closeBoxActsOnceTheWorkHasEnded();

private:
    QTemporaryDir m_folder;
    /// The main window's auxiliary program, which no longer answers.
    SilentAuxStandIn m_auxProgram;
};

void TestCloseDuringWork::initTestCase()
{
    Dialogs142_02::registerVersion();
    // Before the first main window, which creates its object of the program when it loads.
    QVERIFY(m_auxProgram.publish());
}

void TestCloseDuringWork::init()
{
    modDocument::gbAlterado = false;
    ModalSeam::clearAnswers();
    frmMDI::instance()->show();
    QVERIFY(QTest::qWaitForWindowExposed(frmMDI::instance()));
}

void TestCloseDuringWork::cleanup()
{
    modDocument::gbAlterado = false;
    closeDocument();
    QCOMPARE(ModalSeam::pendingAnswers(), 0);
}

void TestCloseDuringWork::closeBoxActsOnceTheWorkHasEnded_data()
{
    QTest::addColumn<int>("work");
    QTest::addColumn<QString>("closingMessage");
    QTest::addColumn<bool>("asksToSave");
    QTest::newRow("replace-all") << int(ReplaceAll) << QString() << true;
    QTest::newRow("verification") << int(Verification) << QString() << false;
    // The wait lets no input through, the window system's close requests included.
    QTest::newRow("calendar wait")
            << int(CalendarWait) << u"O calendário não está disponível."_s << true;
    // Too short to let the events through: the request waits until the closing message comes.
    QTest::newRow("find, nothing found") << int(FindNothing) << u"Texto não encontrado."_s << false;
}

void TestCloseDuringWork::closeBoxActsOnceTheWorkHasEnded()
{
    QFETCH(int, work);
    QFETCH(QString, closingMessage);
    QFETCH(bool, asksToSave);
    frmFind *findWindow = nullptr;
    if (work == ReplaceAll) {
        findWindow = prepareReplaceAll(m_folder);
        QVERIFY(findWindow);
    } else if (work == FindNothing) {
        findWindow = prepareFindNothing(m_folder);
        QVERIFY(findWindow);
    } else if (work == CalendarWait) {
        QVERIFY(open(writeFile(m_folder, u"calendar.txt"_s, replaceFixture())));
        modDocument::gbAlterado = true;
    } else {
        QVERIFY(open(qEnvironmentVariable("LUMIS_TEST_DATA")
                     + u"/verification/14202_record_checks/input.txt"_s));
    }
    const QString path = modGeneral::gsArquivo;
    QStringList asked;
    if (!closingMessage.isEmpty())
        answerAfterPendingEvents(asked);
    if (asksToSave)
        answerAfterPendingEvents(asked);
    const QPointer<frmMDI> mainWindow = frmMDI::instance();
    // Clicked while the program is busy: the request waits in the window system's queue until
    // the work lets the events through, or until the box that ends it comes.
    queueCloseBoxClick(*mainWindow);

    if (work == ReplaceAll)
        findWindow->findChild<QPushButton *>(u"cmdReplaceAll"_s)->click();
    else if (work == FindNothing)
        findWindow->findChild<QPushButton *>(u"cmdFind"_s)->click();
    else if (work == CalendarWait)
        mainWindow->ActiveBar()->tool(u"BarraFerramentas", u"Calendario")->trigger();
    else
        frmVerificacoes::instance()->Verificar();

    QVERIFY(mainWindow && mainWindow->isVisible());
    QVERIFY(frmDocument::loaded());
    QTRY_VERIFY(!mainWindow);
    QVERIFY(!frmDocument::loaded());
    // The work's own message first; the close's question once it has been answered.
    QCOMPARE(asked.size(), int(!closingMessage.isEmpty()) + int(asksToSave));
    if (!closingMessage.isEmpty())
        QCOMPARE(asked.first(), closingMessage);
    if (asksToSave)
        QCOMPARE(asked.last(), shownCloseQuestion(path));
}

QTEST_MAIN(TestCloseDuringWork)
#include "tst_closeduringwork.moc"
