#include "aux_program/AuxClient.h"
#include "testing/ChildProcess.h"
#include "testing/TestWatchdog.h"

#include <QDBusConnectionInterface>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include <unistd.h>

#if defined(__has_feature)
#    if __has_feature(address_sanitizer)
#        define LUMIS_ADDRESS_SANITIZER
#    endif
#elif defined(__SANITIZE_ADDRESS__)
#    define LUMIS_ADDRESS_SANITIZER
#endif

using namespace NorvikAux;
using namespace Qt::StringLiterals;

namespace {
// Under the address sanitizer the program reads a burst several times slower, and its freed
// memory is held aside for a while: its work takes longer, and its memory is not weighed.
#ifdef LUMIS_ADDRESS_SANITIZER
constexpr int Slowdown = 4;
constexpr bool WeighMemory = false;
#else
constexpr int Slowdown = 1;
constexpr bool WeighMemory = true;
#endif
// Waiting is no measurement: on a busy machine the bus passes a burst on late and the program
// answers late, several times later than on an idle one, so no wait has a limit short of the
// run's. What fails a program that stopped serving is ProgramWatch, in seconds; what fails a run
// that goes on too slowly is its deadline, RunLimit after it starts: ctest ends the test at its
// time limit (cmake/LumisTesting.cmake) without a word of where it was, and the room left is for
// the test's bus to start before the run and for the failure to be reported after it.
constexpr std::chrono::seconds RunLimit{LUMIS_TEST_TIMEOUT_S - 30};
// A wait on the bus ends this long after the run's deadline, whose message, saying more, comes
// first; should it not, the wait still ends within ctest's limit.
constexpr std::chrono::seconds WaitPastDeadline{5};
// The program has stalled when, while the test waits for it, it used no processor time for
// StallLimit (stopped, blocked, deadlocked, or idle with a request unanswered), or used more than
// BusyLimit, many times what the longest wait needs (under 4 s, on a busy machine too): a loop
// that never ends. A busy machine makes the program's work take longer, but neither leaves it
// without processor time for seconds while work waits nor adds much to the processor time the
// work takes.
constexpr std::chrono::seconds StallLimit{10};
constexpr std::chrono::seconds BusyLimit{60 * Slowdown};
constexpr qint64 MemoryLeftKib = 64 * 1024; // what the burst may leave taken, generously
constexpr int BurstCalls = 2'000;
constexpr qsizetype LongText = 1'000'000;
// More than the bus library holds of a connection's messages before it stops reading (63 MiB).
constexpr qsizetype OversizedText = 70'000'000;
// Clients flooding together, each with more calls than it may have waiting (16), of a text that
// takes a while to lay out.
constexpr int Flooders = 20;
constexpr int FloodCalls = 24;
constexpr qsizetype FloodText = 100'000;

// Words of a long message, with a lone surrogate among them: no valid UTF-16.
QString longText()
{
    QString text;
    text.reserve(LongText);
    while (text.size() < LongText)
        text += u"Processando registros "_s;
    text[LongText / 2] = QChar(0xD800);
    return text.left(LongText);
}

QString invalidUtf16()
{
    return u"Aguarde "_s + QChar(0xDC00) + u" lendo "_s + QChar(0xD800);
}

// The end of the test run, set as it starts.
std::chrono::steady_clock::time_point runEnd;

// The limit of a wait on the bus that starts now.
int waitTimeoutMs()
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            runEnd + WaitPastDeadline - std::chrono::steady_clock::now());
    return int(std::max<qint64>(left.count(), 1));
}

