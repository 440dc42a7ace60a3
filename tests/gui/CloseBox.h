#pragma once

#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

/// Asks \a window to close as the window system does when the user clicks its close box, at
/// once: a window that a modal box blocks ignores the request.
inline void clickCloseBox(QWidget &window)
{
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
            window.windowHandle());
}

/// Queues the request the window system makes when the user clicks the close box of \a window
/// while the program is busy: the program meets it once it next lets the window system's
/// events through, a window that a modal box blocks by then ignoring it.
inline void queueCloseBoxClick(QWidget &window)
{
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::AsynchronousDelivery>(
            window.windowHandle());
}
