// The program tst_readerhears listens to: Lumis's main window, a calendar control and NorvikAux's
// wait window, on the X display and session bus the test gives it, driven by lines on its input.
// Each command answers "done" once the program has sent what it made a reader hear.
//
//   open <path>        opens the file in the main window through "Abrir", which closes the one
//                      open, the caret at the start of line 1, and lets the version's record
//                      dialogs be built
//   dialog-open <path> opens the file as open does, but the file dialog shows and takes the
//                      focus, and gives it back to the main window as it ends, as a window
//                      manager does; the focus is left where the open puts it
//   close              closes the open file through "Fechar"
//   open-during-read <pipe><Tab><path>
//                      opens <pipe>, a named pipe, through "Abrir"; once the read waits on the
//                      pipe, "Abrir" is triggered again, as a reader's action does (a file dialog
//                      it asks for is cancelled), and then <path>'s lines go into the pipe. Done
//                      when the first open ends with the file open and no second dialog was asked
//   open-late <pipe><Tab><path>
//                      opens <pipe>, a named pipe, through "Abrir"; half a second after the read
//                      began to wait on the pipe, <path>'s lines go into it. Done once the file
//                      is open
//   abrir <via> <path> opens the file as a user does, through "Abrir"'s key (Ctrl+O), menu item
//                      (menu) or a toolbar button (toolbar): the file dialog runs its own loop
//                      and, once its name box holds the focus, ends with <path> typed there as
//                      Return ends it; the window manager hands the focus back before the open
//                      goes on, as when a reader's questions make the dialog's end last. Done once
//                      the document's text holds the focus, or 5 s on. A path "-" cancels the
//                      dialog, as Esc does; done once the empty document area holds the focus
//   abrir-changed <via> <path>
//                      marks the open file changed and opens as abrir does: the question whether
//                      to save the changes shows first, and is answered "Não" once it is active
//   ask-close          marks the open file changed and, a moment after its answer, starts
//                      "Fechar": the question whether to save the changes waits for an answer,
//                      and the commands that follow run inside its loop
//   asking             done when a question of the program's is active over the open file, still
//                      marked changed, the main window shown
//   answer-no          answers the question active "Não"
//   cancel-next        cancels the next box or file dialog the program shows
//   no-file            done once no file is open and no answer for a box waits
//   close-changed      marks the open file changed and closes it through "Fechar": the question
//                      whether to save the changes is answered "Não" once it is active
//   caret <line> <col> puts the caret before column <col> of line <line> and gives the text the
//                      focus, as a click does
//   key <name>         presses and releases Down, Up, Tab, Shift+Tab, Right, Left, Home, End,
//                      Backspace, Delete, Ctrl+Home, Ctrl+End, Shift+Left, Shift+Right, Shift+End,
//                      Shift+F1, Ctrl+Tab, Ctrl+O, Return, Escape, Alt, Alt+C, Alt+R, F10,
//                      Shift+F10, Menu or Ctrl+Menu
//                      where the focus is, or in the pop-up open
//   sent <keys>        has the window system bring keys as voice-control tools and macros send
//                      them, each pressed and released at once: "Alt+A" presses Alt, A, and
//                      releases both; "Down" or a letter is pressed and released. All come
//                      before the program reads what a reader answers of them, which Qt's bridge
//                      waits for before it hands each key over; "held:Alt+A" holds Alt 150 ms,
//                      the program reading meanwhile, before A comes
//   fill <box> <text>  shows <text> in the box named <box> of the record dialog in sight, as the
//                      program fills a box
//   clipboard <text>   puts <text> on the clipboard
//   save               saves the open file through "Salvar"
//   calendar <date>    shows a calendar control on <date> (YYYY-MM-DD, whatever the locale) and
//                      gives its days the focus
//   main               activates the main window
//   minimise           minimises the main window
//   restore            restores the main window from minimised, active
//   find               opens the find window through "Localizar", as Ctrl+F does, and waits
//                      until it is active; "main" leaves it open behind the main window
//   wait <message>     shows the wait window with <message>
//   update <message>   changes the wait window's message
//   table              opens the UF table of a small lookup database of the subject's own,
//                      active, its first row's first cell current and focused
//   properties         shows "Propriedades do Arquivo" of the open file, active, at its first box
//   prompt <text>      shows a text prompt (QInputDialog) holding <text>, active, at its box
//   dismiss            closes the window properties or prompt showed
//
// A command starts once the buttons pressed by a reader's action have been clicked: an action
// presses a button at once and clicks it a moment later.
#include "accessibility/HiddenFocusRefusal.h"
#include "accessibility/WindowDeactivation.h"
#include "aux_program/frmMsg.h"
#include "calendar_control/kvCal.h"
#include "core/document/DocumentState.h"
#include "core/document/TextDocument.h"
#include "gui/app/frmMDI.h"
#include "gui/commandbar/CommandBar.h"
#include "gui/common/FormLookup.h"
#include "gui/common/ModalSeam.h"
#include "gui/common/RunState.h"
#include "gui/dialogs/RecordBox.h"
#include "gui/dialogs/RecordDialog.h"
#include "gui/dialogs/RecordDialogSet.h"
#include "gui/document/DocumentTextView.h"
#include "gui/document/frmDocInfo.h"
#include "gui/document/frmDocument.h"
#include "gui/document/modDocument.h"
#include "gui/tables/FlexGrid.h"
#include "gui/tables/LookupTableWindow.h"
#include "gui/versions/VersionRegistrations.h"

