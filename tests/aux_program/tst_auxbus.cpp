/*
 * Runs AuxService inside the test process on its own connection named "service", with an
 * AuxWindows and a 300 ms unused timeout, while each Client is a separately named connection and
 * so a distinct peer. Because the service answers on this thread, a client's call completes only
 * while the event loop runs, which arrives() and errorOf() provide. The tests check that objects
 * of different clients share the calendar and wait windows, that only an object's creator may use
 * or release it, and that releasing an object or leaving the bus drops its queued calls and its
 * windows. They also check that lastObjectReleased and unused follow the last object, and that the
 * drop-down stays on screen for any arguments. The service, the windows and the locale are set
 * once, and cleanup() deletes deferred objects between tests.
 */
#include "aux_program/AuxInterface.h"
#include "aux_program/AuxNames.h"
#include "aux_program/FactoryInterface.h"
#include "aux_program/AuxService.h"
#include "aux_program/AuxWindows.h"
#include "aux_program/frmCalendario.h"
#include "aux_program/frmCalendarioDropDown.h"
#include "aux_program/frmMsg.h"
#include "calendar_control/CalendarGrid.h"

#include <QDBusConnectionInterface>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <limits>
#include <memory>

using namespace NorvikAux;
using namespace Qt::StringLiterals;

namespace {
// Short enough that unusedOnlyWhileHoldingNoObject can wait three times as long, 900 ms, and still
// finish quickly.
constexpr std::chrono::milliseconds UnusedTimeout{300};

// The service answers on this thread, so a client waits for a reply by running the event loop.
bool arrives(const QDBusPendingCall &call)
{
    // Gives up after 5000 ms and returns false, leaving the call unfinished.
    return QTest::qWaitFor([&call] { return call.isFinished(); }, 5000);
}

// One peer on the bus: its own connection, with the factory's proxy.
struct Client
{
    // Its own named connection gives the client its own unique name on the bus, which is what the
    // service checks an object's owner against.
    explicit Client(const QString &connectionName)
        : name(connectionName)
        , connection(QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName))
        , factory(AuxNames::service(), AuxNames::factoryPath(), connection)
    { }
    // Disconnecting makes the client leave the bus, which releasesObjectsOfPeerLeavingTheBus
    // relies on when the object goes out of scope.
    ~Client() { QDBusConnection::disconnectFromBus(name); }

    // A new proxy on each call; it goes through this client's connection, so its calls come from
    // this client even on another client's path.
    std::unique_ptr<BrLumisNorvikAuxAuxInterface> object(const QString &path)
    {
        return std::make_unique<BrLumisNorvikAuxAuxInterface>(AuxNames::service(), path,
                                                              connection);
    }

    QString create()
    {
        QDBusPendingReply<QDBusObjectPath> reply = factory.Create();
        // A timeout or an error reply both give an empty path, which callers check with isEmpty().
        return arrives(reply) && reply.isValid() ? reply.value().path() : QString();
    }

    QString name;
    QDBusConnection connection;
    BrLumisNorvikAuxFactoryInterface factory;
};

QString errorOf(const QDBusPendingCall &call)
{
    // An empty result means success or no answer within 5 s, so comparing it with QString() passes
    // in both cases.
    return arrives(call) && call.isError() ? call.error().name() : QString();
}
} // namespace

class TestAuxBus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void twoClientsShareTheWaitWindow();
    void refusesForeignPeers();
    void releaseRefusesTheCallsWaitingOnTheObject();
    void sendsPickedDateToOpenerOnly();
    void releasesObjectsOfPeerLeavingTheBus();
    void unusedOnlyWhileHoldingNoObject();
    void dropDownAtAnyPositionLandsOnTheScreen_data();
    void dropDownAtAnyPositionLandsOnTheScreen();

private:
    // Declared before m_service, so it is destroyed after the service that was given it in
    // initTestCase().
    std::unique_ptr<AuxWindows> m_windows;
    std::unique_ptr<AuxService> m_service;
};

