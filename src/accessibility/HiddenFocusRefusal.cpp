#include "accessibility/HiddenFocusRefusal.h"

#include "accessibility/UpdateHandlerChain.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace Lumis {

namespace {

/// A request of a reader being answered: where the focus was as it came, and what its answer
/// may not change.
struct Request
{
    QPointer<QWidget> focusBefore;
    QAccessible::UpdateHandler previousHandler = nullptr;
    bool restoring = false;
    // Deleted as the request ends, it ends the request at an event loop run before.
    std::unique_ptr<QObject> loopProbe;
};

std::unique_ptr<Request> g_request;

bool isShown(const QWidget *widget)
{
    return !widget || widget->isVisible();
}

bool isFocusEvent(QEvent::Type type)
{
    return type == QEvent::FocusIn || type == QEvent::FocusOut
           || type == QEvent::FocusAboutToChange;
}

// A focus told while the request moves it to a hidden widget, or takes it back, reaches no
// reader.
void dropHiddenFocus(QAccessibleEvent *event)
{
    const bool hidden
            = event->type() == QAccessible::Focus
              && (g_request->restoring || !isShown(qobject_cast<QWidget *>(event->object())));
    if (!hidden)
        handOn(g_request->previousHandler, event);
}

// The focus a request gave a hidden widget goes back where it was, as if it had never left.
void endRequest()
{
    QWidget *focused = QApplication::focusWidget();
    if (!isShown(focused) && focused != g_request->focusBefore) {
        g_request->restoring = true;
        if (g_request->focusBefore)
            g_request->focusBefore->setFocus(Qt::OtherFocusReason);
        else
            focused->clearFocus();
    }
    QAccessible::installUpdateHandler(g_request->previousHandler);
    g_request.reset();
}

void beginRequest()
{
    g_request = std::make_unique<Request>();
    g_request->focusBefore = QApplication::focusWidget();
    g_request->previousHandler = QAccessible::installUpdateHandler(&dropHiddenFocus);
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
        // Neither the hidden widget nor the one that keeps the focus learns of the passage.
        return g_request && isFocusEvent(event->type())
               && (g_request->restoring || !isShown(QApplication::focusWidget()));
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
