/*
 * Gives each push button inside a RecordDialog its accessibility interface, named by its text
 * without the mnemonic mark and reporting pressed and default state. It offers a press action only
 * while the button is enabled, in sight and in the dialog on screen, so a press is never offered
 * where the dialog would ignore it.
 */
#include "gui/dialogs/RecordButtonAccessible.h"

#include "accessibility/InterfaceFactory.h"
#include "accessibility/MnemonicText.h"
#include "gui/dialogs/RecordDialog.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace Lumis {

namespace {

// Walks up from the widget's parent to the nearest RecordDialog ancestor; nullptr when there is
// none.
const RecordDialog *dialogOf(const QWidget &widget)
{
    for (const QWidget *ancestor = widget.parentWidget(); ancestor;
         ancestor = ancestor->parentWidget()) {
        if (const auto *dialog = qobject_cast<const RecordDialog *>(ancestor))
            return dialog;
    }
    return nullptr;
}

} // namespace

RecordButtonAccessible::RecordButtonAccessible(QPushButton *button)
    : ShownWidgetAccessible(button, QAccessible::Button)
{
    addControllingSignal(u"clicked()"_s);
}

void RecordButtonAccessible::install()
{
    installInterfaceFor<QPushButton, RecordButtonAccessible>();
}

bool RecordButtonAccessible::serves(const QPushButton &button)
{
    return dialogOf(button) != nullptr;
}

QString RecordButtonAccessible::text(QAccessible::Text type) const
{
    // Only a button with no accessible name set falls back to its text.
    if (type == QAccessible::Name && button()->accessibleName().isEmpty())
        return withoutMnemonicMark(button()->text());
    return ShownWidgetAccessible::text(type);
}

QAccessible::State RecordButtonAccessible::state() const
{
    QAccessible::State state = ShownWidgetAccessible::state();
    state.pressed = button()->isDown();
    state.defaultButton = button()->isDefault();
    return state;
}

QStringList RecordButtonAccessible::actionNames() const
{
    QStringList names = ShownWidgetAccessible::actionNames();
    // The press comes first in the list, and only while the button is pressable.
    if (isPressable())
        names.prepend(pressAction());
    return names;
}

void RecordButtonAccessible::doAction(const QString &actionName)
{
    // A press refused as not pressable does nothing, rather than clicking a hidden dialog's
    // button.
    if (actionName != pressAction())
        ShownWidgetAccessible::doAction(actionName);
    else if (isPressable())
        button()->animateClick();
}

QStringList RecordButtonAccessible::keyBindingsForAction(const QString &actionName) const
{
    if (actionName == pressAction() && !button()->shortcut().isEmpty())
        return {button()->shortcut().toString()};
    return ShownWidgetAccessible::keyBindingsForAction(actionName);
}

QPushButton *RecordButtonAccessible::button() const
{
    // The cast holds because this interface is only constructed from a QPushButton.
    return static_cast<QPushButton *>(widget());
}

bool RecordButtonAccessible::isPressable() const
{
    const RecordDialog *dialog = dialogOf(*button());
    // Every check is made at each call, so the press offered follows the dialog's current
    // visibility.
    return button()->isEnabled() && isInSight(*button()) && dialog && dialog->isOnScreen();
}

} // namespace Lumis
