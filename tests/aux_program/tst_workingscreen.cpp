#include "../gui/ScaledScreens.h"

#include "aux_program/WorkingScreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <private/qhighdpiscaling_p.h>

using namespace NorvikAux;
using namespace Qt::StringLiterals;

// The screen the user works on, on screens of device-pixel ratios 1, 1.5 and 2 side by side,
// where the X server's pixels and Qt's part ways.
class TestWorkingScreen : public QObject
{
    Q_OBJECT

public:
    static void initMain() { ScaledScreens::use(); }

private Q_SLOTS:
    void findsTheActiveWindowsScreen_data();
    void findsTheActiveWindowsScreen();
    void knowsNoActiveWindowOffX();
};

void TestWorkingScreen::findsTheActiveWindowsScreen_data()
{
    QTest::addColumn<QString>("screen");  // of the active window
    QTest::addColumn<QString>("pointer"); // the pointer's screen
    for (qsizetype i = 0; i < ScaledScreens::Names.size(); ++i) {
        const QString &screen = ScaledScreens::Names.at(i);
        ScaledScreens::newRow("active window", screen)
                << ScaledScreens::Names.at((i + 1) % ScaledScreens::Names.size());
    }
}

// An active window given in the X server's pixels stands, in Qt's pixels, where Qt puts a window
// of those pixels, and its screen is where the windows go, whatever screen the pointer is on.
void TestWorkingScreen::findsTheActiveWindowsScreen()
{
    QFETCH(QString, screen);
    QFETCH(QString, pointer);
    QScreen *home = ScaledScreens::named(screen);
    QVERIFY(home);
    // Near the screen's bottom right corner, where the X server's pixels lie beyond the screen's
    // size in Qt's; whole pixels at every ratio of these screens.
    const QSize room = home->geometry().size() - QSize(220, 170);
    const QRect window(home->geometry().topLeft()
                               + QPoint(room.width() / 2 * 2, room.height() / 2 * 2),
                       QSize(200, 150));
    const QRect devicePixels = QHighDpi::toNativePixels(window, home);
    const std::optional<QRect> active
            = inDeviceIndependentPixels(devicePixels, QGuiApplication::screens());
    QCOMPARE(active.value_or(QRect()), window);

    const WorkingPlace place{active, ScaledScreens::named(pointer)->geometry().center()};
    QCOMPARE(workingScreen(place)->name(), screen);

    // Far right of the screens, which end at 4800 in the X server's pixels: on none of them.
    QCOMPARE(inDeviceIndependentPixels(devicePixels.translated(20000, 0),
                                       QGuiApplication::screens()),
             std::nullopt);
}

void TestWorkingScreen::knowsNoActiveWindowOffX()
{
    QCOMPARE(desktopWorkingPlace().activeWindow, std::nullopt);
}

QTEST_MAIN(TestWorkingScreen)
#include "tst_workingscreen.moc"
