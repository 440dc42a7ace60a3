#include "DocumentTestSupport.h"
#include "../ScreenReader.h"

#include "core/document/TextDocument.h"
#include "core/versions/LayoutVersions.h"
#include "gui/commandbar/CommandBar.h"
#include "gui/common/FormLookup.h"
#include "gui/dialogs/RecordBox.h"
#include "gui/dialogs/RecordDialog.h"
#include "gui/dialogs/RecordDialogSet.h"
#include "gui/navigation/DictionaryNavigation.h"
#include "gui/navigation/RecordNavigation.h"
#include "gui/document/DocumentTextView.h"
#include "gui/search/frmFind.h"
#include "gui/versions/VersionRegistrations.h"

#include <QAccessible>
#include <QAction>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QWheelEvent>

using namespace Lumis;
using namespace Lumis::DocumentTestSupport;

namespace {

QByteArray exampleBytes(const QString &example)
{
    return readFile(QStringLiteral(LUMIS_EXAMPLES_FOLDER "/") + example);
}

// Presses \a key in \a widget and releases it where the focus then is, as the window sends it.
void pressAndRelease(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyPress(widget, key, modifiers);
    QTest::keyRelease(QApplication::focusWidget(), key, modifiers);
}

RecordDialog *currentDialog()
{
    return qobject_cast<RecordDialog *>(modGeneral::gfrmTRAtual.data());
}

/// Notes every widget that takes the focus while it lives.
class FocusWatch : public QObject
{
public:
    FocusWatch() { qApp->installEventFilter(this); }
    QStringList received;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn && watched->isWidgetType()) {
            received += watched->objectName().isEmpty()
                                ? QString::fromLatin1(watched->metaObject()->className())
                                : watched->objectName();
        }
        return false;
    }
};

// In a list of keys, a click on the first column of the field selected.
constexpr int ClickOnTheField = 0;
// In a list of keys, a search for the field selected, in its column, that finds that field.
constexpr int FindTheField = -1;

// Puts the caret at \a position of \a window's text and shows its record, as a click there does.
void clickInTheText(frmDocument &window, qint64 position)
{
    window.documento().setSelection(position, 0);
    window.rtfText_Click();
}

// Searches for the field selected in \a view with the find window as it opens from there, which
// finds that field when no later line holds it, closes the window and comes back to the text.
// Answers what went amiss: the text of a box that came up, or a window that did not; empty when
// nothing did.
QString findTheSelectedField(DocumentTextView *view)
{
    frmMDI::instance()->ActiveBar()->tool(u"BarraFerramentas", u"Localizar")->trigger();
    auto *window = qobject_cast<frmFind *>(modGeneral::RetornaForm(u"frmFind"_s));
    if (!window)
        return u"no find window"_s;
    // The window takes the field as the text to find as it becomes active.
    QApplication::setActiveWindow(window);
    if (!QTest::qWaitForWindowActive(window))
        return u"the find window did not become active"_s;
    QString said;
    ModalSeam::answerNext([&said](QDialog &box) {
        said = boxText(box);
        return int(QDialog::Rejected);
    });
    window->findChild<QPushButton *>(u"cmdFind"_s)->click();
    ModalSeam::clearAnswers();
    window->findChild<QPushButton *>(u"cmdCancel"_s)->click();
    QApplication::setActiveWindow(frmMDI::instance());
    if (!QTest::qWaitForWindowActive(frmMDI::instance()))
        return u"the main window did not become active"_s;
    view->setFocus();
    return said;
}

// The example with, after its third line, two lines of an unknown type ("99"), that line again,
// an empty line and that line once more: lines 3 to 8 hold each kind of line a vertical key meets.
QByteArray exampleWithOddLines(const QString &example)
{
    QList<QByteArray> lines = exampleBytes(example).split('\n');
    const QByteArray third = lines.at(2);
    const QByteArray unknown = "99" + third.mid(2);
    const QList<QByteArray> odd{unknown, unknown, third, "\r", third};
    lines = lines.mid(0, 3) + odd + lines.mid(3);
    return lines.join('\n');
}

// The columns of the selection in its line, as "first-last".
QString selectedColumns(const TextDocument &text)
{
    const qint64 lineStart = text.lineStart(text.lineFromPosition(text.selectionStart()));
    const qint64 first = text.selectionStart() - lineStart + 1;
    return u"%1-%2"_s.arg(first).arg(first + text.selectionLength() - 1);
}

// What a reader was told of \a view's caret, selection and focus, and the notices, in order:
// "caret 12", "selection 10-24", "focus", "notice TR, 10".
QStringList toldLanding(const DocumentTextView &view)
{
    QStringList told;
    for (QAccessibleEvent *event : QTestAccessibility::events()) {
        if (event->type() == QAccessible::Focus && event->object() == &view)
            told << u"focus"_s;
        if (event->type() == QAccessible::TextCaretMoved && event->object() == &view)
            told << u"caret %1"_s.arg(
                    static_cast<const QAccessibleTextCursorEvent *>(event)->cursorPosition());
        if (event->type() == QAccessible::TextSelectionChanged && event->object() == &view) {
            const auto *selection = static_cast<const QAccessibleTextSelectionEvent *>(event);
            told << u"selection %1-%2"_s.arg(selection->selectionStart())
                            .arg(selection->selectionEnd());
        }
        QAccessibleInterface *object = event->accessibleInterface();
        if (event->type() == QAccessible::ObjectShow && object
            && object->role() == QAccessible::Notification)
            told << u"notice "_s + object->text(QAccessible::Name);
    }
    return told;
}

// Does to \a window's text what a user does: a key ("Down", "Shift+Tab"), a click on a 1-based
// "line column", or a command of the menus ("Ir para o Início", "Ir para o Final", "Próximo TR",
// "Ir para a linha 7").
void act(frmDocument &window, const QString &action)
{
    DocumentTextView *view = window.rtfText();
    const QStringList words = action.split(u' ');
    if (words.first() == u"click") {
        const qint64 position
                = window.documento().lineStart(words.at(1).toInt() - 1) + words.at(2).toInt() - 1;
        view->ensureVisible(position);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->characterRect(position).center() - QPoint(2, 0));
    } else if (action == u"Ir para o Início") {
        RecordNavigation::IrParaInicio();
    } else if (action == u"Ir para o Final") {
        RecordNavigation::IrParaFinal();
    } else if (action == u"Próximo TR") {
        RecordNavigation::ExibeProximoTr();
    } else if (action.startsWith(u"Ir para a linha ")) {
        window.jumpTo(window.documento().lineStart(words.last().toInt() - 1));
    } else if (action == u"Shift+Tab") {
        pressAndRelease(view, Qt::Key_Backtab, Qt::ShiftModifier);
    } else {
        const QKeyCombination combination = QKeySequence::fromString(action)[0];
        pressAndRelease(view, combination.key(), combination.keyboardModifiers());
    }
}

// Clicks \a point of \a dialog, on the widget there, as the window sends it.
void clickAt(QWidget *dialog, const QPoint &point)
{
    QWidget *target = dialog->childAt(point);
    if (!target)
        target = dialog;
    QTest::mouseClick(target, Qt::LeftButton, Qt::KeyboardModifiers(),
                      target->mapFrom(dialog, point));
}

} // namespace

