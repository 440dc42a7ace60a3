#pragma once

#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QTest>
#include <QWidget>

/// Screens of device-pixel ratios 1, 1.5 and 2 side by side (scaled_screens.json), so that one
/// test run checks a window at each ratio. Qt scales them from their logical DPI, as it scales
/// a desktop's screens; the caller's own scaling (QT_SCALE_FACTOR, QT_FONT_DPI …) acts on top.
/// "ratio 1" comes first by place and by name, so it is the primary screen, where a test's
/// other windows go.
namespace ScaledScreens {

inline const QStringList Names{QStringLiteral("ratio 1"), QStringLiteral("ratio 1.5"),
                               QStringLiteral("ratio 2")};

/// Runs the test on the offscreen platform with these screens; called from the test's
/// initMain(), before the application starts.
inline void use()
{
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" LUMIS_SCALED_SCREENS);
}

/// The screen named \a name, or null when the test runs without these screens.
inline QScreen *named(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}

/// Puts the top-level \a window, not shown yet, at the top-left corner of the screen named
/// \a name; without such a screen it stays on the primary one.
inline void placeOn(QWidget &window, const QString &name)
{
    if (QScreen *screen = named(name)) {
        window.setScreen(screen);
        window.move(screen->availableGeometry().topLeft());
    }
}

/// Adds a data row named "\a name, <screen>" whose first column, "screen", names \a screen.
inline QTestData &newRow(const char *name, const QString &screen)
{
    return QTest::addRow("%s, %s", name, qPrintable(screen)) << screen;
}

} // namespace ScaledScreens
