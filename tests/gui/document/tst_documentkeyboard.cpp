#include "DocumentTestSupport.h"

#include "core/document/TextDocument.h"
#include "gui/commandbar/CommandBar.h"
#include "gui/dialogs/RecordBox.h"
#include "gui/dialogs/RecordDialog.h"
#include "gui/document/DocumentTextView.h"
#include "gui/versions/VersionRegistrations.h"

#include <QAccessible>
#include <QCursor>
#include <QLabel>
#include <QMenu>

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
    void keysOpenThePopUpAtTheCaret_data();
    void keysOpenThePopUpAtTheCaret();
    void movingOneFieldLeavesTheFocusInTheText_data();
    void movingOneFieldLeavesTheFocusInTheText();
    void refillSetsOnlyTheBoxesWhoseTextChanges();
    void aClickEntersTheRecordDialog_data();
    void aClickEntersTheRecordDialog();

private:
    /// Opens \a example in the shown main window, with the caret on the second field of line 3
    /// (a record of the same type as line 4) and its record dialog shown.
    DocumentTextView *openAtLineThree(const QString &example);

    QTemporaryDir m_folder;
};

void TestDocumentKeyboard::initTestCase()
{
    registerLayoutVersions();
}

void TestDocumentKeyboard::init()
{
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
    frmDocument *window = open(writeFile(m_folder, example, exampleBytes(example)));
    if (!window)
        return nullptr;
    DocumentTextView *view = window->rtfText();
    view->setFocus();
    TextDocument &text = window->documento();
    text.setSelection(text.lineStart(2), 0);
    QTest::keyClick(view, Qt::Key_Tab);
    QApplication::processEvents();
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

void TestDocumentKeyboard::keysOpenThePopUpAtTheCaret_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Menu") << int(Qt::Key_Menu) << Qt::KeyboardModifiers();
    QTest::newRow("Shift+F10") << int(Qt::Key_F10) << Qt::KeyboardModifiers(Qt::ShiftModifier);
}

// The menu stands under the caret's character, wherever the mouse pointer is.
void TestDocumentKeyboard::keysOpenThePopUpAtTheCaret()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    DocumentTextView *view = openAtLineThree(u"exemplo-142-02.txt"_s);
    QVERIFY(view);
    QCursor::setPos(frmMDI::instance()->geometry().bottomRight() - QPoint(5, 5));
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(view);
    QVERIFY(reader && reader->textInterface());
    QAccessibleTextInterface *text = reader->textInterface();
    const QRect caret = text->characterRect(text->cursorPosition());

    QTest::keyClick(view, Qt::Key(key), modifiers);
    auto *menu = qobject_cast<QMenu *>(frmMDI::instance()->ActiveBar()->band(u"mnuPopUp")->widget);
    QVERIFY2(menu->isVisible(), "no pop-up menu");
    const QPoint place = menu->geometry().topLeft();
    menu->hide();
    QCOMPARE(place, caret.bottomLeft());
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

QTEST_MAIN(TestDocumentKeyboard)
#include "tst_documentkeyboard.moc"
