/*
 * Exercises the real program as the session bus starts it on demand: the first call to its service
 * name launches it, and its presence is judged only by whether that name is registered. The first
 * test creates an object, checks that a second connection is refused with AccessDenied, then
 * releases the object and waits for the name to go. The second test leaves the bus without
 * releasing, and the third starts the program with a call that creates nothing. Each test first
 * requires the name to be absent, so each depends on the previous one having ended the program.
 */
#include "aux_program/AuxInterface.h"
#include "aux_program/AuxNames.h"
#include "aux_program/FactoryInterface.h"

#include <QDBusConnectionInterface>
#include <QTest>

#include <csignal>

using namespace NorvikAux;
using namespace Qt::StringLiterals;

namespace {
// The program's 20 s without an object, and room to end.
constexpr int UnusedEndMs = 80'000;

// The registered service name is the only sign used here that the program is running.
bool serviceRuns()
{
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(AuxNames::service());
}
} // namespace

// The program itself, started by the test's session bus from the service file of the build.
class TestAuxActivation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsOnFirstCallAndEndsAfterLastRelease();
    void endsWhenItsOnlyClientLeaves();
    void endsWhenNoObjectIsCreated();
};

void TestAuxActivation::startsOnFirstCallAndEndsAfterLastRelease()
{
    // The program must not be running yet, so that Create is what starts it; a program left over
    // from the previous test would hide whether activation works.
    QVERIFY(!serviceRuns());
    BrLumisNorvikAuxFactoryInterface factory(AuxNames::service(), AuxNames::factoryPath(),
                                             QDBusConnection::sessionBus());
    QDBusReply<QDBusObjectPath> created = factory.Create();
    QVERIFY2(created.isValid(), qPrintable(created.error().message()));
    QVERIFY(serviceRuns());

    BrLumisNorvikAuxAuxInterface aux(AuxNames::service(), created.value().path(),
                                     QDBusConnection::sessionBus());
    QDBusReply<void> shown = aux.ExibeCalendario(u"LUMIS"_s);
    QVERIFY2(shown.isValid(), qPrintable(shown.error().message()));

    // A second, separately named connection gets its own unique name on the bus, so the program
    // sees it as another peer than the object's creator.
    auto stranger = QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"stranger"_s);
    BrLumisNorvikAuxAuxInterface foreign(AuxNames::service(), created.value().path(), stranger);
    QCOMPARE(QDBusReply<void>(foreign.ShowAguarde(u"Olá"_s)).error().type(),
             QDBusError::AccessDenied);
    QDBusConnection::disconnectFromBus(u"stranger"_s);

    QDBusReply<void> released = factory.Release(created.value());
    QVERIFY2(released.isValid(), qPrintable(released.error().message()));
    // Releasing the only object is expected to end the program, which gives up its name within
    // 5000 ms.
    QTRY_VERIFY_WITH_TIMEOUT(!serviceRuns(), 5000);
}

void TestAuxActivation::endsWhenItsOnlyClientLeaves()
{
    {
        // A connection of its own lets the client leave the bus below while it still holds the
        // object, with no Release.
        auto client = QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"client"_s);
        BrLumisNorvikAuxFactoryInterface factory(AuxNames::service(), AuxNames::factoryPath(),
                                                 client);
        QDBusReply<QDBusObjectPath> created = factory.Create();
        QVERIFY(created.isValid());
        QVERIFY(serviceRuns());
    }
    // Only the bus's notice that the client left can now make the program drop the object and end.
    QDBusConnection::disconnectFromBus(u"client"_s);
    QTRY_VERIFY_WITH_TIMEOUT(!serviceRuns(), 5000);
}

// Started by a call that asks for no object, as a client that goes before creating one leaves it.
void TestAuxActivation::endsWhenNoObjectIsCreated()
{
    QVERIFY(!serviceRuns());
    // A call on the standard Peer interface starts the program by its service name but creates no
    // object.
    const QDBusMessage ping
            = QDBusMessage::createMethodCall(AuxNames::service(), AuxNames::factoryPath(),
                                             u"org.freedesktop.DBus.Peer"_s, u"Ping"_s);
    QCOMPARE(QDBusConnection::sessionBus().call(ping).type(), QDBusMessage::ReplyMessage);
    // The pid is read while the name is still held, because the bus can no longer report it once
    // the name is gone.
    const uint pid = QDBusConnection::sessionBus().interface()->servicePid(AuxNames::service());
    QVERIFY(pid != 0);
    const bool ended = QTest::qWaitFor([] { return !serviceRuns(); }, UnusedEndMs);
    if (!ended)
        ::kill(pid_t(pid), SIGKILL); // it would outlive the test's bus
    QVERIFY(ended);
}

QTEST_GUILESS_MAIN(TestAuxActivation)
#include "tst_auxactivation.moc"