#include "core/database/LookupInstanceFixture.h"
#include "gui/document/DocumentTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHash>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

#include <fcntl.h>
#include <unistd.h>

using namespace Lumis;
using namespace Qt::StringLiterals;

namespace {

const QHash<QString, QKeyCombination> Keys{{u"Down"_s, Qt::Key_Down},
                                           {u"Up"_s, Qt::Key_Up},
                                           {u"Tab"_s, Qt::Key_Tab},
                                           {u"Shift+Tab"_s, Qt::ShiftModifier | Qt::Key_Tab},
                                           {u"Right"_s, Qt::Key_Right},
                                           {u"Left"_s, Qt::Key_Left},
                                           {u"Home"_s, Qt::Key_Home},
                                           {u"End"_s, Qt::Key_End},
                                           {u"Backspace"_s, Qt::Key_Backspace},
                                           {u"Delete"_s, Qt::Key_Delete},
                                           {u"Ctrl+Home"_s, Qt::ControlModifier | Qt::Key_Home},
                                           {u"Ctrl+End"_s, Qt::ControlModifier | Qt::Key_End},
                                           {u"Shift+Left"_s, Qt::ShiftModifier | Qt::Key_Left},
                                           {u"Shift+Right"_s, Qt::ShiftModifier | Qt::Key_Right},
                                           {u"Shift+End"_s, Qt::ShiftModifier | Qt::Key_End},
                                           {u"Shift+F1"_s, Qt::ShiftModifier | Qt::Key_F1},
                                           {u"Ctrl+Tab"_s, Qt::ControlModifier | Qt::Key_Tab},
                                           {u"Ctrl+O"_s, Qt::ControlModifier | Qt::Key_O},
                                           {u"Return"_s, Qt::Key_Return},
                                           {u"Escape"_s, Qt::Key_Escape},
                                           {u"Alt"_s, Qt::Key_Alt},
                                           {u"Alt+C"_s, Qt::AltModifier | Qt::Key_C},
                                           {u"Alt+R"_s, Qt::AltModifier | Qt::Key_R},
                                           {u"F10"_s, Qt::Key_F10},
                                           {u"Shift+F10"_s, Qt::ShiftModifier | Qt::Key_F10},
                                           {u"Menu"_s, Qt::Key_Menu},
                                           {u"Ctrl+Menu"_s, Qt::ControlModifier | Qt::Key_Menu}};

// Without a window manager, the X server gives the focus to a window only once it is mapped.
bool showActive(QWidget *window)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// Runs "Abrir", whose file dialog the answerer queued answers; the document it loaded, after the
// version's dialogs were built, which is part of what the open makes a reader hear.
frmDocument *openThroughAbrir()
{
    frmMDI::instance()->ActiveBar()->tool(u"mnuArquivo", u"Abrir")->trigger();
    frmDocument *window = frmDocument::loaded();
    while (window && dialogsLoadingInTurns())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return window;
}

// Once the read of \a pipe waits for a writer (the writer's open succeeds), runs \a meanwhile,
// and \a delayMs later writes \a bytes into the pipe.
void feedOnceTheReadWaits(const QString &pipe, const QByteArray &bytes, int delayMs,
                          const std::function<void()> &meanwhile)
{
    const int writer = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
    if (writer < 0) {
        QTimer::singleShot(10, [=] { feedOnceTheReadWaits(pipe, bytes, delayMs, meanwhile); });
        return;
    }
    meanwhile();
    QTimer::singleShot(delayMs, [writer, bytes] {
        const bool written
                = ::write(writer, bytes.constData(), size_t(bytes.size())) == bytes.size();
        ::close(writer);
        if (!written)
            qWarning("the pipe did not take the file's lines");
    });
}

// The lines of the file named last in \a pipeAndPath, "<pipe><Tab><path>"; nothing without both.
std::optional<QByteArray> linesToFeed(const QString &pipeAndPath)
{
    // Either path may hold blanks.
    const QStringList paths = pipeAndPath.split(u'\t');
    QFile source(paths.constLast());
    if (paths.size() != 2 || !source.open(QIODevice::ReadOnly))
        return std::nullopt;
    return source.readAll();
}

// Opens the pipe named first in \a pipeAndPath through "Abrir", its lines fed half a second
// after the read began to wait for them, as a slow share holds an open up.
bool openReadLate(const QString &pipeAndPath)
{
    const std::optional<QByteArray> lines = linesToFeed(pipeAndPath);
    if (!lines)
        return false;
    const QString pipe = pipeAndPath.section(u'\t', 0, 0);
    DocumentTestSupport::answerFileDialog(pipe);
    feedOnceTheReadWaits(pipe, *lines, 500, [] {});
    return openThroughAbrir() != nullptr;
}

bool openTwiceDuringTheRead(const QString &pipeAndPath)
{
    const std::optional<QByteArray> lines = linesToFeed(pipeAndPath);
    if (!lines)
        return false;
    const QString pipe = pipeAndPath.section(u'\t', 0, 0);
    DocumentTestSupport::answerFileDialog(pipe);
    DocumentTestSupport::cancelDialog();
    feedOnceTheReadWaits(pipe, *lines, 0, [] {
        frmMDI::instance()->ActiveBar()->tool(u"mnuArquivo", u"Abrir")->trigger();
    });
    const bool opened = openThroughAbrir() != nullptr;
    const bool secondDialogAsked = ModalSeam::pendingAnswers() == 0;
    ModalSeam::clearAnswers();
    return opened && !secondDialogAsked;
}

bool openDocument(const QString &path)
{
    QWidget *mainWindow = frmMDI::instance();
    mainWindow->resize(1100, 800);
    if (!showActive(mainWindow))
        return false;
    DocumentTestSupport::answerFileDialog(path);
    frmDocument *window = openThroughAbrir();
    if (!window)
        return false;
    window->rtfText()->setFocus();
    return true;
}

// As openDocument, but the file dialog shows and takes the focus, and its end gives the focus
// back to the main window, as a window manager does.
bool openThroughShownDialog(const QString &path)
{
    QWidget *mainWindow = frmMDI::instance();
    ModalSeam::answerNext([path, mainWindow](QDialog &dialog) {
        if (!showActive(&dialog))
            return int(QDialog::Rejected);
        static_cast<QFileDialog &>(dialog).selectFile(path);
        dialog.accept();
        return showActive(mainWindow) ? dialog.result() : int(QDialog::Rejected);
    });
    return openThroughAbrir() != nullptr;
}

// The file dialog runs as for a user, who types \a path in its name box once that holds the
// focus, and ends it as Return there does; "-" cancels it.
void answerFileDialogAsAUser(const QString &path)
{
    ModalSeam::answerNext([path](QDialog &dialog) {
        QTimer::singleShot(0, &dialog, [&dialog, path] {
            auto *name = dialog.findChild<QLineEdit *>(u"fileNameEdit"_s);
            if (!name
                || !QTest::qWaitFor([&] { return name->hasFocus() && dialog.isActiveWindow(); })) {
                dialog.reject();
                return;
            }
            if (path == u"-") {
                dialog.reject();
                return;
            }
            name->setText(path);
            dialog.accept();
        });
        const int result = dialog.exec();
        // As a reader's questions make the dialog's end last, the window manager hands the focus
        // back before the open goes on.
        static_cast<void>(
                QTest::qWaitFor([] { return frmMDI::instance()->isActiveWindow(); }, 5000));
        return result;
    });
}

// Clicks "Abrir" on a toolbar of the user's, made for it once.
void clickAbrirOnAToolbar(CommandBar &bar)
{
    static const QString band = bar.addUserBand(u"Arquivos"_s);
    QAction *abrir = bar.tool(band, u"Abrir");
    if (!abrir)
        abrir = bar.addToolToBand(band, u"Abrir");
    auto *toolbar = qobject_cast<QToolBar *>(bar.band(band)->widget);
    toolbar->show();
    QTest::mouseClick(toolbar->widgetForAction(abrir), Qt::LeftButton);
}

bool openFindWindow()
{
    frmMDI::instance()->ActiveBar()->tool(u"mnuEditar", u"Localizar")->trigger();
    return QTest::qWaitFor(
            [] {
                const QWidget *active = QApplication::activeWindow();
                return active && active != frmMDI::instance();
            },
            5000);
}

bool placeCaret(const QString &place)
{
    frmDocument *window = frmDocument::loaded();
    const QStringList numbers = place.split(u' ');
    if (!window || numbers.size() != 2)
        return false;
    TextDocument &text = window->documento();
    text.setSelection(text.lineStart(numbers[0].toInt() - 1) + numbers[1].toInt() - 1, 0);
    window->rtfText()->setFocus(Qt::MouseFocusReason);
    window->rtfText_Click();
    return true;
}

// Where Qt's window sends a key: to the pop-up open, else to the focus widget.
// With no widget focused (the main window not yet active again after a dialog), the window system
// hands a key to the main window itself.
QWidget *keyReceiver()
{
    if (QWidget *popUp = QApplication::activePopupWidget())
        return popUp;
    QWidget *focused = QApplication::focusWidget();
    return focused ? focused : frmMDI::instance();
}

// Sent as the window system sends a key: the release goes where the focus is after the press.
// Not marked as coming from the window system, which Qt's bridge would first hand to the
// accessibility bus's keyboard listeners and deliver only after their answer, after "done".
void sendKey(QEvent::Type type, QKeyCombination key)
{
    QKeyEvent event(type, key.key(), key.keyboardModifiers());
    QCoreApplication::sendEvent(keyReceiver(), &event);
}

// The shortcut override the window system's Alt brings, which the menu bar watches for: Qt's own,
// for a key the program sends, reads Alt's modifier twice and holds none.
void sendAltOverride(QKeyCombination key)
{
    if (key.key() != Qt::Key_Alt)
        return;
    QKeyEvent override(QEvent::ShortcutOverride, key.key(), key.keyboardModifiers());
    override.ignore(); // taken by whoever accepts it on its way up to the window
    QCoreApplication::sendEvent(keyReceiver(), &override);
}

// The X platform follows the Menu key with a request for the context menu of the widget the key
// goes to, at its cursor, as Qt's window asks it.
void sendMenuRequest(QKeyCombination key)
{
    if (key.key() != Qt::Key_Menu)
        return;
    QWidget *receiver = keyReceiver();
    const QPoint at = receiver->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, at, receiver->mapToGlobal(at),
                              key.keyboardModifiers());
    QCoreApplication::sendEvent(receiver, &request);
}