/// The keyboard's ways between the document's text, its record dialog and its pop-up menu.
class TestDocumentKeyboard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void keysLeaveTheTextForTheRecordDialogAndBack_data();
    void keysLeaveTheTextForTheRecordDialogAndBack();
    void keysEnterTheRecordDialogAtTheCaretsField_data();
    void keysEnterTheRecordDialogAtTheCaretsField();
    void keysOpenThePopUpAtTheCaret_data();
    void keysOpenThePopUpAtTheCaret();
    void movingOneFieldLeavesTheFocusInTheText_data();
    void movingOneFieldLeavesTheFocusInTheText();
    void verticalKeysMoveOneLineKeepingTheColumn_data();
    void verticalKeysMoveOneLineKeepingTheColumn();
    void fieldKeysMoveToTheNextOrPreviousField_data();
    void fieldKeysMoveToTheNextOrPreviousField();
    void aRunOfVerticalKeysKeepsItsColumnAcrossRecordTypes_data();
    void aRunOfVerticalKeysKeepsItsColumnAcrossRecordTypes();
    void shiftF1LeadsToTheFieldHelpAndBack_data();
    void shiftF1LeadsToTheFieldHelpAndBack();
    void tabReachesTheFieldHelpAfterTheRecordsControls_data();
    void tabReachesTheFieldHelpAfterTheRecordsControls();
    void refillSetsOnlyTheBoxesWhoseTextChanges();
    void aClickEntersTheRecordDialog_data();
    void aClickEntersTheRecordDialog();
    void theFieldSelectedInTheEndIsTold_data();
    void theFieldSelectedInTheEndIsTold();
    void theFieldTheCaretReachesIsNamed_data();
    void theFieldTheCaretReachesIsNamed();
    void everyLandingTellsWhereTheCaretStands_data();
    void everyLandingTellsWhereTheCaretStands();
    void aCaretKeysMoveEndsAtItsPress_data();
    void aCaretKeysMoveEndsAtItsPress();
    void everyTabStopOfARecordDialogIsANamedControl_data();
    void everyTabStopOfARecordDialogIsANamedControl();
    void aReturnToTheTextNamesTheFieldFirst_data();
    void aReturnToTheTextNamesTheFieldFirst();

private:
    /// Opens \a example in the shown main window, with the caret on the second field of line 3
    /// (a record of the same type as line 4) and its record dialog shown.
    DocumentTextView *openAtLineThree(const QString &example);
    /// Opens \a example in the shown main window, the focus in the text and the field under
    /// \a column of \a line selected as a click selects it.
    DocumentTextView *openAt(const QString &example, int line, int column);

    QTemporaryDir m_folder;
};

void TestDocumentKeyboard::initTestCase()
{
    registerLayoutVersions();
}

void TestDocumentKeyboard::init()
{
    // What QuietPanelChange reports would keep a reader from hearing what it needs, or hang.
    QTest::failOnWarning(QRegularExpression(u"^QuietPanelChange: "_s));
    QVERIFY(showMainWindow(1100, 800));
}

void TestDocumentKeyboard::cleanup()
{
    closeDocument();
    ModalSeam::clearAnswers();
    delete frmMDI::instance();
}

DocumentTextView *TestDocumentKeyboard::openAtLineThree(const QString &example)
{
    DocumentTextView *view = openAt(example, 3, 1);
    if (view) {
        QTest::keyClick(view, Qt::Key_Tab);
        QApplication::processEvents();
    }
    return view;
}

DocumentTextView *TestDocumentKeyboard::openAt(const QString &example, int line, int column)
{
    frmDocument *window = open(writeFile(m_folder, example, exampleBytes(example)));
    if (!window)
        return nullptr;
    DocumentTextView *view = window->rtfText();
    view->setFocus();
    clickInTheText(*window, window->documento().lineStart(line - 1) + column - 1);
    return view;
}

void TestDocumentKeyboard::keysLeaveTheTextForTheRecordDialogAndBack_data()
{
    QTest::addColumn<QString>("example");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    const QString v142 = u"exemplo-142-02.txt"_s;
    const QString v3199 = u"exemplo-31-99.txt"_s;
    QTest::newRow("Ctrl+Tab") << v142 << int(Qt::Key_Tab)
                              << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("Ctrl+Shift+Tab")
            << v142 << int(Qt::Key_Backtab) << (Qt::ControlModifier | Qt::ShiftModifier);
    QTest::newRow("F6") << v142 << int(Qt::Key_F6) << Qt::KeyboardModifiers();
    QTest::newRow("Shift+F6") << v142 << int(Qt::Key_F6)
                              << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("F6, a legacy version") << v3199 << int(Qt::Key_F6) << Qt::KeyboardModifiers();
}

// The key takes the focus to the box of the caret's field, leaving the caret where it was, and
// the same key brings it back to the text.
void TestDocumentKeyboard::keysLeaveTheTextForTheRecordDialogAndBack()
{
    QFETCH(QString, example);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    DocumentTextView *view = openAtLineThree(example);
    QVERIFY(view);
    RecordDialog *dialog = currentDialog();
    QVERIFY(dialog);
    const qint64 caret = view->document().caretPosition();
    const QString help = dialog->findChild<QLabel *>(u"lblCampo"_s)->text();

    pressAndRelease(view, Qt::Key(key), modifiers);
    auto *box = qobject_cast<RecordBox *>(QApplication::focusWidget());
    QVERIFY2(box && dialog->isAncestorOf(box), "the focus stays in the text");
    QCOMPARE(view->document().caretPosition(), caret);
    QCOMPARE(dialog->findChild<QLabel *>(u"lblCampo"_s)->text(), help);

    pressAndRelease(box, Qt::Key(key), modifiers);
    QVERIFY(view->hasFocus());
    QCOMPARE(view->document().caretPosition(), caret);
}

void TestDocumentKeyboard::keysEnterTheRecordDialogAtTheCaretsField_data()
{
    QTest::addColumn<QString>("example");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Ctrl+Tab") << u"exemplo-76-03.txt"_s << int(Qt::Key_Tab)
                              << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("F6") << u"exemplo-76-03.txt"_s << int(Qt::Key_F6) << Qt::KeyboardModifiers();
    QTest::newRow("F6, a legacy version")
            << u"exemplo-66-98.txt"_s << int(Qt::Key_F6) << Qt::KeyboardModifiers();
}

// Another box focused in the dialog, then left with Esc for the text, the caret unmoved: the key
// enters the dialog again at the caret's field, not at the box last focused.
void TestDocumentKeyboard::keysEnterTheRecordDialogAtTheCaretsField()
{
    QFETCH(QString, example);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    DocumentTextView *view = openAtLineThree(example);
    QVERIFY(view);
    pressAndRelease(view, Qt::Key(key), modifiers);
    QWidget *caretBox = QApplication::focusWidget();
    QVERIFY(qobject_cast<RecordBox *>(caretBox));
    pressAndRelease(caretBox, Qt::Key_Tab, Qt::NoModifier);
    QVERIFY(QApplication::focusWidget() != caretBox);
    pressAndRelease(QApplication::focusWidget(), Qt::Key_Escape, Qt::NoModifier);
    QVERIFY(view->hasFocus());

    pressAndRelease(view, Qt::Key(key), modifiers);
    QCOMPARE(QApplication::focusWidget(), caretBox);
}

