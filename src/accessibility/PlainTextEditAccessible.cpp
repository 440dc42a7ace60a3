/*
 * Answers a screen reader's questions about a QPlainTextEdit by reading and moving the panel's own
 * text cursor and document. Every offset a reader gives becomes a QTextCursor through
 * cursorOver(), which clamps it to the text, so selecting, moving the caret, reading a range and
 * replacing text share one path. Lines come from the document's layout, and TextBoundaryInterface
 * builds its word and line pieces on lineAt(). Places are mapped between the panel's viewport and
 * the screen.
 */
#include "accessibility/PlainTextEditAccessible.h"

#include "accessibility/InterfaceFactory.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include <algorithm>

namespace Lumis {

PlainTextEditAccessible::PlainTextEditAccessible(QPlainTextEdit *panel)
    : EditableTextAccessible(panel)
{ }

void PlainTextEditAccessible::install()
{
    installInterfaceFor<QPlainTextEdit, PlainTextEditAccessible>();
}

QPlainTextEdit *PlainTextEditAccessible::panel() const
{
    // The widget is the QPlainTextEdit handed to the constructor, so the cast holds.
    return static_cast<QPlainTextEdit *>(widget());
}

QTextCursor PlainTextEditAccessible::cursorOver(int startOffset, int endOffset) const
{
    // The anchor goes to the start and the position to the end, so the cursor selects [start,
    // end): for 3 and 7 it covers characters 3 to 6.
    const auto [start, end] = clamped(startOffset, endOffset);
    QTextCursor cursor(panel()->document());
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    return cursor;
}

// As Qt tells of a plain text panel.
QAccessible::State PlainTextEditAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.multiLine = true;
    state.selectableText = true;
    state.readOnly = panel()->isReadOnly();
    state.editable = !panel()->isReadOnly();
    return state;
}

QString PlainTextEditAccessible::text(QAccessible::Text type) const
{
    if (type == QAccessible::Value)
        return panel()->toPlainText();
    return QAccessibleWidget::text(type);
}

void PlainTextEditAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    const QTextCursor cursor = panel()->textCursor();
    // The panel has one cursor, so only selection 0 exists; any other index, or no selection,
    // answers 0 and 0.
    if (selectionIndex != 0 || !cursor.hasSelection())
        return;
    *startOffset = cursor.selectionStart();
    *endOffset = cursor.selectionEnd();
}

int PlainTextEditAccessible::selectionCount() const
{
    return panel()->textCursor().hasSelection() ? 1 : 0;
}

void PlainTextEditAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex != 0)
        return;
    QTextCursor cursor = panel()->textCursor();
    cursor.clearSelection();
    panel()->setTextCursor(cursor);
}

void PlainTextEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        panel()->setTextCursor(cursorOver(startOffset, endOffset));
}

int PlainTextEditAccessible::cursorPosition() const
{
    return panel()->textCursor().position();
}

void PlainTextEditAccessible::setCursorPosition(int position)
{
    // An empty range puts the caret there and drops any selection.
    panel()->setTextCursor(cursorOver(position, position));
}

QString PlainTextEditAccessible::text(int startOffset, int endOffset) const
{
    // A reversed range reads as empty.
    if (startOffset > endOffset)
        return QString();
    // selectedText() puts U+2029 between blocks; a reader gets '\n', still one character, so
    // offsets stay as they are.
    return cursorOver(startOffset, endOffset)
            .selectedText()
            .replace(QChar::ParagraphSeparator, u'\n');
}

int PlainTextEditAccessible::characterCount() const
{
    // The document counts the paragraph separator after its last block too.
    return panel()->document()->characterCount() - 1;
}

// The panel's lines as it shows them, a block's text wrapped onto several; each ends where the
// next starts, the last of a block after its line break.
TextBoundaryInterface::Line PlainTextEditAccessible::lineAt(int offset) const
{
    // Clamped, an offset at the text's end still finds the last block.
    const QTextBlock block
            = panel()->document()->findBlock(std::clamp(offset, 0, characterCount()));
    // The last block's length counts the separator that characterCount() leaves out: for "ab",
    // position 0 plus length 3 is capped to 2.
    const int blockEnd = std::min(block.position() + block.length(), characterCount());
    // A block the panel has not laid out yet is laid out as it is asked for its place.
    panel()->document()->documentLayout()->blockBoundingRect(block);
    const QTextLine line = block.layout()->lineForTextPosition(offset - block.position());
    // A block without laid-out lines is answered as one line, the whole block.
    if (!line.isValid())
        return {block.position(), block.text(), blockEnd};
    const int start = block.position() + line.textStart();
    // A block's last line ends past its line break, so the next block's first line starts where it
    // ends. For "hello world" wrapped after "hello ", the lines run 0 to 6 and 6 to 11, or to 12
    // when a block follows.
    const bool lastOfBlock = line.lineNumber() == block.layout()->lineCount() - 1;
    const QString shown = block.text().mid(line.textStart(), line.textLength());
    return {start, shown, lastOfBlock ? blockEnd : start + line.textLength()};
}

// Where the caret stands before the character, as wide as the character in the panel's font.
QRect PlainTextEditAccessible::characterRect(int offset) const
{
    const QString character = text(offset, offset + 1);
    // Empty at the text's end or past it, and for a negative offset, so no rectangle is given
    // there.
    if (offset < 0 || character.isEmpty())
        return QRect();
    // The caret's rectangle is in the viewport's coordinates.
    const QRect caret = panel()->cursorRect(cursorOver(offset, offset));
    const QFontMetricsF metrics(panel()->font());
    // The width is the character's advance rounded up: 7.2 pixels gives 8.
    const QRect place(caret.topLeft(),
                      QSize(qCeil(metrics.horizontalAdvance(character)), caret.height()));
    return QRect(panel()->viewport()->mapToGlobal(place.topLeft()), place.size());
}

int PlainTextEditAccessible::offsetAtPoint(const QPoint &point) const
{
    // cursorForPosition() takes viewport coordinates, so the screen point is mapped into the
    // viewport first.
    return panel()->cursorForPosition(panel()->viewport()->mapFromGlobal(point)).position();
}

void PlainTextEditAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // The end is shown first and the start last, so the start stays in sight when the range is
    // taller than the panel and the caret is left at the start, with no selection.
    setCursorPosition(endIndex);
    panel()->ensureCursorVisible();
    setCursorPosition(startIndex);
    panel()->ensureCursorVisible();
}

void PlainTextEditAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    if (panel()->isReadOnly())
        return;
    // insertText() replaces what the cursor selects; equal offsets only insert.
    cursorOver(startOffset, endOffset).insertText(text);
}

} // namespace Lumis