int extreme(QRandomGenerator &random)
{
    return random.bounded(2) ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

// The processor time the process \a pid has used; none once it has ended.
std::optional<std::chrono::milliseconds> processorTime(uint pid)
{
    static const long ticksPerSecond = ::sysconf(_SC_CLK_TCK);
    const QList<QByteArray> status = processStatus(pid);
    if (status.size() <= 12 || status.first() == "Z")
        return std::nullopt;
    const qint64 ticks = status.at(11).toLongLong() + status.at(12).toLongLong(); // user, system
    return std::chrono::milliseconds(ticks * 1000 / ticksPerSecond);
}

// The verdict on the progress of the program \a pid for a TestWatchdog that lives while the test
// waits for it: the program is ended and the test fails once it has stalled (StallLimit,
// BusyLimit).
class ProgramWatch
{
public:
    explicit ProgramWatch(uint pid)
        : m_pid(pid)
        , m_started(processorTime(pid).value_or(std::chrono::milliseconds(0)))
        , m_used(m_started)
    { }

    QString operator()()
    {
        const std::optional<std::chrono::milliseconds> used = processorTime(m_pid);
        if (!used)
            return {}; // ended: the waits see it
        const auto now = std::chrono::steady_clock::now();
        if (*used != m_used) {
            m_used = *used;
            m_progressed = now;
        }
        QString stall;
        if (now - m_progressed > StallLimit)
            stall = u"NorvikAux used no processor time for %1 s with work of the test waiting "
                    u"(state %2)"_s.arg(StallLimit.count())
                            .arg(QString::fromLatin1(processStatus(m_pid).value(0)));
        else if (*used - m_started > BusyLimit)
            stall = u"NorvikAux used %1 s of processor time without answering the test"_s.arg(
                    BusyLimit.count());
        // Stopped or hung, it would outlive the test and its bus.
        if (!stall.isEmpty())
            ::kill(pid_t(m_pid), SIGKILL);
        return stall;
    }

private:
    uint m_pid;
    std::chrono::milliseconds m_started;
    std::chrono::milliseconds m_used;
    std::chrono::steady_clock::time_point m_progressed = std::chrono::steady_clock::now();
};

// A client of the program, its calls waiting for answers as long as the run allows.
class Client : public AuxClient
{
public:
    explicit Client(const QString &name)
        : AuxClient(name, waitTimeoutMs())
    { }

    /// The object, its next call bounded by what is left of the run.
    BrLumisNorvikAuxAuxInterface &object()
    {
        AuxClient::object().setTimeout(waitTimeoutMs());
        return AuxClient::object();
    }

    /// Once the bus has every call made: a synchronisation, not a measurement.
    bool busHasEveryCall() const { return AuxClient::busHasEveryCall(waitTimeoutMs()); }
};

uint programPid()
{
    return QDBusConnection::sessionBus().interface()->servicePid(AuxNames::service());
}

// A new client, once the program created its object.
std::unique_ptr<Client> connectedClient(const QString &name)
{
    const TestWatchdog watch{ProgramWatch(programPid())};
    return std::make_unique<Client>(name);
}

// One client's calls, made without waiting for their answers; then the client leaves the bus,
// once the bus has every call, so that none is lost.
void callAndLeave(const QString &name,
                  const std::function<void(BrLumisNorvikAuxAuxInterface &object)> &makeCalls)
{
    const std::unique_ptr<Client> client = connectedClient(name);
    QVERIFY2(client->error().isEmpty(), qPrintable(client->error()));
    makeCalls(client->object());
    QVERIFY(client->busHasEveryCall());
}

// Wait messages of 1 MB about a third of the time, drop-downs at the ends of 32 bits, texts that
// are no valid UTF-16.
void burst(BrLumisNorvikAuxAuxInterface &object)
{
    const QString large = longText();
    QRandomGenerator random(18);
    for (int call = 0; call < BurstCalls; ++call) {
        const QString text = random.bounded(3) == 0 ? large : invalidUtf16();
        switch (random.bounded(3)) {
        case 0:
            object.ShowAguarde(text);
            break;
        case 1:
            object.AtualizaMsgAguarde(text);
            break;
        default:
            object.ExibeCalendarioDropDown(extreme(random), extreme(random), extreme(random),
                                           invalidUtf16());
        }
    }
}

// Why a new client did not get an object and an answer to a call on it; empty when it did.
QString serveError(const QString &name)
{
    const TestWatchdog watch{ProgramWatch(programPid())};
    Client client(name);
    if (!client.error().isEmpty())
        return client.error();
    QDBusReply<void> shown = client.object().ShowAguarde(u"Aguarde"_s);
    return shown.isValid() ? QString() : u"ShowAguarde: "_s + shown.error().message();
}

qsizetype answeredCount(const std::vector<QDBusPendingCall> &calls)
{
    return std::count_if(calls.begin(), calls.end(), [](const QDBusPendingCall &call) {
        return call.isFinished() && !call.isError();
    });
}

bool serviceRuns()
{
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(AuxNames::service());
}

// The resident size of a process in KiB, from its status file.
qint64 residentKib(uint pid)
{
    QFile status(u"/proc/%1/status"_s.arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QRegularExpression line(uR"(VmRSS:\s+(\d+) kB)"_s);
    return line.match(QString::fromLatin1(status.readAll())).captured(1).toLongLong();
}
} // namespace

// The program itself, started by the test's session bus, while a client holds an object as the
// main program does, under calls of another client that a well-behaved client would not make.
class TestAuxFlood : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void servesFreshClientsAfterABurst();
    void servesAfterACallBeyondTheReadLimit();
    void servesANewcomerBeforeTheFloodersBacklog();

private:
    void setPlace(const QString &place);
    QString runVerdict();

    std::unique_ptr<BrLumisNorvikAuxFactoryInterface> m_holder;
    QDBusObjectPath m_held;
    // Read by the run's watchdog as the test sets them.
    std::atomic<uint> m_servicePid = 0;
    std::mutex m_placeMutex;
    QString m_place;
    std::unique_ptr<TestWatchdog> m_runDeadline;
};

