#include "gui/app/FocusScroller.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFocusEvent>
#include <QScrollBar>

#include <algorithm>
#include <utility>

namespace Lumis {

namespace {

// A focus that Tab, a shortcut or the program moves. A click focuses what the user already sees,
// and a window or a menu that hands the focus back has not moved it.
bool movesTheFocus(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
           || reason == Qt::ShortcutFocusReason || reason == Qt::OtherFocusReason;
}

// A focus that the window system, activating a window, or a closing menu gives to the widget
// of the window that should have it.
bool handsTheFocusBack(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

// Whether \a widget stands inside one of the windows that \a viewport scrolls. The windows
// themselves are left out: Tab passes through a window on its way to the window's first widget,
// and showing the whole window there would move the view further than that widget needs.
bool isInsideAWindowOf(const QWidget &viewport, const QWidget &widget)
{
    return widget.parentWidget() != &viewport && viewport.isAncestorOf(&widget);
}

// How far to scroll along one axis so that a span of \a length starting at \a start shows whole
// in a view of \a extent starting at 0; a span longer than the view shows its start.
int scrollToShow(int start, int length, int extent)
{
    return std::min(start, std::max(0, start + length - extent));
}

void scrollBy(QScrollBar *bar, int pixels)
{
    bar->setValue(bar->value() + pixels);
}

} // namespace

FocusScroller::FocusScroller(QAbstractScrollArea *area)
    : QObject(area)
    , m_area(area)
{
    // The area's windows and their widgets come and go: watch the focus events of them all.
    qApp->installEventFilter(this);
}

bool FocusScroller::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::FocusIn && type != QEvent::FocusOut)
        return QObject::eventFilter(watched, event);
    if (auto *widget = qobject_cast<QWidget *>(watched)) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (type == QEvent::FocusIn)
            focusEntered(*widget, reason);
        else
            focusLeft(*widget, reason);
    }
    return QObject::eventFilter(watched, event);
}

void FocusScroller::focusEntered(QWidget &widget, Qt::FocusReason reason)
{
    const QWidget &viewport = *m_area->viewport();
    // A window of the area that takes the focus (a click on a spot of it that takes none) hands
    // it on at once to the widget it last focused, for no reason of its own: the widget takes
    // it for the window's reason.
    const QPointer<QWidget> handingWindow = std::exchange(m_windowTakingFocus, {});
    if (widget.parentWidget() == &viewport) {
        m_windowTakingFocus = &widget;
        m_windowFocusReason = reason;
        return;
    }
    if (reason == Qt::OtherFocusReason && handingWindow && handingWindow->isAncestorOf(&widget))
        reason = m_windowFocusReason;
    // The program moved the focus while the window was inactive or a menu open: Qt passes it
    // on only now, for the window's or the menu's reason.
    if (handsTheFocusBack(reason) && &widget != m_focusLeftAside)
        reason = Qt::OtherFocusReason;
    if (movesTheFocus(reason) && isInsideAWindowOf(viewport, widget))
        showWhole(widget);
}

void FocusScroller::focusLeft(QWidget &widget, Qt::FocusReason reason)
{
    if (handsTheFocusBack(reason) && widget.window() == m_area->window())
        m_focusLeftAside = &widget;
}

void FocusScroller::showWhole(const QWidget &widget)
{
    const QWidget *viewport = m_area->viewport();
    const QRect shown(widget.mapTo(viewport, QPoint()), widget.size());
    scrollBy(m_area->horizontalScrollBar(),
             scrollToShow(shown.left(), shown.width(), viewport->width()));
    scrollBy(m_area->verticalScrollBar(),
             scrollToShow(shown.top(), shown.height(), viewport->height()));
}

} // namespace Lumis
