#include "gui/document/DocumentTestSupport.h"

#include "core/dictionary/CurrentRecord.h"
#include "core/document/TextDocument.h"
#include "gui/commandbar/CommandBar.h"
#include "gui/common/RecordPanel.h"
#include "gui/dialogs/RecordBox.h"
#include "gui/dialogs/RecordDialog.h"
#include "gui/dialogs/RecordEditing.h"
#include "gui/document/DocumentTextView.h"
#include "gui/versions/VersionRegistrations.h"

#include <QAction>
#include <QDir>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QStyleOptionFrame>

#include <functional>

using namespace Lumis;
using namespace Lumis::DocumentTestSupport;

namespace {

// The 27 federative units and "EX", the code of a party abroad.
const QStringList StateCodes{u"AC"_s, u"AL"_s, u"AM"_s, u"AP"_s, u"BA"_s, u"CE"_s, u"DF"_s,
                             u"ES"_s, u"GO"_s, u"MA"_s, u"MG"_s, u"MS"_s, u"MT"_s, u"PA"_s,
                             u"PB"_s, u"PE"_s, u"PI"_s, u"PR"_s, u"RJ"_s, u"RN"_s, u"RO"_s,
                             u"RR"_s, u"RS"_s, u"SC"_s, u"SE"_s, u"SP"_s, u"TO"_s, u"EX"_s};

// The one example line whose unchanged update stays refused: the cancelled 66/98 note ("S") has
// a zero total, and the 66/98 rules ask for the total of every note.
const QString CancelledNoteFile = u"exemplo-66-98.txt"_s;
constexpr qint32 CancelledNoteLine = 7;
const QString CancelledNoteRefusal = u"Informe o Valor Total da NF."_s;

// The room QLineEdit gives its text: the style's contents rectangle of its frame panel (built as
// QLineEdit::initStyleOption builds it), less the text margins and the 2 pixels it keeps clear
// on either side (QLineEditPrivate::horizontalMargin).
int textRoom(const QLineEdit &box)
{
    QStyleOptionFrame panel;
    panel.initFrom(&box);
    panel.rect = box.contentsRect();
    panel.lineWidth = box.hasFrame()
                              ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, &box)
                              : 0;
    panel.state |= QStyle::State_Sunken;
    if (box.isReadOnly())
        panel.state |= QStyle::State_ReadOnly;
    const QRect contents = box.style()
                                   ->subElementRect(QStyle::SE_LineEditContents, &panel, &box)
                                   .marginsRemoved(box.textMargins());
    return contents.width() - 2 * 2;
}

// What QLineEdit needs to show \a text without scrolling: its rounded width and one pixel for
// the cursor after it.
int textNeed(const QLineEdit &box, const QString &text)
{
    return qRound(QFontMetricsF(box.font()).horizontalAdvance(text)) + 1;
}

bool fits(const QLineEdit &box, const QString &text)
{
    return textNeed(box, text) <= textRoom(box);
}

QString unfit(const QLineEdit &box, const QString &text)
{
    return u"%1 shows \"%2\" in %3 px, needs %4"_s.arg(box.objectName(), text)
            .arg(textRoom(box))
            .arg(textNeed(box, text));
}

// The leftmost column where \a box, showing \a text, differs from the box showing nothing.
int firstInkColumn(QLineEdit &box, const QString &text)
{
    box.clear();
    const QImage empty = box.grab().toImage();
    box.setText(text);
    const QImage shown = box.grab().toImage();
    for (int x = 0; x < shown.width(); ++x) {
        for (int y = 0; y < shown.height(); ++y) {
            if (shown.pixel(x, y) != empty.pixel(x, y))
                return x;
        }
    }
    return -1;
}

QString nameOf(const QWidget &widget)
{
    const auto *label = qobject_cast<const QLabel *>(&widget);
    return label ? u"label \""_s + label->text() + u'"' : widget.objectName();
}

// Where \a widget sticks out of \a dialog or out of the inside of a frame around it.
QStringList overflowsOf(const QWidget &widget, const RecordDialog &dialog)
{
    QStringList overflows;
    const QRect own(widget.mapTo(&dialog, QPoint()), widget.size());
    if (!dialog.rect().contains(own))
        overflows += nameOf(widget) + u" leaves the dialog"_s;
    for (const QWidget *around = widget.parentWidget(); around && around != &dialog;
         around = around->parentWidget()) {
        const auto *frame = qobject_cast<const QGroupBox *>(around);
        if (!frame)
            continue;
        const QRect inside(frame->mapTo(&dialog, frame->contentsRect().topLeft()),
                           frame->contentsRect().size());
        if (!inside.contains(own))
            overflows += u"%1 (%2) leaves the inside of \"%3\" (%4)"_s.arg(
                    nameOf(widget), QDebug::toString(own), frame->title(),
                    QDebug::toString(inside));
    }
    return overflows;
}

