/*
 * Keeps a process-wide list of live NamedWindow objects: each adds itself on construction and
 * leaves on destruction or a successful unload().
 */
#include "gui/common/NamedWindow.h"

#include <QWidget>

namespace Lumis {

namespace {
QList<NamedWindow *> &registry()
{
    static QList<NamedWindow *> windows;
    return windows;
}
} // namespace

NamedWindow::NamedWindow(QWidget *window)
    : m_window(window)
{
    registry().append(this);
}

NamedWindow::~NamedWindow()
{
    unregister();
}

QList<NamedWindow *> NamedWindow::loadedWindows()
{
    return registry();
}

void NamedWindow::unregister()
{
    registry().removeOne(this);
}

} // namespace Lumis

namespace Lumis {

bool NamedWindow::unload()
{
    // A refused close leaves the window loaded and registered.
    if (!m_window->close())
        return false;
    unregister();
    m_window->deleteLater();
    return true;
}

} // namespace Lumis
