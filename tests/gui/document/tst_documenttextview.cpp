#include "../ScaledScreens.h"
#include "../ScreenReader.h"

#include "core/document/DocumentBuffer.h"
#include "core/document/TextDocument.h"
#include "core/document/TextReplacement.h"
#include "gui/document/DocumentTextView.h"

#include <QAccessible>
#include <QHash>

#include <QImage>
#include <QScrollBar>
#include <QtTest>

using namespace Lumis;
using namespace Qt::StringLiterals;

class TestDocumentTextView : public QObject
{
    Q_OBJECT

public:
    static void initMain() { ScaledScreens::use(); }

private Q_SLOTS:
    void selectedGlyphsStandWhereThePlainOnesDo_data();
    void selectedGlyphsStandWhereThePlainOnesDo();
    void highlightCoversTheSelectedCharacters_data();
    void highlightCoversTheSelectedCharacters();
    void caretStandsBeforeItsCharacter_data();
    void caretStandsBeforeItsCharacter();
    void selectionChangeRepaintsOnlyItsLines_data();
    void selectionChangeRepaintsOnlyItsLines();
    void readerSeesAReadOnlyText();
    void readerReadsPiecesAtOffsets_data();
    void readerReadsPiecesAtOffsets();
    void readerHearsTheCaretTheSelectionAndTheText_data();
    void readerHearsTheCaretTheSelectionAndTheText();
    void readerReadsABackwardSelectionInOrder_data();
    void readerReadsABackwardSelectionInOrder();
    void aTextOutOfSightTellsNothingOfItsMarks();
    void readerReadsAccentedWordsWhole_data();
    void readerReadsAccentedWordsWhole();
    void scrolledViewFindsCharactersWhereTheyAreDrawn_data();
    void scrolledViewFindsCharactersWhereTheyAreDrawn();
};

namespace {

// Whether a pixel is more glyph than background.
bool isInk(QRgb pixel, QRgb background)
{
    return std::abs(qGray(pixel) - qGray(background)) > 127;
}

// Line \a line of \a view as painted, in device pixels. Each line is grabbed from its own top,
// so that a glyph falls on the same pixels in every line, also where a line starts inside a
// pixel; a last row of pixels that the line only partly covers is left out.
QImage lineImage(DocumentTextView &view, int line)
{
    const int height = view.fontMetrics().height();
    const QPixmap pixels
            = view.viewport()->grab(QRect(0, line * height, view.viewport()->width(), height));
    const int wholeRows = int(height * pixels.devicePixelRatio());
    return pixels.toImage()
            .convertToFormat(QImage::Format_RGB32)
            .copy(0, 0, pixels.width(), wholeRows);
}

// The columns of pixels of a line's image that hold ink. Its top row of pixels, above every
// glyph of the text, gives the background of each column.
QList<bool> inkColumns(const QImage &line)
{
    QList<bool> ink(line.width(), false);
    for (int x = 0; x < line.width(); ++x) {
        const QRgb background = line.pixel(x, 0);
        for (int y = 1; y < line.height(); ++y)
            ink[x] = ink[x] || isInk(line.pixel(x, y), background);
    }
    return ink;
}

// Black on white and white on black: a glyph's edges weigh the same in both, and the
// selection's background and the caret stand out from the plain background.
void useBlackAndWhite(DocumentTextView &view)
{
    QPalette palette = view.palette();
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Highlight, Qt::black);
    view.setPalette(palette);
}

// Where the middle of each character of line \a line stands, in pixels of the viewport: as
// positionAt() answers the character boundary nearest to a point, it steps from one character
// to the next at the middle of the first.
QList<int> characterMiddles(const DocumentTextView &view, int line)
{
    const TextDocument &document = view.document();
    const int y = line * view.fontMetrics().height() + view.fontMetrics().height() / 2;
    QList<int> middles;
    for (int x = 0; x < view.viewport()->width(); ++x) {
        if (view.positionAt(QPoint(x, y)) - document.lineStart(line) > middles.size())
            middles.append(x);
    }
    return middles;
}