// Whether the help panel calls the field of \a box numeric when the box has the focus.
bool isNumeric(RecordDialog &dialog, RecordBox &box)
{
    box.setFocus();
    return dialog.findChild<QLabel *>(u"lblTipo"_s)->text() == u"Numérico";
}

bool isStateBox(const RecordBox &box)
{
    return box.objectName().startsWith(u"txtUF");
}

QChar widestDigit(const QFont &font)
{
    const QFontMetricsF metrics(font);
    QChar widest = u'0';
    for (QChar digit = u'1'; digit <= u'9'; digit = QChar(digit.unicode() + 1)) {
        if (metrics.horizontalAdvance(digit) > metrics.horizontalAdvance(widest))
            widest = digit;
    }
    return widest;
}

// What a field box must hold whatever the line: every state code in a state box, its field's
// width of digits in a numeric box.
QStringList unfitFieldValues(RecordDialog &dialog)
{
    QStringList problems;
    for (RecordBox *box : dialog.boxes()) {
        if (isStateBox(*box)) {
            for (const QString &code : StateCodes) {
                if (!fits(*box, code))
                    problems += unfit(*box, code);
            }
        }
        const QString digits(box->maxLength(), widestDigit(box->font()));
        if (isNumeric(dialog, *box) && !fits(*box, digits))
            problems += unfit(*box, digits);
    }
    return problems;
}

QStringList examples()
{
    return QDir(QStringLiteral(LUMIS_EXAMPLES_FOLDER)).entryList({u"*.txt"_s}, QDir::Files);
}

QByteArray exampleBytes(const QString &example)
{
    return readFile(QStringLiteral(LUMIS_EXAMPLES_FOLDER "/") + example);
}

// Shows the record of the 1-based \a line of \a window's document, as a click on the line does,
// and answers its dialog or panel.
QWidget *showLine(frmDocument &window, qint32 line)
{
    TextDocument &document = window.documento();
    document.setSelection(document.lineStart(line - 1), 0);
    window.rtfText_Click();
    QApplication::processEvents();
    return modGeneral::gfrmTRAtual.data();
}

// Where \a widget stands in the MDI area's viewport.
QRect inView(const QWidget &widget)
{
    const QWidget *viewport = frmMDI::instance()->mdiArea()->viewport();
    return {widget.mapTo(viewport, QPoint()), widget.size()};
}

// How far the MDI area is scrolled.
QPoint scrolled()
{
    const QMdiArea *area = frmMDI::instance()->mdiArea();
    return {area->horizontalScrollBar()->value(), area->verticalScrollBar()->value()};
}

// What is wrong with where \a widget stands after the view moved by \a moved to show it: out of
// view, or not against an edge of the view along an axis the view moved along (it moved further
// than it needed to).
QStringList misplacement(const QWidget &widget, QPoint moved)
{
    const QRect view = frmMDI::instance()->mdiArea()->viewport()->rect();
    const QRect shown = inView(widget);
    const bool tooFarAcross
            = moved.x() != 0 && shown.left() != view.left() && shown.right() != view.right();
    const bool tooFarDown
            = moved.y() != 0 && shown.top() != view.top() && shown.bottom() != view.bottom();
    if (view.contains(shown) && !tooFarAcross && !tooFarDown)
        return {};
    return {u"%1 at %2 in a view of %3, moved by %4"_s.arg(
            widget.objectName(), QDebug::toString(shown), QDebug::toString(view.size()),
            QDebug::toString(moved))};
}

// Scrolls the MDI area, as far as it scrolls, to bring \a point of \a widget to the middle of
// its view.
void scrollToTheMiddle(const QWidget &widget, QPoint point)
{
    const QMdiArea *area = frmMDI::instance()->mdiArea();
    const QPoint off = widget.mapTo(area->viewport(), point) - area->viewport()->rect().center();
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->value() + off.x());
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->value() + off.y());
}

// A place of a record dialog that takes no focus: \a point of \a widget.
struct Spot
{
    QWidget *widget;
    QPoint point;
};

// In the frame \a frameName of \a dialog, its label farthest right, or with \a label false the
// spot just inside its bottom right corner, where nothing stands.
Spot spotIn(const RecordDialog &dialog, const QString &frameName, bool label)
{
    auto *frame = dialog.findChild<QGroupBox *>(frameName);
    if (!label)
        return {frame, QPoint(frame->width() - 2, frame->height() - 2)};
    const QList<QLabel *> labels = frame->findChildren<QLabel *>();
    QLabel *rightmost = *std::max_element(labels.cbegin(), labels.cend(), [frame](auto a, auto b) {
        return a->mapTo(frame, a->rect().topRight()).x()
               < b->mapTo(frame, b->rect().topRight()).x();
    });
    return {rightmost, rightmost->rect().center()};
}

