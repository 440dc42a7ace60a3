#include "accessibility/TextBoundaryInterface.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <utility>

namespace Lumis {

namespace {

constexpr QTextBoundaryFinder::BoundaryReasons WordEdges
        = QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem;

/// The columns of the word, or of the run between two words, that holds \a column of \a text:
/// the piece between the item edges around it. Each search stops at the text's ends, where a
/// finder left past the end answers -1.
std::pair<qsizetype, qsizetype> itemAround(const QString &text, qsizetype column)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text);
    finder.setPosition(column);
    while (!(finder.boundaryReasons() & WordEdges) && finder.toPreviousBoundary() > 0) { }
    const qsizetype start = std::max<qsizetype>(finder.position(), 0);
    while (finder.toNextBoundary() >= 0 && finder.position() < text.size()
           && !(finder.boundaryReasons() & WordEdges)) { }
    return {start, finder.position() < 0 ? text.size() : finder.position()};
}

} // namespace

TextBoundaryInterface::Piece TextBoundaryInterface::wordAt(int offset) const
{
    const Line line = lineAt(offset);
    const qsizetype column = offset - line.start;
    // The caret after the last character ends the line's last piece, which a reader says as
    // the caret reaches it (a move to the end by words).
    const bool atTheEnd = offset >= characterCount();
    const qsizetype inLine = atTheEnd ? column - 1 : column;
    if (inLine < 0 || inLine >= line.text.size())
        return {offset, std::min(offset + 1, characterCount())};
    const auto [start, end] = itemAround(line.text, inLine);
    return {line.start + int(start), line.start + int(end)};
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
