#include "accessibility/AccessibilityBus.h"
#include "accessibility/AccessibilityListener.h"
#include "testing/ChildProcess.h"
#include "testing/PrivateSessionBus.h"
#include "testing/VirtualXServer.h"
#include "testing/WindowManagedX.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

/// What a screen reader is told as a user opens a file through "Abrir", heard over the
/// accessibility bus: reader_subject shows Lumis's main window on an X display under a window
/// manager, which hands the focus back to the main window as the file dialog ends, as a desktop
/// does.
class TestOpenFocus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void openGoesFromTheFileDialogToTheText_data();
    void openGoesFromTheFileDialogToTheText();
    void closeOrCancelGoesToTheEmptyArea_data();
    void closeOrCancelGoesToTheEmptyArea();
    void openOverAChangedFileTellsNothingNameless();
    void openDuringAReadDoesNothing();
    void slowReadLeavesTheWayToTheTextAsItStays();
    void theWayToTheFocusHasNothingToldByRoleAlone_data();
    void theWayToTheFocusHasNothingToldByRoleAlone();

private:
    bool run(const QString &command);

    QTemporaryDir m_folder;
    const QString m_example = QStringLiteral(LUMIS_EXAMPLES_FOLDER "/exemplo-142-02.txt");
    VirtualXServer m_display;
    QProcess m_windowManager;
    PrivateSessionBus m_sessionBus;
    AccessibilityBus m_accessibilityBus;
    AccessibilityListener m_reader;
    QProcess m_subject;
};

void TestOpenFocus::initTestCase()
{
    const QString openbox = QStandardPaths::findExecutable(u"openbox"_s);
    if (openbox.isEmpty())
        QSKIP("openbox is needed (Debian package openbox): scripts/install-dependencies.sh test");
    QVERIFY2(m_display.start({u"-screen"_s, u"0"_s, u"1280x1024x24"_s}, WindowManagedX::StartMs),
             qPrintable(m_display.errorString()));
    QProcessEnvironment environment = AccessibilityBus::withoutCallersAccessibility(
            QProcessEnvironment::systemEnvironment());
    environment.insert(u"DISPLAY"_s, m_display.display());
    m_windowManager.setProcessEnvironment(environment);
    m_windowManager.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    endWithThisProcess(m_windowManager);
    m_windowManager.start(openbox, {u"--sm-disable"_s});
    QVERIFY2(m_windowManager.waitForStarted()
                     && WindowManagedX::windowManagerRuns(m_display.display(),
                                                          WindowManagedX::StartMs),
             "openbox did not take the X screen");
    QVERIFY(m_sessionBus.start());
    QVERIFY2(m_accessibilityBus.start(m_display.display(), WindowManagedX::StartMs),
             qPrintable(m_accessibilityBus.errorString()));
    QVERIFY(m_reader.listen(m_accessibilityBus.address()));
    m_reader.learnAncestries();

    environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    environment.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, m_sessionBus.address());
    // What the program takes for its own fault (a focus passage that loops) ends the subject.
    environment.insert(u"QT_FATAL_CRITICALS"_s, u"1"_s);
    m_subject.setProcessEnvironment(environment);
    m_subject.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    endWithThisProcess(m_subject);
    m_subject.start(QStringLiteral(LUMIS_READER_SUBJECT), {});
    QVERIFY2(m_subject.waitForStarted(), qPrintable(m_subject.errorString()));
    QVERIFY(run(u"main"_s));
}

void TestOpenFocus::cleanupTestCase()
{
    m_subject.closeWriteChannel();
    QVERIFY(m_subject.state() == QProcess::NotRunning || m_subject.waitForFinished(60000));
    m_windowManager.terminate();
    m_windowManager.waitForFinished();
}

bool TestOpenFocus::run(const QString &command)
{
    m_subject.write(command.toUtf8() + '\n');
    // A wait a busy machine does not outlast: the first command starts Qt's bridge.
    if (!answersBeforeItEnds(m_subject, command, 120000))
        return false;
    const bool done = m_subject.readLine().trimmed() == "done";
    // What the command made the subject send left it before its answer.
    m_reader.catchUp();
    return done;
}

