#include "platform/ProgramEnvironment.h"
#include "platform/XPlatform.h"
#include "testing/VirtualXServer.h"

#include <QScopeGuard>
#include <QTest>

#include <xcb/xcb.h>

#include <cerrno>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace Lumis;
using namespace Qt::StringLiterals;

class TestXPlatform : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void choosesX_data();
    void choosesX();
    void saysWhyTheDisplayRefusedAndWhereTheKeyIsLookedFor_data();
    void saysWhyTheDisplayRefusedAndWhereTheKeyIsLookedFor();
    void gtkBridgeIsKeptOutOfThisProgramAlone();
    void writeToAGoneDisplayFails();
};

namespace {
QProcessEnvironment environmentOf(const QStringList &variables)
{
    QProcessEnvironment environment;
    for (const QString &variable : variables)
        environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    return environment;
}
} // namespace

// The program's command line after its name, its environment as NAME=VALUE, the X displays that
// answer, and what it starts with: the arguments added for Qt, or why it cannot start.
void TestXPlatform::choosesX_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("answering");
    QTest::addColumn<QStringList>("qtArguments");
    QTest::addColumn<QString>("failure");

    const QStringList waylandSession{u"XDG_SESSION_TYPE=wayland"_s, u"WAYLAND_DISPLAY=wayland-0"_s,
                                     u"DISPLAY=:0"_s};
    const QStringList onX{u"-platform"_s, u"xcb"_s};
    const QStringList x0{u":0"_s};
    const QString noDisplay = u"Lumis needs an X display (X11 or XWayland): DISPLAY is not set."_s;

    QTest::newRow("Wayland session") << QStringList() << waylandSession << x0 << onX << QString();
    for (const QString &platform : {u"wayland"_s, u"wayland-egl"_s, u"wayland;xcb"_s, u"eglfs"_s}) {
        QTest::addRow("Wayland session, profile names %s", qPrintable(platform))
                << QStringList() << waylandSession + QStringList{u"QT_QPA_PLATFORM="_s + platform}
                << x0 << onX << QString();
    }
    QTest::newRow("X session") << QStringList()
                               << QStringList{u"XDG_SESSION_TYPE=x11"_s, u"DISPLAY=:0"_s} << x0
                               << onX << QString();
    QTest::newRow("profile names xcb")
            << QStringList() << QStringList{u"QT_QPA_PLATFORM=xcb"_s, u"DISPLAY=:0"_s} << x0 << onX
            << QString();

    // Platforms that show no window on this machine's screens are kept, with or without X.
    QTest::newRow("offscreen without a display")
            << QStringList() << QStringList{u"QT_QPA_PLATFORM=offscreen"_s} << QStringList()
            << QStringList() << QString();
    QTest::newRow("minimal in a Wayland session")
            << QStringList() << waylandSession + QStringList{u"QT_QPA_PLATFORM=minimal"_s} << x0
            << QStringList() << QString();
    QTest::newRow("vnc with its options")
            << QStringList() << QStringList{u"QT_QPA_PLATFORM=vnc:size=1024x768"_s} << QStringList()
            << QStringList() << QString();
    QTest::newRow("offscreen first of a list")
            << QStringList() << QStringList{u"QT_QPA_PLATFORM=offscreen;xcb"_s} << QStringList()
            << QStringList() << QString();

    // The command line's platform is the caller's word for this one run.
    QTest::newRow("-platform on the command line")
            << QStringList{u"-platform"_s, u"wayland"_s}
            << waylandSession + QStringList{u"QT_QPA_PLATFORM=wayland"_s} << x0 << QStringList()
            << QString();
    QTest::newRow("--platform on the command line, no display")
            << QStringList{u"--platform"_s, u"offscreen"_s} << QStringList() << QStringList()
            << QStringList() << QString();

    // Qt's X platform connects to the display the command line names, else to DISPLAY's.
    QTest::newRow("-display on the command line")
            << QStringList{u"-display"_s, u":1"_s} << QStringList{u"DISPLAY=:5"_s}
            << QStringList{u":1"_s} << onX << QString();
    QTest::newRow("--display without DISPLAY")
            << QStringList{u"--display"_s, u":1"_s} << QStringList() << QStringList{u":1"_s} << onX
            << QString();

    QTest::newRow("Wayland session without XWayland")
            << QStringList()
            << QStringList{u"XDG_SESSION_TYPE=wayland"_s, u"WAYLAND_DISPLAY=wayland-0"_s,
                           u"QT_QPA_PLATFORM=wayland"_s}
            << QStringList() << QStringList() << noDisplay;
    QTest::newRow("empty DISPLAY") << QStringList() << QStringList{u"DISPLAY="_s} << QStringList()
                                   << QStringList() << noDisplay;
    QTest::newRow("X display that does not answer")
            << QStringList() << QStringList{u"DISPLAY=:5"_s} << x0 << QStringList()
            << u"Lumis needs an X display (X11 or XWayland): none answers at \":5\"."_s;
}

void TestXPlatform::choosesX()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(QStringList, answering);
    const PlatformChoice choice = choosePlatform(
            u"Lumis"_s, QStringList{u"Lumis"_s} + arguments, environmentOf(environment),
            [&answering](const QString &display) {
                return XDisplayReply{answering.contains(display) ? XDisplayAnswer::Accepted
                                                                 : XDisplayAnswer::None,
                                     {}};
            });
    QTEST(choice.qtArguments, "qtArguments");
    QTEST(choice.failure, "failure");
}

