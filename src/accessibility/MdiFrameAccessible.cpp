/*
 * Gives each MDI frame, once install has run, a window-role interface built on
 * ShownWidgetAccessible, and falls back to the frame's title only where Qt's widget interface
 * leaves the name empty.
 */
#include "accessibility/MdiFrameAccessible.h"

#include "accessibility/InterfaceFactory.h"

#include <QMdiSubWindow>

namespace Lumis {

MdiFrameAccessible::MdiFrameAccessible(QMdiSubWindow *frame)
    : ShownWidgetAccessible(frame, QAccessible::Window)
{ }

void MdiFrameAccessible::install()
{
    installInterfaceFor<QMdiSubWindow, MdiFrameAccessible>();
}

// Named by its title, as Qt names a frame.
QString MdiFrameAccessible::text(QAccessible::Text type) const
{
    const QString text = QAccessibleWidget::text(type);
    return type == QAccessible::Name && text.isEmpty() ? widget()->windowTitle() : text;
}

} // namespace Lumis
