#pragma once

#include "accessibility/TextBoundaryInterface.h"

#include <QAccessibleWidget>

namespace Lumis {

class RecordBox;

/// What a screen reader reads of a record dialog's field box: what Qt gives a line edit (role
/// editable text, named by its label, read-only in view mode, its text to read, select and edit),
/// but with what a reader writes taken as the user's typing (refused while the box is read-only,
/// filtered in edit mode) and its text's pieces answered at every offset as a reader expects them
/// (TextBoundaryInterface). Qt's own answer cuts the value's last character for a common reader
/// (it reads the line run by run, and Qt answers each run empty), and its word or sentence at
/// the end of the text never returns.
class RecordBoxAccessible
    : public QAccessibleWidget
    , public TextBoundaryInterface
    , public QAccessibleEditableTextInterface
{
public:
    explicit RecordBoxAccessible(RecordBox *box);

    /// Makes Qt's accessibility give every RecordBox this interface (once a run).
    static void install();

    void *interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text type, const QString &text) override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;

    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

protected:
    Line lineAt(int offset) const override;

private:
    RecordBox *box() const;
};

} // namespace Lumis
