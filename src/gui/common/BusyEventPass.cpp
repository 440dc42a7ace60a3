#include "gui/common/BusyEventPass.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>

namespace Lumis {

namespace {

/// Longest time between two passes: the window never looks frozen.
constexpr qint64 PassIntervalMs = 40;

bool isEscape(const QEvent &event)
{
    return event.type() == QEvent::KeyPress
           && static_cast<const QKeyEvent &>(event).key() == Qt::Key_Escape;
}

/// A left button let go over \a button, sent to the button's window (as the window system sends
/// it) or to a widget in it.
bool isClickOn(const QAbstractButton *button, const QObject *watched, const QEvent &event)
{
    if (!button || !button->isVisible() || !button->isEnabled()
        || event.type() != QEvent::MouseButtonRelease)
        return false;
    const auto &mouse = static_cast<const QMouseEvent &>(event);
    const QWidget *buttonWindow = button->window();
    const auto *widget = qobject_cast<const QWidget *>(watched);
    const bool inButtonWindow = watched == buttonWindow->windowHandle()
                                || (widget && widget->window() == buttonWindow);
    return inButtonWindow && mouse.button() == Qt::LeftButton
           && button->rect().contains(button->mapFromGlobal(mouse.globalPosition()).toPoint());
}

} // namespace

void BusyEventPass::start(const QAbstractButton *stopButton)
{
    m_stopAsked = false;
    m_stopButton = stopButton;
    m_sincePass.start();
    m_closeRequests.hold();
}

bool BusyEventPass::keepGoing()
{
    if (!m_stopAsked && m_sincePass.isValid() && m_sincePass.elapsed() >= PassIntervalMs) {
        // Installed after the hold, this sees Esc and the stop button's click before the hold
        // drops them with the other input.
        QCoreApplication::instance()->installEventFilter(this);
        m_closeRequests.letPendingEventsThrough();
        QCoreApplication::instance()->removeEventFilter(this);
        m_sincePass.start();
    }
    return !m_stopAsked;
}

void BusyEventPass::finish()
{
    m_closeRequests.release();
}

bool BusyEventPass::eventFilter(QObject *watched, QEvent *event)
{
    if (isEscape(*event) || isClickOn(m_stopButton, watched, *event))
        m_stopAsked = true;
    return QObject::eventFilter(watched, event);
}

} // namespace Lumis
