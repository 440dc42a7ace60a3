/*
 * Answers Qt's accessibility text queries for a DocumentTextView from its TextDocument, reading
 * positions, the selection and lines through the document rather than from a copy of the text. The
 * view supplies the geometry: character rectangles and hit tests go through its viewport and are
 * mapped to and from global coordinates. Selection and caret changes go back to the document
 * through moveCaret, where a second call with extend set stretches the selection from the first.
 * toOffset clamps positions that do not fit in an int.
 */
#include "gui/document/DocumentTextAccessible.h"

#include "accessibility/InterfaceFactory.h"
#include "core/document/TextDocument.h"
#include "gui/document/DocumentTextView.h"

#include <algorithm>
#include <limits>

namespace Lumis {

namespace {

// Qt's interface takes int offsets, so larger positions are clamped: 3,000,000,000 reads as
// 2,147,483,647.
int toOffset(qint64 position)
{
    return int(std::min<qint64>(position, std::numeric_limits<int>::max()));
}

} // namespace

DocumentTextAccessible::DocumentTextAccessible(DocumentTextView *view)
    : ShownWidgetAccessible(view, QAccessible::EditableText)
{ }

void DocumentTextAccessible::install()
{
    installInterfaceFor<DocumentTextView, DocumentTextAccessible>();
}

DocumentTextView *DocumentTextAccessible::view() const
{
    // The cast holds because the constructor only ever receives a DocumentTextView.
    return static_cast<DocumentTextView *>(widget());
}

TextDocument &DocumentTextAccessible::document() const
{
    return view()->document();
}

void *DocumentTextAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Only the text interface is answered here; every other interface type is passed to
    // QAccessibleWidget.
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
    // There is at most one selection, index 0, and it exists only when its length is above zero;
    // otherwise both offsets stay 0.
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
    // Moving the caret onto its own position without extending collapses the selection.
    if (selectionIndex == 0)
        document().moveCaret(document().caretPosition(), false);
}

void DocumentTextAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    // The first move places the anchor at startOffset and the second extends from it, so the caret
    // ends at endOffset.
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

TextBoundaryInterface::Line DocumentTextAccessible::lineAt(int offset) const
{
    const qint32 line = document().lineFromPosition(offset);
    // The last line ends at the end of the text, and every other line ends where the next one
    // begins, so its break counts as part of it: "ab\ncd" gives 0 to 3 and 3 to 5.
    const bool isLast = line + 1 >= document().lineCount();
    return {toOffset(document().lineStart(line)), document().lineText(line),
            toOffset(isLast ? document().buffer().characterCount()
                            : document().lineStart(line + 1))};
}

QRect DocumentTextAccessible::characterRect(int offset) const
{
    const QRect place = view()->characterRect(offset);
    return QRect(view()->viewport()->mapToGlobal(place.topLeft()), place.size());
}

int DocumentTextAccessible::offsetAtPoint(const QPoint &point) const
{
    const QPoint inView = view()->viewport()->mapFromGlobal(point);
    // A point outside the viewport answers -1, meaning no character.
    if (!view()->viewport()->rect().contains(inView))
        return -1;
    return toOffset(view()->positionAt(inView));
}

void DocumentTextAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // The end is shown first and then the start, so when the range is taller or wider than the
    // view, the start is what stays in sight.
    view()->ensureVisible(endIndex);
    view()->ensureVisible(startIndex);
}

} // namespace Lumis