// How far the document box of \a window is scrolled, across and down, and where its selection
// starts and how long it is.
QList<qint64> viewAndSelection(const frmDocument &window)
{
    const DocumentTextView &view = *window.rtfText();
    const TextDocument &document = window.documento();
    return {view.horizontalScrollBar()->value(), view.verticalScrollBar()->value(),
            document.selectionStart(), document.selectionLength()};
}

// Lists \a problems one by one (a failure message cuts a long text short); true when none.
bool listed(const QStringList &problems)
{
    for (const QString &problem : problems)
        qWarning().noquote() << problem;
    return problems.isEmpty();
}

} // namespace

/// Every line of every example file, in its record dialog in the main window at 1100 × 800: each
/// box stands whole inside its frames and shows what its field holds, and an unchanged update
/// writes the line back as it was.
class TestExampleRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void textFitsWhereTheBoxDoesNotScroll();
    void boxesStandWholeInsideTheirFrames_data();
    void boxesStandWholeInsideTheirFrames();
    void boxesShowWhatTheirFieldsHold_data();
    void boxesShowWhatTheirFieldsHold();
    void unchangedUpdateKeepsEveryLine_data();
    void unchangedUpdateKeepsEveryLine();
    void aTotalHoldingNoNumberKeepsItsLine_data();
    void aTotalHoldingNoNumberKeepsItsLine();
    void aNarrowWindowShowsTheDialogAtItsOwnWidth_data();
    void aNarrowWindowShowsTheDialogAtItsOwnWidth();
    void tabBringsEachControlIntoViewInANarrowWindow_data();
    void tabBringsEachControlIntoViewInANarrowWindow();
    void aClickOrTheWindowsActivationKeepsTheView_data();
    void aClickOrTheWindowsActivationKeepsTheView();
    void aClickWhereNothingTakesTheFocusKeepsTheView_data();
    void aClickWhereNothingTakesTheFocusKeepsTheView();
    void aRefusedUpdateShowsTheRefusedBox();
    void anUpdateKeepsTheViewAndTheSelection_data();
    void anUpdateKeepsTheViewAndTheSelection();
    void anUndoOfAnUpdateKeepsTheViewAndTheSelection_data();
    void anUndoOfAnUpdateKeepsTheViewAndTheSelection();
    void aFileClosedInEditModeLeavesTheNextFilesDialogInViewMode_data();
    void aFileClosedInEditModeLeavesTheNextFilesDialogInViewMode();
    void aQuitWhoseSaveFailsKeepsTheRecordInEdit_data();
    void aQuitWhoseSaveFailsKeepsTheRecordInEdit();

private:
    void addExampleRows();
    frmDocument *openExample(const QString &example);
    /// The header dialog of \a example in edit mode, in a main window too small to show it whole.
    RecordDialog *editHeaderInANarrowWindow(const QString &example);
    /// Shows the record dialog of each line of \a example in turn, as a click on the line does,
    /// and answers what \a check finds wrong, each problem after its line's number.
    QStringList walkLines(const QString &example,
                          const std::function<QStringList(qint32, RecordDialog &)> &check);

    QTemporaryDir m_folder;
};

void TestExampleRecords::initTestCase()
{
    registerLayoutVersions();
}

// Each test starts with a main window of its own, so that no dialog has been laid out yet.
void TestExampleRecords::init()
{
    QVERIFY(showMainWindow(1100, 800));
}

void TestExampleRecords::cleanup()
{
    if (RecordDialog *editing = modGeneral::recordInEdit())
        editing->cmdCancelar()->click();
    modDocument::gbAlterado = false;
    closeDocument();
    ModalSeam::clearAnswers();
    delete frmMDI::instance();
}

void TestExampleRecords::addExampleRows()
{
    QTest::addColumn<QString>("example");
    QVERIFY(!examples().isEmpty());
    for (const QString &example : examples())
        QTest::newRow(qPrintable(example)) << example;
}

frmDocument *TestExampleRecords::openExample(const QString &example)
{
    return open(writeFile(m_folder, example, exampleBytes(example)));
}

RecordDialog *TestExampleRecords::editHeaderInANarrowWindow(const QString &example)
{
    frmMDI::instance()->resize(520, 360);
    frmDocument *window = openExample(example);
    auto *dialog = window ? qobject_cast<RecordDialog *>(showLine(*window, 1)) : nullptr;
    if (dialog)
        dialog->cmdCancelar()->click(); // "Editar"
    return dialog;
}

QStringList
TestExampleRecords::walkLines(const QString &example,
                              const std::function<QStringList(qint32, RecordDialog &)> &check)
{
    frmDocument *window = openExample(example);
    if (!window)
        return {u"cannot open "_s + example};
    QStringList problems;
    for (qint32 line = 1; line <= window->documento().lineCount(); ++line) {
        if (window->documento().lineText(line - 1).isEmpty())
            continue;
        auto *dialog = qobject_cast<RecordDialog *>(showLine(*window, line));
        const QStringList found = dialog ? check(line, *dialog) : QStringList{u"no dialog"_s};
        for (const QString &problem : found)
            problems += u"line %1: %2"_s.arg(line).arg(problem);
    }
    return problems;
}

