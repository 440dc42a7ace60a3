/*
 * Sends every write a reader makes through the subclass's replaceText: a whole new value replaces
 * the range from 0 to characterCount(), a deletion replaces a range with nothing, and an insertion
 * replaces an empty range at the offset. Other text types and interfaces fall back to Qt's widget
 * interface.
 */
#include "accessibility/EditableTextAccessible.h"

#include <algorithm>

namespace Lumis {

EditableTextAccessible::EditableTextAccessible(QWidget *widget)
    : ShownWidgetAccessible(widget, QAccessible::EditableText)
{ }

void *EditableTextAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

void EditableTextAccessible::setText(QAccessible::Text type, const QString &text)
{
    if (type == QAccessible::Value)
        replaceText(0, characterCount(), text);
    else
        QAccessibleWidget::setText(type, text);
}

void EditableTextAccessible::addSelection(int startOffset, int endOffset)
{
    // An added selection is set as selection 0 through the subclass's setSelection.
    setSelection(0, startOffset, endOffset);
}

void EditableTextAccessible::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

void EditableTextAccessible::insertText(int offset, const QString &text)
{
    replaceText(offset, offset, text);
}

std::pair<int, int> EditableTextAccessible::clamped(int startOffset, int endOffset) const
{
    const int count = characterCount();
    // The start is clamped into [0, count] first, then the end into [start, count], so a reversed
    // range collapses to empty: with 5 characters, (7, 2) gives (5, 5) and (3, 1) gives (3, 3).
    startOffset = std::clamp(startOffset, 0, count);
    return {startOffset, std::clamp(endOffset, startOffset, count)};
}

} // namespace Lumis
