#include "accessibility/ShownWidgetAccessible.h"

#include <QWidget>

namespace Lumis {

QStringList ShownWidgetAccessible::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (!widget()->isVisible())
        names.removeAll(setFocusAction());
    return names;
}

void ShownWidgetAccessible::doAction(const QString &actionName)
{
    if (actionName == setFocusAction() && !widget()->isVisible())
        return;
    QAccessibleWidget::doAction(actionName);
}

} // namespace Lumis