// The measure the other tests use agrees with what a box shows: "MG" in a state box as wide as
// the measure asks stands where "M" alone does; a pixel narrower, the box scrolls its "M" left.
void TestExampleRecords::textFitsWhereTheBoxDoesNotScroll()
{
    QVERIFY(openExample(u"exemplo-142-02.txt"_s));
    auto *dialog = qobject_cast<RecordDialog *>(modGeneral::gfrmTRAtual.data());
    QVERIFY(dialog);
    RecordBox *box = dialog->boxNamed(u"txtUF"_s);
    QVERIFY(box);
    const int frameAndMargins = box->width() - textRoom(*box);
    const int unscrolled = firstInkColumn(*box, u"M"_s);

    box->setFixedWidth(textNeed(*box, u"MG"_s) + frameAndMargins);
    QVERIFY(fits(*box, u"MG"_s));
    QCOMPARE(firstInkColumn(*box, u"MG"_s), unscrolled);

    box->setFixedWidth(box->width() - 1);
    QVERIFY(!fits(*box, u"MG"_s));
    QVERIFY(firstInkColumn(*box, u"MG"_s) < unscrolled);
}

void TestExampleRecords::boxesStandWholeInsideTheirFrames_data()
{
    addExampleRows();
}

// Boxes, their labels, sub-frames and buttons stand inside every frame around them, the frames
// inside the dialog, and the record frame beside the help frame.
void TestExampleRecords::boxesStandWholeInsideTheirFrames()
{
    QFETCH(QString, example);
    const QStringList problems = walkLines(example, [](qint32, RecordDialog &dialog) {
        QStringList overflows;
        for (const QWidget *widget : dialog.findChildren<QWidget *>()) {
            if (qobject_cast<const QLabel *>(widget) || qobject_cast<const QLineEdit *>(widget)
                || qobject_cast<const QGroupBox *>(widget)
                || qobject_cast<const QPushButton *>(widget)
                || qobject_cast<const QPlainTextEdit *>(widget))
                overflows += overflowsOf(*widget, dialog);
        }
        const QRect recordFrame = dialog.findChild<QGroupBox *>(u"Frame1"_s)->geometry();
        if (recordFrame.intersects(dialog.helpFrame()->geometry()))
            overflows += u"the record frame runs into the help frame"_s;
        return overflows;
    });
    QVERIFY2(listed(problems), qPrintable(u"%1 problems, listed above"_s.arg(problems.size())));
}

void TestExampleRecords::boxesShowWhatTheirFieldsHold_data()
{
    addExampleRows();
}

// Each box shows its line's text whole; every state box shows every state code, and every
// numeric box its field's width of digits.
void TestExampleRecords::boxesShowWhatTheirFieldsHold()
{
    QFETCH(QString, example);
    QSet<const RecordDialog *> seen;
    const QStringList problems = walkLines(example, [&seen](qint32, RecordDialog &dialog) {
        QStringList unfitTexts;
        for (const RecordBox *box : dialog.boxes()) {
            if (!fits(*box, box->text()))
                unfitTexts += unfit(*box, box->text());
        }
        if (!seen.contains(&dialog)) {
            seen.insert(&dialog);
            unfitTexts += unfitFieldValues(dialog);
        }
        return unfitTexts;
    });
    QVERIFY2(listed(problems), qPrintable(u"%1 problems, listed above"_s.arg(problems.size())));
}

void TestExampleRecords::unchangedUpdateKeepsEveryLine_data()
{
    addExampleRows();
}

// "Editar" and "Atualizar" with nothing changed are accepted and leave every byte of the line;
// only the cancelled 66/98 note stays refused, as its rules want.
void TestExampleRecords::unchangedUpdateKeepsEveryLine()
{
    QFETCH(QString, example);
    const QStringList problems = walkLines(example, [&example](qint32 line, RecordDialog &dialog) {
        const TextDocument &document = frmDocument::loaded()->documento();
        const QByteArray before = document.lineBytes(line - 1).toByteArray();
        dialog.cmdCancelar()->click(); // "Editar"
        QString refusal;
        answerBox(QMessageBox::Ok, &refusal);
        dialog.cmdAtualizar()->click();
        ModalSeam::clearAnswers();
        QStringList faults;
        const bool cancelledNote = example == CancelledNoteFile && line == CancelledNoteLine;
        if (cancelledNote && refusal != CancelledNoteRefusal)
            faults += u"the cancelled note's zero total is not refused"_s;
        if (!cancelledNote && !refusal.isEmpty())
            faults += u"refused: "_s + refusal;
        if (modGeneral::recordInEdit() == &dialog)
            dialog.cmdCancelar()->click();
        if (document.lineBytes(line - 1) != before)
            faults += u"the line changed to "_s + document.lineText(line - 1);
        return faults;
    });
    QVERIFY2(listed(problems), qPrintable(u"%1 problems, listed above"_s.arg(problems.size())));
}

