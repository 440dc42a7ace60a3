#include "accessibility/MdiFrameAccessible.h"

#include <QMdiSubWindow>

namespace Lumis {

namespace {

QAccessibleInterface *mdiFrameInterface(const QString &, QObject *object)
{
    auto *frame = qobject_cast<QMdiSubWindow *>(object);
    return frame ? new MdiFrameAccessible(frame) : nullptr;
}

} // namespace

MdiFrameAccessible::MdiFrameAccessible(QMdiSubWindow *frame)
    : QAccessibleWidget(frame, QAccessible::Window)
{ }

void MdiFrameAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(&mdiFrameInterface);
        return true;
    }();
    Q_UNUSED(installed)
}

// Named by its title, as Qt names a frame.
QString MdiFrameAccessible::text(QAccessible::Text type) const
{
    const QString text = QAccessibleWidget::text(type);
    return type == QAccessible::Name && text.isEmpty() ? widget()->windowTitle() : text;
}

} // namespace Lumis