// The environment of a program whose X display refused the connection, the reason the server
// gave, and what the line that says so tells after it: the server's reason and where the key was
// looked for, where libxcb looks for it.
void TestXPlatform::saysWhyTheDisplayRefusedAndWhereTheKeyIsLookedFor_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("where");
    const QStringList home{u"DISPLAY=:7"_s, u"HOME=/home/ana"_s};
    // clang-format off
    const QString wrongKey = u"Invalid MIT-MAGIC-COOKIE-1 key"_s;
    const QString saysWrongKey = u", saying \"Invalid MIT-MAGIC-COOKIE-1 key\"; "_s;
    QTest::newRow("XAUTHORITY")          << home + QStringList{u"XAUTHORITY=/run/user/1000/xauth_Qa1"_s} << wrongKey
                                         << saysWrongKey + u"its key is looked for in \"/run/user/1000/xauth_Qa1\" (XAUTHORITY)."_s;
    QTest::newRow("empty XAUTHORITY")    << home + QStringList{u"XAUTHORITY="_s} << wrongKey
                                         << saysWrongKey + u"its key is looked for in \"\" (XAUTHORITY)."_s;
    QTest::newRow("HOME")                << home << wrongKey
                                         << saysWrongKey + u"its key is looked for in \"/home/ana/.Xauthority\"."_s;
    QTest::newRow("HOME is /")           << QStringList{u"DISPLAY=:7"_s, u"HOME=/"_s} << wrongKey
                                         << saysWrongKey + u"its key is looked for in \"/.Xauthority\"."_s;
    QTest::newRow("neither")             << QStringList{u"DISPLAY=:7"_s} << wrongKey
                                         << saysWrongKey + u"no key is looked for, as neither XAUTHORITY nor HOME is set."_s;
    QTest::newRow("no key sent")         << home << u"Authorization required, but no authorization protocol specified"_s
                                         << u", saying \"Authorization required, but no authorization protocol specified\"; its key is looked for in \"/home/ana/.Xauthority\"."_s;
    QTest::newRow("server full")         << home << u"Maximum number of clients reached"_s
                                         << u", saying \"Maximum number of clients reached\"; its key is looked for in \"/home/ana/.Xauthority\"."_s;
    // clang-format on
}

void TestXPlatform::saysWhyTheDisplayRefusedAndWhereTheKeyIsLookedFor()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, reason);
    QFETCH(QString, where);
    const PlatformChoice choice = choosePlatform(
            u"Lumis"_s, {u"Lumis"_s}, environmentOf(environment), [&reason](const QString &) {
                return XDisplayReply{XDisplayAnswer::Refused, reason};
            });
    QCOMPARE(choice.qtArguments, QStringList());
    QCOMPARE(choice.failure,
             u"Lumis needs an X display (X11 or XWayland): the one at \":7\" refused the "
             u"connection"_s
                     + where);
}

// The program keeps GTK's accessibility bridge out of itself, and the programs it starts get the
// caller's environment, which set nothing for the bridge.
void TestXPlatform::gtkBridgeIsKeptOutOfThisProgramAlone()
{
    qunsetenv("NO_AT_BRIDGE");
    keepGtkAccessibilityBridgeOut();
    QCOMPARE(qgetenv("NO_AT_BRIDGE"), "1");
    const QProcessEnvironment started = startedProgramEnvironment();
    QVERIFY(!started.contains(u"NO_AT_BRIDGE"_s));
    QCOMPARE(started.value(u"PATH"_s), qEnvironmentVariable("PATH"));
}

// When the X server goes, the program may write to it before it reads of its end (libxcb writes
// without reading while another thread waits for the next event, as Qt's event reader does): the
// write fails, and does not end the program. Written from a child process that starts as a
// program does, with SIGPIPE's default, which this test process, having started the server, no
// longer has.
void TestXPlatform::writeToAGoneDisplayFails()
{
    VirtualXServer server;
    QVERIFY2(server.start({}, 120'000), qPrintable(server.errorString()));
    xcb_connection_t *connection = xcb_connect(server.display().toLatin1().constData(), nullptr);
    const auto disconnect = qScopeGuard([connection] { xcb_disconnect(connection); });
    QVERIFY(!xcb_connection_has_error(connection));
    server.process().terminate();
    QVERIFY(server.process().waitForFinished());

    const pid_t writer = ::fork();
    QVERIFY(writer != -1);
    if (writer == 0) {
        std::signal(SIGPIPE, SIG_DFL);
        letWritesToAGoneDisplayFail();
        const char noOperation[] = {char(127), 0, 1, 0}; // the request, 4 bytes long
        const bool failed
                = ::write(xcb_get_file_descriptor(connection), noOperation, sizeof noOperation)
                          == -1
                  && errno == EPIPE;
        ::_exit(failed ? 0 : 2);
    }
    int status = 0;
    QCOMPARE(::waitpid(writer, &status, 0), writer);
    QVERIFY2(!WIFSIGNALED(status),
             qPrintable(u"signal %1 ended the program as it wrote to its gone display"_s.arg(
                     WTERMSIG(status))));
    QCOMPARE(WEXITSTATUS(status), 0);
}

QTEST_GUILESS_MAIN(TestXPlatform)
#include "tst_xplatform.moc"