void TestExampleRecords::aTotalHoldingNoNumberKeepsItsLine_data()
{
    QTest::addColumn<QString>("example");
    QTest::addColumn<QByteArray>("total");
    // Which texts a number field refuses, the core's test tries; here, a refusal keeps the line.
    QTest::newRow("31/99 exponent") << u"exemplo-31-99.txt"_s << QByteArray("     1e5");
    QTest::newRow("66/98 sign") << u"exemplo-66-98.txt"_s << QByteArray("-0000005");
}

// "Editar" and "Atualizar" on a totals record whose first total (characters 33-40) holds no
// number: refused with the total's message and its box focused, and the line stays as it was.
void TestExampleRecords::aTotalHoldingNoNumberKeepsItsLine()
{
    QFETCH(QString, example);
    QFETCH(QByteArray, total);
    QByteArray bytes = exampleBytes(example);
    const qsizetype totals = bytes.indexOf("\n90") + 1;
    bytes.replace(totals + 32, total.size(), total);
    frmDocument *window = open(writeFile(m_folder, example, bytes));
    QVERIFY(window);
    const auto line = qint32(bytes.first(totals).count('\n') + 1);
    auto *dialog = qobject_cast<RecordDialog *>(showLine(*window, line));
    QVERIFY(dialog);
    dialog->cmdCancelar()->click(); // "Editar"
    QString refusal;
    answerBox(QMessageBox::Ok, &refusal);
    dialog->cmdAtualizar()->click();
    QCOMPARE(refusal, u"Informe o Total do 1º Tipo"_s);
    QCOMPARE(QApplication::focusWidget(), dialog->boxNamed(u"txtTotTipo1"_s));
    QCOMPARE(window->documento().buffer().toBytes(), bytes);
}

void TestExampleRecords::aNarrowWindowShowsTheDialogAtItsOwnWidth_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    for (const QString &example : examples())
        QTest::newRow(qPrintable(example)) << example << exampleBytes(example);
    // Line 2 holds a record of no type, which shows the invalid-record panel.
    QTest::newRow("invalid record") << u"invalid.txt"_s << fiscalFile('2', {"99"});
}

// In a main window narrower than the dialogs, the dialog shown after an open and the one a click
// on line 2 shows are visible at their own width: their frameless windows hold both their frames
// whole.
void TestExampleRecords::aNarrowWindowShowsTheDialogAtItsOwnWidth()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    frmMDI::instance()->resize(520, 800);
    frmDocument *window = open(writeFile(m_folder, name, bytes));
    QVERIFY(window);
    for (const qint32 line : {1, 2}) {
        QWidget *dialog = line == 1 ? modGeneral::gfrmTRAtual.data() : showLine(*window, line);
        const auto *panel = dynamic_cast<const RecordPanel *>(dialog);
        QVERIFY(panel);
        QVERIFY2(!dialog->visibleRegion().isEmpty(), qPrintable(u"line %1"_s.arg(line)));
        const QWidget *frame = dialog->parentWidget();
        for (const QWidget *shown :
             {dialog->findChild<QWidget *>(u"Frame1"_s), panel->helpFrame()}) {
            const QRect inFrame(shown->mapTo(frame, QPoint()), shown->size());
            QVERIFY2(frame->rect().contains(inFrame),
                     qPrintable(u"line %1: %2 at %3 in a window of %4"_s.arg(line).arg(
                             shown->objectName(), QDebug::toString(inFrame),
                             QDebug::toString(frame->size()))));
        }
    }
}

void TestExampleRecords::tabBringsEachControlIntoViewInANarrowWindow_data()
{
    addExampleRows();
}

// Each box and button that Tab reaches is scrolled whole into view, and no further than that:
// every box, "Atualizar", "Cancelar" and around to the first box again.
void TestExampleRecords::tabBringsEachControlIntoViewInANarrowWindow()
{
    QFETCH(QString, example);
    RecordDialog *dialog = editHeaderInANarrowWindow(example);
    QVERIFY(dialog);
    QStringList misplaced;
    QSet<const QWidget *> reached;
    for (qsizetype step = 0; step < dialog->boxes().size() + 2; ++step) {
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused && dialog->isAncestorOf(focused));
        const QPoint before = scrolled();
        QTest::keyClick(focused, Qt::Key_Tab);
        focused = QApplication::focusWidget();
        QVERIFY(focused && dialog->isAncestorOf(focused));
        reached.insert(focused);
        misplaced += misplacement(*focused, scrolled() - before);
    }
    QVERIFY(reached.contains(dialog->cmdCancelar()));
    QVERIFY2(listed(misplaced), qPrintable(u"%1 misplaced, listed above"_s.arg(misplaced.size())));
}