// The runs of true in \a marks, as "first-last" indices, comma-separated.
QString runs(const QList<bool> &marks)
{
    QStringList runs;
    for (qsizetype first = marks.indexOf(true); first >= 0; first = marks.indexOf(true, first)) {
        qsizetype last = first;
        while (last + 1 < marks.size() && marks[last + 1])
            ++last;
        runs.append(QStringLiteral("%1-%2").arg(first).arg(last));
        first = last + 1;
    }
    return runs.join(u", ");
}

// Whether each pixel of the top row of \a line's image, above every glyph, is dark: the
// selection's background or the caret.
QList<bool> darkTopRow(const QImage &line)
{
    QList<bool> dark(line.width());
    for (int x = 0; x < line.width(); ++x)
        dark[x] = qGray(line.pixel(x, 0)) < 128;
    return dark;
}

// Gathers the regions a widget is asked to paint.
class PaintRecorder : public QObject
{
public:
    QRegion painted;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent *>(event)->region();
        return false;
    }
};

const QByteArray RecordLine = "1012345678000195123456789012   EMPRESA TESTE LTDA                 "
                              "SAO PAULO                     SP0000000000200301012003013112";

// Two copies of RecordLine in a view of 1200 × 200 on the screen named \a screen, black on
// white, laid out but not shown: without the focus it draws no caret.
struct TwoRecordLines
{
    TextDocument document;
    DocumentTextView view{document};

    explicit TwoRecordLines(const QString &screen)
    {
        document.setBuffer(DocumentBuffer(RecordLine + "\r\n" + RecordLine + "\r\n"));
        ScaledScreens::placeOn(view, screen);
        view.resize(1200, 200);
        useBlackAndWhite(view);
        // A hidden widget gets its resize event, which sizes the viewport, once it is drawn.
        view.grab();
    }
};

} // namespace

void TestDocumentTextView::selectedGlyphsStandWhereThePlainOnesDo_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    for (const QString &screen : ScaledScreens::Names) {
        ScaledScreens::newRow("company name of a header", screen) << 30 << 35;
        ScaledScreens::newRow("first character", screen) << 0 << 1;
        ScaledScreens::newRow("to the end of the line", screen) << 100 << 27;
    }
}

void TestDocumentTextView::selectedGlyphsStandWhereThePlainOnesDo()
{
    QFETCH(QString, screen);
    QFETCH(int, start);
    QFETCH(int, length);
    TwoRecordLines lines(screen);
    DocumentTextView &view = lines.view;
    QCOMPARE(view.screen()->name(), screen);
    // The second line, a copy of the first, carries the selection.
    lines.document.setSelection(lines.document.lineStart(1) + start, length);

    const QList<bool> plain = inkColumns(lineImage(view, 0));
    const QList<bool> selected = inkColumns(lineImage(view, 1));
    QVERIFY(plain.contains(true));
    for (int x = 0; x < plain.size(); ++x) {
        if (plain[x] != selected[x])
            QFAIL(qPrintable(QStringLiteral("The lines' glyphs differ at pixel %1").arg(x)));
    }
}

void TestDocumentTextView::highlightCoversTheSelectedCharacters_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("highlighted");
    for (const QString &screen : ScaledScreens::Names) {
        ScaledScreens::newRow("record type", screen) << 0 << 2 << u"0-1"_s;
        ScaledScreens::newRow("company name of a header", screen) << 30 << 35 << u"30-64"_s;
        ScaledScreens::newRow("line break and the next line", screen) << 120 << 10 << u"120-125"_s;
        ScaledScreens::newRow("nothing", screen) << 40 << 0 << QString();
    }
}

// Which characters carry the selection's background: read at the middle of each character, on
// the line's top row of pixels, which no glyph reaches.
void TestDocumentTextView::highlightCoversTheSelectedCharacters()
{
    QFETCH(QString, screen);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QString, highlighted);
    TwoRecordLines lines(screen);
    DocumentTextView &view = lines.view;
    QCOMPARE(view.screen()->name(), screen);
    lines.document.setSelection(start, length);

    const QImage line = lineImage(view, 0);
    const QList<bool> dark = darkTopRow(line);
    const QList<int> middles = characterMiddles(view, 0);
    QCOMPARE(middles.size(), lines.document.lineLength(0));
    QList<bool> selected;
    for (const int x : middles)
        selected.append(dark[int(x * line.devicePixelRatio())]);
    QCOMPARE(runs(selected), highlighted);
}