bool pressKey(const QString &name)
{
    const auto key = Keys.constFind(name);
    if (key == Keys.cend())
        return false;
    sendAltOverride(*key);
    sendKey(QEvent::KeyPress, *key);
    sendMenuRequest(*key);
    sendKey(QEvent::KeyRelease, *key);
    return true;
}

// Brought by the window system to the active window, at once: Qt's shortcuts see each press first,
// and its bridge holds the key for a reader from then on.
void bringKey(QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    const QString text = key >= Qt::Key_A && key <= Qt::Key_Z
                                 ? QString(QChar(u'a' + (key - Qt::Key_A)))
                                 : QString();
    qt_handleKeyEvent(QGuiApplication::focusWindow(), type, key, modifiers, text);
}

// A key pressed and released at once, or a chord with Alt ("Alt+A", "held:Alt+A").
bool bringKeys(const QString &keys)
{
    for (const QString &each : keys.split(u' ')) {
        const bool held = each.startsWith(u"held:");
        const QString name = held ? each.mid(5) : each;
        const bool withAlt = name.startsWith(u"Alt+");
        const QKeySequence sequence(withAlt ? name.mid(4) : name);
        if (sequence.count() != 1 || !QGuiApplication::focusWindow())
            return false;
        const Qt::Key key = sequence[0].key();
        const Qt::KeyboardModifiers modifiers = withAlt ? Qt::AltModifier : Qt::NoModifier;
        if (withAlt)
            bringKey(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
        if (held)
            QTest::qWait(150);
        bringKey(QEvent::KeyPress, key, modifiers);
        bringKey(QEvent::KeyRelease, key, modifiers);
        if (withAlt)
            bringKey(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    }
    return true;
}

bool openAsAUser(const QString &viaAndPath)
{
    const qsizetype blank = viaAndPath.indexOf(u' ');
    const QString via = viaAndPath.left(blank);
    CommandBar &bar = *frmMDI::instance()->ActiveBar();
    if (blank < 0)
        return false;
    const QString path = viaAndPath.mid(blank + 1);
    answerFileDialogAsAUser(path);
    if (via == u"Ctrl+O")
        pressKey(via);
    else if (via == u"menu")
        bar.tool(u"mnuArquivo", u"Abrir")->trigger();
    else if (via == u"toolbar")
        clickAbrirOnAToolbar(bar);
    else
        return false;
    // Where the focus went instead, the test reads from what a reader was told.
    const bool cancelled = path == u"-";
    static_cast<void>(QTest::qWaitFor([cancelled] {
        const frmDocument *window = frmDocument::loaded();
        if (cancelled)
            return frmMDI::instance()->mdiArea()->hasFocus();
        return window && !dialogsLoadingInTurns() && window->rtfText()->hasFocus();
    }));
    return cancelled == !frmDocument::loaded();
}

// Marks the open file changed and answers the question whether to save the changes, which comes
// next, "Não", as a user answers it once it holds the focus.
bool answerTheSaveQuestionNo()
{
    if (!frmDocument::loaded())
        return false;
    modDocument::gbAlterado = true;
    ModalSeam::answerNext([](QDialog &box) {
        QTimer::singleShot(0, &box, [&box] {
            auto *no = box.findChild<QPushButton *>(u"CmdNao"_s);
            if (!no || !QTest::qWaitFor([&box] { return box.isActiveWindow(); })) {
                box.reject();
                return;
            }
            no->click();
        });
        return box.exec();
    });
    return true;
}

// Opens as openAsAUser does, over the open file marked changed: the question whether to save the
// changes comes first, answered "Não".
bool openOverAChangedFile(const QString &viaAndPath)
{
    return answerTheSaveQuestionNo() && openAsAUser(viaAndPath);
}

// Closes the open file, marked changed, through "Fechar": the question whether to save the
// changes is answered "Não". Done once the empty document area holds the focus, or 5 s on.
bool closeAChangedFile()
{
    if (!answerTheSaveQuestionNo())
        return false;
    frmMDI::instance()->ActiveBar()->tool(u"mnuArquivo", u"Fechar")->trigger();
    static_cast<void>(QTest::qWaitFor([] { return frmMDI::instance()->mdiArea()->hasFocus(); }));
    return !frmDocument::loaded();
}

// Marks the open file changed and starts "Fechar" once this command has answered: a loop run
// inside a command would hold its answer until the question ends.
bool startClosingAChangedFile()
{
    if (!frmDocument::loaded())
        return false;
    modDocument::gbAlterado = true;
    QTimer::singleShot(100, [] {
        frmMDI::instance()->ActiveBar()->tool(u"mnuArquivo", u"Fechar")->trigger();
    });
    return true;
}

bool isAskingOverTheChangedFile()
{
    const QWidget *question = QApplication::activeModalWidget();
    return question && question->isActiveWindow() && frmDocument::loaded()
           && modDocument::gbAlterado && frmMDI::instance()->isVisible();
}

bool answerNo()
{
    QWidget *question = QApplication::activeModalWidget();
    auto *no = question ? question->findChild<QPushButton *>(u"CmdNao"_s) : nullptr;
    if (no)
        no->click();
    return no != nullptr;
}

bool fillRecordBox(const QString &boxAndText)
{
    auto *dialog = qobject_cast<RecordDialog *>(modGeneral::gfrmTRAtual.data());
    const qsizetype blank = boxAndText.indexOf(u' ');
    RecordBox *box = dialog && blank > 0 ? dialog->boxNamed(boxAndText.left(blank)) : nullptr;
    if (!box)
        return false;
    box->showText(boxAndText.mid(blank + 1));
    return true;
}

bool buttonsPressedByAnActionClicked()
{
    const bool clicked = QTest::qWaitFor(
            [] {
                const QWidgetList widgets = QApplication::allWidgets();
                return std::none_of(widgets.cbegin(), widgets.cend(), [](QWidget *widget) {
                    auto *button = qobject_cast<QAbstractButton *>(widget);
                    return button && button->isDown();
                });
            },
            5000);
    if (!clicked)
        qWarning("a button pressed by a reader's action was still down after 5 s");
    return clicked;
}

class Subject
{
public:
    ~Subject() { delete m_wait; }

    bool run(const QString &command, const QString &argument)
    {
        if (command == u"open")
            return openDocument(argument);
        if (command == u"dialog-open")
            return openThroughShownDialog(argument);
        if (command == u"close") {
            frmMDI::instance()->ActiveBar()->tool(u"mnuArquivo", u"Fechar")->trigger();
            return !frmDocument::loaded();
        }
        if (command == u"abrir")
            return openAsAUser(argument);
        if (command == u"abrir-changed")
            return openOverAChangedFile(argument);
        if (command == u"close-changed")
            return closeAChangedFile();
        if (command == u"ask-close")
            return startClosingAChangedFile();
        if (command == u"asking")
            return isAskingOverTheChangedFile();
        if (command == u"answer-no")
            return answerNo();
        if (command == u"cancel-next") {
            DocumentTestSupport::cancelDialog();
            return true;
        }
        if (command == u"no-file") {
            return QTest::qWaitFor(
                    [] { return !frmDocument::loaded() && ModalSeam::pendingAnswers() == 0; });
        }
        if (command == u"open-during-read")
            return openTwiceDuringTheRead(argument);
        if (command == u"open-late")
            return openReadLate(argument);
        if (command == u"open-cancelled") {
            DocumentTestSupport::cancelDialog();
            frmMDI::instance()->ActiveBar()->tool(u"mnuArquivo", u"Abrir")->trigger();
            return !frmDocument::loaded();
        }
        if (command == u"caret")
            return placeCaret(argument);
        if (command == u"key")
            return pressKey(argument);
        if (command == u"sent")
            return bringKeys(argument);
        if (command == u"calendar")
            return showCalendar(argument);
        if (command == u"main")
            return showActive(frmMDI::instance());
        if (command == u"minimise") {
            frmMDI::instance()->showMinimized();
            return frmMDI::instance()->isMinimized();
        }
        if (command == u"restore") {
            frmMDI::instance()->showNormal();
            return showActive(frmMDI::instance());
        }
        if (command == u"find")
            return openFindWindow();
        if (command == u"wait")
            return showWaitWindow(argument);
        if (command == u"fill")
            return fillRecordBox(argument);
        if (command == u"clipboard") {
            QApplication::clipboard()->setText(argument);
            return true;
        }
        if (command == u"save") {
            frmMDI::instance()->ActiveBar()->tool(u"mnuArquivo", u"Salvar")->trigger();
            return true;
        }
        if (command == u"table")
            return openUfTable();
        if (command == u"properties")
            return showDialog(std::make_unique<frmDocInfo>(frmMDI::instance()));
        if (command == u"prompt")
            return showPrompt(argument);
        if (command == u"dismiss") {
            m_dialog.reset();
            return true;
        }
        if (command == u"update" && m_wait) {
            m_wait->ExibeMsg(argument);
            return true;
        }
        return false;
    }

private:
    bool showCalendar(const QString &date)
    {
        m_calendar = std::make_unique<Diarix::kvCal>();
        m_calendar->SetData(date);
        if (!showActive(m_calendar.get()))
            return false;
        m_calendar->setFocus(Qt::TabFocusReason);
        return true;
    }

    bool showWaitWindow(const QString &message)
    {
        delete m_wait;
        m_wait = new NorvikAux::frmMsg(QGuiApplication::primaryScreen());
        m_wait->ExibeMsg(message);
        m_wait->show();
        return QTest::qWaitForWindowExposed(m_wait);
    }

    bool openUfTable()
    {
        const QString server = u"SUBJECT\\SQLNORVIK"_s;
        const QStringList ufs{
                u"CREATE TABLE UFs (UFs_Sigla TEXT, UFs_Nome TEXT, UFs_Aliquota REAL)"_s,
                u"INSERT INTO UFs VALUES ('SP', 'São Paulo', 18), ('AC', 'Acre', 17)"_s};
        if (!modGeneral::gcnBanco
            && !(Testing::createInstance(m_lookupServers.path(), server, ufs)
                 && Testing::connectLookup(m_lookupServers.path(), server)))
            return false;
        QAction *tool = frmMDI::instance()->ActiveBar()->tool(u"mnuAAbrirTabelas", u"TabUFs");
        tool->setEnabled(true); // as start-up does with a usable database
        if (!showActive(frmMDI::instance()))
            return false;
        tool->trigger();
        auto *table = qobject_cast<LookupTableWindow *>(modGeneral::RetornaForm(u"frmTabUFs"_s));
        if (!table || !showActive(table))
            return false;
        table->VSFlexGrid1()->setRow(1);
        table->VSFlexGrid1()->setCol(0);
        table->VSFlexGrid1()->setFocus(Qt::TabFocusReason);
        return true;
    }

    QTemporaryDir m_lookupServers;
    bool showDialog(std::unique_ptr<QDialog> dialog)
    {
        m_dialog = std::move(dialog);
        return showActive(m_dialog.get());
    }

    bool showPrompt(const QString &text)
    {
        auto prompt = std::make_unique<QInputDialog>(frmMDI::instance());
        prompt->setLabelText(u"Nome:"_s);
        prompt->setTextValue(text);
        return showDialog(std::move(prompt));
    }

    std::unique_ptr<Diarix::kvCal> m_calendar;
    std::unique_ptr<QDialog> m_dialog;
    // The window deletes itself as it closes.
    QPointer<NorvikAux::frmMsg> m_wait;
};

void answer(const char *word)
{
    std::fputs(word, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    tellReadersOnlyTheDeactivationOfWindowsLosingTheFocus(application);
    refuseReadersFocusOnHiddenWidgets(application);
    registerLayoutVersions();
    Subject subject;
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly))
        return 1;
    QSocketNotifier commands(input.handle(), QSocketNotifier::Read);
    QObject::connect(&commands, &QSocketNotifier::activated, &application, [&] {
        const QString line = QString::fromUtf8(input.readLine()).trimmed();
        if (line.isEmpty()) {
            QCoreApplication::quit();
            return;
        }
        const qsizetype blank = line.indexOf(u' ');
        const bool done
                = buttonsPressedByAnActionClicked()
                  && subject.run(line.left(blank), blank < 0 ? QString() : line.mid(blank + 1));
        // What the command queued (a focus told after the widget's own) goes out first.
        QCoreApplication::processEvents();
        answer(done ? "done" : "failed");
    });
    return application.exec();
}