void TestExampleRecords::aClickOrTheWindowsActivationKeepsTheView_data()
{
    QTest::addColumn<bool>("click");
    QTest::newRow("a click on the box") << true;
    QTest::newRow("the window activated again") << false;
}

// A box whose left half is scrolled out of view takes the focus where it stands when a click
// gives it the focus, so the view does not move under the pointer, and when the main window
// hands the focus back to it on its activation.
void TestExampleRecords::aClickOrTheWindowsActivationKeepsTheView()
{
    QFETCH(bool, click);
    RecordDialog *dialog = editHeaderInANarrowWindow(u"exemplo-142-02.txt"_s);
    QVERIFY(dialog);
    RecordBox *box = dialog->boxes().at(1);
    if (!click)
        box->setFocus();
    QScrollBar *scrollBar = frmMDI::instance()->mdiArea()->horizontalScrollBar();
    scrollBar->setValue(scrollBar->value() + inView(*box).center().x());
    const QRect before = inView(*box);
    QVERIFY(before.left() < 0 && before.right() > 0);

    if (click) {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() * 3 / 4, box->height() / 2));
    } else {
        QApplication::setActiveWindow(nullptr);
        QApplication::setActiveWindow(frmMDI::instance());
    }
    QVERIFY(box->hasFocus());
    QCOMPARE(inView(*box), before);
}

void TestExampleRecords::aClickWhereNothingTakesTheFocusKeepsTheView_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<bool>("label");
    QTest::newRow("a blank spot of the record frame") << u"Frame1"_s << false;
    QTest::newRow("a label of the record frame") << u"Frame1"_s << true;
    QTest::newRow("a blank spot of the help panel") << u"Frame2"_s << false;
    QTest::newRow("a label of the help panel") << u"Frame2"_s << true;
}

// A click on a spot of the dialog that takes no focus gives it back to the box that had it, out
// of view, and leaves the view where the user scrolled it.
void TestExampleRecords::aClickWhereNothingTakesTheFocusKeepsTheView()
{
    QFETCH(QString, frame);
    QFETCH(bool, label);
    RecordDialog *dialog = editHeaderInANarrowWindow(u"exemplo-142-02.txt"_s);
    QVERIFY(dialog);
    QWidget *focused = QApplication::focusWidget();
    QVERIFY(focused && dialog->isAncestorOf(focused));
    const Spot spot = spotIn(*dialog, frame, label);
    QVERIFY(!spot.widget->childAt(spot.point));
    scrollToTheMiddle(*spot.widget, spot.point);
    const QRect view = frmMDI::instance()->mdiArea()->viewport()->rect();
    QVERIFY(view.contains(inView(*spot.widget).topLeft() + spot.point));
    QVERIFY(!view.contains(inView(*focused)));
    const QPoint before = scrolled();

    QTest::mouseClick(spot.widget, Qt::LeftButton, {}, spot.point);
    QCOMPARE(QApplication::focusWidget(), focused);
    QCOMPARE(scrolled(), before);
}

// In the header dialog scrolled right to the help panel, with the visible part of the FAX box
// clicked, "Atualizar" refuses a final date before the initial one, out of view. The message box
// is the active window while it shows, so the refused box gets the focus before the main window
// is active again: it comes into view as the window is activated, as Tab brings it.
void TestExampleRecords::aRefusedUpdateShowsTheRefusedBox()
{
    RecordDialog *dialog = editHeaderInANarrowWindow(u"exemplo-142-02.txt"_s);
    QVERIFY(dialog);
    RecordBox *refused = dialog->boxNamed(u"txtDtFinal"_s);
    refused->setText(u"20021231"_s);
    QScrollBar *scrollBar = frmMDI::instance()->mdiArea()->horizontalScrollBar();
    scrollBar->setValue(scrollBar->maximum());
    RecordBox *clicked = dialog->boxNamed(u"txtFAX"_s);
    const QRect view = frmMDI::instance()->mdiArea()->viewport()->rect();
    const QRect seen = inView(*clicked).intersected(view);
    QVERIFY(!seen.isEmpty());
    QTest::mouseClick(clicked, Qt::LeftButton, {}, seen.center() - inView(*clicked).topLeft());
    QVERIFY(clicked->hasFocus());
    QVERIFY(!view.contains(inView(*refused)));
    const QPoint before = scrolled();

    QString refusal;
    ModalSeam::answerNext([&refusal](QDialog &box) {
        refusal = boxText(box);
        QApplication::setActiveWindow(nullptr); // the box is the active window
        return int(QMessageBox::Ok);
    });
    dialog->cmdAtualizar()->click();
    QApplication::setActiveWindow(frmMDI::instance());
    QCOMPARE(refusal, u"Informe uma data final maior ou igual a data inicial."_s);
    QVERIFY(refused->hasFocus());
    QVERIFY2(listed(misplacement(*refused, scrolled() - before)), "the refused box is misplaced");
}

