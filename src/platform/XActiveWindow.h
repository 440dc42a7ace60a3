#pragma once

#include <QRect>

#include <cstdint>
#include <optional>

struct xcb_connection_t;

namespace Lumis {

/// The window the X desktop names active (the root window's _NET_ACTIVE_WINDOW, which window
/// managers keep) under \a root, read on \a connection: its area without the window manager's
/// frame, in the server's pixels from the root's corner. None when no window is named, or the
/// named one is gone or stands under another root: what the server answers with an X error
/// counts as none, and reaches no event queue.
std::optional<QRect> activeXWindow(xcb_connection_t *connection, std::uint32_t root);

/// The root window of the X screen that DISPLAY names (its first screen when DISPLAY names none,
/// or one the server does not have), as Qt's X platform takes it for its primary screen.
std::uint32_t displayRoot(xcb_connection_t *connection);

} // namespace Lumis
