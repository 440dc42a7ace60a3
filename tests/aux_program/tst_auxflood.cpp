#include "aux_program/AuxClient.h"

#include <QDBusConnectionInterface>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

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
// memory is held aside for a while: the wait grows with it, and its memory is not weighed.
#ifdef LUMIS_ADDRESS_SANITIZER
constexpr int Slowdown = 4;
constexpr bool WeighMemory = false;
#else
constexpr int Slowdown = 1;
constexpr bool WeighMemory = true;
#endif
constexpr int CallTimeoutMs = 10'000 * Slowdown;
// Waiting for the bus to pass on a burst is no measurement: on a busy machine that takes long,
// and the test's own time limit still bounds the wait.
constexpr int BusSyncTimeoutMs = 240'000;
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

int extreme(QRandomGenerator &random)
{
    return random.bounded(2) ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

// A client of the program, its calls waiting for answers as long as the test allows.
class Client : public AuxClient
{
public:
    explicit Client(const QString &name)
        : AuxClient(name, CallTimeoutMs)
    { }

    /// Once the bus has every call made: a synchronisation, not a measurement.
    bool busHasEveryCall() const { return AuxClient::busHasEveryCall(BusSyncTimeoutMs); }
};

// One client's calls, made without waiting for their answers; then the client leaves the bus,
// once the bus has every call, so that none is lost.
void callAndLeave(const QString &name,
                  const std::function<void(BrLumisNorvikAuxAuxInterface &object)> &makeCalls)
{
    Client client(name);
    QVERIFY2(client.error().isEmpty(), qPrintable(client.error()));
    makeCalls(client.object());
    QVERIFY(client.busHasEveryCall());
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

// Whether a new client gets an object and an answer to a call on it, each within the timeout.
QString serveError(const QString &name)
{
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
    void init();
    void cleanup();
    void servesFreshClientsAfterABurst();
    void servesAfterACallBeyondTheReadLimit();
    void servesANewcomerBeforeTheFloodersBacklog();

private:
    std::unique_ptr<BrLumisNorvikAuxFactoryInterface> m_holder;
    QDBusObjectPath m_held;
    uint m_servicePid = 0;
};

void TestAuxFlood::init()
{
    m_servicePid = 0;
    m_holder = std::make_unique<BrLumisNorvikAuxFactoryInterface>(
            AuxNames::service(), AuxNames::factoryPath(), QDBusConnection::sessionBus());
    m_holder->setTimeout(CallTimeoutMs);
    QDBusReply<QDBusObjectPath> held = m_holder->Create();
    QVERIFY2(held.isValid(), qPrintable(held.error().message()));
    m_held = held.value();
    m_servicePid = QDBusConnection::sessionBus().interface()->servicePid(AuxNames::service());
}

// The program ends with the last object released; one that stopped answering would outlive the
// test's bus and hold the test's output open. Either way it is gone before the next test.
void TestAuxFlood::cleanup()
{
    if (!QTest::currentTestFailed())
        QVERIFY(QDBusReply<void>(m_holder->Release(m_held)).isValid());
    else if (m_servicePid != 0)
        ::kill(pid_t(m_servicePid), SIGKILL);
    QTRY_VERIFY_WITH_TIMEOUT(!serviceRuns(), CallTimeoutMs);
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
        flooders.push_back(std::make_unique<Client>(u"flooder%1"_s.arg(client)));
        QVERIFY2(flooders.back()->error().isEmpty(), qPrintable(flooders.back()->error()));
        for (int call = 0; call < FloodCalls; ++call)
            flood.push_back(flooders.back()->object().ShowAguarde(text));
    }
    for (const auto &flooder : flooders)
        QVERIFY(flooder->busHasEveryCall());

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
