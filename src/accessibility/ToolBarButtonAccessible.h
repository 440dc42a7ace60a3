#pragma once

#include "accessibility/CommandRefusal.h"
#include "accessibility/ShownWidgetAccessible.h"

class QToolButton;

namespace Lumis {

/// What a screen reader reads of a toolbar's button that runs a command (a QToolButton of a
/// QToolBar that shows an action, with no menu of its own and no checked state): what Qt gives
/// one (a push button named by its caption, pressed and hot-tracked as it is, pressed by its
/// action while it is enabled), but a button whose command is refused now offers no press. Qt's
/// bridge answers every press it passes on True, done or not: a voice-control tool that pressed
/// a button while the program waited for the save question heard it done.
class ToolBarButtonAccessible : public ShownWidgetAccessible
{
public:
    explicit ToolBarButtonAccessible(QToolButton *button);

    /// Makes Qt's accessibility give every such button this interface (once a run), each
    /// offering no press while isCommandRefused() answers true for its action. Call it before
    /// such buttons are read: Qt keeps the interface it first made for a button.
    static void install();

    /// Whether \a button is a toolbar's button that runs a command.
    static bool serves(const QToolButton &button);

    QString text(QAccessible::Text type) const override;
    QRect rect() const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    QToolButton *button() const;
    /// Whether a press of the button would run its command: not refused now.
    bool isPressable() const;
};

} // namespace Lumis
