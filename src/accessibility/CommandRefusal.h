#pragma once

#include <functional>

class QAction;

namespace Lumis {

/// Whether the program refuses, now, the command that \a action runs (another command waits for
/// a question, a file dialog or a read): a press of it would do nothing.
using CommandRefusal = std::function<bool(const QAction &action)>;

} // namespace Lumis
