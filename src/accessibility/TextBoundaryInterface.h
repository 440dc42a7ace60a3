#pragma once

#include <QAccessibleTextInterface>
#include <QString>

namespace Lumis {

/// The pieces of a text a screen reader asks for, by character, word, sentence or line, answered
/// as AT-SPI readers expect them at every offset, the end of the text included: there, where a
/// caret stands after the last character, the character is empty, while the word and the line
/// are those the caret ends. A word runs from a word's start to the next word's start, the
/// blanks and punctuation after it included, as AT-SPI's word-start pieces do (asked for a
/// word's end, a reader gets the same pieces); what stands before a line's first word is a piece
/// of its own, and a line's last piece ends with its line break. The sentence and the paragraph
/// of an offset are its line. Nothing before the first piece or after the last is answered as
/// an empty text at -1.
///
/// The text is one run without attributes of its own: a reader that reads a line run by run
/// reads it whole.
///
/// A text interface derives from it and gives its lines (lineAt()), its characterCount() and
/// text(), which the answers read.
class TextBoundaryInterface : public QAccessibleTextInterface
{
public:
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int *startOffset, int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int *startOffset, int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

protected:
    /// A line of the text: where it starts, its characters without its line break, and where
    /// the next line starts (the text's length after the last line).
    struct Line
    {
        int start = 0;
        QString text;
        int end = 0;
    };

    /// The line that holds \a offset, from 0 to characterCount(): the last line at the end.
    virtual Line lineAt(int offset) const = 0;

private:
    /// Characters of the text: from \a start up to \a end (exclusive).
    struct Piece
    {
        int start = 0;
        int end = 0;
    };

    /// The piece of \a boundaryType that holds \a offset; an empty piece past the last character.
    Piece pieceAt(int offset, QAccessible::TextBoundaryType boundaryType) const;
    /// The word-start piece that holds \a offset.
    Piece wordAt(int offset) const;
    QString answer(const Piece &piece, int *startOffset, int *endOffset) const;
};

} // namespace Lumis
