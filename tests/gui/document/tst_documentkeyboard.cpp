#include "DocumentTestSupport.h"
#include "../ScreenReader.h"

#include "core/document/TextDocument.h"
#include "core/versions/LayoutVersions.h"
#include "gui/commandbar/CommandBar.h"
#include "gui/dialogs/RecordBox.h"
#include "gui/dialogs/RecordDialog.h"
#include "gui/document/DocumentTextView.h"
#include "gui/versions/VersionRegistrations.h"

#include <QAccessible>
#include <QCursor>
#include <QLabel>
#include <QMenu>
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
    void refillSetsOnlyTheBoxesWhoseTextChanges();
    void aClickEntersTheRecordDialog_data();
    void aClickEntersTheRecordDialog();
    void theFieldSelectedInTheEndIsTold_data();
    void theFieldSelectedInTheEndIsTold();
    void theFieldTheCaretReachesIsNamed_data();
    void theFieldTheCaretReachesIsNamed();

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

QTEST_MAIN(TestDocumentKeyboard)
#include "tst_documentkeyboard.moc"
