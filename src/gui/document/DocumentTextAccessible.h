#pragma once

#include "accessibility/ShownWidgetAccessible.h"
#include "accessibility/TextBoundaryInterface.h"

namespace Lumis {

class DocumentTextView;
class TextDocument;

/// What a screen reader reads of the document box, as Qt gives a read-only QPlainTextEdit:
/// editable text, read-only and multi-line, named "Documento". Offsets are the document's own
/// character positions, a line break counting as one character ("\n"). Every answer reads only
/// the lines it needs, so a file of millions of lines costs no more than one of ten.
class DocumentTextAccessible
    : public ShownWidgetAccessible
    , public TextBoundaryInterface
{
public:
    explicit DocumentTextAccessible(DocumentTextView *view);

    /// Makes Qt's accessibility give every DocumentTextView this interface (once a run).
    static void install();

    void *interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(QAccessible::Text type) const override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;

protected:
    Line lineAt(int offset) const override;

private:
    DocumentTextView *view() const;
    TextDocument &document() const;
};

} // namespace Lumis
