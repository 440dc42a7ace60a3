#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

#include <functional>
#include <optional>

class QScreen;

/// The screen the user works on when the program is asked for a window. The program cannot know
/// its caller's window; it goes where window managers put a new window: on the screen of the
/// active window (the caller's, when the user just asked it for the window), else on the
/// pointer's.
namespace NorvikAux {

/// Where the user works, as the desktop tells it, each part when known: in Qt's
/// device-independent pixels of the desktop, as a window's geometry.
struct WorkingPlace
{
    /// The active window's area, whichever program's it is.
    std::optional<QRect> activeWindow;
    std::optional<QPoint> pointer;
};

/// Asks the desktop where the user works now.
using WorkingPlaceSource = std::function<WorkingPlace()>;

/// The screen that holds the centre of the active window of \a place, else the one that holds
/// its pointer, else the primary screen.
QScreen *workingScreen(const WorkingPlace &place);

/// \a devicePixels, an area of the desktop in the pixels the window system counts, in Qt's
/// device-independent pixels, as Qt counts them for a window on the screen among \a screens that
/// holds its centre: from that screen's corner, which Qt leaves where the window system puts it,
/// divided by that screen's device-pixel ratio. None when no screen holds its centre.
std::optional<QRect> inDeviceIndependentPixels(const QRect &devicePixels,
                                               const QList<QScreen *> &screens);

/// Where the user works now: the active window as the X desktop names it (none on other
/// platforms), and the pointer.
WorkingPlace desktopWorkingPlace();

} // namespace NorvikAux
