#include "gui/common/CloseRequestHold.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QWindow>

#include <utility>

namespace Lumis {

namespace {

/// The hold that holds now, the latest begun.
CloseRequestHold *innermostHold = nullptr;

bool isUserInput(const QEvent &event)
{
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

/// A request of the window system to close a window other than a modal box: the window system
/// asks a window, not its widget, and the program's own closing goes through. A box's close
/// box is the user's answer to it.
bool isHeldCloseRequest(QObject *watched, const QEvent &event)
{
    return event.type() == QEvent::Close && event.spontaneous() && watched->isWindowType()
           && static_cast<const QWindow *>(watched)->modality() == Qt::NonModal;
}

} // namespace

CloseRequestHold::~CloseRequestHold()
{
    release();
}

void CloseRequestHold::hold()
{
    if (m_holding)
        return;
    m_holding = true;
    m_outer = std::exchange(innermostHold, this);
    QCoreApplication::instance()->installEventFilter(this);
}

void CloseRequestHold::holdDuring(const std::function<void()> &work)
{
    hold();
    work();
    release();
}

void CloseRequestHold::letPendingEventsThrough()
{
    Q_ASSERT(m_holding);
    // Passes nest: a box that an event of this pass opens runs one of its own first.
    const bool outerPassDrops = std::exchange(m_droppingInput, true);
    QCoreApplication::processEvents();
    m_droppingInput = outerPassDrops;
}

void CloseRequestHold::release()
{
    if (m_holding) {
        Q_ASSERT(innermostHold == this);
        QCoreApplication::instance()->removeEventFilter(this);
        innermostHold = m_outer;
        m_holding = false;
    }
    const QList<QPointer<QWindow>> held = std::exchange(m_held, {});
    for (const QPointer<QWindow> &window : held) {
        // A close event that the window system did not send reaches the window's widget as
        // the window system's own request does.
        if (window)
            QCoreApplication::postEvent(window, new QCloseEvent);
    }
}

int CloseRequestHold::runBox(const std::function<int()> &box)
{
    CloseRequestHold *hold = innermostHold;
    if (!hold)
        return box();
    hold->letPendingEventsThrough();
    const bool passDrops = std::exchange(hold->m_droppingInput, false);
    const int answer = box();
    hold->m_droppingInput = passDrops;
    return answer;
}

bool CloseRequestHold::eventFilter(QObject *watched, QEvent *event)
{
    if (m_droppingInput && isUserInput(*event))
        return true;
    if (!isHeldCloseRequest(watched, *event))
        return QObject::eventFilter(watched, event);
    auto *window = static_cast<QWindow *>(watched);
    if (!m_held.contains(window))
        m_held.append(window);
    // Not closed now: the window system keeps the window.
    event->ignore();
    return true;
}

} // namespace Lumis
