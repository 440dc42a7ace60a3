#pragma once

#include "accessibility/EditableTextAccessible.h"

class QPlainTextEdit;
class QTextCursor;

namespace Lumis {

/// What a screen reader reads of a plain text panel (QPlainTextEdit): what Qt gives one (role
/// editable text, several lines, read-only as the panel is, its text to read, select and edit),
/// its text's pieces answered through TextBoundaryInterface, line by line as the panel shows its
/// lines, and a read-only panel's text kept from what a reader writes, which Qt's own interface
/// writes into it.
class PlainTextEditAccessible : public EditableTextAccessible
{
public:
    explicit PlainTextEditAccessible(QPlainTextEdit *panel);

    /// Makes Qt's accessibility give every QPlainTextEdit this interface (once a run).
    static void install();

    QAccessible::State state() const override;
    QString text(QAccessible::Text type) const override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;

    /// A read-only panel refuses it; an editable one takes the text over the range, as Qt does.
    void replaceText(int startOffset, int endOffset, const QString &text) override;

protected:
    Line lineAt(int offset) const override;

private:
    QPlainTextEdit *panel() const;
    /// A cursor of the panel's text over [\a startOffset, \a endOffset), clamped to the text.
    QTextCursor cursorOver(int startOffset, int endOffset) const;
};

} // namespace Lumis
