#pragma once

#include <QObject>
#include <QPointer>

class QAbstractScrollArea;
class QWidget;

namespace Lumis {

/// Keeps the keyboard focus in view in a scroll area: when Tab, Backtab, a shortcut or the
/// program moves the focus to a widget inside one of the windows that the area scrolls (not to
/// such a window itself), the area scrolls the least needed to show the widget whole (its top
/// left corner when it is larger than the viewport).
/// A click gives the focus to a widget the user already sees and leaves the view where it is, so
/// the widget does not move away from under the pointer; so does the focus handed back to its
/// widget when the window is activated again or a menu closes, and the focus that one of the
/// area's windows, clicked on a spot that takes no focus, hands on to the widget it last focused.
/// The focus that the program moves while the window is not active (as a box closes, before the
/// window is active again) reaches its widget only as the window is activated: it is shown as a
/// focus the program moves, unless it goes back to the widget that had it.
class FocusScroller : public QObject
{
    Q_OBJECT

public:
    /// Watches the focus for \a area, of which it is a child.
    explicit FocusScroller(QAbstractScrollArea *area);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void focusEntered(QWidget &widget, Qt::FocusReason reason);
    void focusLeft(QWidget &widget, Qt::FocusReason reason);
    void showWhole(const QWidget &widget);

    QAbstractScrollArea *m_area;
    /// The window of the area that took the focus last, and why, until the next widget takes it.
    QPointer<QWidget> m_windowTakingFocus;
    Qt::FocusReason m_windowFocusReason = Qt::OtherFocusReason;
    /// The widget of the area's main window that had the focus when the window was deactivated
    /// or a menu opened.
    QPointer<QWidget> m_focusLeftAside;
};

} // namespace Lumis
