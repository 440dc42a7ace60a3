#include "gui/document/DocumentTextAccessible.h"

#include "core/document/TextDocument.h"
#include "gui/document/DocumentTextView.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <limits>

namespace Lumis {

namespace {

constexpr QTextBoundaryFinder::BoundaryReasons WordEdges
        = QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem;

QAccessibleInterface *documentTextInterface(const QString &, QObject *object)
{
    auto *view = qobject_cast<DocumentTextView *>(object);
    return view ? new DocumentTextAccessible(view) : nullptr;
}

int toOffset(qint64 position)
{
    return int(std::min<qint64>(position, std::numeric_limits<int>::max()));
}

} // namespace

DocumentTextAccessible::DocumentTextAccessible(DocumentTextView *view)
    : QAccessibleWidget(view, QAccessible::EditableText)
{ }

void DocumentTextAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(&documentTextInterface);
        return true;
    }();
    Q_UNUSED(installed)
}

DocumentTextView *DocumentTextAccessible::view() const
{
    return static_cast<DocumentTextView *>(widget());
}

TextDocument &DocumentTextAccessible::document() const
{
    return view()->document();
}

void *DocumentTextAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State DocumentTextAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

QString DocumentTextAccessible::text(QAccessible::Text type) const
{
    return QAccessibleWidget::text(type);
}

void DocumentTextAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || selectionCount() == 0)
        return;
    *startOffset = toOffset(document().selectionStart());
    *endOffset = toOffset(document().selectionStart() + document().selectionLength());
}

int DocumentTextAccessible::selectionCount() const
{
    return document().selectionLength() > 0 ? 1 : 0;
}

void DocumentTextAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void DocumentTextAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        document().moveCaret(document().caretPosition(), false);
}

void DocumentTextAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    document().moveCaret(startOffset, false);
    document().moveCaret(endOffset, true);
}

int DocumentTextAccessible::cursorPosition() const
{
    return toOffset(document().caretPosition());
}

void DocumentTextAccessible::setCursorPosition(int position)
{
    document().moveCaret(position, false);
}

QString DocumentTextAccessible::text(int startOffset, int endOffset) const
{
    return document().textRange(startOffset, endOffset);
}

int DocumentTextAccessible::characterCount() const
{
    return toOffset(document().buffer().characterCount());
}

DocumentTextAccessible::Piece DocumentTextAccessible::lineAt(qint64 offset) const
{
    const qint32 line = document().lineFromPosition(offset);
    const qint64 start = document().lineStart(line);
    const bool isLast = line + 1 >= document().lineCount();
    return {start, isLast ? document().buffer().characterCount() : document().lineStart(line + 1)};
}

// As Qt's text widgets answer: the piece between the item edges around the offset, where a
// word and the run of spaces or punctuation after it are items of their own; the line break is
// a piece of its own.
DocumentTextAccessible::Piece DocumentTextAccessible::wordAt(qint64 offset) const
{
    const qint32 line = document().lineFromPosition(offset);
    const qint64 lineStart = document().lineStart(line);
    const QString text = document().lineText(line);
    const qsizetype column = offset - lineStart;
    if (column >= text.size())
        return {offset, std::min(offset + 1, document().buffer().characterCount())};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text);
    finder.setPosition(column);
    while (!(finder.boundaryReasons() & WordEdges) && finder.toPreviousBoundary() > 0) { }
    const qint64 start = lineStart + std::max<qsizetype>(finder.position(), 0);
    while (finder.toNextBoundary() >= 0 && finder.position() < text.size()
           && !(finder.boundaryReasons() & WordEdges)) { }
    const qsizetype end = finder.position() < 0 ? text.size() : finder.position();
    return {start, lineStart + end};
}

DocumentTextAccessible::Piece
DocumentTextAccessible::pieceAt(qint64 offset, QAccessible::TextBoundaryType boundaryType) const
{
    const qint64 count = document().buffer().characterCount();
    offset = std::clamp<qint64>(offset, 0, count);
    switch (boundaryType) {
    case QAccessible::CharBoundary:
        return {offset, std::min(offset + 1, count)};
    case QAccessible::WordBoundary:
        return wordAt(offset);
    default:
        return lineAt(offset);
    }
}

QString DocumentTextAccessible::answer(const Piece &piece, int *startOffset, int *endOffset) const
{
    *startOffset = toOffset(piece.start);
    *endOffset = toOffset(piece.end);
    return document().textRange(piece.start, piece.end);
}

QString DocumentTextAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int *startOffset, int *endOffset) const
{
    return answer(pieceAt(offset, boundaryType), startOffset, endOffset);
}

QString DocumentTextAccessible::textBeforeOffset(int offset,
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

QString DocumentTextAccessible::textAfterOffset(int offset,
                                                QAccessible::TextBoundaryType boundaryType,
                                                int *startOffset, int *endOffset) const
{
    const Piece at = pieceAt(offset, boundaryType);
    if (at.end >= document().buffer().characterCount()) {
        *startOffset = *endOffset = -1;
        return QString();
    }
    return answer(pieceAt(at.end, boundaryType), startOffset, endOffset);
}

QRect DocumentTextAccessible::characterRect(int offset) const
{
    const QRect place = view()->characterRect(offset);
    return QRect(view()->viewport()->mapToGlobal(place.topLeft()), place.size());
}

int DocumentTextAccessible::offsetAtPoint(const QPoint &point) const
{
    const QPoint inView = view()->viewport()->mapFromGlobal(point);
    if (!view()->viewport()->rect().contains(inView))
        return -1;
    return toOffset(view()->positionAt(inView));
}

void DocumentTextAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    view()->ensureVisible(endIndex);
    view()->ensureVisible(startIndex);
}

QString DocumentTextAccessible::attributes(int, int *startOffset, int *endOffset) const
{
    // One run without attributes of its own: the whole text in the view's one font.
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

} // namespace Lumis
