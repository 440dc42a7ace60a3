#include "accessibility/FocusPassage.h"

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

// On to the handler found installed, else to the platform's bridge, as Qt hands an event when no
// handler is installed; whatever handler is installed now (a scope that began inside this one)
// stays so.
void FocusPassage::pass(QAccessibleEvent *event)
{
    if (g_passage->m_previous) {
        g_passage->m_previous(event);
        return;
    }
    const QAccessible::UpdateHandler installed = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(installed);
}

} // namespace Lumis
