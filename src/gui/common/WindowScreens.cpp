#include "gui/common/WindowScreens.h"

#include "gui/common/FormLookup.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace Lumis {

namespace {

/// The screen under the centre of \a window, the one a window manager counts it on; null for none.
QScreen *screenHolding(const QWidget *window)
{
    return window ? QGuiApplication::screenAt(window->frameGeometry().center()) : nullptr;
}

/// The room Qt leaves for a frame left of and above a dialog it centres on a screen: the widest
/// frame edges among the program's shown windows, looked for until both are found, or 10 and 40
/// where either is none (no window manager) or wider than a frame's.
QPoint frameAllowance()
{
    QPoint widest;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (auto window = windows.cbegin();
         window != windows.cend() && (widest.x() == 0 || widest.y() == 0); ++window) {
        if (!(*window)->isVisible())
            continue;
        const QPoint edges = (*window)->geometry().topLeft() - (*window)->pos();
        widest = QPoint(std::max(widest.x(), edges.x()), std::max(widest.y(), edges.y()));
    }
    if (widest.x() == 0 || widest.y() == 0 || widest.x() >= 10 || widest.y() >= 40)
        return {10, 40};
    return widest;
}

/// Where Qt puts a frame's edge along one axis of a screen's free area, from \a start for
/// \a length, as it centres a dialog of \a size whose frame takes \a frame before it: the
/// client area on the middle, kept whole on the area from its start.
int centredAlong(int start, int length, int size, int frame)
{
    const int place
            = std::min(start + length / 2 - size / 2 - frame, start + length - size - frame);
    return std::max(place, start);
}

/// Moves the top-level \a window where Qt centres a dialog of its size on the free area of
/// \a screen: its client area on the middle, its frame allowed for as Qt allows for it.
void placeAsQtCentresADialog(QWidget &window, QScreen &screen)
{
    const QRect free = screen.availableGeometry();
    const QPoint frame = frameAllowance();
    window.setScreen(&screen);
    window.move(centredAlong(free.x(), free.width(), window.width(), frame.x()),
                centredAlong(free.y(), free.height(), window.height(), frame.y()));
}

} // namespace

QScreen *mainWindowScreen()
{
    if (QScreen *screen = screenHolding(modGeneral::RetornaForm(QStringLiteral("frmMDI"))))
        return screen;
    return QGuiApplication::primaryScreen();
}

QScreen *activeWindowScreen()
{
    if (QScreen *screen = screenHolding(QApplication::activeWindow()))
        return screen;
    return mainWindowScreen();
}

void centreOnMainWindowsScreen(QWidget &window)
{
    if (QScreen *screen = mainWindowScreen())
        placeAsQtCentresADialog(window, *screen);
}

void keepOnMainWindowsScreen(QWidget &window)
{
    if (screenHolding(&window) != mainWindowScreen())
        centreOnMainWindowsScreen(window);
}

void keepBoxOnActiveWindowsScreen(QWidget &box)
{
    QScreen *wanted = activeWindowScreen();
    if (wanted && screenHolding(&box) != wanted)
        placeAsQtCentresADialog(box, *wanted);
}

} // namespace Lumis
