#include "gui/dialogs/RecordBoxAccessible.h"

#include "accessibility/InterfaceFactory.h"
#include "gui/dialogs/RecordBox.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Lumis {

RecordBoxAccessible::RecordBoxAccessible(RecordBox *box)
    : QAccessibleWidget(box, QAccessible::EditableText)
{
    // As Qt relates a line edit to what its signals reach.
    addControllingSignal(u"textChanged(const QString&)"_s);
    addControllingSignal(u"returnPressed()"_s);
}

void RecordBoxAccessible::install()
{
    installInterfaceFor<RecordBox, RecordBoxAccessible>();
}

RecordBox *RecordBoxAccessible::box() const
{
    return static_cast<RecordBox *>(widget());
}

void *RecordBoxAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

// Editable text whose editing a read-only box refuses, as Qt tells of a line edit.
QAccessible::State RecordBoxAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.readOnly = box()->isReadOnly();
    state.selectableText = true;
    return state;
}

QString RecordBoxAccessible::text(QAccessible::Text type) const
{
    if (type == QAccessible::Value && !box()->text().isEmpty())
        return box()->text();
    return QAccessibleWidget::text(type);
}

void RecordBoxAccessible::setText(QAccessible::Text type, const QString &text)
{
    if (type == QAccessible::Value)
        replaceText(0, characterCount(), text);
    else
        QAccessibleWidget::setText(type, text);
}

void RecordBoxAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0)
        return;
    // Without a selection, -1 for both, which Qt's bridge answers with the caret's offset.
    *startOffset = box()->selectionStart();
    *endOffset = *startOffset + int(box()->selectedText().size());
}

int RecordBoxAccessible::selectionCount() const
{
    return box()->hasSelectedText() ? 1 : 0;
}

void RecordBoxAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void RecordBoxAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        box()->deselect();
}

void RecordBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        box()->setSelection(startOffset, endOffset - startOffset);
}

int RecordBoxAccessible::cursorPosition() const
{
    return box()->cursorPosition();
}

void RecordBoxAccessible::setCursorPosition(int position)
{
    box()->setCursorPosition(position);
}

QString RecordBoxAccessible::text(int startOffset, int endOffset) const
{
    if (startOffset > endOffset)
        return QString();
    return box()->text().mid(startOffset, endOffset - startOffset);
}

int RecordBoxAccessible::characterCount() const
{
    return int(box()->text().size());
}

TextBoundaryInterface::Line RecordBoxAccessible::lineAt(int) const
{
    const QString value = box()->text();
    return {0, value, int(value.size())};
}

QRect RecordBoxAccessible::characterRect(int offset) const
{
    const QRect place = box()->characterRect(offset);
    return place.isEmpty() ? place : QRect(box()->mapToGlobal(place.topLeft()), place.size());
}

int RecordBoxAccessible::offsetAtPoint(const QPoint &point) const
{
    return box()->cursorPositionAt(box()->mapFromGlobal(point));
}

void RecordBoxAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    box()->setCursorPosition(endIndex);
    box()->setCursorPosition(startIndex);
}

void RecordBoxAccessible::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

void RecordBoxAccessible::insertText(int offset, const QString &text)
{
    replaceText(offset, offset, text);
}

// What a reader writes is an edit of the user's, as if typed over the range: a read-only box
// refuses it, and in edit mode it passes the box's filter, its maximum length and its mask.
void RecordBoxAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    RecordBox *edited = box();
    if (edited->isReadOnly())
        return;
    const int count = characterCount();
    startOffset = std::clamp(startOffset, 0, count);
    endOffset = std::clamp(endOffset, startOffset, count);
    edited->setSelection(startOffset, endOffset - startOffset);
    edited->insert(text);
}

} // namespace Lumis
