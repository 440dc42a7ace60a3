#pragma once

#include <functional>

class QAccessibleEvent;

/// The accessibility events the program sends of its own (where Qt's widgets send theirs
/// themselves). They are built only while a screen reader listens, so that nothing costs
/// without one.
namespace Lumis::AccessibleEvents {

/// Whether a screen reader (or a test's listener) listens.
bool listening();
/// Hands \a event to the screen reader and to the test's listener.
void send(QAccessibleEvent &event);

/// Tests: every event sent goes to \a listener too, which listens as a screen reader does;
/// an empty listener stops listening.
void setTestListener(std::function<void(const QAccessibleEvent &)> listener);

} // namespace Lumis::AccessibleEvents
