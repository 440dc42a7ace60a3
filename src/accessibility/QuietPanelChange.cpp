#include "accessibility/QuietPanelChange.h"

#include <algorithm>

namespace Lumis {

namespace {
// The scopes alive, innermost last, and the handler the outermost found installed.
QList<const QuietPanelChange *> g_scopes;
QAccessible::UpdateHandler g_previous = nullptr;
} // namespace

QuietPanelChange::QuietPanelChange(const QList<QWidget *> &panels)
{
    for (QWidget *panel : panels) {
        if (panel)
            m_panels.append({panel, panel->isVisible()});
    }
    if (g_scopes.isEmpty())
        g_previous = QAccessible::installUpdateHandler(&QuietPanelChange::filter);
    g_scopes.append(this);
}

QuietPanelChange::~QuietPanelChange()
{
    g_scopes.removeOne(this);
    if (g_scopes.isEmpty())
        QAccessible::installUpdateHandler(g_previous);
    for (const Panel &panel : std::as_const(m_panels)) {
        if (panel.widget && panel.widget->isVisible() != panel.wasShown) {
            QAccessibleEvent change(panel.widget, panel.wasShown ? QAccessible::ObjectHide
                                                                 : QAccessible::ObjectShow);
            // Past the scopes that still live, which would keep it as a hidden widget's.
            if (g_scopes.isEmpty())
                QAccessible::updateAccessibility(&change);
            else
                pass(&change);
        }
    }
}

void QuietPanelChange::filter(QAccessibleEvent *event)
{
    if (!isQuieted(*event))
        pass(event);
}

// A reader forgets an object as it is told destroyed, whatever it was.
bool QuietPanelChange::isQuieted(const QAccessibleEvent &event)
{
    auto *widget = qobject_cast<QWidget *>(event.object());
    if (!widget || event.type() == QAccessible::ObjectDestroyed)
        return false;
    if (!widget->isVisible())
        return true;
    if (event.type() == QAccessible::TextCaretMoved && !widget->hasFocus())
        return true;
    return std::any_of(g_scopes.cbegin(), g_scopes.cend(), [widget](const QuietPanelChange *scope) {
        return std::any_of(
                scope->m_panels.cbegin(), scope->m_panels.cend(), [widget](const Panel &panel) {
                    return panel.widget
                           && (panel.widget == widget || panel.widget->isAncestorOf(widget));
                });
    });
}

// On to the handler found installed, else, with none installed for the moment, to the platform's
// bridge, as Qt hands an event when no handler is installed.
void QuietPanelChange::pass(QAccessibleEvent *event)
{
    if (g_previous) {
        g_previous(event);
        return;
    }
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&QuietPanelChange::filter);
}

} // namespace Lumis
