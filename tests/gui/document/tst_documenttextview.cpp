#include "core/document/DocumentBuffer.h"
#include "core/document/TextDocument.h"
#include "gui/document/DocumentTextView.h"

#include <QImage>
#include <QtTest>

using namespace Lumis;

class TestDocumentTextView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void selectedGlyphsStandWhereThePlainOnesDo_data();
    void selectedGlyphsStandWhereThePlainOnesDo();
};

namespace {

// Whether a pixel is more glyph than background.
bool isInk(QRgb pixel, QRgb background)
{
    return std::abs(qGray(pixel) - qGray(background)) > 127;
}

// The columns of pixels, across one text line of the image, that hold ink. The line's top row
// of pixels, above every glyph of the text, gives the background of each column.
QList<bool> inkColumns(const QImage &image, int top, int height)
{
    QList<bool> ink(image.width(), false);
    for (int x = 0; x < image.width(); ++x) {
        const QRgb background = image.pixel(x, top);
        for (int y = top + 1; y < top + height; ++y)
            ink[x] = ink[x] || isInk(image.pixel(x, y), background);
    }
    return ink;
}

} // namespace

void TestDocumentTextView::selectedGlyphsStandWhereThePlainOnesDo_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::newRow("company name of a header") << 30 << 35;
    QTest::newRow("first character") << 0 << 1;
    QTest::newRow("to the end of the line") << 100 << 27;
}

void TestDocumentTextView::selectedGlyphsStandWhereThePlainOnesDo()
{
    QFETCH(int, start);
    QFETCH(int, length);
    const QByteArray line = "1012345678000195123456789012   EMPRESA TESTE LTDA                 SAO "
                            "PAULO                     SP0000000000200301012003013112";
    TextDocument document;
    document.setBuffer(DocumentBuffer(line + "\r\n" + line + "\r\n"));
    DocumentTextView view(document);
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

    const QImage image = view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int lineHeight = view.fontMetrics().height();
    const QList<bool> plain = inkColumns(image, 0, lineHeight);
    const QList<bool> selected = inkColumns(image, lineHeight, lineHeight);
    QVERIFY(plain.contains(true));
    for (int x = 0; x < plain.size(); ++x) {
        if (plain[x] != selected[x])
            QFAIL(qPrintable(QStringLiteral("The lines' glyphs differ at pixel %1").arg(x)));
    }
}

QTEST_MAIN(TestDocumentTextView)
#include "tst_documenttextview.moc"
