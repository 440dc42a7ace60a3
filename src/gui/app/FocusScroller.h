#pragma once

#include <QObject>

class QAbstractScrollArea;
class QWidget;

namespace Lumis {

/// Keeps the keyboard focus in view in a scroll area: when Tab, Backtab, a shortcut or the
/// program moves the focus to a widget inside one of the windows that the area scrolls (not to
/// such a window itself), the area scrolls the least needed to show the widget whole (its top
/// left corner when it is larger than the viewport).
/// A click gives the focus to a widget the user already sees and leaves the view where it is, so
/// the widget does not move away from under the pointer; so does the focus handed back to its
/// widget when the window is activated again or a menu closes.
class FocusScroller : public QObject
{
    Q_OBJECT

public:
    /// Watches the focus for \a area, of which it is a child.
    explicit FocusScroller(QAbstractScrollArea *area);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showWhole(const QWidget &widget);

    QAbstractScrollArea *m_area;
};

} // namespace Lumis