void TestDocumentKeyboard::keysOpenThePopUpAtTheCaret_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("scrolledAway");
    for (const bool scrolled : {false, true}) {
        const char *scroll = scrolled ? ", the caret scrolled out of sight" : "";
        QTest::addRow("Menu%s", scroll) << int(Qt::Key_Menu) << Qt::KeyboardModifiers() << scrolled;
        QTest::addRow("Shift+F10%s", scroll)
                << int(Qt::Key_F10) << Qt::KeyboardModifiers(Qt::ShiftModifier) << scrolled;
    }
}

// The menu stands under the caret's character, wherever the mouse pointer is; a caret the wheel
// scrolled away is brought into sight first, as the menu opens where the user looks.
void TestDocumentKeyboard::keysOpenThePopUpAtTheCaret()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, scrolledAway);
    DocumentTextView *view = openAtLineThree(u"exemplo-76-03.txt"_s);
    QVERIFY(view);
    QCursor::setPos(frmMDI::instance()->geometry().bottomRight() - QPoint(5, 5));
    if (scrolledAway) {
        const QPoint middle = view->viewport()->rect().center();
        QWheelEvent wheel(middle, view->viewport()->mapToGlobal(middle), QPoint(), QPoint(0, -1200),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &wheel);
        QVERIFY2(view->verticalScrollBar()->value() > 3, "the wheel scrolled too little");
    }
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(view);
    QVERIFY(reader && reader->textInterface());
    QAccessibleTextInterface *text = reader->textInterface();

    QTest::keyClick(view, Qt::Key(key), modifiers);
    auto *menu = qobject_cast<QMenu *>(frmMDI::instance()->ActiveBar()->band(u"mnuPopUp")->widget);
    QVERIFY2(menu->isVisible(), "no pop-up menu");
    const QPoint place = menu->geometry().topLeft();
    menu->hide();
    const QRect caret = text->characterRect(text->cursorPosition());
    QCOMPARE(place, caret.bottomLeft());
    const QRect sight(view->viewport()->mapToGlobal(QPoint()), view->viewport()->size());
    QVERIFY2(sight.contains(caret), "the caret is out of sight");
}

void TestDocumentKeyboard::movingOneFieldLeavesTheFocusInTheText_data()
{
    QTest::addColumn<QString>("example");
    QTest::addColumn<QList<int>>("keys");
    for (const QString &example : {u"exemplo-142-02.txt"_s, u"exemplo-31-99.txt"_s}) {
        const QByteArray name = example.toUtf8();
        for (const int key : {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Right, Qt::Key_Down}) {
            QTest::addRow("%s, %s", name.data(), qPrintable(QKeySequence(key).toString()))
                    << example << QList<int>{key};
        }
        // Line 2 holds a record of another type, whose dialog was not shown yet; back on line 3,
        // the first dialog is shown again.
        QTest::addRow("%s, Up onto another record type", name.data())
                << example << QList<int>{Qt::Key_Up};
        QTest::addRow("%s, Up and Down back", name.data())
                << example << QList<int>{Qt::Key_Up, Qt::Key_Down};
    }
}

// The record dialog follows the caret with no box taking the focus on the way.
void TestDocumentKeyboard::movingOneFieldLeavesTheFocusInTheText()
{
    QFETCH(QString, example);
    QFETCH(QList<int>, keys);
    DocumentTextView *view = openAtLineThree(example);
    QVERIFY(view);
    QTest::keyClick(view, Qt::Key_Tab);
    QVERIFY(view->hasFocus());
    const QString helpBefore = currentDialog()->findChild<QLabel *>(u"lblCampo"_s)->text();

    FocusWatch focus;
    for (const int key : keys)
        QTest::keyClick(view, Qt::Key(key));
    QApplication::processEvents();
    QCOMPARE(focus.received.join(u", "), QString());
    QVERIFY(view->hasFocus());
    if (keys.last() != Qt::Key_Down)
        QVERIFY(currentDialog()->findChild<QLabel *>(u"lblCampo"_s)->text() != helpBefore);
}

void TestDocumentKeyboard::verticalKeysMoveOneLineKeepingTheColumn_data()
{
    QTest::addColumn<QString>("example");
    QTest::addColumn<int>("fieldColumn");
    QTest::addColumn<int>("fieldWidth");
    for (const LayoutVersion &version : layoutVersions()) {
        const QString example
                = u"exemplo-%1.txt"_s.arg(version.label.toString().replace(u'/', u'-'));
        // Record 50's registration number (columns 17 to 30) and status (column 126).
        QTest::addRow("%s, a field", qPrintable(example)) << example << 20 << 14;
        QTest::addRow("%s, a one-character field", qPrintable(example)) << example << 126 << 1;
    }
}

// Down from a field of line 3 down to line 8, then Up back: each key moves exactly one line, and
// the caret stays in the column the field's selection leaves it at (its second character, the
// only one of a one-character field), on an empty line (its only column aside) and on lines of
// an unknown type alike.
void TestDocumentKeyboard::verticalKeysMoveOneLineKeepingTheColumn()
{
    QFETCH(QString, example);
    QFETCH(int, fieldColumn);
    QFETCH(int, fieldWidth);
    frmDocument *window = open(writeFile(m_folder, example, exampleWithOddLines(example)));
    QVERIFY(window);
    DocumentTextView *view = window->rtfText();
    view->setFocus();
    TextDocument &text = window->documento();
    text.setSelection(text.lineStart(2) + fieldColumn - 1, 0);
    window->rtfText_Click();
    QCOMPARE(text.selectionLength(), fieldWidth);
    const qint64 column = text.selectionStart() - text.lineStart(2) + std::min(fieldWidth - 1, 1);

    const QList<int> lines{4, 5, 6, 7, 8, 7, 6, 5, 4, 3};
    for (qsizetype step = 0; step < lines.size(); ++step) {
        pressAndRelease(view, step < 5 ? Qt::Key_Down : Qt::Key_Up, Qt::NoModifier);
        const qint32 line = modGeneral::RetornaLinhaAtual(text);
        const qint64 lineStart = text.lineStart(line - 1);
        const qint64 kept = lineStart + std::min<qint64>(column, text.lineLength(line - 1));
        const qint64 start = text.selectionStart();
        const bool inColumn
                = start <= kept && kept <= start + std::max<qint64>(text.selectionLength() - 1, 0);
        QVERIFY2(line == lines.at(step) && inColumn,
                 qPrintable(
                         u"key %1: line %2, column %3 (%4 selected), expected line %5, column %6"_s
                                 .arg(step + 1)
                                 .arg(line)
                                 .arg(start - lineStart + 1)
                                 .arg(text.selectionLength())
                                 .arg(lines.at(step))
                                 .arg(column + 1)));
    }
}

