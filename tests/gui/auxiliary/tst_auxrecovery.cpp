#include "AuxStandIn.h"
#include "CalendarCommand.h"

#include "aux_program/FactoryInterface.h"
#include "gui/auxiliary/AuxProgram.h"
#include "testing/ChildProcess.h"
#include "testing/PrivateSessionBus.h"
#include "testing/StoppedProcess.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

#include <atomic>
#include <csignal>
#include <functional>
#include <optional>

using namespace Lumis;
using namespace Qt::StringLiterals;

namespace {
const QString Service = NorvikAux::AuxNames::service();
// The test bus's own limit on a program's start, and a wait for a program's end that a busy
// machine does not outlast.
constexpr int ProgramStartMs = 120'000;
constexpr int ProgramEndMs = 30'000;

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

// A call of the client on its object, as the main window's commands make it.
using Call = std::function<QDBusPendingCall(AuxProgram &)>;

uint auxiliaryProgramPid()
{
    return QDBusConnection::sessionBus().interface()->servicePid(Service);
}

// Has the bus start the program of the service file, waiting as long as the bus would: a start
// slowed down by a busy machine then takes nothing from the wait of the request under test.
bool auxiliaryProgramStarted()
{
    QDBusMessage start
            = QDBusMessage::createMethodCall(u"org.freedesktop.DBus"_s, u"/org/freedesktop/DBus"_s,
                                             u"org.freedesktop.DBus"_s, u"StartServiceByName"_s);
    start << Service << 0u;
    return QDBusConnection::sessionBus().call(start, QDBus::Block, ProgramStartMs).type()
           == QDBusMessage::ReplyMessage;
}

// An object of the test's own in the auxiliary program, created by the request that has the bus
// start the program, waiting as long as the bus would. The program gets that request first, as it
// takes its service name, and holding the object it keeps the name however long the test takes:
// one that holds none gives the name up after a while, and the requests under test would then
// reach another program, started in its place. Released as this goes.
class HeldObject
{
public:
    HeldObject()
        : m_factory(Service, NorvikAux::AuxNames::factoryPath(), QDBusConnection::sessionBus())
    {
        m_factory.setTimeout(ProgramStartMs);
        m_created = m_factory.Create();
        m_created.waitForFinished();
    }
    ~HeldObject()
    {
        if (m_created.isValid())
            BrLumisNorvikAuxFactoryInterface(program(), NorvikAux::AuxNames::factoryPath(),
                                             m_factory.connection())
                    .Release(m_created.value());
    }
    HeldObject(const HeldObject &) = delete;
    HeldObject &operator=(const HeldObject &) = delete;

    /// The process of the program that holds the object; 0 when it was not created.
    uint programPid() const
    {
        return m_created.isValid()
                       ? m_factory.connection().interface()->servicePid(program()).value()
                       : 0;
    }

private:
    QString program() const { return m_created.reply().service(); }

    BrLumisNorvikAuxFactoryInterface m_factory;
    QDBusPendingReply<QDBusObjectPath> m_created;
};

// A process running \a program in the test given \a folder by startCrashingTest, or 0 when there
// is none: whatever that test starts, also through its bus, inherits the folder as its TMPDIR.
qint64 processOfTest(const QTemporaryDir &folder, const QString &program)
{
    const QString executable = QFileInfo(program).canonicalFilePath();
    const QByteArray temporaryFolder = "TMPDIR=" + QFile::encodeName(folder.path());
    const QStringList entries = QDir(u"/proc"_s).entryList(QDir::Dirs);
    for (const QString &entry : entries) {
        QFile environment(u"/proc/%1/environ"_s.arg(entry));
        if (QFileInfo(u"/proc/%1/exe"_s.arg(entry)).canonicalFilePath() == executable
            && environment.open(QIODevice::ReadOnly)
            && environment.readAll().split('\0').contains(temporaryFolder))
            return entry.toLongLong();
    }
    return 0;
}

// Starts \a program in \a process as a test that is ended as a crash would: it ends with this
// test, and its temporary folder is in \a folder, which removes what it leaves.
void startCrashingTest(QProcess &process, const QTemporaryDir &folder, const QString &program,
                       const QStringList &arguments = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"TMPDIR"_s, folder.path());
    process.setProcessEnvironment(environment);
    endWithThisProcess(process);
    process.start(program, arguments);
}

} // namespace