void TestAuxFlood::initTestCase()
{
    // QtTest's own limit on a test function, 5 minutes where QTEST_FUNCTION_TIMEOUT gives none,
    // would end a test function that a busy machine slows down before the run's deadline does,
    // without a word of where it was.
    const std::chrono::milliseconds functionLimit{
            qEnvironmentVariableIntValue("QTEST_FUNCTION_TIMEOUT")};
    QVERIFY2(
            functionLimit >= RunLimit,
            qPrintable(u"QtTest ends a test function after %1 ms, before the run's deadline, %2 s"_s
                               .arg(functionLimit.count())
                               .arg(RunLimit.count())));
    runEnd = std::chrono::steady_clock::now() + RunLimit;
    m_runDeadline = std::make_unique<TestWatchdog>([this] { return runVerdict(); });
}

void TestAuxFlood::cleanupTestCase()
{
    m_runDeadline.reset();
}

void TestAuxFlood::setPlace(const QString &place)
{
    const std::lock_guard lock(m_placeMutex);
    m_place = place;
}

// Past the run's deadline, where the run was and the program's state, which is then ended: it
// would outlive the test and its bus.
QString TestAuxFlood::runVerdict()
{
    if (std::chrono::steady_clock::now() < runEnd)
        return {};
    const uint pid = m_servicePid;
    const QString state = QString::fromLatin1(processStatus(pid).value(0));
    QString program = u"NorvikAux had not started"_s;
    if (pid != 0 && !state.isEmpty()) {
        program = u"NorvikAux (pid %1, state %2) had used %3 ms of processor time"_s.arg(pid)
                          .arg(state)
                          .arg(processorTime(pid).value_or(std::chrono::milliseconds(0)).count());
        ::kill(pid_t(pid), SIGKILL);
    } else if (pid != 0) {
        program = u"NorvikAux had ended"_s;
    }
    const std::lock_guard lock(m_placeMutex);
    return u"The test run took more than %1 s, the most it may before ctest ends it, and was in "
           u"%2; %3"_s.arg(RunLimit.count())
                   .arg(m_place, program);
}

void TestAuxFlood::init()
{
    m_servicePid = 0;
    setPlace(QString::fromLatin1(QTest::currentTestFunction()));
    m_holder = std::make_unique<BrLumisNorvikAuxFactoryInterface>(
            AuxNames::service(), AuxNames::factoryPath(), QDBusConnection::sessionBus());
    m_holder->setTimeout(waitTimeoutMs());
    QDBusReply<QDBusObjectPath> held = m_holder->Create();
    QVERIFY2(held.isValid(), qPrintable(held.error().message()));
    m_held = held.value();
    m_servicePid = programPid();
}

