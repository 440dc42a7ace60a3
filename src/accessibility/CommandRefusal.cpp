/*
 * Holds one refusal for the whole run in a function-local static: setCommandRefusal replaces it,
 * isCommandRefused asks it, and an empty one refuses nothing.
 */
#include "accessibility/CommandRefusal.h"

#include <utility>

namespace Lumis {

namespace {

CommandRefusal &commandRefusal()
{
    static CommandRefusal isRefused;
    return isRefused;
}

} // namespace

void setCommandRefusal(CommandRefusal isRefused)
{
    commandRefusal() = std::move(isRefused);
}

bool isCommandRefused(const QAction &action)
{
    return commandRefusal() && commandRefusal()(action);
}

} // namespace Lumis