void TestDocumentTextView::caretStandsBeforeItsCharacter_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("column");
    for (const QString &screen : ScaledScreens::Names) {
        for (const int column : {0, 30, 126})
            ScaledScreens::newRow(qPrintable(u"column %1"_s.arg(column)), screen) << column;
    }
}

// The view draws the caret, without blinking, while it has the focus: the row gives it the
// focus, then reads where the caret stands from the line's top row of pixels, which no glyph
// reaches.
void TestDocumentTextView::caretStandsBeforeItsCharacter()
{
    QFETCH(QString, screen);
    QFETCH(int, column);
    TwoRecordLines lines(screen);
    DocumentTextView &view = lines.view;
    view.show();
    view.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&view));
    view.setFocus();
    QVERIFY(view.hasFocus());
    QCOMPARE(view.screen()->name(), screen);
    lines.document.moveCaret(column, false);

    const QImage line = lineImage(view, 0);
    const QList<bool> dark = darkTopRow(line);
    const qsizetype first = dark.indexOf(true);
    const qsizetype last = dark.lastIndexOf(true);
    QVERIFY2(first >= 0, "The line shows no caret");
    QVERIFY2(!dark.sliced(first, last - first + 1).contains(false),
             qPrintable(u"The line's top row is dark at pixels "_s + runs(dark)));
    const qreal middle = (first + last + 1) / 2.0 / line.devicePixelRatio();
    QCOMPARE(view.positionAt(QPoint(int(middle), 0)), column);
}

void TestDocumentTextView::selectionChangeRepaintsOnlyItsLines_data()
{
    // Selections as line, column and length; a line is 126 characters and its line break.
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<QList<int>>("after");
    QTest::addColumn<QList<int>>("repaintedLines");
    QTest::newRow("another field of the same line")
            << QList{1, 5, 3} << QList{1, 30, 10} << QList{1};
    QTest::newRow("a click on a far line") << QList{1, 5, 3} << QList{4, 20, 0} << QList{1, 4};
    QTest::newRow("over the line break") << QList{1, 100, 5} << QList{1, 100, 40} << QList{1, 2};
    QTest::newRow("three lines shrink to one")
            << QList{1, 0, 300} << QList{1, 0, 3} << QList{1, 2, 3};
    // The caret leaves the next line's start.
    QTest::newRow("line break no longer selected")
            << QList{2, 0, 127} << QList{2, 0, 126} << QList{2, 3};
}

