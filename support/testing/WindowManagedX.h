#pragma once

#include "ChildProcess.h"
#include "VirtualXServer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

/// A widget test on an X server of its own under a window manager (openbox), which gives the
/// windows the focus as a desktop does: a window shown takes it, and a window that closes hands
/// it to the one below. The test's program runs twice: first it starts the server and the
/// window manager, then itself again on them, and ends with that run's status.
namespace WindowManagedX {

// Set in the run on the display: empty, or why it has no window manager to run under.
inline constexpr char UnavailableVariable[] = "LUMIS_TEST_NO_WINDOW_MANAGER";
// A wait that a busy machine does not outlast: the server's start, the window manager's.
inline constexpr int StartMs = 120'000;

/// Why this run has no window manager to run under; empty when it has one. A test skips then.
inline QString unavailable()
{
    return qEnvironmentVariable(UnavailableVariable);
}

/// Whether a window manager has taken the screen of \a display within \a timeoutMs: it names
/// its check window on the root window, as the desktop's rules ask.
inline bool windowManagerRuns(const QString &display, int timeoutMs)
{
    xcb_connection_t *connection = xcb_connect(display.toLatin1().constData(), nullptr);
    const char name[] = "_NET_SUPPORTING_WM_CHECK";
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, false, std::strlen(name), name), nullptr);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    bool runs = false;
    for (QDeadlineTimer deadline(timeoutMs); atom && !runs && !deadline.hasExpired();) {
        xcb_get_property_reply_t *check = xcb_get_property_reply(
                connection,
                xcb_get_property(connection, false, root, atom->atom, XCB_ATOM_WINDOW, 0, 1),
                nullptr);
        runs = check && xcb_get_property_value_length(check) > 0;
        std::free(check);
        if (!runs)
            QThread::msleep(50);
    }
    std::free(atom);
    xcb_disconnect(connection);
    return runs;
}

/// Presses \a keys on this run's display as a keyboard does (xdotool's arguments), the program's
/// events read meanwhile; false when they were not pressed within \a timeoutMs.
inline bool pressKeys(const QStringList &keys, int timeoutMs)
{
    QProcess xdotool;
    endWithThisProcess(xdotool);
    xdotool.start(QStringLiteral("xdotool"), keys);
    return QTest::qWaitFor([&xdotool] { return xdotool.state() == QProcess::NotRunning; },
                           timeoutMs)
           && xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
}

/// Starts the X server and the window manager and runs this program again on them with the
/// arguments \a argc, \a argv; returns that run's exit status. Without Xvfb or openbox the run
/// is told why (unavailable()), on Qt's offscreen platform.
inline int runOnOwnDisplay(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    VirtualXServer server;
    QProcess windowManager;
    const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() || openbox.isEmpty()) {
        environment.insert(QString::fromLatin1(UnavailableVariable),
                           QStringLiteral("Xvfb and openbox are needed (Debian packages xvfb, "
                                          "openbox): scripts/install-dependencies.sh test"));
    } else {
        if (!server.start({QStringLiteral("-screen"), QStringLiteral("0"),
                           QStringLiteral("1280x1024x24")},
                          StartMs)) {
            qCritical("The X server did not start: %s", qPrintable(server.errorString()));
            return EXIT_FAILURE;
        }
        environment.insert(QStringLiteral("DISPLAY"), server.display());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        windowManager.setProcessEnvironment(environment);
        windowManager.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        endWithThisProcess(windowManager);
        windowManager.start(openbox, {QStringLiteral("--sm-disable")});
        if (!windowManager.waitForStarted() || !windowManagerRuns(server.display(), StartMs)) {
            qCritical("openbox did not take the X screen");
            return EXIT_FAILURE;
        }
        environment.insert(QString::fromLatin1(UnavailableVariable), QString());
    }
    QProcess test;
    test.setProcessEnvironment(environment);
    test.setProcessChannelMode(QProcess::ForwardedChannels);
    test.setInputChannelMode(QProcess::ForwardedInputChannel);
    endWithThisProcess(test);
    test.start(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1));
    test.waitForFinished(-1);
    windowManager.terminate();
    windowManager.waitForFinished();
    return test.exitStatus() == QProcess::NormalExit ? test.exitCode() : EXIT_FAILURE;
}

} // namespace WindowManagedX

/// QTEST_MAIN for a test that runs on an X display of its own under a window manager.
#define LUMIS_QTEST_MAIN_ON_WINDOW_MANAGED_X(TestObject) \
    int main(int argc, char *argv[]) \
    { \
        if (!qEnvironmentVariableIsSet(WindowManagedX::UnavailableVariable)) \
            return WindowManagedX::runOnOwnDisplay(argc, argv); \
        QApplication application(argc, argv); \
        TestObject test; \
        return QTest::qExec(&test, argc, argv); \
    }