void TestDocumentKeyboard::fieldKeysMoveToTheNextOrPreviousField_data()
{
    QTest::addColumn<QString>("example");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("selected");
    const Qt::KeyboardModifiers none;
    const Qt::KeyboardModifiers shift(Qt::ShiftModifier);
    // Record 50's Valor Total (57-69), between Emitente (56) and the ICMS base (70-82).
    for (const QString &example : {u"exemplo-76-03.txt"_s, u"exemplo-31-99.txt"_s}) {
        const QByteArray name = example.toUtf8();
        const QString before = example.contains(u"76-03") ? u"56-56"_s : u"54-56"_s;
        QTest::addRow("%s, Tab", name.data())
                << example << 3 << 57 << int(Qt::Key_Tab) << none << u"70-82"_s;
        QTest::addRow("%s, Shift+Tab", name.data())
                << example << 3 << 57 << int(Qt::Key_Backtab) << shift << u"70-82"_s;
        QTest::addRow("%s, Right", name.data())
                << example << 3 << 57 << int(Qt::Key_Right) << none << u"70-82"_s;
        QTest::addRow("%s, Left", name.data())
                << example << 3 << 57 << int(Qt::Key_Left) << none << before;
        QTest::addRow("%s, Backspace", name.data())
                << example << 3 << 57 << int(Qt::Key_Backspace) << none << before;
    }
    // From record 60M's date (4-11) back to its subtype letter.
    QTest::newRow("142/02, Left onto the subtype letter")
            << u"exemplo-142-02.txt"_s << 24 << 4 << int(Qt::Key_Left) << none << u"3-3"_s;
    QTest::newRow("31/99, Backspace onto the subtype letter")
            << u"exemplo-31-99.txt"_s << 21 << 4 << int(Qt::Key_Backspace) << none << u"3-3"_s;
}

// From a field a click selected, the key selects the next field or the one before, a
// one-character field too.
void TestDocumentKeyboard::fieldKeysMoveToTheNextOrPreviousField()
{
    QFETCH(QString, example);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, selected);
    DocumentTextView *view = openAt(example, line, column);
    QVERIFY(view);

    pressAndRelease(view, Qt::Key(key), modifiers);
    QCOMPARE(selectedColumns(view->document()), selected);
}

void TestDocumentKeyboard::aRunOfVerticalKeysKeepsItsColumnAcrossRecordTypes_data()
{
    QTest::addColumn<QString>("example");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QStringList>("selected");
    const QList<int> downThenUp{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down,
                                Qt::Key_Up,   Qt::Key_Up,   Qt::Key_Up};
    // Lines 10 to 13 hold records 50, 51, 53 and 54. The run keeps column 53, CFOP's second.
    QTest::newRow("76/03, from CFOP")
            << u"exemplo-76-03.txt"_s << 10 << 52 << downThenUp
            << QStringList{u"11: 50-53"_s, u"12: 52-55"_s, u"13: 52-62"_s,
                           u"12: 52-55"_s, u"11: 50-53"_s, u"10: 52-55"_s};
    // A one-character field's only column: Situação; record 53's Brancos, record 54's Alíquota.
    QTest::newRow("76/03, from a one-character field")
            << u"exemplo-76-03.txt"_s << 10 << 126 << downThenUp
            << QStringList{u"11: 126-126"_s, u"12: 98-126"_s,  u"13: 123-126"_s,
                           u"12: 98-126"_s,  u"11: 126-126"_s, u"10: 126-126"_s};
    // Left and Right back to the field the run reached, record 53's Brancos (98-126) from record
    // 51's Situação (126), end the run: Down starts again from the field's second column, 99,
    // record 54's Base de Cálculo do ICMS ST; the run's column, 126, would reach Alíquota do
    // ICMS, the field's first, 98, Base de Cálculo do ICMS.
    QTest::newRow("76/03, a run ended by Left and Right")
            << u"exemplo-76-03.txt"_s << 11 << 126
            << QList<int>{Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Down}
            << QStringList{u"12: 98-126"_s, u"12: 97-97"_s, u"12: 98-126"_s, u"13: 99-110"_s};
    // A click on the field the run reached ends it too, as does a search that finds it.
    QTest::newRow("76/03, a run ended by a click")
            << u"exemplo-76-03.txt"_s << 11 << 126
            << QList<int>{Qt::Key_Down, ClickOnTheField, Qt::Key_Down}
            << QStringList{u"12: 98-126"_s, u"12: 98-126"_s, u"13: 99-110"_s};
    // Record 51's CFOP (50-53), the only one in the file, reached in column 53: a search for it
    // finds it again, and Down starts from its second column, 51, record 53's Número (46-51);
    // the run's column would reach CFOP (52-55).
    QTest::newRow("76/03, a run ended by a search")
            << u"exemplo-76-03.txt"_s << 10 << 52
            << QList<int>{Qt::Key_Down, FindTheField, Qt::Key_Down}
            << QStringList{u"11: 50-53"_s, u"11: 50-53"_s, u"12: 46-51"_s};
    // Lines 8 to 11 hold records 50, 51, 53 and 54. The run keeps column 55, CFOP's second.
    QTest::newRow("31/99, from CFOP") << u"exemplo-31-99.txt"_s << 8 << 54 << downThenUp
                                      << QStringList{u"9: 54-66"_s,  u"10: 54-56"_s, u"11: 50-62"_s,
                                                     u"10: 54-56"_s, u"9: 54-66"_s,  u"8: 54-56"_s};
}

// From a field selected by a click, a run of vertical keys moves the caret in the column the first
// key left it at, the field's second, whatever field each record holds there, and comes back to
// the field it started from: each line selects the field under that column.
void TestDocumentKeyboard::aRunOfVerticalKeysKeepsItsColumnAcrossRecordTypes()
{
    QFETCH(QString, example);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(QList<int>, keys);
    QFETCH(QStringList, selected);
    DocumentTextView *view = openAt(example, line, column);
    QVERIFY(view);
    TextDocument &text = view->document();

    QStringList reached;
    for (const int key : keys) {
        if (key == ClickOnTheField)
            clickInTheText(*frmDocument::loaded(), text.selectionStart());
        else if (key == FindTheField) {
            const QString said = findTheSelectedField(view);
            QVERIFY2(said.isEmpty(), qPrintable(said));
        } else
            pressAndRelease(view, Qt::Key(key), Qt::NoModifier);
        reached += u"%1: "_s.arg(modGeneral::RetornaLinhaAtual(text)) + selectedColumns(text);
    }
    QCOMPARE(reached, selected);
}

