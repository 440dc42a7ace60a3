/*
 * Passes a reader event on to the previously installed update handler, or else along Qt's default
 * route.
 */
#include "accessibility/UpdateHandlerChain.h"

namespace Lumis {

void handOn(QAccessible::UpdateHandler previous, QAccessibleEvent *event)
{
    if (previous) {
        previous(event);
        return;
    }
    // The handler is lifted for the moment so updateAccessibility takes Qt's own route rather than
    // re-entering the filter.
    const QAccessible::UpdateHandler installed = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(installed);
}

} // namespace Lumis
