#pragma once

#include <QAccessible>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace Lumis {

/// Tells a screen reader a change of panels as a sighted user sees it. While it lives, widgets
/// that are not shown, and the given panels with all they hold, tell a reader nothing, nor does
/// a widget without the focus tell the changes of its text and caret, which a reader reads as it
/// turns to the widget and speaks for the focused one only; as it ends, each of its panels whose
/// showing changed is told shown or hidden, once.
///
/// Qt tells a reader each change of a hidden widget, and the showing or hiding of each widget of
/// a panel shown or hidden: a record dialog built hidden or shown in place of another would send
/// it well over a hundred events, and a reader that gets more than it can take drops what waits,
/// the notices that name the caret's field among them. A reader reads what a panel holds as it
/// turns to it. Scopes nest. What they cover must change no model of an item view in sight: Qt
/// applies such a change to the view's accessible table before any handler sees the event, and
/// would apply it again as the scope hands the event on. No event loop may run while a scope
/// lives: whatever it handled would be kept from a reader too; the last scope to end warns if one
/// ran.
class QuietPanelChange
{
public:
    explicit QuietPanelChange(const QList<QWidget *> &panels = {});
    ~QuietPanelChange();
    Q_DISABLE_COPY_MOVE(QuietPanelChange)

private:
    struct Panel
    {
        QPointer<QWidget> widget;
        bool wasShown;
    };

    static void filter(QAccessibleEvent *event);
    static bool isQuieted(const QAccessibleEvent &event);
    static void pass(QAccessibleEvent *event);

    QList<Panel> m_panels;
};

} // namespace Lumis
