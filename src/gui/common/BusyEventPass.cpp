#include "gui/common/BusyEventPass.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace Lumis {

namespace {

/// Longest time between two passes: the window never looks frozen.
constexpr qint64 PassIntervalMs = 40;

} // namespace

void BusyEventPass::start()
{
    m_stopAsked = false;
    m_sincePass.start();
    m_closeRequests.hold();
}

bool BusyEventPass::keepGoing()
{
    if (!m_stopAsked && m_sincePass.isValid() && m_sincePass.elapsed() >= PassIntervalMs) {
        // Installed after the hold, this sees Esc before the hold drops it with the other input.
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
    if (event->type() == QEvent::KeyPress
        && static_cast<const QKeyEvent *>(event)->key() == Qt::Key_Escape)
        m_stopAsked = true;
    return QObject::eventFilter(watched, event);
}

} // namespace Lumis
