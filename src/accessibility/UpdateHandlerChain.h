#pragma once

#include <QAccessible>

namespace Lumis {

/// Hands \a event on to \a previous, the handler found installed as a filter of reader events was
/// installed, else to the platform's bridge, as Qt hands an event when no handler is installed;
/// whatever handler is installed now (a filter that began inside that one) stays so.
void handOn(QAccessible::UpdateHandler previous, QAccessibleEvent *event);

} // namespace Lumis
