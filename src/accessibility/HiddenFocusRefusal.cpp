#include "accessibility/HiddenFocusRefusal.h"

#include "accessibility/ShownWidgetAccessible.h"
#include "accessibility/UpdateHandlerChain.h"

#include <QAccessible>
#include <QApplication>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>
#include <utility>

namespace Lumis {

namespace {

/// A reader's request being answered: where the focus was as it came.
struct Request
{
    QPointer<QWidget> focusBefore;
    // The widget each window out of sight would give the focus to as the user returns to it: a
    // request changes it without a word (the window is not active).
    QList<std::pair<QPointer<QWidget>, QPointer<QWidget>>> returnFocusBefore;
    bool restoring = false;
    // Deleted as the request ends; an event loop run before ends the request.
    std::unique_ptr<QObject> loopProbe;
};

std::unique_ptr<Request> g_request;
// While a focus told to a reader is filtered: the handler found installed then.
std::optional<QAccessible::UpdateHandler> g_handedTo;

bool isShown(const QWidget *widget)
{
    return !widget || ShownWidgetAccessible::isInSight(*widget);
}

bool isFocusEvent(QEvent::Type type)
{
    return type == QEvent::FocusIn || type == QEvent::FocusOut
           || type == QEvent::FocusAboutToChange;
}

void stopFilteringTheFocus()
{
    if (g_handedTo)
        QAccessible::installUpdateHandler(*std::exchange(g_handedTo, std::nullopt));
}

// The focus a request moves to a hidden widget, or takes back from it, reaches no reader; Qt
// tells it even where it left the focus (a widget hidden itself).
void filterTheFocus(QAccessibleEvent *event)
{
    const QAccessible::UpdateHandler handedTo = g_handedTo.value_or(nullptr);
    if (event->type() == QAccessible::Focus) {
        stopFilteringTheFocus();
        if (g_request
            && (g_request->restoring || !isShown(qobject_cast<QWidget *>(event->object()))))
            return;
    }
    handOn(handedTo, event);
}

// Only while the focus moves: every event a filter hands on reaches Qt's accessibility again,
// which would apply a table's change twice.
void filterTheNextFocus()
{
    if (!g_handedTo)
        g_handedTo = QAccessible::installUpdateHandler(&filterTheFocus);
}

// The focus a request gave a hidden widget goes back where it was, as if it had never left.
void endRequest()
{
    QWidget *focused = QApplication::focusWidget();
    if (!isShown(focused) && focused != g_request->focusBefore) {
        g_request->restoring = true;
        filterTheNextFocus();
        if (g_request->focusBefore)
            g_request->focusBefore->setFocus(Qt::OtherFocusReason);
        else
            focused->clearFocus();
    }
    for (const auto &[window, returnFocus] : std::as_const(g_request->returnFocusBefore)) {
        QWidget *changed = window ? window->focusWidget() : nullptr;
        if (!changed || changed == returnFocus)
            continue;
        if (returnFocus)
            returnFocus->setFocus(Qt::OtherFocusReason);
        else
            changed->clearFocus();
    }
    stopFilteringTheFocus();
    g_request.reset();
}

void beginRequest()
{
    g_request = std::make_unique<Request>();
    g_request->focusBefore = QApplication::focusWidget();
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!isShown(window))
            g_request->returnFocusBefore.append(
                    std::pair(QPointer(window), QPointer(window->focusWidget())));
    }
    g_request->loopProbe = std::make_unique<QObject>();
    QTimer::singleShot(0, g_request->loopProbe.get(), &endRequest);
}

class HiddenFocusFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!g_request && isReadersRequest(*watched, *event)) {
            beginRequest();
            watched->event(event);
            if (g_request)
                endRequest();
            return true;
        }
        if (!g_request || !isFocusEvent(event->type()))
            return false;
        // Sent to the widget that holds the focus before Qt moves it, and tells the reader.
        if (event->type() == QEvent::FocusAboutToChange)
            filterTheNextFocus();
        // Neither the hidden widget nor the one that keeps the focus learns of the passage.
        return g_request->restoring || !isShown(QApplication::focusWidget());
    }

private:
    // Qt's bridge answers a reader on the accessibility bus through a virtual object, which
    // gets each call as an event.
    static bool isReadersRequest(const QObject &watched, const QEvent &event)
    {
        return event.type() == QEvent::MetaCall && watched.inherits("QDBusVirtualObject");
    }
};

} // namespace

void refuseReadersFocusOnHiddenWidgets(QApplication &application)
{
    application.installEventFilter(new HiddenFocusFilter(&application));
}

} // namespace Lumis
