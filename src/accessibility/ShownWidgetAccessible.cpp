/*
 * Keeps a reader's focus from a widget the user cannot see, checking sight before offering or
 * doing SetFocus.
 */
#include "accessibility/ShownWidgetAccessible.h"

#include <QWidget>

namespace Lumis {

bool ShownWidgetAccessible::isInSight(const QWidget &widget)
{
    if (!widget.isVisible())
        return false;
    // Walks each window up the chain of parent windows, so a dialog of a minimised main window is
    // out of sight too.
    for (const QWidget *window = widget.window(); window;
         window = window->parentWidget() ? window->parentWidget()->window() : nullptr) {
        if (window->isMinimized())
            return false;
    }
    return true;
}

QStringList ShownWidgetAccessible::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (!isInSight(*widget()))
        names.removeAll(setFocusAction());
    return names;
}

void ShownWidgetAccessible::doAction(const QString &actionName)
{
    if (actionName == setFocusAction() && !isInSight(*widget()))
        return;
    QAccessibleWidget::doAction(actionName);
}

} // namespace Lumis
