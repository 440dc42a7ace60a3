#include "testing/ChildProcess.h"
#include "testing/PrivateSessionBus.h"

#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Waits that a busy machine does not outlast: a program's start and its end.
constexpr int ProgramStartMs = 120'000;
constexpr int ProgramEndMs = 30'000;

const QString Lumis = QStringLiteral(LUMIS_PROGRAM);
const QString NorvikAux = QStringLiteral(NORVIKAUX_PROGRAM);

// The environment of a terminal of a Wayland session whose compositor is not there (no socket
// of that name), its X display at \a display (none when empty), and the profile's Qt platform
// \a platform (none when empty). Qt's messages go to the output, as in a terminal.
QProcessEnvironment waylandSession(const QString &display, const QString &platform)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"XDG_SESSION_TYPE"_s, u"wayland"_s);
    environment.insert(u"WAYLAND_DISPLAY"_s, u"wayland-lumis-test"_s);
    environment.insert(u"QT_FORCE_STDERR_LOGGING"_s, u"1"_s);
    environment.remove(u"DISPLAY"_s);
    environment.remove(u"QT_QPA_PLATFORM"_s);
    if (!display.isEmpty())
        environment.insert(u"DISPLAY"_s, display);
    if (!platform.isEmpty())
        environment.insert(u"QT_QPA_PLATFORM"_s, platform);
    return environment;
}

// A display at which no X server runs: neither its lock nor its socket is there.
QString displayWithoutServer()
{
    int number = 4000;
    while (QFile::exists(u"/tmp/.X%1-lock"_s.arg(number))
           || QFile::exists(u"/tmp/.X11-unix/X%1"_s.arg(number)))
        ++number;
    return u":%1"_s.arg(number);
}
} // namespace

// Lumis and NorvikAux built here, started as programs from a terminal of a Wayland session:
// on an X display of the test's own, and where no X display answers.
class TestXProgramStart : public QObject
{
    Q_OBJECT

public:
    ~TestXProgramStart() override
    {
        m_xServer.terminate();
        m_xServer.waitForFinished();
    }

private Q_SLOTS:
    void initTestCase();
    void startsOnX_data();
    void startsOnX();
    void saysWhenNoXDisplayAnswers_data();
    void saysWhenNoXDisplayAnswers();

private:
    QList<int> xConnectionCounts(qint64 pid);

    PrivateSessionBus m_bus;
    QProcess m_xServer;
    QString m_display;
    // What the X server told of its clients' connections so far.
    QByteArray m_xAudit;
};

void TestXProgramStart::initTestCase()
{
    QVERIFY(m_bus.start());
    const QString xvfb = QStandardPaths::findExecutable(u"Xvfb"_s);
    QVERIFY2(!xvfb.isEmpty(), "Xvfb is not installed (Debian package xvfb)");
    // The server picks a free display and writes its number to the output; its audit tells
    // which process opens and closes each connection.
    endWithThisProcess(m_xServer);
    m_xServer.start(xvfb, {u"-displayfd"_s, u"1"_s, u"-nolisten"_s, u"tcp"_s, u"-audit"_s, u"4"_s,
                           u"-screen"_s, u"0"_s, u"1280x1024x24"_s});
    QVERIFY(m_xServer.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(m_xServer.canReadLine() || m_xServer.state() != QProcess::Running,
                             ProgramStartMs);
    QVERIFY2(m_xServer.canReadLine(), m_xServer.readAllStandardError().constData());
    m_display = u':' + QString::fromLatin1(m_xServer.readLine().trimmed());
}

// How many connections to the test's X server the process \a pid held after each of its
// openings and closings so far, as the server's audit tells.
QList<int> TestXProgramStart::xConnectionCounts(qint64 pid)
{
    m_xAudit += m_xServer.readAllStandardError();
    static const QRegularExpression event(
            uR"(client (\d+) (connected from .*pid=(\d+)|disconnected))"_s);
    QHash<QString, qint64> openBy;
    QList<int> counts;
    for (auto match = event.globalMatch(QString::fromLocal8Bit(m_xAudit)); match.hasNext();) {
        const QRegularExpressionMatch connection = match.next();
        const qint64 by = connection.captured(3).isEmpty() ? openBy.take(connection.captured(1))
                                                           : connection.captured(3).toLongLong();
        if (!connection.captured(3).isEmpty())
            openBy.insert(connection.captured(1), by);
        if (by == pid)
            counts.append(int(openBy.values().count(pid)));
    }
    return counts;
}

void TestXProgramStart::startsOnX_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("platform");
    QTest::newRow("Lumis, the session's platform") << Lumis << QString();
    QTest::newRow("Lumis, the profile names wayland") << Lumis << u"wayland"_s;
    QTest::newRow("NorvikAux, the session's platform") << NorvikAux << QString();
    QTest::newRow("NorvikAux, the profile names wayland") << NorvikAux << u"wayland"_s;
}

