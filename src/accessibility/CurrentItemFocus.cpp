#include "accessibility/CurrentItemFocus.h"

#include <QAbstractItemView>
#include <QAccessible>

namespace Lumis {

void tellFocusAtCurrentItem(QWidget &widget)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface *told = QAccessible::queryAccessibleInterface(&widget);
    if (!told)
        return;
    QAccessibleEvent event(&widget, QAccessible::Focus);
    // Qt's view answers its current item as the child that holds the focus.
    if (QAccessibleInterface *item
        = qobject_cast<QAbstractItemView *>(&widget) ? told->focusChild() : nullptr)
        event.setChild(told->indexOfChild(item));
    QAccessible::updateAccessibility(&event);
}

} // namespace Lumis
