#pragma once

#include <functional>

class QAction;

namespace Lumis {

/// Whether the program refuses, now, the command that \a action runs (another command waits for
/// a question, a file dialog or a read): a press of it would do nothing.
using CommandRefusal = std::function<bool(const QAction &action)>;

/// Has the interfaces of the items and buttons that run commands (MenuItemAccessible,
/// ToolBarButtonAccessible) ask \a isRefused whether a press of one would do nothing now.
void setCommandRefusal(CommandRefusal isRefused);

/// Whether the command \a action runs is refused now, as the refusal set tells; none refused
/// while none is set.
bool isCommandRefused(const QAction &action);

} // namespace Lumis