void TestDocumentKeyboard::shiftF1LeadsToTheFieldHelpAndBack_data()
{
    QTest::addColumn<QString>("example");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("lastControl");
    QTest::addColumn<bool>("longerThanPanel");
    QTest::addColumn<QString>("helpName");
    const QString v142 = u"exemplo-142-02.txt"_s;
    const QString v3199 = u"exemplo-31-99.txt"_s;
    // Record 50's Modelo, whose help lists 23 codes.
    QTest::newRow("142/02") << v142 << 3 << 41 << u"cmdCancelar"_s << true
                            << u"Ajuda do campo Modelo"_s;
    // The header's Finalidade.
    QTest::newRow("142/02, the header's own dialog")
            << v142 << 1 << 126 << u"cmdCancelar"_s << false
            << u"Ajuda do campo Código da Finalidade"_s;
    QTest::newRow("76/03") << u"exemplo-76-03.txt"_s << 3 << 41 << u"cmdCancelar"_s << false
                           << u"Ajuda do campo Modelo"_s;
    QTest::newRow("31/99") << v3199 << 3 << 41 << u"cmdCancelar"_s << false
                           << u"Ajuda do campo Modelo"_s;
    // Record 71's own Tab orders: the buttons first in 66/98, the boxes out of their places.
    QTest::newRow("66/98, record 71") << u"exemplo-66-98.txt"_s << 25 << 3 << u"txtModeloNF"_s
                                      << false << u"Ajuda do campo CNPJ"_s;
    QTest::newRow("31/99, record 71")
            << v3199 << 26 << 3 << u"cmdCancelar"_s << false << u"Ajuda do campo CNPJ"_s;
}

// Shift+F1 leads from the text, or from a box, to the help the panel shows, named for a screen
// reader as that field's help, and back where it was pressed. Its caret moves line by line, and
// Page Down scrolls a help longer than the panel.
void TestDocumentKeyboard::shiftF1LeadsToTheFieldHelpAndBack()
{
    QFETCH(QString, example);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(bool, longerThanPanel);
    QFETCH(QString, helpName);
    DocumentTextView *view = openAt(example, line, column);
    QVERIFY(view);
    auto *help = qobject_cast<QPlainTextEdit *>(currentDialog()->helpText());
    QVERIFY(help);
    const QString caretHelp = help->toPlainText();

    pressAndRelease(view, Qt::Key_F1, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), help);
    QCOMPARE(help->toPlainText(), caretHelp);
    const QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(help);
    QCOMPARE(reader->text(QAccessible::Name), helpName);
    QVERIFY(reader->state().readOnly);
    pressAndRelease(help, Qt::Key_Down, Qt::NoModifier);
    QVERIFY2(help->textCursor().position() > 0, "Down left the caret on the first line");
    if (longerThanPanel) {
        QScrollBar *scroll = help->verticalScrollBar();
        QVERIFY(scroll->maximum() > 0);
        pressAndRelease(help, Qt::Key_PageDown, Qt::NoModifier);
        QVERIFY2(scroll->value() > 0, "Page Down did not scroll");
        pressAndRelease(help, Qt::Key_End, Qt::ControlModifier);
        QVERIFY(help->textCursor().atEnd());
        QVERIFY2(help->viewport()->rect().contains(help->cursorRect()), "the end is out of sight");
    }
    pressAndRelease(help, Qt::Key_F1, Qt::ShiftModifier);
    QVERIFY(view->hasFocus());

    pressAndRelease(view, Qt::Key_F6, Qt::NoModifier);
    QWidget *caretBox = QApplication::focusWidget();
    QVERIFY(qobject_cast<RecordBox *>(caretBox));
    pressAndRelease(caretBox, Qt::Key_F1, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), help);
    QCOMPARE(help->toPlainText(), caretHelp);
    pressAndRelease(help, Qt::Key_F1, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), caretBox);

    // From a box Tab reached, back to that box, not to the caret's.
    QWidget *tabbedBox = caretBox;
    for (int presses = 0;
         presses < 40 && (tabbedBox == caretBox || !qobject_cast<RecordBox *>(tabbedBox));
         ++presses) {
        pressAndRelease(tabbedBox, Qt::Key_Tab, Qt::NoModifier);
        tabbedBox = QApplication::focusWidget();
    }
    QVERIFY2(tabbedBox != caretBox && qobject_cast<RecordBox *>(tabbedBox),
             "Tab reached no other box");
    pressAndRelease(tabbedBox, Qt::Key_F1, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), help);
    pressAndRelease(help, Qt::Key_F1, Qt::ShiftModifier);
    const QWidget *returned = QApplication::focusWidget();
    QVERIFY2(returned == tabbedBox,
             qPrintable(u"Shift+F1 back from the help went to %1, not to %2, where it was pressed"_s
                                .arg(returned ? returned->objectName() : u"nothing"_s,
                                     tabbedBox->objectName())));
}

void TestDocumentKeyboard::tabReachesTheFieldHelpAfterTheRecordsControls_data()
{
    shiftF1LeadsToTheFieldHelpAndBack_data();
}

// Tab runs through the record dialog's controls in their own order, then to the help, and
// Shift+Tab back; Esc there leaves for the text, as from any control of the dialog.
void TestDocumentKeyboard::tabReachesTheFieldHelpAfterTheRecordsControls()
{
    QFETCH(QString, example);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(QString, lastControl);
    DocumentTextView *view = openAt(example, line, column);
    QVERIFY(view);
    RecordDialog *dialog = currentDialog();
    QWidget *help = dialog->helpText();

    pressAndRelease(view, Qt::Key_F6, Qt::NoModifier);
    QWidget *before = nullptr;
    for (int presses = 0; presses < 40 && QApplication::focusWidget() != help; ++presses) {
        before = QApplication::focusWidget();
        QVERIFY2(before && dialog->isAncestorOf(before), "Tab left the record dialog");
        pressAndRelease(before, Qt::Key_Tab, Qt::NoModifier);
    }
    QCOMPARE(QApplication::focusWidget(), help);
    QCOMPARE(before->objectName(), lastControl);
    pressAndRelease(help, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), before);
    pressAndRelease(before, Qt::Key_Tab, Qt::NoModifier);
    pressAndRelease(help, Qt::Key_Escape, Qt::NoModifier);
    QVERIFY(view->hasFocus());
}

// Setting a box's text, even the same text, puts its cursor at the end: a box whose cursor
// stayed was not set.
void TestDocumentKeyboard::refillSetsOnlyTheBoxesWhoseTextChanges()
{
    DocumentTextView *view = openAtLineThree(u"exemplo-142-02.txt"_s);
    QVERIFY(view);
    RecordDialog *dialog = currentDialog();
    QVERIFY(dialog);
    QMap<QString, QString> before;
    for (RecordBox *box : dialog->boxes()) {
        before.insert(box->objectName(), box->text());
        box->setCursorPosition(0);
    }
    QTest::keyClick(view, Qt::Key_Down);
    QCOMPARE(currentDialog(), dialog);

    QStringList set;
    QStringList changed;
    for (const RecordBox *box : dialog->boxes()) {
        if (box->text().isEmpty())
            continue;
        if (box->cursorPosition() != 0)
            set += box->objectName();
        if (box->text() != before.value(box->objectName()))
            changed += box->objectName();
    }
    QVERIFY(!changed.isEmpty() && changed.size() < dialog->boxes().size());
    QCOMPARE(set, changed);
}