void TestDocumentTextView::selectionChangeRepaintsOnlyItsLines()
{
    QFETCH(QList<int>, before);
    QFETCH(QList<int>, after);
    QFETCH(QList<int>, repaintedLines);
    TextDocument document;
    QByteArray text;
    for (int line = 0; line < 8; ++line)
        text += RecordLine + "\r\n";
    document.setBuffer(DocumentBuffer(text));
    DocumentTextView view(document);
    view.resize(1200, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const auto select = [&](const QList<int> &selection) {
        document.setSelection(document.lineStart(selection[0]) + selection[1], selection[2]);
    };
    PaintRecorder recorder;
    view.viewport()->installEventFilter(&recorder);
    select(before);
    QTRY_VERIFY(!recorder.painted.isEmpty());
    recorder.painted = QRegion();

    select(after);
    QTRY_VERIFY(!recorder.painted.isEmpty());
    const int lineHeight = view.fontMetrics().height();
    QRegion expected;
    for (const int line : repaintedLines)
        expected += QRect(0, line * lineHeight, view.viewport()->width(), lineHeight);
    QCOMPARE(recorder.painted, expected);
}

namespace {

// Three lines, the last without a break: positions 0-9, 10-15 and 16-19.
const QByteArray ReadText = "10ABC DEF\r\n11GHI\r\nlast";

QAccessibleTextInterface *textOf(DocumentTextView &view)
{
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(&view);
    return reader ? reader->textInterface() : nullptr;
}

// The piece of \a type before (\a side -1), at (0) or after (1) \a offset, as a reader asks for
// it; \a range gets its start and end.
QString readPiece(QAccessibleTextInterface &text, int side, QAccessible::TextBoundaryType type,
                  int offset, QPoint &range)
{
    int start = 0;
    int end = 0;
    const QString read = side < 0   ? text.textBeforeOffset(offset, type, &start, &end)
                         : side > 0 ? text.textAfterOffset(offset, type, &start, &end)
                                    : text.textAtOffset(offset, type, &start, &end);
    range = QPoint(start, end);
    return read;
}

QString described(const QAccessibleEvent &event)
{
    switch (event.type()) {
    case QAccessible::TextCaretMoved:
        return u"caret %1"_s.arg(
                static_cast<const QAccessibleTextCursorEvent &>(event).cursorPosition());
    case QAccessible::TextSelectionChanged: {
        const auto &selection = static_cast<const QAccessibleTextSelectionEvent &>(event);
        return u"selection %1-%2"_s.arg(selection.selectionStart()).arg(selection.selectionEnd());
    }
    case QAccessible::TextInserted: {
        const auto &inserted = static_cast<const QAccessibleTextInsertEvent &>(event);
        return u"inserted %1 '%2'"_s.arg(inserted.changePosition()).arg(inserted.textInserted());
    }
    case QAccessible::TextRemoved: {
        const auto &removed = static_cast<const QAccessibleTextRemoveEvent &>(event);
        return u"removed %1 %2"_s.arg(removed.changePosition()).arg(removed.textRemoved().size());
    }
    case QAccessible::TextUpdated: {
        const auto &updated = static_cast<const QAccessibleTextUpdateEvent &>(event);
        return u"updated %1 %2 '%3'"_s.arg(updated.changePosition())
                .arg(updated.textRemoved().size())
                .arg(updated.textInserted());
    }
    default:
        return u"event %1"_s.arg(int(event.type()));
    }
}

} // namespace

void TestDocumentTextView::readerSeesAReadOnlyText()
{
    TextDocument document;
    document.setBuffer(DocumentBuffer(ReadText));
    DocumentTextView view(document);
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(&view);
    QVERIFY(reader);
    QCOMPARE(reader->role(), QAccessible::EditableText);
    QCOMPARE(reader->text(QAccessible::Name), u"Documento"_s);
    const QAccessible::State state = reader->state();
    QVERIFY(state.readOnly && state.multiLine && state.focusable && !state.editable);
    QAccessibleTextInterface *text = reader->textInterface();
    QVERIFY2(text, "no text interface");
    QCOMPARE(text->characterCount(), 20);
    QCOMPARE(text->text(10, 16), u"11GHI\n"_s);

    document.setSelection(12, 3);
    QCOMPARE(text->cursorPosition(), 15);
    QCOMPARE(text->selectionCount(), 1);
    int start = 0;
    int end = 0;
    text->selection(0, &start, &end);
    QCOMPARE(QPoint(start, end), QPoint(12, 15));
    document.setSelection(4, 0);
    QCOMPARE(text->selectionCount(), 0);
    QCOMPARE(text->cursorPosition(), 4);
}

void TestDocumentTextView::readerReadsPiecesAtOffsets_data()
{
    QTest::addColumn<int>("side"); // -1 before, 0 at, 1 after
    QTest::addColumn<int>("boundary");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("piece");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    const int Char = QAccessible::CharBoundary;
    const int Word = QAccessible::WordBoundary;
    const int Line = QAccessible::LineBoundary;
    QTest::newRow("character") << 0 << Char << 3 << u"B"_s << 3 << 4;
    QTest::newRow("line break") << 0 << Char << 9 << u"\n"_s << 9 << 10;
    QTest::newRow("character before") << -1 << Char << 10 << u"\n"_s << 9 << 10;
    QTest::newRow("character after") << 1 << Char << 10 << u"1"_s << 11 << 12;
    QTest::newRow("word") << 0 << Word << 7 << u"DEF\n"_s << 6 << 10;
    QTest::newRow("word before") << -1 << Word << 7 << u"10ABC "_s << 0 << 6;
    QTest::newRow("word after") << 1 << Word << 2 << u"DEF\n"_s << 6 << 10;
    // After the last character, where a reader's caret ends the text.
    QTest::newRow("character at the end") << 0 << Char << 20 << QString() << 20 << 20;
    QTest::newRow("word at the end") << 0 << Word << 20 << u"last"_s << 16 << 20;
    QTest::newRow("line") << 0 << Line << 12 << u"11GHI\n"_s << 10 << 16;
    QTest::newRow("line at its break") << 0 << Line << 9 << u"10ABC DEF\n"_s << 0 << 10;
    QTest::newRow("last line") << 0 << Line << 18 << u"last"_s << 16 << 20;
    QTest::newRow("line before") << -1 << Line << 12 << u"10ABC DEF\n"_s << 0 << 10;
    QTest::newRow("line after") << 1 << Line << 12 << u"last"_s << 16 << 20;
    QTest::newRow("none before the first line") << -1 << Line << 3 << QString() << -1 << -1;
    QTest::newRow("none after the last line") << 1 << Line << 17 << QString() << -1 << -1;
}

void TestDocumentTextView::readerReadsPiecesAtOffsets()
{
    QFETCH(int, side);
    QFETCH(int, boundary);
    QFETCH(int, offset);
    QFETCH(QString, piece);
    QFETCH(int, start);
    QFETCH(int, end);
    TextDocument document;
    document.setBuffer(DocumentBuffer(ReadText));
    DocumentTextView view(document);
    QAccessibleTextInterface *text = textOf(view);
    QVERIFY2(text, "no text interface");
    QPoint range;
    QCOMPARE(readPiece(*text, side, QAccessible::TextBoundaryType(boundary), offset, range), piece);
    QCOMPARE(range, QPoint(start, end));
}

// The changes the rows make, by name.
void makeChange(const QString &name, TextDocument &document)
{
    const TextReplacement inLines[] = {{2, 3, u"X"_s}, {8, 2, u"YYY"_s}};
    // clang-format off
    const QHash<QString, std::function<void()>> changes{
        {u"caret moved"_s,    [&] { document.moveCaret(5, false); }},
        {u"field selected"_s, [&] { document.setSelection(12, 3); }},
        {u"replaced"_s,       [&] { document.setSelection(12, 3); document.replaceSelection(u"XY"_s); }},
        {u"inserted"_s,       [&] { document.replaceSelection(u"Z"_s); }},
        {u"removed"_s,        [&] { document.setSelection(16, 4); document.replaceSelection({}); }},
        {u"replaced in lines, then undone"_s, [&] { document.replaceEach(inLines); document.undo(); }},
    };
    // clang-format on
    changes.value(name)();
}

void TestDocumentTextView::readerHearsTheCaretTheSelectionAndTheText_data()
{
    QTest::addColumn<QStringList>("heard");
    QTest::newRow("caret moved") << QStringList{u"caret 5"_s};
    QTest::newRow("field selected") << QStringList{u"selection 12-15"_s, u"caret 15"_s};
    QTest::newRow("replaced") << QStringList{u"selection 12-15"_s, u"caret 15"_s,
                                             u"updated 12 3 'XY'"_s, u"selection 14-14"_s,
                                             u"caret 14"_s};
    QTest::newRow("inserted") << QStringList{u"inserted 0 'Z'"_s, u"caret 1"_s};
    QTest::newRow("removed") << QStringList{u"selection 16-20"_s, u"caret 20"_s, u"removed 16 4"_s,
                                            u"selection 16-16"_s, u"caret 16"_s};
    QTest::newRow("replaced in lines, then undone")
            << QStringList{u"updated 2 10 'X DEF\nYYY'"_s, u"caret 11"_s, u"updated 8 3 '11'"_s,
                           u"selection 8-10"_s, u"caret 10"_s};
}

// Each move and change is heard once, in the document's own positions.
void TestDocumentTextView::readerHearsTheCaretTheSelectionAndTheText()
{
    QFETCH(QStringList, heard);
    TextDocument document;
    document.setBuffer(DocumentBuffer(ReadText));
    DocumentTextView view(document);
    view.show();
    const ScreenReader reader;
    makeChange(QString::fromLatin1(QTest::currentDataTag()), document);
    QStringList events;
    for (const QAccessibleEvent *event : QTestAccessibility::events()) {
        if (event->object() == &view)
            events += described(*event);
    }
    QCOMPARE(events, heard);
}

// A reader follows no text out of sight: it reads the caret and the selection of one that shows
// as it turns to it (an opened file's, its first field selected as it is read). The moves after
// it shows are told from where they stood then.
void TestDocumentTextView::aTextOutOfSightTellsNothingOfItsMarks()
{
    TextDocument document;
    document.setBuffer(DocumentBuffer(ReadText));
    DocumentTextView view(document);
    const ScreenReader reader;
    document.setSelection(0, 2);
    QVERIFY(QTestAccessibility::events().isEmpty());
    view.show();
    ScreenReader::clear();
    document.setSelection(12, 3);
    QStringList events;
    for (const QAccessibleEvent *event : QTestAccessibility::events()) {
        if (event->object() == &view)
            events += described(*event);
    }
    QCOMPARE(events, (QStringList{u"selection 12-15"_s, u"caret 15"_s}));
}

void TestDocumentTextView::readerReadsABackwardSelectionInOrder_data()
{
    QTest::addColumn<int>("caret");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::newRow("Shift+Left twice") << 15 << QList<int>{Qt::Key_Left, Qt::Key_Left} << 13 << 15;
    QTest::newRow("Shift+Up") << 18 << QList<int>{Qt::Key_Up} << 12 << 18;
    QTest::newRow("Shift+Up over two lines") << 18 << QList<int>{Qt::Key_Up, Qt::Key_Up} << 2 << 18;
}

// A selection made towards the text's start reads, and is heard, from its first character to
// its last, with the caret at its start.
void TestDocumentTextView::readerReadsABackwardSelectionInOrder()
{
    QFETCH(int, caret);
    QFETCH(QList<int>, keys);
    QFETCH(int, start);
    QFETCH(int, end);
    TextDocument document;
    document.setBuffer(DocumentBuffer(ReadText));
    DocumentTextView view(document);
    view.show();
    document.moveCaret(caret, false);
    const ScreenReader reader;
    for (const int key : keys)
        QTest::keyClick(&view, Qt::Key(key), Qt::ShiftModifier);

    QAccessibleTextInterface *text = textOf(view);
    QVERIFY2(text, "no text interface");
    QCOMPARE(text->selectionCount(), 1);
    int readStart = 0;
    int readEnd = 0;
    text->selection(0, &readStart, &readEnd);
    QCOMPARE(QPoint(readStart, readEnd), QPoint(start, end));
    QCOMPARE(text->text(readStart, readEnd), document.selectedText());
    QCOMPARE(text->cursorPosition(), start);
    QStringList heard;
    for (const QAccessibleEvent *event : QTestAccessibility::events()) {
        if (event->object() == &view && event->type() == QAccessible::TextSelectionChanged)
            heard += described(*event);
    }
    QCOMPARE(heard.value(heard.size() - 1), u"selection %1-%2"_s.arg(start).arg(end));
}

namespace {

// Windows-1252 bytes: "10 SÃO PAULO AÇÚCAR CŒUR", the last letter one that Latin-1 lacks.
const QByteArray AccentedText = "10 S\xC3O PAULO A\xC7\xDA"
                                "CAR C\x8CUR";

} // namespace

void TestDocumentTextView::readerReadsAccentedWordsWhole_data()
{
    QTest::addColumn<int>("side"); // -1 before, 0 at, 1 after
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::newRow("at its first letter") << 0 << 3 << u"SÃO "_s << 3 << 7;
    QTest::newRow("at its accented letter") << 0 << 4 << u"SÃO "_s << 3 << 7;
    QTest::newRow("after an accented letter") << 0 << 5 << u"SÃO "_s << 3 << 7;
    QTest::newRow("two accented letters") << 0 << 15 << u"AÇÚCAR "_s << 13 << 20;
    QTest::newRow("a letter only Windows-1252 has") << 0 << 21 << u"CŒUR"_s << 20 << 24;
    QTest::newRow("word before") << -1 << 7 << u"SÃO "_s << 3 << 7;
    QTest::newRow("word after") << 1 << 4 << u"PAULO "_s << 7 << 13;
}

// A reader moving word by word over a file's names hears each name whole.
void TestDocumentTextView::readerReadsAccentedWordsWhole()
{
    QFETCH(int, side);
    QFETCH(int, offset);
    QFETCH(QString, word);
    QFETCH(int, start);
    QFETCH(int, end);
    TextDocument document;
    document.setBuffer(DocumentBuffer(AccentedText));
    DocumentTextView view(document);
    QAccessibleTextInterface *text = textOf(view);
    QVERIFY2(text, "no text interface");
    QPoint range;
    QCOMPARE(readPiece(*text, side, QAccessible::WordBoundary, offset, range), word);
    QCOMPARE(range, QPoint(start, end));
}

namespace {

// Where the view draws its caret, read from the top row of pixels of each line in sight, which
// no glyph reaches: the line (0 for the top one, -1 when none shows it) and the middle of the
// caret, in pixels of the viewport.
struct DrawnCaret
{
    int line = -1;
    qreal x = 0;
};

DrawnCaret drawnCaret(DocumentTextView &view)
{
    const int lines = view.viewport()->height() / view.fontMetrics().height();
    for (int line = 0; line < lines; ++line) {
        const QImage image = lineImage(view, line);
        const QList<bool> dark = darkTopRow(image);
        const qsizetype first = dark.indexOf(true);
        if (first >= 0)
            return {line, (first + dark.lastIndexOf(true) + 1) / 2.0 / image.devicePixelRatio()};
    }
    return {};
}

} // namespace

void TestDocumentTextView::scrolledViewFindsCharactersWhereTheyAreDrawn_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("column");
    for (const QString &screen : ScaledScreens::Names) {
        ScaledScreens::newRow("scrolled down", screen) << 5;
        ScaledScreens::newRow("scrolled down and right", screen) << 120;
    }
}

