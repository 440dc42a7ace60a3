#include "../ScaledScreens.h"

#include "core/document/DocumentBuffer.h"
#include "core/document/TextDocument.h"
#include "gui/document/DocumentTextView.h"

#include <QImage>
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

QTEST_MAIN(TestDocumentTextView)
#include "tst_documenttextview.moc"
