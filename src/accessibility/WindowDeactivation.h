#pragma once

class QApplication;

namespace Lumis {

/// Keeps a window that loses the focus from being told to a screen reader as activated.
///
/// Qt tells a reader of a widget window's focus loss as a change of its "active" state, read
/// while the window is still the application's active one: the reader hears it activated, turns
/// to its program and forgets where it stood in the window that took the focus. When the focus
/// goes to another program's window (NorvikAux's calendar from Lumis), that comes after the
/// other window's own activation. The window's deactivation, which Qt tells as it happens, is
/// what the reader hears.
void tellReadersOnlyTheDeactivationOfWindowsLosingTheFocus(QApplication &application);

} // namespace Lumis
