#include "accessibility/FocusPassage.h"

#include "accessibility/UpdateHandlerChain.h"

#include <QApplication>

namespace Lumis {

namespace {
FocusPassage *g_passage = nullptr;
} // namespace

FocusPassage::FocusPassage(QWidget *window)
    : m_window(window)
    , m_previous(QAccessible::installUpdateHandler(&FocusPassage::filter))
{
    Q_ASSERT(!g_passage);
    g_passage = this;
}

FocusPassage::~FocusPassage()
{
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
    handOn(g_passage->m_previous, event);
}

} // namespace Lumis