Q_DECLARE_METATYPE(Call)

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
    void programEndsWithAKilledTest_data();
    void programEndsWithAKilledTest();
    void calendarShowsOnceItsProgramCanStart_data();
    void calendarShowsOnceItsProgramCanStart();
    void mainWindowClosesWithoutItsProgram();
    void programThatNeverTakesItsNameIsAskedOnce();
    void requestReachingAnEndingProgramIsSentAgain();
    void programEndingDuringACallIsStartedAgain();
    void requestGivenUpLeavesNoObject_data();
    void requestGivenUpLeavesNoObject();
    void privateBusEndsWithACrashedTest();

private:
    // A program the bus starts that never takes the service name: it writes its process id
    // beside itself and sleeps.
    QString hungProgram() const { return m_bus.folder() + u"/hung-program"_s; }
    void endHungProgram() const;

    PrivateSessionBus m_bus;
};

void TestAuxRecovery::initTestCase()
{
    QVERIFY(m_bus.start());
    QVERIFY(!builtProgramService().isEmpty());
    QFile hung(hungProgram());
    QVERIFY(hung.open(QIODevice::WriteOnly));
    hung.write("#!/bin/sh\necho $$ > \"$0.pid\"\nexec sleep 60\n");
    hung.close();
    QVERIFY(hung.setPermissions(hung.permissions() | QFile::ExeOwner));
}

void TestAuxRecovery::cleanup()
{
    endHungProgram();
    QVERIFY(m_bus.setService(Service, {}));
    // A program left running would answer the next test's requests.
    const uint pid = auxiliaryProgramPid();
    const bool ended = QTest::qWaitFor([] { return !auxiliaryProgramRuns(); }, ProgramEndMs);
    if (!ended && pid != 0)
        ::kill(pid_t(pid), SIGKILL);
    QVERIFY(ended);
}

// Its end fails the bus's start of the program, which would take later requests in.
void TestAuxRecovery::endHungProgram() const
{
    QFile pidFile(hungProgram() + u".pid"_s);
    if (pidFile.open(QIODevice::ReadOnly))
        ::kill(pid_t(pidFile.readAll().trimmed().toInt()), SIGKILL);
    pidFile.remove();
}

