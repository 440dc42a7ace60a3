/*
 * Sends the program's own accessibility events to Qt's accessibility layer and to a test's
 * listener, kept in a function-local static; listening() lets callers skip building events nobody
 * receives.
 */
#include "gui/common/AccessibleEvents.h"

#include <QAccessible>

namespace Lumis::AccessibleEvents {

namespace {

std::function<void(const QAccessibleEvent &)> &testListener()
{
    static std::function<void(const QAccessibleEvent &)> listener;
    return listener;
}

} // namespace

bool listening()
{
    return QAccessible::isActive() || testListener();
}

void send(QAccessibleEvent &event)
{
    if (testListener())
        testListener()(event);
    QAccessible::updateAccessibility(&event);
}

void setTestListener(std::function<void(const QAccessibleEvent &)> listener)
{
    testListener() = std::move(listener);
}

} // namespace Lumis::AccessibleEvents
