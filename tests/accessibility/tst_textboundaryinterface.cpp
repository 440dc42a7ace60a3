/*
 * Tests the word pieces that TextBoundaryInterface returns at, before and after an offset.
 * LinesOfText holds one string and answers the interface's line lookups by splitting it at
 * newlines, while its selection, cursor and geometry members return fixed values and keep no
 * state. The data function lists a text, a side, an offset and the expected piece with its bounds.
 * The test function builds a LinesOfText for each row, calls the matching textAtOffset,
 * textBeforeOffset or textAfterOffset with QAccessible::WordBoundary, and compares the answer with
 * the row.
 */
#include "accessibility/TextBoundaryInterface.h"

#include <QRect>
#include <QTest>

using namespace Lumis;
using namespace Qt::StringLiterals;

namespace {

/// A text of lines split at "\n", read through the interface as a view or a box of its own.
class LinesOfText : public TextBoundaryInterface
{
public:
    explicit LinesOfText(const QString &text)
        : m_text(text)
    { }

    // Reports an empty selection at 0 for any index while selectionCount says there are none.
    void selection(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    // Returns the characters from startOffset up to, not including, endOffset; QString::mid clips
    // a length that runs past the text's end.
    QString text(int startOffset, int endOffset) const override
    {
        return m_text.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(m_text.size()); }
    // No geometry: an empty rectangle for every character and -1 for any point.
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override { }

protected:
    // Finds the line holding offset: its start, its text without the newline, and where the next
    // line starts. With "10ABC DEF\n  GHI\nlast", offset 10 gives {10, "  GHI", 16}; offset 9, the
    // break itself, gives {0, "10ABC DEF", 10}; offset 20 gives {16, "last", 20}.
    Line lineAt(int offset) const override
    {
        // Searching from offset - 1 puts an offset that sits on a break in the line that break
        // ends. Offset 0 skips the search, and with no earlier break lastIndexOf gives -1, so
        // start becomes 0.
        const int start = offset > 0 ? int(m_text.lastIndexOf(u'\n', offset - 1)) + 1 : 0;
        const qsizetype breakAt = m_text.indexOf(u'\n', start);
        const int end = breakAt < 0 ? int(m_text.size()) : int(breakAt);
        // A line with a break hands on the offset one past it; the last line has none, so its next
        // start equals its end, the text's size.
        return {start, m_text.mid(start, end - start), breakAt < 0 ? end : end + 1};
    }

private:
    QString m_text;
};

} // namespace

// QtTest case: each private slot is a test, and the slot with the _data suffix feeds it rows one
// by one.
class TestTextBoundaryInterface : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wordsRunFromAWordsStartToTheNext_data();
    void wordsRunFromAWordsStartToTheNext();
};

