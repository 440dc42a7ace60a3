#include "../CloseBox.h"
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
#include <QTimer>

using namespace Lumis;
using namespace Lumis::DocumentTestSupport;

namespace {

/// The long pieces of work that let events through, each along its own path.
enum Work { ReplaceAll, Verification };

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

/// Opens a file and sets the find window up to replace the CNPJ of the records 50 by a shorter
/// text; the length question is answered after a while, so that the work then lets the events
/// through, and the end of the search asks nothing more.
frmFind *prepareReplaceAll(const QTemporaryDir &folder)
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
    if (!QTest::qWaitForWindowActive(window))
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
};

void TestCloseDuringWork::initTestCase()
{
    Dialogs142_02::registerVersion();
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
    QTest::addColumn<bool>("asksToSave");
    QTest::newRow("replace-all") << int(ReplaceAll) << true;
    QTest::newRow("verification") << int(Verification) << false;
}

void TestCloseDuringWork::closeBoxActsOnceTheWorkHasEnded()
{
    QFETCH(int, work);
    QFETCH(bool, asksToSave);
    frmFind *findWindow = nullptr;
    if (work == ReplaceAll) {
        findWindow = prepareReplaceAll(m_folder);
        QVERIFY(findWindow);
    } else {
        QVERIFY(open(qEnvironmentVariable("LUMIS_TEST_DATA")
                     + u"/verification/14202_record_checks/input.txt"_s));
    }
    const QPointer<frmMDI> mainWindow = frmMDI::instance();
    // Timers run only where the work lets the events through.
    bool clickedDuringTheWork = false;
    QTimer::singleShot(0, this, [&] {
        clickCloseBox(*mainWindow);
        clickedDuringTheWork = true;
    });

    if (work == ReplaceAll)
        findWindow->findChild<QPushButton *>(u"cmdReplaceAll"_s)->click();
    else
        frmVerificacoes::instance()->Verificar();

    QVERIFY(clickedDuringTheWork);
    QVERIFY(mainWindow && mainWindow->isVisible());
    QVERIFY(frmDocument::loaded());
    QString question;
    if (asksToSave)
        answerQuestion(false, &question);
    QTRY_VERIFY(!mainWindow);
    QVERIFY(!frmDocument::loaded());
    if (asksToSave)
        QVERIFY2(question.contains(u"Deseja salvar estas alterações?"), qPrintable(question));
}

QTEST_MAIN(TestCloseDuringWork)
#include "tst_closeduringwork.moc"
