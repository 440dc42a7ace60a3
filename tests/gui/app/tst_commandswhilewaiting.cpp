#include "../CloseBox.h"
#include "../document/DocumentTestSupport.h"

#include "core/document/TextDocument.h"
#include "gui/commandbar/CommandBar.h"
#include "gui/common/NamedWindow.h"
#include "gui/dialogs/v142_02/RecordDialogs142_02.h"

#include <QAccessible>
#include <QAction>
#include <QPointer>
#include <QTimer>

#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Lumis;
using namespace Lumis::DocumentTestSupport;

namespace {

/// What a file command waits on as a reader's press comes.
enum Wait { CloseQuestion, OpenQuestion, SaveAsDialog, OpenDialog, OpenRead };

const QString EditedLine = QString::fromLatin1(record("5099"));

/// The main window's close box, clicked while the program waits: not a tool.
const QString CloseBox = u"close box"_s;

/// Presses the menu item of tool \a toolName through its accessible interface, as a reader's or
/// voice tool's action over the accessibility bus does: the modal box that holds back the keys
/// and the mouse does not hold it back. The close box is clicked as the window system asks.
void pressAsAReader(const QString &toolName)
{
    if (toolName == CloseBox) {
        clickCloseBox(*frmMDI::instance());
        return;
    }
    const CommandBand *menu = frmMDI::instance()->ActiveBar()->band(u"mnuArquivo");
    QAccessibleInterface *items = QAccessible::queryAccessibleInterface(menu->widget);
    for (int index = 0; index < items->childCount(); ++index) {
        QAccessibleInterface *item = items->child(index);
        if (item->object() == menu->tool(toolName)) {
            item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            return;
        }
    }
    qWarning("no menu item for %s", qPrintable(toolName));
}

/// What is left once the press has been handled.
struct Left
{
    bool mainWindowShown = false;
    /// The document the command holds, still loaded, its edit in it.
    bool documentWhole = false;
};

/// Whether \a document is still loaded, and holds the edit when it was edited.
bool isWhole(const QPointer<frmDocument> &document, bool edited)
{
    if (!document || document != frmDocument::loaded()
        || !NamedWindow::loadedWindows().contains(document.data()))
        return false;
    return !edited || (document->documento().lineText(1) == EditedLine && modDocument::gbAlterado);
}

/// Runs the next box's own modal loop; there presses \a toolName as a reader does, notes in
/// \a left what the press left once the loop has handled it, and then answers the box with
/// \a answer.
void pressInTheNextBox(const QString &toolName, bool edited, Left &left,
                       const std::function<void(QDialog &)> &answer)
{
    ModalSeam::answerNext([toolName, edited, &left, answer](QDialog &dialog) {
        const QPointer<frmDocument> document = frmDocument::loaded();
        QTimer::singleShot(0, &dialog, [&dialog, &left, toolName, edited, document, answer] {
            pressAsAReader(toolName);
            QTimer::singleShot(0, &dialog, [&dialog, &left, edited, document, answer] {
                left.mainWindowShown = frmMDI::instance()->isVisible();
                left.documentWhole = isWhole(document, edited);
                answer(dialog);
            });
        });
        dialog.setWindowModality(Qt::ApplicationModal);
        return dialog.exec();
    });
}

void answerNo(QDialog &dialog)
{
    dialog.findChild<QPushButton *>(u"CmdNao"_s)->click();
}

void reject(QDialog &dialog)
{
    dialog.reject();
}

/// Once the read of \a pipe waits for a writer (a writer's open succeeds), presses \a toolName
/// as a reader does, notes in \a left what the press left, and then writes \a bytes into the
/// pipe.
void pressDuringTheRead(const QString &pipe, const QString &toolName, const QByteArray &bytes,
                        Left &left)
{
    const int writer = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
    if (writer < 0) {
        QTimer::singleShot(10, [pipe, toolName, bytes, &left] {
            pressDuringTheRead(pipe, toolName, bytes, left);
        });
        return;
    }
    const QPointer<frmDocument> document = frmDocument::loaded();
    pressAsAReader(toolName);
    QTimer::singleShot(0, [writer, bytes, document, &left] {
        left.mainWindowShown = frmMDI::instance()->isVisible();
        left.documentWhole = isWhole(document, false);
        const bool written
                = ::write(writer, bytes.constData(), size_t(bytes.size())) == bytes.size();
        ::close(writer);
        if (!written)
            qWarning("the pipe did not take the file's lines");
    });
}

} // namespace

/// A reader's or voice tool's command that comes while a file command waits on a question, a
/// file dialog or a read: the keys and the mouse are held back then, the accessibility bus is not.
class TestCommandsWhileWaiting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void commandWhileAFileCommandWaitsIsRefused_data();
    void commandWhileAFileCommandWaitsIsRefused();

