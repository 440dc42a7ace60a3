#include "gui/common/BusyEventPass.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace Lumis {

namespace {

/// Longest time between two passes: the window never looks frozen.
constexpr qint64 PassIntervalMs = 40;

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

} // namespace

void BusyEventPass::start()
{
    m_stopAsked = false;
    m_sincePass.start();
}

bool BusyEventPass::keepGoing()
{
    if (!m_stopAsked && m_sincePass.isValid() && m_sincePass.elapsed() >= PassIntervalMs) {
        QCoreApplication::instance()->installEventFilter(this);
        m_closeRequests.holdDuring([] { QCoreApplication::processEvents(); });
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
    if (!isUserInput(*event))
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress
        && static_cast<const QKeyEvent *>(event)->key() == Qt::Key_Escape)
        m_stopAsked = true;
    return true;
}

} // namespace Lumis