// On a document scrolled away from its start, the box a reader is given for the caret's
// character (where the Menu key's pop-up opens), the character a reader finds at a point and the
// one a click lands on are those the view draws there.
void TestDocumentTextView::scrolledViewFindsCharactersWhereTheyAreDrawn()
{
    QFETCH(QString, screen);
    QFETCH(int, column);
    TextDocument document;
    QByteArray text;
    for (int line = 0; line < 60; ++line)
        text += RecordLine + "\r\n";
    document.setBuffer(DocumentBuffer(text));
    DocumentTextView view(document);
    ScaledScreens::placeOn(view, screen);
    view.resize(400, 200);
    useBlackAndWhite(view);
    view.show();
    view.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&view));
    view.setFocus();
    QCOMPARE(view.screen()->name(), screen);
    const qint64 caret = document.lineStart(40) + column;
    document.moveCaret(caret, false);
    QVERIFY(view.verticalScrollBar()->value() > 0);
    QCOMPARE(view.horizontalScrollBar()->value() > 0, column > 50);

    const DrawnCaret drawn = drawnCaret(view);
    QVERIFY2(drawn.line >= 0, "The view shows no caret");
    const int lineHeight = view.fontMetrics().height();
    QAccessibleTextInterface *reader = textOf(view);
    QVERIFY2(reader, "no text interface");
    const QRect box = reader->characterRect(int(caret));
    const QPoint boxInViewport = view.viewport()->mapFromGlobal(box.topLeft());
    QCOMPARE(boxInViewport.y(), drawn.line * lineHeight);
    QVERIFY2(std::abs(boxInViewport.x() - drawn.x) <= 1,
             qPrintable(u"The character's box starts at %1, the caret is drawn at %2"_s
                                .arg(boxInViewport.x())
                                .arg(drawn.x)));

    // The last row of pixels of the caret's line, just right of the caret.
    const QPoint point(qRound(drawn.x) + 1, (drawn.line + 1) * lineHeight - 1);
    QCOMPARE(reader->offsetAtPoint(view.viewport()->mapToGlobal(point)), int(caret));
    const qint64 lineAbove = caret - (document.lineStart(41) - document.lineStart(40));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, point - QPoint(0, lineHeight));
    QCOMPARE(document.caretPosition(), lineAbove);
}

QTEST_MAIN(TestDocumentTextView)
#include "tst_documenttextview.moc"