// A start and end of -1 with an empty piece mean no word lies on that side of the offset.
void TestTextBoundaryInterface::wordsRunFromAWordsStartToTheNext_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("side"); // "At", "Before" or "After" the offset
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("piece");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    const QString words = u"RUA DAS INDUSTRIAS"_s;
    // In lines the breaks sit at 9 and 15, and the text is 20 characters long.
    const QString lines = u"10ABC DEF\n  GHI\nlast"_s;
    // clang-format off
    QTest::newRow("words: first word, at its start")  << words << u"At"_s     << 0  << u"RUA "_s       << 0  << 4;
    QTest::newRow("words: first word, inside")        << words << u"At"_s     << 2  << u"RUA "_s       << 0  << 4;
    QTest::newRow("words: first word, on its blank")  << words << u"At"_s     << 3  << u"RUA "_s       << 0  << 4;
    QTest::newRow("words: second word")               << words << u"At"_s     << 4  << u"DAS "_s       << 4  << 8;
    QTest::newRow("words: last character")            << words << u"At"_s     << 17 << u"INDUSTRIAS"_s << 8  << 18;
    QTest::newRow("words: at the end")                << words << u"At"_s     << 18 << u"INDUSTRIAS"_s << 8  << 18;
    QTest::newRow("words: before the second")         << words << u"Before"_s << 4  << u"RUA "_s       << 0  << 4;
    QTest::newRow("words: before the end")            << words << u"Before"_s << 18 << u"DAS "_s       << 4  << 8;
    // Offset 2 lies inside the first word, so nothing comes before it, unlike offset 4, which
    // starts the second word and gets "RUA " back.
    QTest::newRow("words: none before the first")     << words << u"Before"_s << 2  << u""_s           << -1 << -1;
    QTest::newRow("words: after the first")           << words << u"After"_s  << 0  << u"DAS "_s       << 4  << 8;
    QTest::newRow("words: none after the last")       << words << u"After"_s  << 8  << u""_s           << -1 << -1;
    QTest::newRow("words: none after the end")        << words << u"After"_s  << 18 << u""_s           << -1 << -1;
    // A blank or mark before the first word is a piece of its own, from 0 to that word's start.
    QTest::newRow("leading blank: the blank")         << u" RUA DAS"_s << u"At"_s     << 0 << u" "_s    << 0 << 1;
    QTest::newRow("leading blank: first word")        << u" RUA DAS"_s << u"At"_s     << 1 << u"RUA "_s << 1 << 5;
    QTest::newRow("leading blank: after the blank")   << u" RUA DAS"_s << u"After"_s  << 0 << u"RUA "_s << 1 << 5;
    QTest::newRow("leading blank: before the word")   << u" RUA DAS"_s << u"Before"_s << 1 << u" "_s    << 0 << 1;
    QTest::newRow("leading blank: at the end")        << u" RUA DAS"_s << u"At"_s     << 8 << u"DAS"_s  << 5 << 8;
    QTest::newRow("leading punctuation: the mark")    << u"-RUA DAS"_s << u"At"_s     << 0 << u"-"_s    << 0 << 1;
    QTest::newRow("leading punctuation: first word")  << u"-RUA DAS"_s << u"At"_s     << 1 << u"RUA "_s << 1 << 5;
    QTest::newRow("trailing blank: on the blank")     << u"RUA "_s << u"At"_s     << 3 << u"RUA "_s << 0  << 4;
    QTest::newRow("trailing blank: at the end")       << u"RUA "_s << u"At"_s     << 4 << u"RUA "_s << 0  << 4;
    QTest::newRow("trailing blank: none after")       << u"RUA "_s << u"After"_s  << 0 << u""_s     << -1 << -1;
    QTest::newRow("single word: at its start")        << u"RUA"_s  << u"At"_s     << 0 << u"RUA"_s  << 0  << 3;
    QTest::newRow("single word: at the end")          << u"RUA"_s  << u"At"_s     << 3 << u"RUA"_s  << 0  << 3;
    QTest::newRow("single word: none before the end") << u"RUA"_s  << u"Before"_s << 3 << u""_s     << -1 << -1;
    QTest::newRow("single word: none after")          << u"RUA"_s  << u"After"_s  << 0 << u""_s     << -1 << -1;
    // Empty text still answers At, with an empty piece at 0-0 rather than -1.
    QTest::newRow("empty: at the start")              << u""_s     << u"At"_s     << 0 << u""_s     << 0  << 0;
    QTest::newRow("empty: none before")               << u""_s     << u"Before"_s << 0 << u""_s     << -1 << -1;
    QTest::newRow("empty: none after")                << u""_s     << u"After"_s  << 0 << u""_s     << -1 << -1;
    // A line's last word runs through its newline, and the next line's leading blanks form their
    // own piece, 10-12.
    QTest::newRow("lines: last word takes the break") << lines << u"At"_s     << 7  << u"DEF\n"_s  << 6  << 10;
    QTest::newRow("lines: on the break")              << lines << u"At"_s     << 9  << u"DEF\n"_s  << 6  << 10;
    QTest::newRow("lines: a line's leading blanks")   << lines << u"At"_s     << 10 << u"  "_s     << 10 << 12;
    QTest::newRow("lines: after the blanks")          << lines << u"At"_s     << 12 << u"GHI\n"_s  << 12 << 16;
    QTest::newRow("lines: after a line's last word")  << lines << u"After"_s  << 7  << u"  "_s     << 10 << 12;
    QTest::newRow("lines: before a line's first word")<< lines << u"Before"_s << 10 << u"DEF\n"_s  << 6  << 10;
    QTest::newRow("lines: at the end")                << lines << u"At"_s     << 20 << u"last"_s   << 16 << 20;
    // The trailing break leaves an empty last line; at offset 4 the piece is still the word before
    // it, break included, 0-4.
    QTest::newRow("last line empty: at the end")      << u"RUA\n"_s << u"At"_s << 4 << u"RUA\n"_s << 0 << 4;
    // clang-format on
}

// A reader moving by words hears the word it moved over from the piece at the caret it left:
// every piece runs from a word's start to the next word's start, at either end of the text too.
void TestTextBoundaryInterface::wordsRunFromAWordsStartToTheNext()
{
    QFETCH(QString, text);
    QFETCH(QString, side);
    QFETCH(int, offset);
    QFETCH(QString, piece);
    QFETCH(int, start);
    QFETCH(int, end);
    LinesOfText lines(text);
    // Both bounds start at -2, a value no row expects, so a call that leaves them unset fails the
    // comparison.
    int answeredStart = -2;
    int answeredEnd = -2;
    // Any side other than "At" or "Before" falls through to textAfterOffset.
    const QString answered = side == u"At" ? lines.textAtOffset(offset, QAccessible::WordBoundary,
                                                                &answeredStart, &answeredEnd)
                             : side == u"Before"
                                     ? lines.textBeforeOffset(offset, QAccessible::WordBoundary,
                                                              &answeredStart, &answeredEnd)
                                     : lines.textAfterOffset(offset, QAccessible::WordBoundary,
                                                             &answeredStart, &answeredEnd);
    // Comparing one formatted string such as "\"RUA \" 0-4" puts the piece and both bounds in a
    // single failure message.
    QCOMPARE(u"\"%1\" %2-%3"_s.arg(answered).arg(answeredStart).arg(answeredEnd),
             u"\"%1\" %2-%3"_s.arg(piece).arg(start).arg(end));
}

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestTextBoundaryInterface)
#include "tst_textboundaryinterface.moc"