void TestAuxRecovery::programStartsWithoutItsAuxiliaryProgram()
{
    QProcess lumis;
    lumis.setProcessChannelMode(QProcess::ForwardedChannels);
    endWithThisProcess(lumis);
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

// What a test started, or stopped, ends with the test when the test is killed meanwhile: the main
// window it started ends with it, and the auxiliary program it stopped goes on and ends with the
// test's bus (stopped, it would neither see its bus go nor heed SIGTERM).
void TestAuxRecovery::programEndsWithAKilledTest_data()
{
    QTest::addColumn<QString>("testFunction");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QByteArray>("state");
    QTest::newRow("main window started") << u"programStartsWithoutItsAuxiliaryProgram"_s
                                         << QStringLiteral(LUMIS_PROGRAM) << QByteArray();
    QTest::newRow("auxiliary program stopped")
            << u"requestGivenUpLeavesNoObject:Create"_s << QStringLiteral(NORVIKAUX_PROGRAM)
            << QByteArray("T");
}

void TestAuxRecovery::programEndsWithAKilledTest()
{
    QFETCH(QString, testFunction);
    QFETCH(QString, program);
    QFETCH(QByteArray, state);
    QTemporaryDir temporaryFolder;
    QProcess test;
    // Lumis writes where the test does: not to a pipe that closes with the test.
    test.setStandardOutputFile(QProcess::nullDevice());
    test.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    startCrashingTest(test, temporaryFolder, QCoreApplication::applicationFilePath(),
                      {testFunction});
    qint64 pid = 0;
    const auto reached = [&] {
        pid = processOfTest(temporaryFolder, program);
        return pid != 0 && (state.isEmpty() || processStatus(pid).value(0) == state);
    };
    QVERIFY(QTest::qWaitFor(reached, ProgramStartMs));
    test.kill();
    QVERIFY(test.waitForFinished());
    QVERIFY(endsSoon(pid));
}

// A program that was not there as the window loaded is asked for again by the next command. A
// call meanwhile says that the program could not be reached, not that it was given up on.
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
    const std::unique_ptr<AuxProgram> program = AuxProgram::create(QDBusConnection::sessionBus());
    QVERIFY(program);
    const QDBusError error = program->ExibeCalendario(u"LUMIS"_s).error();
    QCOMPARE(error.type(), QDBusError::ServiceUnknown);
    QCOMPARE(error.message(), u"NorvikAux could not be reached."_s);
    frmMDI *window = frmMDI::instance();
    QVERIFY(calendarCommandWarns(*window));

    QVERIFY(m_bus.setService(Service, builtProgramService()));
    QVERIFY(auxiliaryProgramStarted());
    QVERIFY(!calendarCommandWarns(*window));
    QVERIFY(auxiliaryProgramRuns());
    delete window;
}

// The window's client holds no object after a failed start and a failed command.
void TestAuxRecovery::mainWindowClosesWithoutItsProgram()
{
    frmMDI *window = frmMDI::instance();
    QVERIFY(calendarCommandWarns(*window));
    delete window;
}

// The wait for a program that never serves is the one of its request, which is not sent again:
// the program that finally takes the name is asked once.
void TestAuxRecovery::programThatNeverTakesItsNameIsAskedOnce()
{
    QVERIFY(m_bus.setService(Service, serviceStarting(hungProgram())));
    QVERIFY(AuxProgram::create(QDBusConnection::sessionBus()));

    std::atomic<int> creates = 0;
    AuxStandIn late([&creates](const QDBusMessage &call, const QDBusConnection &) {
        if (call.member() == u"Create")
            ++creates;
    });
    QVERIFY(late.publish());
    late.handleDeliveredCalls();
    QCOMPARE(creates.load(), 1);
}

// A program that ends as a request reaches it leaves the request unanswered; the request then
// goes to the program the bus starts in its place.
void TestAuxRecovery::requestReachingAnEndingProgramIsSentAgain()
{
    QVERIFY(m_bus.setService(Service, builtProgramService()));
    std::optional<AuxStandIn> ending;
    ending.emplace([&ending](const QDBusMessage &, const QDBusConnection &bus) {
        bus.interface()->unregisterService(Service);
        // The program ends: it leaves the bus once the call it leaves is let go of.
        QMetaObject::invokeMethod(qApp, [&ending] { ending.reset(); });
    });
    QVERIFY(ending->publish());

    const std::unique_ptr<AuxProgram> program = AuxProgram::create(QDBusConnection::sessionBus());
    QVERIFY(program);
    const uint pid = auxiliaryProgramPid();
    QVERIFY(pid != 0 && pid != uint(QCoreApplication::applicationPid()));
    QVERIFY(program->ExibeCalendario(u"LUMIS"_s).isValid());
}

