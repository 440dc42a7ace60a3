#include "AuxStandIn.h"
#include "CalendarCommand.h"
#include "PrivateSessionBus.h"

#include "gui/auxiliary/AuxProgram.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <csignal>

using namespace Lumis;
using namespace Qt::StringLiterals;

namespace {
const QString Service = u"br.lumis.NorvikAux"_s;

// The service file that starts the auxiliary program built here.
QByteArray builtProgramService()
{
    QFile file(QStringLiteral(LUMIS_TEST_AUX_SERVICE));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray serviceStarting(const QString &program)
{
    return "[D-BUS Service]\nName=" + Service.toUtf8() + "\nExec=\"" + program.toUtf8() + "\"\n";
}

uint auxiliaryProgramPid()
{
    return QDBusConnection::sessionBus().interface()->servicePid(Service);
}

// Whether the process \a pid has a connection to the session bus.
bool isOnTheBus(qint64 pid)
{
    QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
    const QStringList names = bus->registeredServiceNames();
    return std::any_of(names.cbegin(), names.cend(), [bus, pid](const QString &name) {
        return name.startsWith(u':') && qint64(bus->servicePid(name).value()) == pid;
    });
}
} // namespace

// The main window's client of the auxiliary program when the program cannot be started, or ends
// while it is asked for something: on a session bus of the test's own, whose services the test
// changes while it runs.
class TestAuxRecovery : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void programStartsWithoutItsAuxiliaryProgram();
    void calendarShowsOnceItsProgramCanStart_data();
    void calendarShowsOnceItsProgramCanStart();
    void requestReachingAnEndingProgramIsSentAgain();
    void programEndingDuringACallIsStartedAgain();

private:
    PrivateSessionBus m_bus;
};

void TestAuxRecovery::initTestCase()
{
    QVERIFY(m_bus.start());
    QVERIFY(!builtProgramService().isEmpty());
}

void TestAuxRecovery::cleanup()
{
    QVERIFY(m_bus.setService(Service, {}));
    QTRY_VERIFY_WITH_TIMEOUT(!auxiliaryProgramRuns(), 5000);
}

void TestAuxRecovery::programStartsWithoutItsAuxiliaryProgram()
{
    QProcess lumis;
    lumis.setProcessChannelMode(QProcess::ForwardedChannels);
    lumis.start(QStringLiteral(LUMIS_PROGRAM), {});
    QVERIFY(lumis.waitForStarted());
    // The main window asks for the auxiliary program as it loads, on its first use of the bus.
    QTRY_VERIFY_WITH_TIMEOUT(isOnTheBus(lumis.processId()) || lumis.state() != QProcess::Running,
                             30000);
    lumis.waitForFinished(5000);
    QVERIFY2(lumis.state() == QProcess::Running,
             qPrintable(u"Lumis ended: exit code %1, %2"_s.arg(lumis.exitCode())
                                .arg(lumis.exitStatus() == QProcess::CrashExit ? u"crashed"_s
                                                                               : u"exited"_s)));
    lumis.terminate();
    QVERIFY(lumis.waitForFinished());
}

// A program that was not there as the window loaded is asked for again by the next command.
void TestAuxRecovery::calendarShowsOnceItsProgramCanStart_data()
{
    QTest::addColumn<QByteArray>("service");
    QTest::newRow("no service") << QByteArray();
    QTest::newRow("missing program") << serviceStarting(m_bus.folder() + u"/missing/NorvikAux");
    QTest::newRow("program exits at once") << serviceStarting(u"/bin/false"_s);
}

void TestAuxRecovery::calendarShowsOnceItsProgramCanStart()
{
    QFETCH(QByteArray, service);
    QVERIFY(m_bus.setService(Service, service));
    frmMDI *window = frmMDI::instance();
    QVERIFY(calendarCommandWarns(*window));

    QVERIFY(m_bus.setService(Service, builtProgramService()));
    QVERIFY(!calendarCommandWarns(*window));
    QVERIFY(auxiliaryProgramRuns());
    delete window;
}

// A program that ends because it held no object can still receive a request for one; the
// request then goes to the program the bus starts in its place.
void TestAuxRecovery::requestReachingAnEndingProgramIsSentAgain()
{
    QVERIFY(m_bus.setService(Service, builtProgramService()));
    AuxStandIn ending([](const QDBusMessage &call, const QDBusConnection &bus) {
        bus.interface()->asyncCall(u"ReleaseName"_s, Service);
        bus.send(call.createErrorReply(QDBusError::UnknownObject, u"No such object path"_s));
    });
    QVERIFY(ending.publish());

    const std::unique_ptr<AuxProgram> program = AuxProgram::create(QDBusConnection::sessionBus());
    QVERIFY(program);
    const uint pid = auxiliaryProgramPid();
    QVERIFY(pid != 0 && pid != uint(QCoreApplication::applicationPid()));
    QVERIFY(program->ExibeCalendario(u"LUMIS"_s));
}

// The bus answers a call left waiting by a program that ended with an error of its own.
void TestAuxRecovery::programEndingDuringACallIsStartedAgain()
{
    QVERIFY(m_bus.setService(Service, builtProgramService()));
    const std::unique_ptr<AuxProgram> program = AuxProgram::create(QDBusConnection::sessionBus());
    QVERIFY(program);
    const uint pid = auxiliaryProgramPid();
    QVERIFY(pid != 0);
    ::kill(pid_t(pid), SIGSTOP);
    QTimer::singleShot(500, [pid] { ::kill(pid_t(pid), SIGKILL); });

    QVERIFY(program->ExibeCalendario(u"LUMIS"_s));
    QVERIFY(auxiliaryProgramPid() != 0 && auxiliaryProgramPid() != pid);
}

QTEST_MAIN(TestAuxRecovery)
#include "tst_auxrecovery.moc"
