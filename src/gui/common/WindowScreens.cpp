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

void keepBoxOnActiveWindowsScreen(QWidget &box)
{
    QScreen *wanted = activeWindowScreen();
    if (!wanted || screenHolding(&box) == wanted)
        return;
    // As Qt centres a box on a screen, kept whole on it from its top-left corner.
    const QRect free = wanted->availableGeometry();
    const QPoint centred(free.x() + free.width() / 2 - box.width() / 2,
                         free.y() + free.height() / 2 - box.height() / 2);
    box.setScreen(wanted);
    box.move(std::max(free.left(), std::min(centred.x(), free.right() + 1 - box.width())),
             std::max(free.top(), std::min(centred.y(), free.bottom() + 1 - box.height())));
}

} // namespace Lumis