private:
    QTemporaryDir m_folder;
    const QByteArray m_file = fiscalFile('2', {"50", "90"});
};

void TestCommandsWhileWaiting::initTestCase()
{
    Dialogs142_02::registerVersion();
}

void TestCommandsWhileWaiting::init()
{
    modDocument::gbAlterado = false;
    ModalSeam::clearAnswers();
    QVERIFY(showMainWindow(900, 700));
}

void TestCommandsWhileWaiting::cleanup()
{
    ModalSeam::clearAnswers();
    modDocument::gbAlterado = false;
    closeDocument();
}

void TestCommandsWhileWaiting::commandWhileAFileCommandWaitsIsRefused_data()
{
    QTest::addColumn<int>("wait");
    QTest::addColumn<QString>("pressed");
    const std::pair<Wait, const char *> waits[] = {{CloseQuestion, "Fechar's save question"},
                                                   {OpenQuestion, "Abrir's save question"},
                                                   {SaveAsDialog, "Salvar como's file dialog"},
                                                   {OpenDialog, "Abrir's file dialog"},
                                                   {OpenRead, "Abrir's read"}};
    for (const auto &[wait, name] : waits) {
        for (const QString &pressed : {u"Sair"_s, u"Fechar"_s, u"Abrir"_s}) {
            // "Fechar" is disabled from the start of an open: it reaches nothing there.
            if (pressed == u"Fechar" && (wait == OpenDialog || wait == OpenRead))
                continue;
            QTest::addRow("%s at %s", qPrintable(pressed), name) << int(wait) << pressed;
        }
    }
    // While a box waits, Qt refuses it for the window the box blocks; during a read, nothing does.
    QTest::newRow("close box during Abrir's read") << int(OpenRead) << CloseBox;
}

// Refused, the press changes nothing: the main window stays, the document the command holds
// keeps its edit, and the box, answered, ends the command as it would have ended.
void TestCommandsWhileWaiting::commandWhileAFileCommandWaitsIsRefused()
{
    QFETCH(int, wait);
    QFETCH(QString, pressed);
    const bool edited = wait == CloseQuestion || wait == OpenQuestion || wait == SaveAsDialog;
    QVERIFY(open(writeFile(m_folder, u"file.txt"_s, m_file)));
    if (edited) {
        TextDocument &document = frmDocument::loaded()->documento();
        document.setSelection(document.lineStart(1) + 2, 2);
        document.replaceSelection(u"99"_s);
        modDocument::gbAlterado = true;
    }
    const QPointer<frmMDI> mainWindow = frmMDI::instance();
    Left left;
    const QString pipe = m_folder.filePath(u"pipe.txt"_s);
    switch (wait) {
    case CloseQuestion:
        pressInTheNextBox(pressed, edited, left, &answerNo);
        break;
    case OpenQuestion:
        pressInTheNextBox(pressed, edited, left, &answerNo);
        cancelDialog();
        break;
    case SaveAsDialog:
    case OpenDialog:
        pressInTheNextBox(pressed, edited, left, &reject);
        break;
    case OpenRead:
        QFile::remove(pipe);
        QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
        answerFileDialog(pipe);
        pressDuringTheRead(pipe, pressed, m_file, left);
        break;
    }
    // A box the press would ask for, which no answer above expects.
    QString unexpected;
    cancelDialog(&unexpected);
    const QString command = wait == CloseQuestion  ? u"Fechar"_s
                            : wait == SaveAsDialog ? u"SalvarComo"_s
                                                   : u"Abrir"_s;
    frmMDI::instance()->ActiveBar()->tool(u"mnuArquivo", command)->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QVERIFY2(mainWindow && left.mainWindowShown, "the main window closed");
    // Before an open's file dialog, the command has unloaded the document.
    QVERIFY2(wait == OpenDialog || left.documentWhole,
             "the document the command holds was unloaded, or lost its edit");
    QVERIFY2(unexpected.isEmpty(), qPrintable(u"the press asked: "_s + unexpected));
    QCOMPARE(ModalSeam::pendingAnswers(), 1);
    // The command ended as its box was answered.
    const bool documentKept = wait == SaveAsDialog || wait == OpenRead;
    QCOMPARE(frmDocument::loaded() != nullptr, documentKept);
    if (wait == SaveAsDialog)
        QVERIFY(isWhole(frmDocument::loaded(), true));
    if (wait == OpenRead)
        QCOMPARE(modGeneral::gsArquivo, pipe);
}

QTEST_MAIN(TestCommandsWhileWaiting)
#include "tst_commandswhilewaiting.moc"
