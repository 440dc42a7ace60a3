/*
 * desktopWorkingPlace gathers the active window's area, known on X only, together with the pointer
 * position. workingScreen takes the first of these that lies on a screen, else the primary screen.
 * Each lookup that fails yields an empty optional and falls through to the next source.
 */
#include "aux_program/WorkingScreen.h"

#include "platform/XActiveWindow.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace NorvikAux {

namespace {

// Qt's X platform lends its connection; on the others there is no X server to ask.
std::optional<QRect> activeWindowOnX()
{
    if (QGuiApplication::platformName() != u"xcb"_s)
        return {};
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return {};
    const auto devicePixels
            = Lumis::activeXWindow(x11->connection(), Lumis::displayRoot(x11->connection()));
    if (!devicePixels)
        return {};
    // X reports device pixels; screenAt compares against Qt's geometry, so the area is converted
    // first.
    return inDeviceIndependentPixels(*devicePixels, QGuiApplication::screens());
}

} // namespace

QScreen *workingScreen(const WorkingPlace &place)
{
    if (place.activeWindow) {
        // A window whose centre is on no screen falls through to the pointer.
        if (QScreen *screen = QGuiApplication::screenAt(place.activeWindow->center()))
            return screen;
    }
    if (place.pointer) {
        if (QScreen *screen = QGuiApplication::screenAt(*place.pointer))
            return screen;
    }
    return QGuiApplication::primaryScreen();
}

std::optional<QRect> inDeviceIndependentPixels(const QRect &devicePixels,
                                               const QList<QScreen *> &screens)
{
    for (const QScreen *screen : screens) {
        const QRect geometry = screen->geometry();
        const qreal ratio = screen->devicePixelRatio();
        // The corner stays at Qt's coordinates while the size scales: geometry (1920,0) 1280×720
        // at ratio 2 covers (1920,0) 2560×1440.
        const QRect screenInDevicePixels(geometry.topLeft(),
                                         (QSizeF(geometry.size()) * ratio).toSize());
        if (!screenInDevicePixels.contains(devicePixels.center()))
            continue;
        // Only the offset from the corner is divided: a device area at (2120,100), 400×200 on that
        // screen gives (2020,50), 200×100.
        const QPointF fromCorner = QPointF(devicePixels.topLeft() - geometry.topLeft()) / ratio;
        return QRect(geometry.topLeft() + fromCorner.toPoint(),
                     (QSizeF(devicePixels.size()) / ratio).toSize());
    }
    return {};
}

WorkingPlace desktopWorkingPlace()
{
    return {activeWindowOnX(), QCursor::pos()};
}

} // namespace NorvikAux