void TestDocumentKeyboard::aClickEntersTheRecordDialog_data()
{
    QTest::addColumn<QString>("example");
    QTest::addColumn<bool>("onFirstBox");
    QTest::newRow("a blank spot") << u"exemplo-142-02.txt"_s << false;
    QTest::newRow("a blank spot, a legacy version") << u"exemplo-31-99.txt"_s << false;
    QTest::newRow("the first box") << u"exemplo-142-02.txt"_s << true;
}

// A click on no box enters the dialog at the caret's field, as the keyboard does, and the help
// panel keeps showing that field; a click on a box enters it at that box.
void TestDocumentKeyboard::aClickEntersTheRecordDialog()
{
    QFETCH(QString, example);
    QFETCH(bool, onFirstBox);
    QVERIFY(openAtLineThree(example));
    RecordDialog *dialog = currentDialog();
    QVERIFY(dialog);
    const QLabel *help = dialog->findChild<QLabel *>(u"lblCampo"_s);
    const QString caretHelp = help->text();
    RecordBox *firstBox = dialog->firstBox();

    if (onFirstBox)
        clickAt(firstBox, firstBox->rect().center());
    else
        clickAt(dialog, help->mapTo(dialog, help->rect().center()));
    auto *box = qobject_cast<RecordBox *>(QApplication::focusWidget());
    QVERIFY2(box && dialog->isAncestorOf(box), "no box of the dialog has the focus");
    if (onFirstBox) {
        QCOMPARE(box, firstBox);
        QVERIFY(help->text() != caretHelp);
    } else {
        QCOMPARE(help->text(), caretHelp);
    }
}

void TestDocumentKeyboard::theFieldSelectedInTheEndIsTold_data()
{
    QTest::addColumn<QString>("example");
    QTest::addColumn<bool>("shiftEnd");
    QTest::addColumn<QString>("spoken");
    for (const QString &example : {u"exemplo-142-02.txt"_s, u"exemplo-31-99.txt"_s}) {
        const QByteArray name = example.toUtf8();
        const QString field = u"CNPJ, 12345678000195"_s;
        QTest::addRow("%s, Shift+End", name.data()) << example << true << field;
        QTest::addRow("%s, the caret put back in the field", name.data())
                << example << false << field;
    }
}

// A reader hears the field that stands selected once the keys are up. Shift+End's selection,
// which the reader heard, is undone as the key goes up: the field selected again is told anew,
// once. The caret put back into the field the reader heard last tells nothing again.
void TestDocumentKeyboard::theFieldSelectedInTheEndIsTold()
{
    QFETCH(QString, example);
    QFETCH(bool, shiftEnd);
    QFETCH(QString, spoken);
    const ScreenReader reader;
    DocumentTextView *view = openAtLineThree(example);
    QVERIFY(view);
    frmDocument *window = frmDocument::loaded();
    TextDocument &text = window->documento();
    ScreenReader::clear();

    if (shiftEnd) {
        QTest::keyPress(view, Qt::Key_Shift);
        pressAndRelease(view, Qt::Key_End, Qt::ShiftModifier);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Shift);
    } else {
        text.setSelection(text.selectionStart() + 1, 0);
        window->rtfText_Click();
    }
    QVERIFY2(text.selectionLength() > 0, "no field is selected");
    QCOMPARE(ScreenReader::notices(), shiftEnd ? QStringList{spoken} : QStringList());
}

void TestDocumentKeyboard::theFieldTheCaretReachesIsNamed_data()
{
    QTest::addColumn<QString>("example");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("spoken");
    // Lines 1 to 3 hold records 10, 11 and 50. Neither the record key nor the subtype letter has a
    // box in the record dialog, whose help panel shows another field there.
    struct Version
    {
        QString example;
        QStringList keys;     // heard on the record keys of lines 1 to 3
        QString firstField;   // heard on the first field of line 1
        int line60M;          // a record 60M, a 60A below it; 0 in a version without them
        QStringList subtypes; // heard on their subtype letters
    };
    const QStringList tr{u"TR, 10"_s, u"TR, 11"_s, u"TR, 50"_s};
    const QStringList tipo{u"Tipo, 10"_s, u"Tipo, 11"_s, u"Tipo, 50"_s};
    const QStringList subtipo{u"Subtipo, M"_s, u"Subtipo, A"_s};
    const Version versions[] = {
            {u"exemplo-31-99.txt"_s,
             tr,
             u"CNPJ, 11222333000181"_s,
             21,
             {u"Mestre/Analítico, M"_s, u"Mestre/Analítico, A"_s}},
            {u"exemplo-66-98.txt"_s, tr, u"CNPJ, 11222333000181"_s, 0, {}},
            {u"exemplo-142-02.txt"_s, tipo, u"CGC/MF, 11222333000181"_s, 24, subtipo},
            {u"exemplo-76-03.txt"_s, tipo, u"CGC/MF, 11222333000181"_s, 26, subtipo},
    };
    const QStringList tab{u"Tab"_s};
    for (const Version &version : versions) {
        const QByteArray name = version.example.toUtf8();
        QTest::addRow("%s, the record keys", name.data())
                << version.example << 3 << 10 << QStringList{u"Ctrl+Home"_s, u"Down"_s, u"Down"_s}
                << version.keys;
        QTest::addRow("%s, the first field", name.data())
                << version.example << 1 << 1 << tab << QStringList{version.firstField};
        if (version.line60M == 0)
            continue;
        QTest::addRow("%s, 60M's subtype letter", name.data())
                << version.example << version.line60M << 1 << tab
                << QStringList{version.subtypes.at(0)};
        QTest::addRow("%s, 60A's subtype letter", name.data())
                << version.example << version.line60M << 3 << QStringList{u"Down"_s}
                << QStringList{version.subtypes.at(1)};
    }
    // Record 60 of 66/98 has no subtype letter: blanks follow its key.
    QTest::newRow("exemplo-66-98.txt, record 60's blanks after the key")
            << u"exemplo-66-98.txt"_s << 21 << 1 << tab << QStringList{u"Brancos"_s};
}

// From the caret put at \a column of \a line, the keys take it field by field; a reader hears
// each field it reaches by that field's name, whatever the help panel beside shows.
void TestDocumentKeyboard::theFieldTheCaretReachesIsNamed()
{
    QFETCH(QString, example);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, spoken);
    const ScreenReader reader;
    frmDocument *window = open(writeFile(m_folder, example, exampleBytes(example)));
    QVERIFY(window);
    DocumentTextView *view = window->rtfText();
    view->setFocus();
    TextDocument &text = window->documento();
    text.setSelection(text.lineStart(line - 1) + column - 1, 0);
    window->rtfText_Click();
    ScreenReader::clear();

    // A notice reads as its notification names it now: each key's is read before the next key.
    QStringList heard;
    for (const QString &key : keys) {
        const QKeyCombination combination = QKeySequence::fromString(key)[0];
        pressAndRelease(view, combination.key(), combination.keyboardModifiers());
        heard += ScreenReader::notices();
        ScreenReader::clear();
    }
    QCOMPARE(heard.join(u" | "), spoken.join(u" | "));
}

