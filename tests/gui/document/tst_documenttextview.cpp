#include "../ScaledScreens.h"

#include "core/document/DocumentBuffer.h"
#include "core/document/TextDocument.h"
#include "gui/document/DocumentTextView.h"

#include <QImage>
#include <QtTest>

using namespace Lumis;

class TestDocumentTextView : public QObject
{
    Q_OBJECT

public:
    static void initMain() { ScaledScreens::use(); }

private Q_SLOTS:
    void selectedGlyphsStandWhereThePlainOnesDo_data();
    void selectedGlyphsStandWhereThePlainOnesDo();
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

} // namespace

void TestDocumentTextView::selectedGlyphsStandWhereThePlainOnesDo_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    for (const QString &screen : ScaledScreens::Names) {
        const auto row = [&](const char *selection) -> QTestData & {
            return QTest::addRow("%s, %s", selection, qPrintable(screen)) << screen;
        };
        row("company name of a header") << 30 << 35;
        row("first character") << 0 << 1;
        row("to the end of the line") << 100 << 27;
    }
}

void TestDocumentTextView::selectedGlyphsStandWhereThePlainOnesDo()
{
    QFETCH(QString, screen);
    QFETCH(int, start);
    QFETCH(int, length);
    TextDocument document;
    document.setBuffer(DocumentBuffer(RecordLine + "\r\n" + RecordLine + "\r\n"));
    DocumentTextView view(document);
    ScaledScreens::placeOn(view, screen);
    QCOMPARE(view.screen()->name(), screen);
    view.resize(1200, 200);
    // The second line, a copy of the first, carries the selection.
    document.setSelection(document.lineStart(1) + start, length);

    // Black on white and white on black: a glyph's edges weigh the same in both.
    QPalette palette = view.palette();
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Highlight, Qt::black);
    view.setPalette(palette);

    const QList<bool> plain = inkColumns(lineImage(view, 0));
    const QList<bool> selected = inkColumns(lineImage(view, 1));
    QVERIFY(plain.contains(true));
    for (int x = 0; x < plain.size(); ++x) {
        if (plain[x] != selected[x])
            QFAIL(qPrintable(QStringLiteral("The lines' glyphs differ at pixel %1").arg(x)));
    }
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
