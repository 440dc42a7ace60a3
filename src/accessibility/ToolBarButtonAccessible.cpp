/*
 * Gives a toolbar's command button an accessible interface that reads like Qt's push button but
 * withholds the press while the button's action is refused. install registers the type, and serves
 * decides which buttons get it. text, rect and state adjust what ShownWidgetAccessible answers.
 * actionNames and doAction both ask isPressable, so a refused command neither lists the press nor
 * runs it.
 */
#include "accessibility/ToolBarButtonAccessible.h"

#include "accessibility/InterfaceFactory.h"
#include "accessibility/MnemonicText.h"

#include <QAction>
#include <QToolBar>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace Lumis {

ToolBarButtonAccessible::ToolBarButtonAccessible(QToolButton *button)
    : ShownWidgetAccessible(button, QAccessible::PushButton)
{
    addControllingSignal(u"clicked()"_s);
}

void ToolBarButtonAccessible::install()
{
    installInterfaceFor<QToolButton, ToolBarButtonAccessible>();
}

bool ToolBarButtonAccessible::serves(const QToolButton &button)
{
    // All four must hold: the parent is a QToolBar, the button shows an action, and it has neither
    // a menu nor a checked state.
    return qobject_cast<const QToolBar *>(button.parentWidget()) && button.defaultAction()
           && !button.menu() && !button.isCheckable();
}

QToolButton *ToolBarButtonAccessible::button() const
{
    // The cast holds because the constructor only takes a QToolButton.
    return static_cast<QToolButton *>(widget());
}

// As Qt reads a button: its caption without the mnemonic mark, and the mnemonic's key.
QString ToolBarButtonAccessible::text(QAccessible::Text type) const
{
    QString text;
    // The caption stands in for the name only when no accessible name is set; the accelerator is
    // always drawn from the caption's mnemonic.
    if (type == QAccessible::Name && button()->accessibleName().isEmpty())
        text = withoutMnemonicMark(button()->text());
    else if (type == QAccessible::Accelerator)
        text = mnemonicKey(button()->text());
    // An empty result, such as a caption with no mnemonic or any other text type, falls back to
    // the base class's answer.
    return text.isEmpty() ? ShownWidgetAccessible::text(type) : text;
}

QRect ToolBarButtonAccessible::rect() const
{
    // A hidden button reports an empty rectangle, not the base's geometry.
    return button()->isVisible() ? ShownWidgetAccessible::rect() : QRect();
}

QAccessible::State ToolBarButtonAccessible::state() const
{
    QAccessible::State state = ShownWidgetAccessible::state();
    state.pressed = button()->isDown();
    // The button is reported hot-tracked whenever it auto-raises.
    state.hotTracked = button()->autoRaise();
    return state;
}

int ToolBarButtonAccessible::childCount() const
{
    // Reported with no children, so it is read as a single item.
    return 0;
}

QAccessibleInterface *ToolBarButtonAccessible::child(int) const
{
    return nullptr;
}

bool ToolBarButtonAccessible::isPressable() const
{
    const QAction *command = button()->defaultAction();
    // A button without an action counts as pressable; only a refused action takes the press away.
    return !(command && isCommandRefused(*command));
}

// A disabled button offers nothing, as Qt's.
QStringList ToolBarButtonAccessible::actionNames() const
{
    if (!button()->isEnabled())
        return {};
    QStringList names = ShownWidgetAccessible::actionNames();
    // The press comes first, ahead of whatever actions the base offers.
    if (isPressable())
        names.prepend(pressAction());
    return names;
}

void ToolBarButtonAccessible::doAction(const QString &actionName)
{
    if (!button()->isEnabled())
        return;
    // Other names go to the base. A press of a refused command does nothing and reports nothing.
    if (actionName != pressAction())
        ShownWidgetAccessible::doAction(actionName);
    else if (isPressable())
        button()->click();
}

QStringList ToolBarButtonAccessible::keyBindingsForAction(const QString &actionName) const
{
    if (actionName == pressAction())
        return {button()->shortcut().toString()};
    return {};
}

} // namespace Lumis
