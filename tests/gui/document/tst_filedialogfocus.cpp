#include "DocumentTestSupport.h"
#include "testing/WindowManagedX.h"

#include "gui/document/DocumentTextView.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QWindow>

using namespace Lumis;
using namespace Lumis::DocumentTestSupport;

namespace {
// A wait that a busy machine does not outlast: a window shown, a key typed, the focus handed on.
constexpr int SlowMs = 60'000;
} // namespace

// The real file dialogs of the open and save-as commands, answered with keys typed on an X
// server under a window manager: whichever way the name is given, the main window is active
// once the dialog closes, and the text has the focus, as a screen reader follows.
class TestFileDialogFocus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void leavesTheTextFocusedInTheActiveWindow_data();
    void leavesTheTextFocusedInTheActiveWindow();

private:
    /// Answers the next file dialog by typing \a typed in its name box and, once its completion
    /// list shows, Down first when \a chooseInList, then Return; \a failure says what went wrong.
    void typeInNextFileDialog(const QString &typed, bool chooseInList, QString &failure);

    QTemporaryDir m_folder;
};

namespace {

bool pressKeys(const QStringList &keys)
{
    return WindowManagedX::pressKeys(keys, SlowMs);
}

/// Types \a typed in the name box of the file dialog \a dialog, once it is active, and waits
/// for its completion list; what went wrong, or an empty text.
QString typeName(QDialog &dialog, const QString &typed)
{
    auto *name = dialog.findChild<QLineEdit *>(u"fileNameEdit"_s);
    if (!name
        || !QTest::qWaitFor([&] { return name->hasFocus() && dialog.isActiveWindow(); }, SlowMs))
        return u"the dialog's name box did not take the focus"_s;
    if (!pressKeys({u"type"_s, u"--delay"_s, u"40"_s, u"--"_s, typed}))
        return u"xdotool did not type"_s;
    QAbstractItemView *list = name->completer()->popup();
    if (!QTest::qWaitFor([&] { return name->text() == typed && list->isVisible(); }, SlowMs))
        return u"the completion list did not show \"%1\": \"%2\""_s.arg(typed, name->text());
    return QString();
}

} // namespace

void TestFileDialogFocus::typeInNextFileDialog(const QString &typed, bool chooseInList,
                                               QString &failure)
{
    ModalSeam::answerNext([typed, chooseInList, &failure](QDialog &dialog) {
        QTimer::singleShot(0, &dialog, [&dialog, typed, chooseInList, &failure] {
            failure = typeName(dialog, typed);
            QAbstractItemView *list
                    = dialog.findChild<QLineEdit *>(u"fileNameEdit"_s)->completer()->popup();
            if (failure.isEmpty() && chooseInList
                && (!pressKeys({u"key"_s, u"Down"_s})
                    || !QTest::qWaitFor([list] { return list->currentIndex().isValid(); }, SlowMs)))
                failure = u"Down chose nothing in the completion list"_s;
            if (failure.isEmpty() && !pressKeys({u"key"_s, u"Return"_s}))
                failure = u"Return was not pressed"_s;
            if (!failure.isEmpty())
                dialog.reject();
        });
        return dialog.exec();
    });
}

void TestFileDialogFocus::initTestCase()
{
    if (!WindowManagedX::unavailable().isEmpty())
        QSKIP(qPrintable(WindowManagedX::unavailable()));
    if (QStandardPaths::findExecutable(u"xdotool"_s).isEmpty())
        QSKIP("xdotool types the keys (Debian package xdotool): "
              "scripts/install-dependencies.sh test");
    QVERIFY(m_folder.isValid());
    writeFile(m_folder, u"exemplo.txt"_s, fiscalFile('2', {"50", "50"}));
    writeFile(m_folder, u"copia-antiga.txt"_s, fiscalFile('2', {"50"}));
}

void TestFileDialogFocus::init()
{
    QVERIFY(showMainWindow(1024, 768));
}

void TestFileDialogFocus::cleanup()
{
    closeDocument();
    ModalSeam::clearAnswers();
}

void TestFileDialogFocus::leavesTheTextFocusedInTheActiveWindow_data()
{
    QTest::addColumn<bool>("saveAs");       // else the open command
    QTest::addColumn<QString>("typed");     // in the dialog's name box
    QTest::addColumn<bool>("chooseInList"); // Down in the completion list before Return
    QTest::addColumn<QString>("chosen");    // the file then open
    // clang-format off
    QTest::newRow("Abrir, the name typed")       << false << u"exemplo.txt"_s << false << u"exemplo.txt"_s;
    QTest::newRow("Abrir, chosen in the list")   << false << u"exem"_s        << true  << u"exemplo.txt"_s;
    QTest::newRow("Salvar como, the name typed") << true  << u"copia"_s       << false << u"copia"_s;
    // clang-format on
}

void TestFileDialogFocus::leavesTheTextFocusedInTheActiveWindow()
{
    QFETCH(bool, saveAs);
    QFETCH(QString, typed);
    QFETCH(bool, chooseInList);
    QFETCH(QString, chosen);
    // Both dialogs start in the folder of the file open last.
    modGeneral::gsArquivo = m_folder.filePath(u"exemplo.txt"_s);
    if (saveAs) {
        QVERIFY(open(m_folder.filePath(u"exemplo.txt"_s)));
        frmDocument::loaded()->rtfText()->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(frmDocument::loaded()->rtfText()->hasFocus(), SlowMs);
    }
    QString failure;
    typeInNextFileDialog(typed, chooseInList, failure);
    if (saveAs)
        QVERIFY(modDocument::SalvaArquivoComo());
    else
        modDocument::AbreArquivo();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(modGeneral::gsArquivo, m_folder.filePath(chosen));

    // The window manager hands the focus back to the main window, and no list is left open.
    QWindow *mainWindow = frmMDI::instance()->windowHandle();
    QVERIFY(QTest::qWaitFor(
            [mainWindow] {
                return QGuiApplication::focusWindow() == mainWindow
                       && !QApplication::activePopupWidget();
            },
            SlowMs));
    QCOMPARE(QApplication::activeWindow(), frmMDI::instance());
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->accessibleName(), u"Documento"_s);
}

LUMIS_QTEST_MAIN_ON_WINDOW_MANAGED_X(TestFileDialogFocus)
#include "tst_filedialogfocus.moc"
