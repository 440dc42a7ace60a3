/*
 * Gives a scroll area's viewport Qt's plain widget interface, with the focused flag always
 * cleared. install registers it for widgets, and serves accepts only the widget its parent scroll
 * area reports as its viewport.
 */
#include "accessibility/ViewportAccessible.h"

#include "accessibility/InterfaceFactory.h"

#include <QAbstractScrollArea>

namespace Lumis {

ViewportAccessible::ViewportAccessible(QWidget *viewport)
    : QAccessibleWidget(viewport)
{ }

void ViewportAccessible::install()
{
    installInterfaceFor<QWidget, ViewportAccessible>();
}

bool ViewportAccessible::serves(const QWidget &widget)
{
    const auto *area = qobject_cast<const QAbstractScrollArea *>(widget.parentWidget());
    return area && area->viewport() == &widget;
}

QAccessible::State ViewportAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.focused = false;
    return state;
}

} // namespace Lumis
