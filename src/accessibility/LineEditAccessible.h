#pragma once

#include "accessibility/EditableTextAccessible.h"

class QLineEdit;

namespace Lumis {

/// What a screen reader reads of a line edit (QLineEdit), in Lumis's windows and in the Qt
/// dialogs it opens: what Qt gives a line edit (role editable text, named by its label, read-only
/// as the box is, its text to read, select and edit), but with its text's pieces answered at every
/// offset as a reader expects them (TextBoundaryInterface), and a read-only box's text kept from
/// what a reader writes. Qt's own answer cuts the value's last character for a common reader (it
/// reads the line run by run, and Qt answers each run empty), its word or sentence at the end of
/// the text never returns, and it writes a reader's text into a read-only box.
class LineEditAccessible : public EditableTextAccessible
{
public:
    explicit LineEditAccessible(QLineEdit *box);

    /// Makes Qt's accessibility give every QLineEdit this interface, and has a read-only line edit
    /// the keyboard enters take the focus with its text unselected (once a run, on the running
    /// application). Qt's line edit selects its text as Tab enters it: a reader would hear the
    /// value as a selection beside the value the focus reads, and its dropping as Tab leaves.
    static void install();

    /// Whether a line edit answers through this interface: not the one inside a spin box (or a
    /// date box), whose text the spin box's own interface answers, as Qt gives that line edit
    /// no interface. One of its own would stand in the tree as a second object for one value.
    static bool serves(const QLineEdit &box);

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

    /// A read-only box refuses it; an editable one takes the text over the range (clamped to the
    /// text), set as the program sets a text, as Qt does.
    void replaceText(int startOffset, int endOffset, const QString &text) override;

protected:
    Line lineAt(int offset) const override;
    QLineEdit *lineEdit() const;

private:
    /// The text a reader reads: the box's text, or what it shows for a password (Qt's own answer
    /// keeps a password from a reader too).
    QString readableText() const;
};

} // namespace Lumis