// The bus answers a call left waiting by a program that ended with an error of its own; the call
// then goes to the program the bus starts in its place. The program ends as the call reaches it.
void TestAuxRecovery::programEndingDuringACallIsStartedAgain()
{
    QVERIFY(m_bus.setService(Service, builtProgramService()));
    std::optional<AuxStandIn> ending;
    ending.emplace([&ending](const QDBusMessage &call, const QDBusConnection &bus) {
        if (call.member() == u"Create") {
            bus.send(call.createReply(QVariant::fromValue(AuxStandIn::objectPath())));
            return;
        }
        // It leaves the bus once the call it leaves unanswered is let go of.
        QMetaObject::invokeMethod(qApp, [&ending] { ending.reset(); });
    });
    QVERIFY(ending->publish());
    const std::unique_ptr<AuxProgram> program = AuxProgram::create(QDBusConnection::sessionBus());
    QVERIFY(program);

    QVERIFY(program->ExibeCalendario(u"LUMIS"_s).isValid());
    QVERIFY(!ending);
    const uint pid = auxiliaryProgramPid();
    QVERIFY(pid != 0 && pid != uint(QCoreApplication::applicationPid()));
}

// A program stopped while a request waits serves it once it goes on, after the request was given
// up: what the request would have left is released, and the program, holding nothing once the
// test's own object is released too, ends. The program holds that object from its start, so that
// every request, also the Create of an object made anew, reaches it while it is stopped. A
// call given up on answers a finished Timeout error, so that nothing its caller reads of it
// waits for the program. One row per request: Create, made as the client is, and each call of
// the client; and a call after one given up on, whose new object's Create is given up on.
void TestAuxRecovery::requestGivenUpLeavesNoObject_data()
{
    QTest::addColumn<Call>("call");
    QTest::newRow("Create") << Call();
    QTest::newRow("ExibeCalendario")
            << Call([](AuxProgram &program) { return program.ExibeCalendario(u"LUMIS"_s); });
    QTest::newRow("ExibeCalendario, its object created anew") << Call([](AuxProgram &program) {
        program.ExibeCalendario(u"LUMIS"_s);
        return program.ExibeCalendario(u"LUMIS"_s);
    });
}

void TestAuxRecovery::requestGivenUpLeavesNoObject()
{
    QFETCH(Call, call);
    QVERIFY(m_bus.setService(Service, builtProgramService()));
    std::optional<HeldObject> held(std::in_place);
    const uint pid = held->programPid();
    QVERIFY(pid != 0);
    std::unique_ptr<AuxProgram> program;
    if (call)
        program = AuxProgram::create(QDBusConnection::sessionBus());

    std::optional<QDBusPendingCall> answer;
    {
        const StoppedProcess stopped(pid);
        if (call)
            answer = call(*program);
        else
            program = AuxProgram::create(QDBusConnection::sessionBus());
    }
    held.reset();
    QVERIFY(program);
    if (answer) {
        QVERIFY2(answer->isFinished(),
                 "The answer still waits for NorvikAux: the call was not given up on");
        QCOMPARE(answer->error().type(), QDBusError::Timeout);
    }
    QTRY_VERIFY_WITH_TIMEOUT(!runs(pid), ProgramEndMs);
}

void TestAuxRecovery::privateBusEndsWithACrashedTest()
{
    // The holder's temporary folder, which the kill leaves behind, goes with the test's own.
    QTemporaryDir temporaryFolder;
    QProcess test;
    startCrashingTest(test, temporaryFolder, QStringLiteral(LUMIS_BUS_HOLDER));
    QVERIFY(test.waitForReadyRead(30000));
    const QString held = QString::fromLocal8Bit(test.readLine().trimmed());
    const qint64 daemon = held.section(u' ', 0, 0).toLongLong();
    const QString busFolder = held.section(u' ', 1);
    QVERIFY(daemon > 0 && runs(daemon));
    test.kill();
    QVERIFY(test.waitForFinished());
    QVERIFY(endsSoon(daemon));

    QVERIFY(temporaryFolder.remove());
    QVERIFY2(!QFileInfo::exists(busFolder), qPrintable(busFolder));
}

QTEST_MAIN(TestAuxRecovery)
#include "tst_auxrecovery.moc"
