#pragma once

#include "accessibility/ShownWidgetAccessible.h"
#include "accessibility/TextBoundaryInterface.h"

#include <functional>

class QComboBox;

namespace Lumis {

/// What a screen reader reads of a box that chooses from a list (QComboBox): what Qt gives one
/// (role combo box, its list as its child, its value as its name, the actions that open its
/// list), and, when it cannot be typed in, its value as a text as well. A common reader takes a
/// combo box's value from the child its list selects or from its text, never from its name, and
/// Qt's bridge answers neither: the reader names the box's label and role alone, whatever it
/// holds.
class ComboBoxAccessible
    : public ShownWidgetAccessible
    , public TextBoundaryInterface
{
public:
    /// Says a value to a reader once, as the program's notices say a message.
    using ValueSaying = std::function<void(const QString &value)>;

    explicit ComboBoxAccessible(QComboBox *box);

    /// Makes Qt's accessibility give every QComboBox this interface (once a run), and has each
    /// box whose value the keys change as it holds the focus, its list closed, say its new value
    /// through \a sayValue: a reader hears no change of a combo box from Qt (the bridge tells it
    /// as a change of name and of selection, which a reader takes for noise).
    static void install(ValueSaying sayValue);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text type) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *focusChild() const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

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

protected:
    Line lineAt(int offset) const override;

private:
    QComboBox *comboBox() const;
    /// What the box holds: the text of its current entry, or what is typed in an editable one.
    QString value() const;
};

} // namespace Lumis