// The program comes up on the X display, which it holds once it is on its bus, and says nothing
// of the platform it did not take. As it starts, it never leaves the X server without a
// connection of its own: a server that has no other client then resets, and may refuse Qt's
// connection meanwhile (a fresh Xvfb, as scripts/run.sh starts, on a busy machine).
void TestXProgramStart::startsOnX()
{
    QFETCH(QString, program);
    QFETCH(QString, platform);
    QProcess started;
    started.setProcessChannelMode(QProcess::MergedChannels);
    started.setProcessEnvironment(waylandSession(m_display, platform));
    endWithThisProcess(started);
    started.start(program, {});
    QVERIFY(started.waitForStarted());
    const qint64 pid = started.processId();
    const auto isUpOnX = [&] {
        const QList<int> xConnections = xConnectionCounts(pid);
        return isOnTheBus(pid) && !xConnections.isEmpty() && xConnections.last() > 0;
    };
    const bool cameUpOnX
            = QTest::qWaitFor([&] { return isUpOnX() || started.state() != QProcess::Running; },
                              ProgramStartMs)
              && started.state() == QProcess::Running;
    const QList<int> xConnections = xConnectionCounts(pid);
    started.terminate();
    started.waitForFinished(ProgramEndMs);
    const QByteArray output = started.readAll();
    QVERIFY2(cameUpOnX,
             QByteArray("not on the X display and its bus in time: " + output).constData());
    QVERIFY2(!xConnections.contains(0), "it left the X server without a connection of its own");
    QVERIFY2(!output.contains("qt.qpa"), output.constData());
}

void TestXProgramStart::saysWhenNoXDisplayAnswers_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QByteArray>("message");
    const QByteArray noDisplay = " needs an X display (X11 or XWayland): DISPLAY is not set.\n";
    QTest::newRow("Lumis, no XWayland") << Lumis << QString() << "Lumis" + noDisplay;
    QTest::newRow("NorvikAux, no XWayland") << NorvikAux << QString() << "NorvikAux" + noDisplay;
    const QString gone = displayWithoutServer();
    QTest::newRow("Lumis, the X display has gone")
            << Lumis << gone
            << "Lumis needs an X display (X11 or XWayland): none answers at \"" + gone.toUtf8()
                       + "\".\n";
}

// The program ends with one line that says why, and a status of failure, not Qt's abort.
void TestXProgramStart::saysWhenNoXDisplayAnswers()
{
    QFETCH(QString, program);
    QFETCH(QString, display);
    QProcess started;
    started.setProcessChannelMode(QProcess::MergedChannels);
    started.setProcessEnvironment(waylandSession(display, u"wayland"_s));
    endWithThisProcess(started);
    started.start(program, {});
    QVERIFY(started.waitForFinished(ProgramStartMs));
    QTEST(started.readAll(), "message");
    QCOMPARE(started.exitStatus(), QProcess::NormalExit);
    QCOMPARE(started.exitCode(), 1);
}

QTEST_GUILESS_MAIN(TestXProgramStart)
#include "tst_xprogramstart.moc"
