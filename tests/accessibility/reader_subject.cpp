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
//   abrir <via> <path> opens the file as a user does, through "Abrir"'s key (Ctrl+O), menu item
//                      (menu) or a toolbar button (toolbar): the file dialog runs its own loop
//                      and, once its name box holds the focus, ends with <path> typed there as
//                      Return ends it; the window manager hands the focus back. Done once the
//                      document's text holds the focus, or 5 s on. A path "-" cancels the
//                      dialog, as Esc does; done once the empty document area holds the focus
//   caret <line> <col> puts the caret before column <col> of line <line> and gives the text the
//                      focus, as a click does
//   key <name>         presses and releases Down, Up, Tab, Right, Home, End, Shift+Left,
//                      Shift+Right, Shift+End, Shift+F1 or Ctrl+Tab where the focus is
//   fill <box> <text>  shows <text> in the box named <box> of the record dialog in sight, as the
//                      program fills a box
//   clipboard <text>   puts <text> on the clipboard
//   save               saves the open file through "Salvar"
//   calendar <date>    shows a calendar control on <date> (YYYY-MM-DD, whatever the locale) and
//                      gives its days the focus
//   main               activates the main window
//   find               opens the find window through "Localizar", as Ctrl+F does, and waits
//                      until it is active; "main" leaves it open behind the main window
//   wait <message>     shows the wait window with <message>
//   update <message>   changes the wait window's message
//
// A command starts once the buttons pressed by a reader's action have been clicked: an action
// presses a button at once and clicks it a moment later.
#include "accessibility/WindowDeactivation.h"
#include "aux_program/frmMsg.h"
#include "calendar_control/kvCal.h"
#include "core/document/TextDocument.h"
#include "gui/app/frmMDI.h"
#include "gui/commandbar/CommandBar.h"
#include "gui/common/ModalSeam.h"
#include "gui/common/RunState.h"
#include "gui/dialogs/RecordBox.h"
#include "gui/dialogs/RecordDialog.h"
#include "gui/dialogs/RecordDialogSet.h"
#include "gui/document/DocumentTextView.h"
#include "gui/document/frmDocument.h"
#include "gui/document/modDocument.h"
#include "gui/versions/VersionRegistrations.h"

#include "gui/document/DocumentTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <cstdio>
#include <memory>

using namespace Lumis;
using namespace Qt::StringLiterals;

namespace {

const QHash<QString, QKeyCombination> Keys{{u"Down"_s, Qt::Key_Down},
                                           {u"Up"_s, Qt::Key_Up},
                                           {u"Tab"_s, Qt::Key_Tab},
                                           {u"Right"_s, Qt::Key_Right},
                                           {u"Home"_s, Qt::Key_Home},
                                           {u"End"_s, Qt::Key_End},
                                           {u"Shift+Left"_s, Qt::ShiftModifier | Qt::Key_Left},
                                           {u"Shift+Right"_s, Qt::ShiftModifier | Qt::Key_Right},
                                           {u"Shift+End"_s, Qt::ShiftModifier | Qt::Key_End},
                                           {u"Shift+F1"_s, Qt::ShiftModifier | Qt::Key_F1},
                                           {u"Ctrl+Tab"_s, Qt::ControlModifier | Qt::Key_Tab}};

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
        return dialog.exec();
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
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget()
                                                    : frmMDI::instance(),
                        Qt::Key_O, Qt::ControlModifier);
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

// Sent as the window system sends a key: the release goes where the focus is after the press.
// Not marked as coming from the window system, which Qt's bridge would first hand to the
// accessibility bus's keyboard listeners and deliver only after their answer, after "done".
void sendKey(QEvent::Type type, QKeyCombination key)
{
    QKeyEvent event(type, key.key(), key.keyboardModifiers());
    QCoreApplication::sendEvent(QApplication::focusWidget(), &event);
}

bool pressKey(const QString &name)
{
    const auto key = Keys.constFind(name);
    if (key == Keys.cend() || !QApplication::focusWidget())
        return false;
    sendKey(QEvent::KeyPress, *key);
    sendKey(QEvent::KeyRelease, *key);
    return true;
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
        if (command == u"open-cancelled") {
            DocumentTestSupport::cancelDialog();
            frmMDI::instance()->ActiveBar()->tool(u"mnuArquivo", u"Abrir")->trigger();
            return !frmDocument::loaded();
        }
        if (command == u"caret")
            return placeCaret(argument);
        if (command == u"key")
            return pressKey(argument);
        if (command == u"calendar")
            return showCalendar(argument);
        if (command == u"main")
            return showActive(frmMDI::instance());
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

    std::unique_ptr<Diarix::kvCal> m_calendar;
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
