#include "accessibility/TextBoundaryInterface.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <utility>

namespace Lumis {

namespace {

/// The columns of the word-start piece of \a text that holds \a column: from the start of its
/// word, or of the text, up to the start of the next word, or the text's end (\a column may be
/// that end). The blanks and punctuation after a word go with it, as in AT-SPI's word-start
/// pieces; those before the first word make a piece of their own.
std::pair<qsizetype, qsizetype> wordStartPieceAround(const QString &text, qsizetype column)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text);
    const auto startsAWord = [&finder](qsizetype at) {
        finder.setPosition(at);
        return finder.boundaryReasons().testFlag(QTextBoundaryFinder::StartOfItem);
    };
    qsizetype start = std::min(column, text.size());
    while (start > 0 && !startsAWord(start))
        --start;
    qsizetype end = column + 1;
    while (end < text.size() && !startsAWord(end))
        ++end;
    return {start, std::min(end, text.size())};
}

} // namespace

// Each line's start starts a piece: the piece of a line's last word takes the line's break with
// it, and a line's leading blanks are a piece of their own, as at the text's start.
TextBoundaryInterface::Piece TextBoundaryInterface::wordAt(int offset) const
{
    const Line line = lineAt(offset);
    const qsizetype column = offset - line.start;
    // The caret after the last character ends the text's last piece, which a reader says as the
    // caret reaches it (a move to the end by words): an empty last line ends the one before.
    if (offset >= characterCount() && column == 0 && offset > 0)
        return wordAt(offset - 1);
    const auto [start, end] = wordStartPieceAround(line.text, column);
    return {line.start + int(start), end < line.text.size() ? line.start + int(end) : line.end};
}

TextBoundaryInterface::Piece
TextBoundaryInterface::pieceAt(int offset, QAccessible::TextBoundaryType boundaryType) const
{
    const int count = characterCount();
    offset = std::clamp(offset, 0, count);
    switch (boundaryType) {
    case QAccessible::CharBoundary:
        return {offset, std::min(offset + 1, count)};
    case QAccessible::WordBoundary:
        return wordAt(offset);
    default: {
        const Line line = lineAt(offset);
        return {line.start, line.end};
    }
    }
}

QString TextBoundaryInterface::answer(const Piece &piece, int *startOffset, int *endOffset) const
{
    *startOffset = piece.start;
    *endOffset = piece.end;
    return text(piece.start, piece.end);
}

QString TextBoundaryInterface::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int *startOffset, int *endOffset) const
{
    return answer(pieceAt(offset, boundaryType), startOffset, endOffset);
}

QString TextBoundaryInterface::textBeforeOffset(int offset,
                                                QAccessible::TextBoundaryType boundaryType,
                                                int *startOffset, int *endOffset) const
{
    const Piece at = pieceAt(offset, boundaryType);
    if (at.start == 0) {
        *startOffset = *endOffset = -1;
        return QString();
    }
    return answer(pieceAt(at.start - 1, boundaryType), startOffset, endOffset);
}

QString TextBoundaryInterface::textAfterOffset(int offset,
                                               QAccessible::TextBoundaryType boundaryType,
                                               int *startOffset, int *endOffset) const
{
    const Piece at = pieceAt(offset, boundaryType);
    if (at.end >= characterCount()) {
        *startOffset = *endOffset = -1;
        return QString();
    }
    return answer(pieceAt(at.end, boundaryType), startOffset, endOffset);
}

QString TextBoundaryInterface::attributes(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

} // namespace Lumis