// The program ends with the last object released; one that stopped answering would outlive the
// test's bus and hold the test's output open. Either way it is gone before the next test.
void TestAuxFlood::cleanup()
{
    setPlace(u"the cleanup of "_s + QString::fromLatin1(QTest::currentTestFunction()));
    const TestWatchdog watch{ProgramWatch(m_servicePid)};
    m_holder->setTimeout(waitTimeoutMs());
    if (!QTest::currentTestFailed())
        QVERIFY(QDBusReply<void>(m_holder->Release(m_held)).isValid());
    else if (m_servicePid != 0)
        ::kill(pid_t(m_servicePid), SIGKILL);
    QTRY_VERIFY_WITH_TIMEOUT(!serviceRuns(), waitTimeoutMs());
}

void TestAuxFlood::servesFreshClientsAfterABurst()
{
    const qint64 residentBefore = residentKib(m_servicePid);
    callAndLeave(u"flooder"_s, burst);
    if (QTest::currentTestFailed())
        return;
    // The first client's calls reach the program behind the whole burst and the flooder's leaving:
    // it is served once the program has read them all, the others show it goes on serving.
    for (int client = 0; client < 5; ++client) {
        const QString error = serveError(u"fresh%1"_s.arg(client));
        QVERIFY2(error.isEmpty(), qPrintable(u"client %1: %2"_s.arg(client).arg(error)));
    }
    const qint64 residentAfter = residentKib(m_servicePid);
    qInfo("NorvikAux resident: %lld KiB before the burst, %lld KiB after", residentBefore,
          residentAfter);
    if (WeighMemory)
        QCOMPARE_LE(residentAfter - residentBefore, MemoryLeftKib);
}

void TestAuxFlood::servesAfterACallBeyondTheReadLimit()
{
    callAndLeave(u"sender"_s, [](BrLumisNorvikAuxAuxInterface &object) {
        object.ShowAguarde(QString(OversizedText, u'a'));
    });
    if (QTest::currentTestFailed())
        return;
    const QString error = serveError(u"fresh"_s);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

// A newcomer waits behind one call of each flooder at most, not behind all their waiting calls.
void TestAuxFlood::servesANewcomerBeforeTheFloodersBacklog()
{
    const QString text = longText().left(FloodText);
    std::vector<std::unique_ptr<Client>> flooders;
    std::vector<QDBusPendingCall> flood;
    for (int client = 0; client < Flooders; ++client) {
        flooders.push_back(connectedClient(u"flooder%1"_s.arg(client)));
        QVERIFY2(flooders.back()->error().isEmpty(), qPrintable(flooders.back()->error()));
        for (int call = 0; call < FloodCalls; ++call)
            flood.push_back(flooders.back()->object().ShowAguarde(text));
    }
    for (const auto &flooder : flooders)
        QVERIFY(flooder->busHasEveryCall());

    const TestWatchdog watch{ProgramWatch(m_servicePid)};
    Client newcomer(u"newcomer"_s); // answered once the program has read the flood
    QVERIFY2(newcomer.error().isEmpty(), qPrintable(newcomer.error()));
    const qsizetype answeredBefore = answeredCount(flood);
    QDBusReply<void> shown = newcomer.object().ShowAguarde(u"Aguarde"_s);
    const qsizetype answeredMeanwhile = answeredCount(flood) - answeredBefore;
    qInfo("flood calls answered before the newcomer's: %lld of %lld waiting", answeredMeanwhile,
          qsizetype(flood.size()) - answeredBefore);
    QVERIFY2(shown.isValid(), qPrintable(shown.error().message()));
    QCOMPARE_LE(answeredMeanwhile, 2 * Flooders);
}

QTEST_GUILESS_MAIN(TestAuxFlood)
#include "tst_auxflood.moc"
