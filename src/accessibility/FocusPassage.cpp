#include "accessibility/FocusPassage.h"

#include "accessibility/UpdateHandlerChain.h"

#include <QApplication>
#include <QScopedValueRollback>

namespace Lumis {

namespace {
FocusPassage *g_passage = nullptr;
} // namespace

FocusPassage::FocusPassage(QWidget *window)
    : m_window(window)
{
    // Installed over another, it would find the other's filter installed and hand it every
    // event, which the other hands on to the passage alive: this one, for ever.
    if (g_passage) {
        qCritical("A focus passage began inside another; the first tells where the focus ends");
        return;
    }
    m_previous = QAccessible::installUpdateHandler(&FocusPassage::filter);
    g_passage = this;
}

FocusPassage::~FocusPassage()
{
    if (g_passage != this)
        return;
    QAccessible::installUpdateHandler(m_previous);
    g_passage = nullptr;
    QWidget *focused = QApplication::focusWidget();
    if (m_focusKept && m_window && focused && focused->window() == m_window) {
        QAccessibleEvent arrival(focused, QAccessible::Focus);
        QAccessible::updateAccessibility(&arrival);
    }
}

void FocusPassage::filter(QAccessibleEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(event->object());
    if (event->type() == QAccessible::Focus && widget && widget->window() == g_passage->m_window) {
        g_passage->m_focusKept = true;
        return;
    }
    pass(event);
}

void FocusPassage::pass(QAccessibleEvent *event)
{
    // An event handed back to the passage as it passes it on would go round for ever.
    static const QAccessibleEvent *passing = nullptr;
    if (event == passing) {
        qCritical("A focus passage looped: an event it passed on was handed back to it");
        return;
    }
    const QScopedValueRollback<const QAccessibleEvent *> passingOn(passing, event);
    handOn(g_passage->m_previous, event);
}

} // namespace Lumis