void TestDocumentKeyboard::everyLandingTellsWhereTheCaretStands_data()
{
    QTest::addColumn<QString>("example");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("spoken"); // the notice, empty for none
    const QString v31 = u"exemplo-31-99.txt"_s;
    // Line 1 holds the header, line 2 the address (Logradouro from column 3, Número "00450" from
    // 37, Complemento "GALPAO 2" from 42), line 3 a record 50; lines 4 and 5 (in the example with
    // odd lines) are of no known type.
    // clang-format off
    QTest::newRow("Down")                  << v31 << 1 << 1  << u"Down"_s      << u"TR, 11"_s;
    QTest::newRow("Up")                    << v31 << 3 << 1  << u"Up"_s        << u"TR, 11"_s;
    QTest::newRow("Tab")                   << v31 << 1 << 1  << u"Tab"_s       << u"CNPJ, 11222333000181"_s;
    QTest::newRow("Shift+Tab")             << v31 << 2 << 38 << u"Shift+Tab"_s << u"Complemento, GALPAO 2"_s;
    QTest::newRow("Right")                 << v31 << 2 << 3  << u"Right"_s     << u"Número, 00450"_s;
    QTest::newRow("Left")                  << v31 << 2 << 45 << u"Left"_s      << u"Número, 00450"_s;
    QTest::newRow("Backspace")             << v31 << 2 << 45 << u"Backspace"_s << u"Número, 00450"_s;
    QTest::newRow("End")                   << v31 << 2 << 3  << u"End"_s       << u""_s;
    QTest::newRow("Ctrl+Home")             << v31 << 3 << 45 << u"Ctrl+Home"_s << u"TR, 10"_s;
    QTest::newRow("a click")               << v31 << 3 << 1  << u"click 2 40"_s << u"Número, 00450"_s;
    QTest::newRow("along a line of no known type") << u"odd"_s << 4 << 5 << u"Right"_s << u""_s;
    QTest::newRow("Delete along it")               << u"odd"_s << 4 << 5 << u"Delete"_s << u""_s;
    QTest::newRow("onto a line of no known type")  << u"odd"_s << 3 << 1 << u"Down"_s  << u"Tipo de Registro Inválido"_s;
    QTest::newRow("Ir para o Início")      << v31 << 3 << 45 << u"Ir para o Início"_s << u"Linha 1, TR, 10"_s;
    QTest::newRow("Próximo TR")            << v31 << 1 << 1  << u"Próximo TR"_s << u"Linha 2, TR, 11"_s;
    QTest::newRow("Ir para a linha")       << v31 << 1 << 1  << u"Ir para a linha 3"_s << u"Linha 3, TR, 50"_s;
    QTest::newRow("Ir para a linha, the line of the caret") << v31 << 3 << 1 << u"Ir para a linha 3"_s << u"Linha 3, TR, 50"_s;
    // clang-format on
}

// Every move of the caret tells a reader where the caret and the selection land, once each, with
// the offsets the text answers, and then the notice naming the field reached (with the line for
// a command's jump): a reader reads the caret's line and the selection from them, and its review
// follows them.
void TestDocumentKeyboard::everyLandingTellsWhereTheCaretStands()
{
    QFETCH(QString, example);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(QString, action);
    QFETCH(QString, spoken);
    const ScreenReader reader;
    const QString file = example == u"odd" ? writeFile(m_folder, u"odd.txt"_s,
                                                       exampleWithOddLines(u"exemplo-31-99.txt"_s))
                                           : writeFile(m_folder, example, exampleBytes(example));
    frmDocument *window = open(file);
    QVERIFY(window);
    DocumentTextView *view = window->rtfText();
    view->setFocus();
    TextDocument &text = window->documento();
    clickInTheText(*window, text.lineStart(line - 1) + column - 1);
    const qint64 caretBefore = text.caretPosition();
    const auto selectionNow = [&text] {
        return u"selection %1-%2"_s.arg(text.selectionStart())
                .arg(text.selectionStart() + text.selectionLength());
    };
    const QString selectionBefore = selectionNow();
    const bool selectedBefore = text.selectionLength() > 0;
    ScreenReader::clear();

    act(*window, action);
    // A caret that moves with nothing selected before or after changes no selection.
    QStringList expected;
    if (selectionNow() != selectionBefore && (selectedBefore || text.selectionLength() > 0))
        expected << selectionNow();
    if (text.caretPosition() != caretBefore)
        expected << u"caret %1"_s.arg(text.caretPosition());
    if (!spoken.isEmpty())
        expected << u"notice "_s + spoken;
    QCOMPARE(toldLanding(*view).join(u" | "), expected.join(u" | "));
}

void TestDocumentKeyboard::aCaretKeysMoveEndsAtItsPress_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("releasedKey");
    QTest::addColumn<bool>("focusLeaves"); // the focus leaves the text before the release
    QTest::addColumn<int>("caretLine");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("Down, released after the focus left the text")
            << int(Qt::Key_Down) << int(Qt::Key_Down) << true << 2
            << u"Logradouro, RUA DAS INDUSTRIAS"_s;
    QTest::newRow("Shift+Tab, Shift let go first")
            << int(Qt::Key_Backtab) << int(Qt::Key_Tab) << false << 1
            << u"Inscrição Estadual, 110042490114"_s;
}

// A caret key's move is whole at its press: the status bar and the record dialog show the line
// the caret reached, and a reader has heard where it landed, whatever becomes of the key's
// release (the focus gone elsewhere, or another key named by it).
void TestDocumentKeyboard::aCaretKeysMoveEndsAtItsPress()
{
    QFETCH(int, key);
    QFETCH(int, releasedKey);
    QFETCH(bool, focusLeaves);
    QFETCH(int, caretLine);
    QFETCH(QString, spoken);
    const ScreenReader reader;
    DocumentTextView *view = openAt(u"exemplo-31-99.txt"_s, 1, 3);
    QVERIFY(view);
    TextDocument &text = frmDocument::loaded()->documento();
    ScreenReader::clear();

    const Qt::KeyboardModifiers modifiers
            = key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
    QTest::keyPress(view, Qt::Key(key), modifiers);
    if (focusLeaves)
        frmMDI::instance()->setFocus();
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key(releasedKey));
    QCOMPARE(text.lineFromPosition(text.caretPosition()) + 1, caretLine);
    QCOMPARE(frmMDI::instance()->panelText(1), u"Linha: %1"_s.arg(caretLine));
    QVERIFY(currentDialog());
    QCOMPARE(currentDialog()->filledLine(), caretLine);
    const QStringList told = toldLanding(*view);
    QVERIFY2(told.size() >= 2 && told.last() == u"notice "_s + spoken
                     && told.at(told.size() - 2) == u"caret %1"_s.arg(text.caretPosition()),
             qPrintable(told.join(u" | ")));
}

void TestDocumentKeyboard::everyTabStopOfARecordDialogIsANamedControl_data()
{
    QTest::addColumn<QString>("example");
    QTest::newRow("142/02") << u"exemplo-142-02.txt"_s;
    QTest::newRow("76/03") << u"exemplo-76-03.txt"_s;
    QTest::newRow("31/99") << u"exemplo-31-99.txt"_s;
    QTest::newRow("66/98") << u"exemplo-66-98.txt"_s;
}