void TestExampleRecords::anUpdateKeepsTheViewAndTheSelection_data()
{
    QTest::addColumn<QString>("example");
    QTest::addColumn<qint32>("line");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("scrolledDown");
    for (const QString &example : examples()) {
        QTest::addRow("%s header", qPrintable(example)) << example << 1 << QString() << false;
        QTest::addRow("%s header, name changed", qPrintable(example))
                << example << 1 << u"OUTRA RAZAO SOCIAL"_s << false;
        QTest::addRow("%s line 3", qPrintable(example)) << example << 3 << QString() << false;
        QTest::addRow("%s line 3, scrolled down past it", qPrintable(example))
                << example << 3 << QString() << true;
    }
}

// In a document narrower than its lines, "Atualizar" on a record shown from the start of its
// line, with nothing changed or a new name typed into the header, and with the line in view or
// scrolled out of it, leaves the document scrolled as it was and the selection as it was.
void TestExampleRecords::anUpdateKeepsTheViewAndTheSelection()
{
    QFETCH(QString, example);
    QFETCH(qint32, line);
    QFETCH(QString, name);
    QFETCH(bool, scrolledDown);
    // Every example's document scrolls down past line 3 in the shorter window.
    frmMDI::instance()->resize(700, scrolledDown ? 600 : 800);
    frmDocument *window = openExample(example);
    QVERIFY(window);
    auto *dialog = qobject_cast<RecordDialog *>(showLine(*window, line));
    QVERIFY(dialog);
    const DocumentTextView &view = *window->rtfText();
    QVERIFY(view.horizontalScrollBar()->maximum() > 0);
    dialog->cmdCancelar()->click(); // "Editar"
    if (!name.isEmpty())
        dialog->boxNamed(u"txtNome"_s)->setText(name);
    if (scrolledDown) {
        view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
        QVERIFY(view.verticalScrollBar()->value() >= line);
    }
    const QList<qint64> before = viewAndSelection(*window);

    dialog->cmdAtualizar()->click();
    QVERIFY(!modGeneral::recordInEdit());
    QVERIFY(window->documento().lineText(line - 1).contains(name));
    QCOMPARE(viewAndSelection(*window), before);
}

void TestExampleRecords::anUndoOfAnUpdateKeepsTheViewAndTheSelection_data()
{
    QTest::addColumn<QString>("example");
    QTest::addColumn<qint32>("line");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    for (const QString &example : examples()) {
        const auto middle = qint32(exampleBytes(example).count('\n') / 2);
        QTest::addRow("%s line %d", qPrintable(example), middle)
                << example << middle << QString() << QString();
    }
    QTest::newRow("exemplo-76-03.txt inventory quantity changed")
            << u"exemplo-76-03.txt"_s << 37 << u"txtQuantidade"_s << u"300000"_s;
}

// In a document narrower than its lines and scrolled both ways, a click on a field of a line in
// view, "Editar", "Atualizar" and Ctrl+Z in the document: the line comes back, and the view and
// the field selected stay as they were.
void TestExampleRecords::anUndoOfAnUpdateKeepsTheViewAndTheSelection()
{
    QFETCH(QString, example);
    QFETCH(qint32, line);
    QFETCH(QString, box);
    QFETCH(QString, text);
    // Short enough for every example's document to scroll down.
    frmMDI::instance()->resize(700, 600);
    frmDocument *window = openExample(example);
    QVERIFY(window);
    DocumentTextView &view = *window->rtfText();
    const int lineHeight = view.fontMetrics().height();
    QScrollBar *across = view.horizontalScrollBar();
    QScrollBar *down = view.verticalScrollBar();
    across->setValue(across->maximum() / 3);
    down->setValue(line - 1 - view.viewport()->height() / lineHeight / 2);
    const int row = line - 1 - down->value();
    QVERIFY(across->value() > 0 && down->value() > 0);
    QVERIFY(row >= 0 && (row + 1) * lineHeight <= view.viewport()->height());
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                      QPoint(view.viewport()->width() / 2, row * lineHeight + lineHeight / 2));
    TextDocument &document = window->documento();
    QVERIFY(document.selectionLength() > 0);
    auto *dialog = qobject_cast<RecordDialog *>(modGeneral::gfrmTRAtual.data());
    QVERIFY(dialog);
    dialog->cmdCancelar()->click(); // "Editar"
    if (!box.isEmpty())
        dialog->boxNamed(box)->setText(text);
    const QString lineBefore = document.lineText(line - 1);
    const QList<qint64> before = viewAndSelection(*window);
    dialog->cmdAtualizar()->click();
    QVERIFY(!modGeneral::recordInEdit());
    QCOMPARE(viewAndSelection(*window), before);

    QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!document.canUndo());
    QCOMPARE(document.lineText(line - 1), lineBefore);
    QCOMPARE(viewAndSelection(*window), before);
}

