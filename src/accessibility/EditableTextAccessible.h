#pragma once

#include "accessibility/ShownWidgetAccessible.h"
#include "accessibility/TextBoundaryInterface.h"

#include <utility>

namespace Lumis {

/// What the reader interfaces of Lumis's text widgets share: the text's pieces answered through
/// TextBoundaryInterface, and every write of a reader (the whole value, an insertion, a deletion)
/// made through replaceText(), where a read-only text refuses it; hidden, they refuse a reader's
/// focus (ShownWidgetAccessible).
class EditableTextAccessible
    : public ShownWidgetAccessible
    , public TextBoundaryInterface
    , public QAccessibleEditableTextInterface
{
public:
    explicit EditableTextAccessible(QWidget *widget);

    void *interface_cast(QAccessible::InterfaceType type) override;
    void setText(QAccessible::Text type, const QString &text) override;
    void addSelection(int startOffset, int endOffset) override;
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;

protected:
    /// The range [\a startOffset, \a endOffset) brought inside the text.
    std::pair<int, int> clamped(int startOffset, int endOffset) const;
};

} // namespace Lumis