// Tab runs round each record dialog of the version, from its first box back to it; at each stop
// a reader is told of the control that has the focus, which the user acts on and which has a
// name: nothing around the controls (the frame the dialog sits in) takes the focus as Tab wraps.
void TestDocumentKeyboard::everyTabStopOfARecordDialogIsANamedControl()
{
    QFETCH(QString, example);
    const ScreenReader reader;
    QVERIFY(openAt(example, 1, 1));
    QTRY_VERIFY(!dialogsLoadingInTurns());
    const QList<RecordDialog *> dialogs = frmMDI::instance()->findChildren<RecordDialog *>();
    QVERIFY(!dialogs.isEmpty());
    const QList<QAccessible::Role> controls{QAccessible::EditableText, QAccessible::PushButton};
    for (RecordDialog *dialog : dialogs) {
        modConvenios::showDialog(*dialog);
        QWidget *first = dialog->firstBox();
        first->setFocus(Qt::TabFocusReason);
        QWidget *stop = first;
        for (int presses = 0; presses == 0 || stop != first; ++presses) {
            QVERIFY2(presses < 100, qPrintable(dialog->objectName() + u": Tab goes round"_s));
            reader.clear();
            pressAndRelease(stop, Qt::Key_Tab, Qt::NoModifier);
            stop = QApplication::focusWidget();
            QVERIFY2(stop && dialog->isAncestorOf(stop),
                     qPrintable(dialog->objectName() + u": Tab left the dialog"_s));
            const QAccessibleInterface *told = ScreenReader::lastFocused();
            const QString where = dialog->objectName() + u", Tab to "_s + stop->objectName();
            QVERIFY2(told, qPrintable(where + u": the reader was told of no focus"_s));
            QVERIFY2(told->object() == stop,
                     qPrintable(where + u": the reader was told of a "_s
                                + QString::fromLatin1(told->object()->metaObject()->className())));
            QVERIFY2(controls.contains(told->role()) && stop->isEnabled(), qPrintable(where));
            QVERIFY2(!told->text(QAccessible::Name).isEmpty(), qPrintable(where));
        }
    }
}

void TestDocumentKeyboard::aReturnToTheTextNamesTheFieldFirst_data()
{
    QTest::addColumn<bool>("oddLine");
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("told");
    const QString street = u"notice Logradouro, RUA DAS INDUSTRIAS"_s;
    const QString streetThenText = street + u" | focus"_s;
    // clang-format off
    QTest::newRow("Ctrl+Tab to the record dialog and back") << false << u"Ctrl+Tab"_s << streetThenText;
    QTest::newRow("Esc from the record dialog")             << false << u"Esc"_s << streetThenText;
    QTest::newRow("Editar, Atualizar")                      << false << u"Atualizar"_s << streetThenText;
    QTest::newRow("the main window activated again")        << false << u"window"_s << streetThenText;
    // A jump made meanwhile said where the caret went: from the record dialog, whose box it hides,
    // it brings the focus back on the way; from another window (Localizar) as it closes.
    QTest::newRow("a jump made from the record dialog")     << false << u"jump"_s << u"focus | notice Linha 3, TR, 50"_s;
    QTest::newRow("a jump made from another window")        << false << u"window jump"_s << u"notice Linha 3, TR, 50 | focus"_s;
    // A click lands the caret, and names the field it lands on.
    QTest::newRow("a click from the record dialog")         << false << u"click"_s << u"focus | notice Número, 00450"_s;
    QTest::newRow("the pop-up menu closed by Esc")          << false << u"pop-up"_s << streetThenText;
    // The focus a chosen item's command leaves in the text is told no reader.
    QTest::newRow("an item of the pop-up menu chosen")      << false << u"pop-up item"_s << QString();
    QTest::newRow("onto a line of no known type")           << true  << u"window"_s << u"focus"_s;
    // clang-format on
}

// The text a reader returns to is read as its whole line at the caret: the field the caret
// stands on is said before, once, wherever the focus comes back from.
void TestDocumentKeyboard::aReturnToTheTextNamesTheFieldFirst()
{
    QFETCH(bool, oddLine);
    QFETCH(QString, way);
    QFETCH(QString, told);
    const ScreenReader reader;
    const QString example = u"exemplo-31-99.txt"_s;
    frmDocument *window
            = open(oddLine ? writeFile(m_folder, u"odd.txt"_s, exampleWithOddLines(example))
                           : writeFile(m_folder, example, exampleBytes(example)));
    QVERIFY(window);
    DocumentTextView *view = window->rtfText();
    view->setFocus();
    clickInTheText(*window, window->documento().lineStart(oddLine ? 3 : 1) + 2);
    QWidget elsewhere;

    if (way.startsWith(u"pop-up")) {
        QTest::keyClick(view, Qt::Key_Menu);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY2(menu, "no pop-up menu");
        QTRY_VERIFY(menu->activeAction());
    } else if (way.startsWith(u"window")) {
        elsewhere.show();
        QApplication::setActiveWindow(&elsewhere);
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    } else {
        pressAndRelease(view, Qt::Key_Tab, Qt::ControlModifier);
        QVERIFY2(!view->hasFocus(), "the focus stays in the text");
        if (way == u"Atualizar")
            currentDialog()->cmdCancelar()->click(); // "Editar"
    }
    ScreenReader::clear();
    QWidget *away = QApplication::focusWidget();
    if (way.startsWith(u"pop-up")) {
        QTest::keyClick(QApplication::activePopupWidget(),
                        way.endsWith(u"item") ? Qt::Key_Return : Qt::Key_Escape);
    } else if (way.startsWith(u"window")) {
        if (way.endsWith(u"jump"))
            window->jumpTo(window->documento().lineStart(2));
        QApplication::setActiveWindow(frmMDI::instance());
        QVERIFY(QTest::qWaitForWindowActive(frmMDI::instance()));
    } else if (way == u"Ctrl+Tab") {
        pressAndRelease(away, Qt::Key_Tab, Qt::ControlModifier);
    } else if (way == u"click") {
        // A click's press gives the focus first, as the window system brings it.
        view->setFocus(Qt::MouseFocusReason);
        act(*window, u"click 2 40"_s);
    } else if (way == u"jump") {
        window->jumpTo(window->documento().lineStart(2));
    } else if (way == u"Atualizar") {
        currentDialog()->cmdAtualizar()->click();
        answerQuestion(false); // closing the file, with the line written back
    } else {
        pressAndRelease(away, Qt::Key_Escape, Qt::NoModifier);
    }

    QTRY_VERIFY(view->hasFocus());
    // The focus back from a menu is told once the menu has gone.
    QCoreApplication::processEvents();
    QStringList heard = toldLanding(*view);
    heard.removeIf(
            [](const QString &event) { return !event.startsWith(u"notice") && event != u"focus"; });
    QCOMPARE(heard.join(u" | "), told);
}

QTEST_MAIN(TestDocumentKeyboard)
#include "tst_documentkeyboard.moc"