void TestAuxBus::initTestCase()
{
    // The service runs in this process, so this process-wide default is the locale it reads and
    // shows dates in.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // The service's connection is named so that releaseRefusesTheCallsWaitingOnTheObject can reach
    // it again with QDBusConnection(u"service"_s).
    const auto bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"service"_s);
    QVERIFY(bus.isConnected());
    m_windows = std::make_unique<AuxWindows>();
    m_service = std::make_unique<AuxService>(bus, *m_windows, UnusedTimeout);
    QVERIFY(m_service->publish());
}

void TestAuxBus::cleanup()
{
    // Objects scheduled for deletion during a test are deleted here, before the next test inspects
    // m_windows, instead of whenever the event loop next runs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestAuxBus::twoClientsShareTheWaitWindow()
{
    Client first(u"first"_s);
    Client second(u"second"_s);
    const QString firstPath = first.create();
    const QString secondPath = second.create();
    QVERIFY(!firstPath.isEmpty() && !secondPath.isEmpty());
    QVERIFY(firstPath != secondPath);
    QSignalSpy allReleased(m_service.get(), &AuxService::lastObjectReleased);

    QVERIFY(arrives(first.object(firstPath)->ExibeCalendario(u"LUMIS"_s)));
    QCOMPARE(m_windows->calendarWindow()->windowTitle(), u"LUMIS"_s);
    QVERIFY(arrives(first.object(firstPath)->ShowAguarde(u"Lendo"_s)));
    QVERIFY(arrives(second.object(secondPath)->ShowAguarde(u"Gravando"_s)));
    // The wait window is shared: the second client's message replaced the first one's, with the
    // leading newline the label is given.
    QCOMPARE(m_windows->waitWindow()->findChild<QLabel *>(u"Text1"_s)->text(), u"\nGravando"_s);

    // The first client's windows stay open for it, the wait window with its own message.
    QVERIFY(arrives(second.factory.Release(QDBusObjectPath(secondPath))));
    QVERIFY(m_windows->waitWindow());
    // After the second object is released, the window goes back to the message the first object
    // still has.
    QCOMPARE(m_windows->waitWindow()->findChild<QLabel *>(u"Text1"_s)->text(), u"\nLendo"_s);
    QVERIFY(m_windows->calendarWindow());
    QCOMPARE(allReleased.count(), 0);
    QVERIFY(arrives(first.factory.Release(QDBusObjectPath(firstPath))));
    QVERIFY(!m_windows->waitWindow());
    QVERIFY(!m_windows->calendarWindow());
    // The signal comes once, and only when the last object goes.
    QCOMPARE(allReleased.count(), 1);
}

void TestAuxBus::refusesForeignPeers()
{
    Client owner(u"owner"_s);
    Client stranger(u"stranger"_s);
    const QString path = owner.create();
    const QString denied = u"org.freedesktop.DBus.Error.AccessDenied"_s;
    QCOMPARE(errorOf(stranger.object(path)->ShowAguarde(u"Olá"_s)), denied);
    QCOMPARE(errorOf(stranger.object(path)->ExibeCalendarioDropDown(1, 1, 285, QString())), denied);
    QCOMPARE(errorOf(stranger.factory.Release(QDBusObjectPath(path))), denied);
    // None of the refused calls opened a window.
    QVERIFY(!m_windows->waitWindow() && !m_windows->dropDown());
    // A path under the factory that no object holds gives UnknownObject rather than AccessDenied,
    // even to a client that owns another object.
    QCOMPARE(errorOf(owner.factory.Release(
                     QDBusObjectPath(AuxNames::factoryPath() + u"/Aux/999"_s))),
             u"org.freedesktop.DBus.Error.UnknownObject"_s);
    QCOMPARE(errorOf(owner.factory.Release(QDBusObjectPath(path))), QString());
}

// A client that gave up on a call releases the object: the call, still waiting, is not run.
void TestAuxBus::releaseRefusesTheCallsWaitingOnTheObject()
{
    Client client(u"client"_s);
    const QString released = client.create();
    const QString kept = client.create();
    const QDBusPendingCall givenUp = client.object(released)->ExibeCalendario(u"LUMIS"_s);
    const QDBusPendingCall keptCall = client.object(kept)->ShowAguarde(u"Aguarde"_s);
    // The release is sent after the call on the same object, yet that call is answered
    // UnknownObject below: releasing refuses what still waits on the object instead of running it.
    const QDBusPendingCall release = client.factory.Release(QDBusObjectPath(released));
    // Each bus handles a connection's messages in order: once the bus has answered the client,
    // it has routed the calls, and once it has answered the service, the service's connection
    // has read them, so they wait in this thread's queue.
    QCOMPARE(client.connection.interface()->call(u"GetId"_s).type(), QDBusMessage::ReplyMessage);
    QCOMPARE(QDBusConnection(u"service"_s).interface()->call(u"GetId"_s).type(),
             QDBusMessage::ReplyMessage);

    QCOMPARE(errorOf(givenUp), u"org.freedesktop.DBus.Error.UnknownObject"_s);
    QVERIFY(arrives(release) && !release.isError());
    QVERIFY(arrives(keptCall) && !keptCall.isError());
    // The calendar never opened, because the given-up call never ran.
    QVERIFY(!m_windows->calendarWindow());
    // The kept object is released, so the next test starts with no objects.
    QVERIFY(arrives(client.factory.Release(QDBusObjectPath(kept))));
}

void TestAuxBus::sendsPickedDateToOpenerOnly()
{
    Client opener(u"opener"_s);
    Client other(u"other"_s);
    const QString path = opener.create();
    auto openerView = opener.object(path);
    // This proxy listens for the object's signals on another connection; a signal broadcast to all
    // would reach it too.
    auto otherView = other.object(path); // listens on the same object
    QSignalSpy openerHeard(openerView.get(), &BrLumisNorvikAuxAuxInterface::DataSelecionada);
    QSignalSpy otherHeard(otherView.get(), &BrLumisNorvikAuxAuxInterface::DataSelecionada);

    QDBusPendingReply<qulonglong> shown
            = openerView->ExibeCalendarioDropDown(100, 200, 285, u"01/08/2026"_s);
    QVERIFY(arrives(shown));
    // The reply is the drop-down's native window id.
    QCOMPARE(shown.value(), quint64(m_windows->dropDown()->winId()));
    // The click at cell 20 picks the date checked below, 2026-08-15.
    const QRect cell = Diarix::CalendarGrid::cellBox(20, Diarix::CalendarGrid::dayMetrics());
    QTest::mouseClick(m_windows->dropDown()->findChild<QWidget *>(u"picCalendar"_s), Qt::LeftButton,
                      {}, cell.center() / 15);

    QVERIFY(openerHeard.wait(5000));
    // A round trip on each connection: a signal sent before the reply would have arrived by now.
    const QString otherPath = other.create();
    QVERIFY(arrives(other.factory.Release(QDBusObjectPath(otherPath))));
    QVERIFY(arrives(openerView->HideAguarde()));
    QCOMPARE(openerHeard.count(), 1);
    // The picked date arrives as ISO text.
    QCOMPARE(openerHeard.at(0).at(0).toString(), u"2026-08-15"_s);
    QCOMPARE(otherHeard.count(), 0);
    QVERIFY(arrives(opener.factory.Release(QDBusObjectPath(path))));
}

// A client that leaves the bus takes its drop-down and its message with it; the calendar and the
// wait window of a client that stays stay open, also where the leaving client showed them too.
void TestAuxBus::releasesObjectsOfPeerLeavingTheBus()
{
    // The spy is set up before either client, so its count covers the whole test.
    QSignalSpy allReleased(m_service.get(), &AuxService::lastObjectReleased);
    Client staying(u"staying"_s);
    const QString stayingPath = staying.create();
    QVERIFY(arrives(staying.object(stayingPath)->ExibeCalendario(u"LUMIS"_s)));
    QVERIFY(arrives(staying.object(stayingPath)->ShowAguarde(u"Lendo"_s)));
    QString leavingName;
    {
        Client leaving(u"leaving"_s);
        // The leaving client's unique name is read now, before its connection goes, for the check
        // below.
        leavingName = leaving.connection.baseService();
        const QString path = leaving.create();
        QVERIFY(arrives(leaving.object(path)->ExibeCalendario(u"LUMIS"_s)));
        QVERIFY(arrives(leaving.object(path)->ShowAguarde(u"Aguarde"_s)));
        QVERIFY(arrives(leaving.object(path)->ExibeCalendarioDropDown(20, 20, 285, QString())));
        QVERIFY(m_windows->dropDown());
    }
    // Once the bus has seen the client go, the service hears of it ahead of any later call: by
    // the answer to one, it has released the client's objects.
    QTRY_VERIFY_WITH_TIMEOUT(!staying.connection.interface()->isServiceRegistered(leavingName),
                             5000);
    const QString laterPath = staying.create();
    QVERIFY(!laterPath.isEmpty());
    // Only the leaving client had opened the drop-down, so it is gone, while the calendar and the
    // wait window, also shown by the staying client, stay with that client's message.
    QVERIFY(!m_windows->dropDown());
    QVERIFY(m_windows->calendarWindow());
    QVERIFY(m_windows->waitWindow());
    QCOMPARE(m_windows->waitWindow()->findChild<QLabel *>(u"Text1"_s)->text(), u"\nLendo"_s);
    // The staying client still holds two objects, so lastObjectReleased has not fired.
    QCOMPARE(allReleased.count(), 0);

    QVERIFY(arrives(staying.factory.Release(QDBusObjectPath(laterPath))));
    QVERIFY(arrives(staying.factory.Release(QDBusObjectPath(stayingPath))));
    // Of the two releases, only the second, which leaves no object, fires the signal.
    QCOMPARE(allReleased.count(), 1);
    QVERIFY(!m_windows->calendarWindow());
    QVERIFY(!m_windows->waitWindow());
}

void TestAuxBus::unusedOnlyWhileHoldingNoObject()
{
    Client client(u"client"_s);
    const QString path = client.create();
    QSignalSpy unused(m_service.get(), &AuxService::unused);
    // Holding an object keeps unused silent for 900 ms; wait() returns false on timeout.
    QVERIFY(!unused.wait(int(3 * UnusedTimeout.count())));
    QVERIFY(arrives(client.factory.Release(QDBusObjectPath(path))));
    // Once the last object is released, unused follows after the 300 ms timeout.
    QVERIFY(unused.wait(5000));
}

void TestAuxBus::dropDownAtAnyPositionLandsOnTheScreen_data()
{
    QTest::addColumn<int>("argument");
    // The same extreme value is passed for all three numeric arguments.
    QTest::newRow("largest") << std::numeric_limits<int>::max();
    QTest::newRow("smallest") << std::numeric_limits<int>::min();
}

void TestAuxBus::dropDownAtAnyPositionLandsOnTheScreen()
{
    QFETCH(int, argument);
    Client client(u"client"_s);
    const QString path = client.create();
    auto object = client.object(path);
    QVERIFY(arrives(object->ExibeCalendarioDropDown(argument, argument, argument, QString())));
    // The virtual geometry spans all screens; the drop-down must lie wholly inside it.
    const QRect screen = QGuiApplication::primaryScreen()->virtualGeometry();
    QVERIFY(screen.contains(m_windows->dropDown()->geometry()));
    QVERIFY(arrives(object->ShowAguarde(u"Aguarde"_s))); // the service goes on answering
    QVERIFY(arrives(client.factory.Release(QDBusObjectPath(path))));
}

// QTEST_MAIN, not the GUI-less form, because the service opens widgets.
QTEST_MAIN(TestAuxBus)
#include "tst_auxbus.moc"