void TestOpenFocus::openGoesFromTheFileDialogToTheText_data()
{
    QTest::addColumn<QString>("via");
    QTest::addColumn<bool>("fileOpen");
    for (const QString &via : {u"Ctrl+O"_s, u"menu"_s, u"toolbar"_s}) {
        QTest::addRow("%s, no file open", qPrintable(via)) << via << false;
        QTest::addRow("%s, a file open", qPrintable(via)) << via << true;
    }
}

namespace {

/// An object told focused as a message names it.
QString described(const AccessibilityListener::Event &gain)
{
    return gain.role.isEmpty() ? u"an object gone"_s : u"%1 \"%2\""_s.arg(gain.role, gain.name);
}

/// Whether \a event tells the file dialog, gone by the time it is read, deactivated.
bool endsTheFileDialog(const AccessibilityListener::Event &event)
{
    return event.kind == u"Deactivate" && !event.name.startsWith(u"Lumis");
}

/// What a reader was told focused among \a events: every object, and those told once the file
/// dialog had ended (from the first event when \a dialogEnded), that \a wrong picks out; the
/// dialog's own controls are gone before they can be read.
struct FocusHeard
{
    QStringList told;
    QStringList wrong;
};

template<typename Wrong>
FocusHeard focusHeard(const QList<AccessibilityListener::Event> &events, bool dialogEnded,
                      Wrong wrong)
{
    FocusHeard heard;
    for (const AccessibilityListener::Event &event : events) {
        dialogEnded = dialogEnded || endsTheFileDialog(event);
        if (event.kind != u"StateChanged" || event.detail != u"focused" || event.detail1 != 1)
            continue;
        heard.told.append(described(event));
        if (dialogEnded && wrong(event))
            heard.wrong.append(described(event));
    }
    return heard;
}

/// The objects among \a events told to have moved their caret or selection once the file dialog
/// had ended (from the first event when \a dialogEnded).
QStringList marksTold(const QList<AccessibilityListener::Event> &events, bool dialogEnded)
{
    QStringList told;
    for (const AccessibilityListener::Event &event : events) {
        dialogEnded = dialogEnded || endsTheFileDialog(event);
        if (dialogEnded
            && (event.kind == u"TextSelectionChanged" || event.kind == u"TextCaretMoved"))
            told.append(described(event));
    }
    return told;
}

/// Checks that a reader was told \a last focused last, and nothing \a heard picked out as wrong,
/// which \a what describes.
void verifyHeard(const FocusHeard &heard, const QString &last, const QString &what)
{
    QVERIFY2(!heard.told.isEmpty() && heard.told.constLast() == last,
             qPrintable(u"told focused last not %1; told focused: "_s.arg(last)
                        + heard.told.join(u", "_s)));
    QVERIFY2(heard.wrong.isEmpty(),
             qPrintable(u"told focused %1: "_s.arg(what) + heard.wrong.join(u", "_s)
                        + u"; all told focused: "_s + heard.told.join(u", "_s)));
}

/// The caret moves and selection changes of the object told focused last among \a events that
/// came before it was told so: a reader speaks those of a text that holds the focused state at
/// once, as the field an opened file starts on ("10 selecionado") before "Documento", which reads
/// its line and selection again as it is told focused.
QStringList marksToldBeforeFocus(const QList<AccessibilityListener::Event> &events)
{
    qsizetype focus = events.size();
    while (--focus >= 0) {
        const AccessibilityListener::Event &event = events.at(focus);
        if (event.kind == u"StateChanged" && event.detail == u"focused" && event.detail1 == 1)
            break;
    }
    QStringList told;
    for (qsizetype index = 0; index < focus; ++index) {
        const AccessibilityListener::Event &event = events.at(index);
        if ((event.kind == u"TextSelectionChanged" || event.kind == u"TextCaretMoved")
            && event.path == events.at(focus).path)
            told.append(event.kind);
    }
    return told;
}

} // namespace

