/*
 * Gives stacked widgets and MDI areas a plain client-area accessible interface, and for an MDI
 * area reports its subwindow frames as its children. install registers both classes with the
 * interface factory. The MDI class rebuilds the frame list from subWindowList on each call, so
 * child indexes follow the area's current order.
 */
#include "accessibility/ClientAreaAccessible.h"

#include "accessibility/InterfaceFactory.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStackedWidget>

namespace Lumis {

ClientAreaAccessible::ClientAreaAccessible(QWidget *area)
    : ShownWidgetAccessible(area, QAccessible::Client)
{ }

void ClientAreaAccessible::install()
{
    installInterfaceFor<QStackedWidget, ClientAreaAccessible>();
    installInterfaceFor<QMdiArea, MdiAreaAccessible>();
}

MdiAreaAccessible::MdiAreaAccessible(QMdiArea *area)
    : ClientAreaAccessible(area)
{ }

QList<QWidget *> MdiAreaAccessible::frames() const
{
    QList<QWidget *> frames;
    for (QMdiSubWindow *frame : static_cast<QMdiArea *>(widget())->subWindowList())
        frames.append(frame);
    return frames;
}

int MdiAreaAccessible::childCount() const
{
    return int(frames().size());
}

QAccessibleInterface *MdiAreaAccessible::child(int index) const
{
    // value() gives null for an index out of range, so child then returns null.
    QWidget *frame = frames().value(index);
    return frame ? QAccessible::queryAccessibleInterface(frame) : nullptr;
}

int MdiAreaAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // A null child, or one without an object or with a non-widget object, gives -1. indexOf also
    // gives -1 for a widget that is not a frame.
    if (!child || !child->object() || !child->object()->isWidgetType())
        return -1;
    return int(frames().indexOf(static_cast<QWidget *>(child->object())));
}

} // namespace Lumis
