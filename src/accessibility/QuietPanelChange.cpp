#include "accessibility/QuietPanelChange.h"

#include "accessibility/UpdateHandlerChain.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>
#include <memory>
#include <utility>

namespace Lumis {

namespace {
// The scopes alive, innermost last, and the handler the outermost found installed.
QList<const QuietPanelChange *> g_scopes;
QAccessible::UpdateHandler g_previous = nullptr;

/// Notes that the event it posted to itself was delivered, which only an event loop does.
class LoopProbe : public QObject
{
public:
    LoopProbe() { QCoreApplication::postEvent(this, new QEvent(QEvent::User)); }
    bool loopRan() const { return m_loopRan; }

protected:
    bool event(QEvent *event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        m_loopRan = true;
        return true;
    }

private:
    bool m_loopRan = false;
};

// Lives while any scope does.
std::unique_ptr<LoopProbe> g_loopProbe;
} // namespace

QuietPanelChange::QuietPanelChange(const QList<QWidget *> &panels)
{
    for (QWidget *panel : panels) {
        if (panel)
            m_panels.append({panel, panel->isVisible()});
    }
    if (g_scopes.isEmpty()) {
        g_previous = QAccessible::installUpdateHandler(&QuietPanelChange::filter);
        // Handed on to itself, an event would go round without end.
        if (g_previous == &QuietPanelChange::filter) {
            qWarning("QuietPanelChange: a scope began with the handler an ended one left "
                     "installed");
            g_previous = nullptr;
        }
        g_loopProbe = std::make_unique<LoopProbe>();
    }
    g_scopes.append(this);
}

QuietPanelChange::~QuietPanelChange()
{
    g_scopes.removeOne(this);
    if (g_scopes.isEmpty()) {
        QAccessible::installUpdateHandler(g_previous);
        if (std::exchange(g_loopProbe, nullptr)->loopRan())
            qWarning("QuietPanelChange: an event loop ran while a scope lived, and a reader was "
                     "told nothing of what it handled");
    }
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

namespace {
// What setting a box's text tells of it.
bool isTextChange(QAccessible::Event type)
{
    switch (type) {
    case QAccessible::TextCaretMoved:
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextSelectionChanged:
        return true;
    default:
        return false;
    }
}
} // namespace

// A reader forgets an object as it is told destroyed, whatever it was. It reads the text of a box
// without the focus as it turns to it, and speaks the changes of the focused one only.
bool QuietPanelChange::isQuieted(const QAccessibleEvent &event)
{
    auto *widget = qobject_cast<QWidget *>(event.object());
    if (!widget || event.type() == QAccessible::ObjectDestroyed)
        return false;
    if (!widget->isVisible())
        return true;
    if (isTextChange(event.type()) && !widget->hasFocus())
        return true;
    return std::any_of(g_scopes.cbegin(), g_scopes.cend(), [widget](const QuietPanelChange *scope) {
        return std::any_of(
                scope->m_panels.cbegin(), scope->m_panels.cend(), [widget](const Panel &panel) {
                    return panel.widget
                           && (panel.widget == widget || panel.widget->isAncestorOf(widget));
                });
    });
}

void QuietPanelChange::pass(QAccessibleEvent *event)
{
    handOn(g_previous, event);
}

} // namespace Lumis