// A reader turns to whatever it is told focused and reads it there: on the way from the file
// dialog to the opened file's text it hears nothing else, neither the empty document area the
// file replaces nor a frame or text of a window that comes or goes with the open, nor the text's
// first field before the text.
void TestOpenFocus::openGoesFromTheFileDialogToTheText()
{
    QFETCH(QString, via);
    QFETCH(bool, fileOpen);
    QVERIFY(run(fileOpen ? u"abrir menu "_s + m_example : u"close"_s));
    m_reader.clear();
    QVERIFY2(run(u"abrir %1 %2"_s.arg(via, m_example)), "the file did not open");
    const FocusHeard heard = focusHeard(m_reader.events(), false, [](const auto &event) {
        return event.name.isEmpty() || event.name == u"Nenhum arquivo aberto"
               || event.role == u"frame" || event.role == u"layered pane";
    });
    verifyHeard(heard, u"text \"Documento\""_s, u"on the way to the text"_s);
    const QStringList marks = marksToldBeforeFocus(m_reader.events());
    QVERIFY2(marks.isEmpty(), qPrintable(u"the text told a reader before it was told focused: "_s
                                         + marks.join(u", "_s)));
}

void TestOpenFocus::closeOrCancelGoesToTheEmptyArea_data()
{
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<bool>("throughADialog");
    QTest::newRow("Fechar") << QStringList{u"close"_s} << false;
    // The menu hands the focus back to the text as it closes, before the item's command runs:
    // F10 takes the menu bar as Alt does, Down opens "Arquivo", Down reaches "Fechar".
    QTest::newRow("Fechar from the menu")
            << QStringList{u"key F10"_s, u"key Down"_s, u"key Down"_s, u"key Return"_s} << false;
    // The main window takes the focus back as the question ends, and hands it to the text.
    QTest::newRow("Fechar over a changed file") << QStringList{u"close-changed"_s} << true;
    QTest::newRow("Abrir cancelled") << QStringList{u"abrir Ctrl+O -"_s} << true;
}

// A file closed, from the menu or over the question whether to save its changes too, or an open
// cancelled in its dialog, leaves a reader on the empty document area, told by its name, with
// nothing without a name told focused on the way, nor the closed text's caret or selection going
// with it; the question's own controls are gone by the time they are read.
void TestOpenFocus::closeOrCancelGoesToTheEmptyArea()
{
    QFETCH(QStringList, commands);
    QFETCH(bool, throughADialog);
    QVERIFY(run(u"abrir menu "_s + m_example));
    m_reader.clear();
    for (const QString &command : std::as_const(commands))
        QVERIFY2(run(command), qPrintable(u"the subject did not run \"%1\""_s.arg(command)));
    const FocusHeard heard = focusHeard(m_reader.events(), !throughADialog,
                                        [](const auto &event) { return event.name.isEmpty(); });
    verifyHeard(heard, u"filler \"Nenhum arquivo aberto\""_s, u"without a name"_s);
    const QStringList marks = marksTold(m_reader.events(), !throughADialog);
    QVERIFY2(marks.isEmpty(),
             qPrintable(u"told a caret or selection on the way: "_s + marks.join(u", "_s)));
}

// The question whether to save a changed file ends into the file dialog, and the main window
// takes the focus back between them: nothing without a name is told focused on the way, from the
// question to the opened file's text.
void TestOpenFocus::openOverAChangedFileTellsNothingNameless()
{
    QVERIFY(run(u"abrir menu "_s + m_example));
    m_reader.clear();
    QVERIFY2(run(u"abrir-changed Ctrl+O "_s + m_example), "the file did not open");
    // The file dialog's controls, gone by the time they are read, are left out.
    const FocusHeard heard = focusHeard(m_reader.events(), true, [](const auto &event) {
        return !event.role.isEmpty() && event.name.isEmpty();
    });
    verifyHeard(heard, u"text \"Documento\""_s, u"without a name"_s);
}

// "Abrir" pressed by a reader's action while a file is read does nothing: the open under way ends
// with its file open and the reader at its text, and no second file dialog is asked for.
void TestOpenFocus::openDuringAReadDoesNothing()
{
    const QString pipe = m_folder.filePath(u"pipe.txt"_s);
    QVERIFY2(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0, "no named pipe made");
    m_reader.clear();
    QVERIFY2(run(u"open-during-read %1\t%2"_s.arg(pipe, m_example)),
             "the open under way did not end with its file open, or a second one began");
    verifyHeard(focusHeard(m_reader.events(), true, [](const auto &) { return false; }),
                u"text \"Documento\""_s, QString());
}

