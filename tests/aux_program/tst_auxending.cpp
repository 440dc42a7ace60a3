#include "aux_program/AuxInterface.h"
#include "aux_program/AuxNames.h"
#include "aux_program/AuxService.h"
#include "aux_program/AuxWindows.h"
#include "aux_program/FactoryInterface.h"

#include <QDBusConnectionInterface>
#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <memory>

using namespace NorvikAux;
using namespace Qt::StringLiterals;

namespace {
// Longer than any test: the program becomes unused only when a test says so.
constexpr std::chrono::hours NeverUnused{1};

bool serviceNameHeld()
{
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(AuxNames::service());
}

// The service answers on this thread, so a client waits for a reply by running the event loop.
bool arrives(const QDBusPendingCall &call)
{
    return QTest::qWaitFor([&call] { return call.isFinished(); }, 5000);
}
} // namespace

// How the program leaves once it is no longer needed: its service on a connection of its own in
// this process, as the program wires it.
class TestAuxEnding : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void unusedServiceLeaves();
    void createOnItsWayAsTheServiceLeavesIsServed_data();
    void createOnItsWayAsTheServiceLeavesIsServed();

private:
    std::unique_ptr<AuxWindows> m_windows;
    std::unique_ptr<AuxService> m_service;
};

void TestAuxEnding::init()
{
    const auto bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"service"_s);
    QVERIFY(bus.isConnected());
    m_windows = std::make_unique<AuxWindows>();
    m_service = std::make_unique<AuxService>(bus, *m_windows, NeverUnused);
    QVERIFY(m_service->publish());
    m_service->leaveWhenUnneeded();
}

void TestAuxEnding::cleanup()
{
    m_service.reset();
    m_windows.reset();
    QDBusConnection::disconnectFromBus(u"service"_s);
    QDBusConnection::disconnectFromBus(u"client"_s);
}

void TestAuxEnding::unusedServiceLeaves()
{
    QSignalSpy finished(m_service.get(), &AuxService::finished);
    Q_EMIT m_service->unused();
    QVERIFY(finished.wait(5000));
    QVERIFY(!serviceNameHeld());
}

// The bus routed the request to the service by its name before the service gave the name up:
// the request is served, and the service stays for the object until it is released. The
// service may have set out to leave before the request came: it then reaches the service
// while it gives up its name.
void TestAuxEnding::createOnItsWayAsTheServiceLeavesIsServed_data()
{
    QTest::addColumn<bool>("leavingFirst");
    QTest::newRow("a request on its way as the service leaves") << false;
    QTest::newRow("a request arrives as the service leaves") << true;
}

void TestAuxEnding::createOnItsWayAsTheServiceLeavesIsServed()
{
    QFETCH(bool, leavingFirst);
    const auto client = QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"client"_s);
    BrLumisNorvikAuxFactoryInterface factory(AuxNames::service(), AuxNames::factoryPath(), client);
    QSignalSpy finished(m_service.get(), &AuxService::finished);
    if (leavingFirst)
        Q_EMIT m_service->unused();
    QDBusPendingReply<QDBusObjectPath> created = factory.Create();
    // The bus handles a client's messages in order: once it answers this one, it has routed the
    // request.
    QCOMPARE(client.interface()->call(u"GetId"_s).type(), QDBusMessage::ReplyMessage);
    if (!leavingFirst)
        Q_EMIT m_service->unused();

    QVERIFY(arrives(created));
    QVERIFY2(created.isValid(), qPrintable(created.error().message()));
    const QString program = created.reply().service();
    BrLumisNorvikAuxAuxInterface object(program, created.value().path(), client);
    const QDBusPendingReply<> shown = object.ShowAguarde(u"Aguarde"_s);
    QVERIFY(arrives(shown));
    QVERIFY2(shown.isValid(), qPrintable(shown.error().message()));
    QVERIFY(!serviceNameHeld());
    QCOMPARE(finished.count(), 0);

    BrLumisNorvikAuxFactoryInterface creator(program, AuxNames::factoryPath(), client);
    QVERIFY(arrives(creator.Release(created.value())));
    QVERIFY(finished.wait(5000));
}

QTEST_MAIN(TestAuxEnding)
#include "tst_auxending.moc"
