#pragma once

class QScreen;
class QWidget;

namespace Lumis {

/// The screen that holds the main window "frmMDI" (the one under its centre). The windows the
/// program places on "the screen" go there, counted from its corner or centre, so that on a
/// desktop of several screens they open beside the main window. The primary screen while there
/// is no main window or no screen holds it.
QScreen *mainWindowScreen();

/// The screen that holds the active window, the one a box asked for from it speaks for; the
/// main window's screen while none of the program's windows is active.
QScreen *activeWindowScreen();

/// Centres the top-level \a window on the free area of mainWindowScreen(), where the program's own
/// windows first come up: where Qt centres a dialog of its size there, its frame allowed for as
/// Qt allows for it, as the boxes stand.
void centreOnMainWindowsScreen(QWidget &window);

/// Centres \a window, being shown again, on mainWindowScreen() when it stands on another screen,
/// as the main window moved there meanwhile; on that screen it stays where it was left.
void keepOnMainWindowsScreen(QWidget &window);

/// Centres \a box, just shown, on activeWindowScreen() where Qt put it on another screen: Qt
/// centres a box without an owner on the screen of the pointer, which may be a screen away from
/// the window it speaks for. It goes where Qt would have centred it there, its frame allowed for
/// as Qt allows for it; on the screen Qt chose the box stays where Qt put it.
void keepBoxOnActiveWindowsScreen(QWidget &box);

} // namespace Lumis
