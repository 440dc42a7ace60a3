#include "gui/common/CloseRequestHold.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QWindow>

#include <utility>

namespace Lumis {

CloseRequestHold::~CloseRequestHold()
{
    release();
}

void CloseRequestHold::holdDuring(const std::function<void()> &work)
{
    QCoreApplication::instance()->installEventFilter(this);
    work();
    QCoreApplication::instance()->removeEventFilter(this);
}

void CloseRequestHold::release()
{
    const QList<QPointer<QWindow>> held = std::exchange(m_held, {});
    for (const QPointer<QWindow> &window : held) {
        // A close event that the window system did not send reaches the window's widget as
        // the window system's own request does.
        if (window)
            QCoreApplication::postEvent(window, new QCloseEvent);
    }
}

bool CloseRequestHold::eventFilter(QObject *watched, QEvent *event)
{
    // The window system asks a window, not its widget, to close; the program's own closing
    // goes through.
    if (event->type() != QEvent::Close || !event->spontaneous() || !watched->isWindowType())
        return QObject::eventFilter(watched, event);
    auto *window = static_cast<QWindow *>(watched);
    if (!m_held.contains(window))
        m_held.append(window);
    // Not closed now: the window system keeps the window.
    event->ignore();
    return true;
}

} // namespace Lumis