void TestExampleRecords::aFileClosedInEditModeLeavesTheNextFilesDialogInViewMode_data()
{
    QTest::addColumn<QString>("example");
    QTest::addColumn<qint32>("line");
    for (const QString &example : examples()) {
        for (const qint32 line : {1, 3})
            QTest::addRow("%s line %d", qPrintable(example), line) << example << line;
    }
}

// A file closed while its record is in edit mode drops the edit: the next file shows the same
// record type's dialog in view mode, and Esc there leaves it so.
void TestExampleRecords::aFileClosedInEditModeLeavesTheNextFilesDialogInViewMode()
{
    QFETCH(QString, example);
    QFETCH(qint32, line);
    frmDocument *window = openExample(example);
    QVERIFY(window);
    auto *dialog = qobject_cast<RecordDialog *>(showLine(*window, line));
    QVERIFY(dialog);
    dialog->cmdCancelar()->click(); // "Editar"
    QCOMPARE(modGeneral::recordInEdit(), dialog);
    closeDocument();

    window = openExample(example);
    QVERIFY(window);
    dialog = qobject_cast<RecordDialog *>(showLine(*window, line));
    QVERIFY(dialog);
    for (const bool escPressed : {false, true}) {
        if (escPressed)
            QTest::keyClick(dialog, Qt::Key_Escape);
        QVERIFY(!modGeneral::recordInEdit());
        QCOMPARE(dialog->cmdCancelar()->text(), u"Editar"_s);
        QVERIFY(dialog->cmdAtualizar()->isHidden());
        for (const RecordBox *box : dialog->boxes())
            QVERIFY2(box->isReadOnly(), qPrintable(box->objectName()));
    }
}

void TestExampleRecords::aQuitWhoseSaveFailsKeepsTheRecordInEdit_data()
{
    QTest::addColumn<bool>("dialogMadeForAnEarlierFile");
    QTest::newRow("dialog made for an earlier file") << true;
    QTest::newRow("dialog made for this file") << false;
}

// Quitting with a changed document whose save fails leaves the program as it was: the record in
// edit mode keeps what the user typed, whichever file its dialog was made for, and once
// "Cancelar" has left edit mode, "Salvar como" writes the changed document elsewhere.
void TestExampleRecords::aQuitWhoseSaveFailsKeepsTheRecordInEdit()
{
    QFETCH(bool, dialogMadeForAnEarlierFile);
    const QString example = u"exemplo-76-03.txt"_s;
    constexpr qint32 changedLine = 13;
    constexpr qint32 inventoryLine = 37; // record 74
    if (dialogMadeForAnEarlierFile) {
        frmDocument *earlier = openExample(example);
        QVERIFY(earlier && showLine(*earlier, inventoryLine));
        closeDocument();
    }
    // No temporary file fits beside a file with the longest name the folder allows: saving fails.
    frmDocument *window = open(writeFile(m_folder, QString(255, u'b'), exampleBytes(example)));
    QVERIFY(window);
    auto *changed = qobject_cast<RecordDialog *>(showLine(*window, changedLine));
    QVERIFY(changed);
    changed->cmdCancelar()->click(); // "Editar"
    changed->boxNamed(u"txtVlrProduto"_s)->setText(u"123456"_s);
    changed->cmdAtualizar()->click();
    QVERIFY(!modGeneral::recordInEdit());
    QVERIFY(modDocument::gbAlterado);
    QList<QByteArray> expectedLines = exampleBytes(example).split('\n');
    expectedLines[changedLine - 1]
            = window->documento().lineText(changedLine - 1).toLatin1() + '\r';
    QVERIFY(expectedLines.join('\n') != exampleBytes(example));
    QPointer<RecordDialog> inventory
            = qobject_cast<RecordDialog *>(showLine(*window, inventoryLine));
    QVERIFY(inventory);
    inventory->cmdCancelar()->click(); // "Editar"
    inventory->boxNamed(u"txtVlrProduto"_s)->setText(u"777777"_s);

    answerQuestion(true);
    answerBox(QMessageBox::Ok);
    QVERIFY(!frmMDI::instance()->close());
    QCOMPARE(ModalSeam::pendingAnswers(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(inventory);
    QVERIFY(inventory->isVisible());
    QCOMPARE(modGeneral::recordInEdit(), inventory.data());
    QCOMPARE(inventory->boxNamed(u"txtVlrProduto"_s)->text(), u"777777"_s);

    inventory->cmdCancelar()->click();
    QAction *saveAs = frmMDI::instance()->ActiveBar()->tool(u"mnuArquivo", u"SalvarComo");
    QVERIFY(saveAs->isEnabled());
    const QString elsewhere = m_folder.filePath(u"elsewhere.txt"_s);
    answerFileDialog(elsewhere);
    saveAs->trigger();
    QCOMPARE(readFile(elsewhere), expectedLines.join('\n'));
    QVERIFY(!modDocument::gbAlterado);
}

QTEST_MAIN(TestExampleRecords)
#include "tst_examplerecords.moc"