namespace {

/// The way from a program's root to an object, as a reader reads it (\a ancestors, the parent
/// first): each object by its role, name and place.
QString wayReadInto(const QList<AccessibilityListener::Event> &ancestors)
{
    QStringList way;
    for (const AccessibilityListener::Event &ancestor : ancestors)
        way.prepend(u"%1 \"%2\" (%3)"_s.arg(ancestor.role, ancestor.name, ancestor.path));
    return way.join(u" > "_s);
}

} // namespace

// A file whose read takes a while (a large one, one on a slow share) reaches its text for a
// reader as a small one does: the way to the text a reader learned as the document was first told
// is the way the text sits in once open, inside the main window. Learned elsewhere (a window of
// its own during the read), the reader follows no later focus of the text.
void TestOpenFocus::slowReadLeavesTheWayToTheTextAsItStays()
{
    const QString pipe = m_folder.filePath(u"slow.txt"_s);
    QVERIFY2(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0, "no named pipe made");
    QVERIFY(run(u"close"_s));
    m_reader.clear();
    QVERIFY2(run(u"open-late %1\t%2"_s.arg(pipe, m_example)), "the file did not open");
    const QList<AccessibilityListener::Event> gains = m_reader.focusGains();
    QVERIFY2(!gains.isEmpty() && described(gains.constLast()) == u"text \"Documento\"",
             "the opened file's text was not told focused last");
    const QString learned = wayReadInto(m_reader.ancestorsAsLearned(gains.constLast(), 10000));
    const QString standing = wayReadInto(m_reader.ancestors(gains.constLast(), 10000));
    QVERIFY2(learned == standing, qPrintable(u"a reader learned the way to the text as "_s + learned
                                             + u"; the text stands in "_s + standing));
}

void TestOpenFocus::theWayToTheFocusHasNothingToldByRoleAlone_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("focus");
    const QString open = u"abrir menu "_s + m_example;
    const QString text = u"text \"Documento\""_s;
    QTest::newRow("open") << QStringList{u"close"_s, open} << text;
    // Its first box, named by the text it holds.
    QTest::newRow("find window opening") << QStringList{open, u"find"_s} << u"combo box"_s;
    QTest::newRow("Esc from the find window")
            << QStringList{open, u"find"_s, u"key Escape"_s} << text;
}

// A reader that turns to a focus in another window reads the way in: each container on the way
// by its name, and a layered pane without a name by its role alone ("painel sobreposto"), which
// tells a user nothing. Neither the document area, nameless while a file is open, nor the find
// window's page stack is read so.
void TestOpenFocus::theWayToTheFocusHasNothingToldByRoleAlone()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, focus);
    const QString last = steps.takeLast();
    for (const QString &step : std::as_const(steps))
        QVERIFY2(run(step), qPrintable(u"the subject did not run \"%1\""_s.arg(step)));
    m_reader.clear();
    QVERIFY2(run(last), qPrintable(u"the subject did not run \"%1\""_s.arg(last)));
    const auto toldLast = [this] {
        const QList<AccessibilityListener::Event> gains = m_reader.focusGains();
        return gains.isEmpty() ? AccessibilityListener::Event() : gains.constLast();
    };
    QTRY_VERIFY2_WITH_TIMEOUT(described(toldLast()).startsWith(focus),
                              qPrintable(u"told focused last: "_s + described(toldLast())), 10000);
    QStringList byRoleAlone;
    for (const AccessibilityListener::Event &ancestor : m_reader.ancestors(toldLast(), 10000)) {
        if (ancestor.name.isEmpty() && ancestor.role == u"layered pane")
            byRoleAlone.append(ancestor.role);
    }
    QVERIFY2(byRoleAlone.isEmpty(),
             qPrintable(u"on the way to %1, read by role alone: "_s.arg(focus)
                        + byRoleAlone.join(u", "_s)));
}

QTEST_GUILESS_MAIN(TestOpenFocus)
#include "tst_openfocus.moc"
