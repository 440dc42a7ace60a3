/*
 * Tests server naming, service startup, login fallback, the database search and version approval
 * against a scripted server and a clock that records each sleep instead of waiting. Each test
 * builds a FakeDatabaseServer with named instances and passes a ServerCheckContext carrying the
 * computer name, the credentials, the clock and a warning sink. It then checks the answer along
 * with the trail the fake keeps: starts, continues, connection attempts, open logins and sleeps.
 * The shared state is modGeneral::gsServidor and the fixture's warning list, and init clears both
 * before every test function and every data row.
 */
#include "FakeDatabaseServer.h"

#include "core/database/ServerStartup.h"

#include <QTest>

using namespace Lumis;
using namespace Lumis::Testing;
using namespace Qt::StringLiterals;

using StateTimeline = QList<QPair<qint64, ServiceStatus>>;
using Sleeps = QList<int>;

namespace {

// The computer name put into every context; "(LOCAL)" and "." resolve to it in NomeServidor.
const QString ComputerName = u"HOST"_s;
// The name NomeServidor gives a local name: the computer name plus the \SQLNORVIK suffix. The own
// server is stored in the fake under this key.
const QString OwnServer = u"HOST\\SQLNORVIK"_s;
// The fallback tried when the own server is missing or lacks the database; the search keeps it as
// written, without the suffix.
const QString LocalServer = u"(LOCAL)"_s;

// A database holding four tables, among them CONTRIBUINTES and Globais, the two that
// checksTheDatabase shows the search needs. The default name is one the search accepts.
ServerDatabase programDatabase(const QString &name = u"Sys"_s)
{
    return {name, {u"CFOP"_s, u"CONTRIBUINTES"_s, u"Globais"_s, u"UFs"_s}};
}

// The default version 10 is one acceptsOnlyApprovedVersions shows being accepted, and only that
// test passes another version.
FakeServerInstance runningServerWith(const QList<ServerDatabase> &databases, int version = 10)
{
    FakeServerInstance instance;
    instance.databases = databases;
    instance.versionMajor = version;
    return instance;
}

// A played server with the computer's own server in it, named as the check names it.
struct PlayedServer
{
    // The instance goes in under OwnServer and the server is given the same name, since the start
    // check is called with OwnServer.
    explicit PlayedServer(const FakeServerInstance &ownServer)
    {
        server.instances.insert(OwnServer, ownServer);
        server.setName(OwnServer);
    }

    // Declared before server so it is built first: members are initialised in declaration order,
    // and server is constructed from this clock.
    FakeWaitClock clock;
    FakeDatabaseServer server{clock};
};

// Builds the exact text expected for a refused version: two paragraphs separated by CRLF pairs,
// then 15 blanks, the label, 7 blanks and the version number. Any change to that spacing in the
// checked code must be made here too.
QString expectedVersionWarning(const QString &version)
{
    return u"A versão deste servidor de banco de dados não foi homologada para uso com o ZBK-Lumis. "_s
           + u"\r\n\r\n"_s + u"A execução do ZBK-Lumis continuará sem acesso a banco de dados. "_s
           + u"\r\n\r\n"_s + QString(15, u' ') + u"Versão servidor encontrada:"_s + QString(7, u' ')
           + version;
}

} // namespace

class TestServerStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void namesTheServer_data();
    void namesTheServer();
    void bringsTheServiceUp_data();
    void bringsTheServiceUp();
    void logsInToReadAnUnreadableState_data();
    void logsInToReadAnUnreadableState();
    void checksTheDatabase_data();
    void checksTheDatabase();
    void triesLocalWhenTheOwnServerFails_data();
    void triesLocalWhenTheOwnServerFails();
    void refusedLoginEndsTheSearch();
    void acceptsOnlyApprovedVersions_data();
    void acceptsOnlyApprovedVersions();

private:
    // Builds the context passed to each check; every warning the check reports is appended to
    // m_warnings.
    ServerCheckContext contextWith(FakeWaitClock &clock);
    // Warning texts in the order they were reported; acceptsOnlyApprovedVersions compares the
    // whole list.
    QStringList m_warnings;
};

// gsServidor is a global written by the connection check, so it is cleared before each test and
// each data row; otherwise a row would see an earlier row's result.
void TestServerStartup::init()
{
    modGeneral::gsServidor.clear();
    m_warnings.clear();
}

ServerCheckContext TestServerStartup::contextWith(FakeWaitClock &clock)
{
    // The credentials are a user and a password. The status login tries this password second, and
    // ConectaServidor logs in with it.
    return {ComputerName, {u"sa"_s, u"kelvorxn"_s}, &clock, [this](const QString &text) {
                m_warnings.append(text);
            }};
}

void TestServerStartup::namesTheServer_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    // clang-format off
    QTest::newRow("local")            << u"(LOCAL)"_s          << u"HOST\\SQLNORVIK"_s;
    // "." is treated the same as "(LOCAL)".
    QTest::newRow("dot")              << u"."_s                << u"HOST\\SQLNORVIK"_s;
    // The local name is matched case-sensitively: lower-case "(local)" is taken as a host name and
    // only gets the suffix.
    QTest::newRow("lower-case local") << u"(local)"_s          << u"(local)\\SQLNORVIK"_s;
    QTest::newRow("other host")       << u"OTHER"_s            << u"OTHER\\SQLNORVIK"_s;
    QTest::newRow("already full")     << u"OTHER\\SQLNORVIK"_s << u"OTHER\\SQLNORVIK"_s;
    // Only the exact suffix is recognised. A lower-case one is not, so a second suffix is
    // appended.
    QTest::newRow("suffix lower")     << u"OTHER\\sqlnorvik"_s << u"OTHER\\sqlnorvik\\SQLNORVIK"_s;
    // clang-format on
}

void TestServerStartup::namesTheServer()
{
    QFETCH(QString, name);
    QTEST(modGeneral::NomeServidor(name, ComputerName), "expected");
}

// Each row scripts the service state over time and lists the expected sleeps in order: 2000 ms per
// poll while waiting, then a final pause of 3000 ms once the service is up, or 10000 ms when it
// never came up.
void TestServerStartup::bringsTheServiceUp_data()
{
    QTest::addColumn<StateTimeline>("states");
    QTest::addColumn<int>("comesUpAfter");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<int>("starts");
    QTest::addColumn<int>("continues");
    QTest::addColumn<Sleeps>("sleeps");

    // Most rows keep a single state from time 0 onward.
    const auto from0 = [](ServiceStatus status) { return StateTimeline{{0, status}}; };
    // clang-format off
    QTest::newRow("running: no wait")
            << from0(ServiceStatus::Running) << -1 << true << 0 << 0 << Sleeps{};
    // Trace: one start at 0, polls after 2 s and 4 s, the service up since 3 s, then the 3000 ms
    // pause.
    QTest::newRow("stopped, comes up after 3 s: one start, polls, then the pause")
            << from0(ServiceStatus::Stopped) << 3000 << true << 1 << 0 << Sleeps{2000, 2000, 3000};
    QTest::newRow("stopped, comes up at once")
            << from0(ServiceStatus::Stopped) << 0 << true << 1 << 0 << Sleeps{3000};
    QTest::newRow("paused: continued instead of started")
            << from0(ServiceStatus::Paused) << 1000 << true << 0 << 1 << Sleeps{2000, 3000};
    // Polls at 2, 4 and 6 s see Starting until 5 s. Nothing is started because the service is
    // already on its way up.
    QTest::newRow("starting, running after 5 s: waits for it, starts nothing")
            << StateTimeline{{0, ServiceStatus::Starting}, {5000, ServiceStatus::Running}} << -1
            << true << 0 << 0 << Sleeps{2000, 2000, 2000, 3000};
    QTest::newRow("pausing, then paused: continued")
            << StateTimeline{{0, ServiceStatus::Pausing}, {1000, ServiceStatus::Paused}} << 0
            << true << 0 << 1 << Sleeps{2000, 3000};
    // Five 2000 ms polls make 10 s, then a 10000 ms wait, and true is returned anyway, so a true
    // answer does not prove the service is up.
    QTest::newRow("stopped, never comes up: 10 s of polls, 10 s more, still true")
            << from0(ServiceStatus::Stopped) << -1 << true << 1 << 0
            << Sleeps{2000, 2000, 2000, 2000, 2000, 10000};
    // Ten polls, 20 s in all, come before the same 10000 ms wait, and no start is ever sent.
    QTest::newRow("stuck starting: 10 s, 10 s, 10 s more, still true")
            << from0(ServiceStatus::Starting) << -1 << true << 0 << 0
            << Sleeps{2000, 2000, 2000, 2000, 2000, 2000, 2000, 2000, 2000, 2000, 10000};
    // clang-format on
}

void TestServerStartup::bringsTheServiceUp()
{
    FakeServerInstance instance;
    QFETCH(StateTimeline, states);
    QFETCH(int, comesUpAfter);
    instance.states = states;
    instance.comesUpAfter = comesUpAfter;
    PlayedServer played(instance);

    QTEST(modGeneral::IniciaServicoSQL(played.server, OwnServer, contextWith(played.clock)),
          "answer");
    QTEST(played.server.starts, "starts");
    QTEST(played.server.continues, "continues");
    QTEST(played.clock.sleeps, "sleeps");
    // The state is readable here without a login, so no connection is tried.
    QVERIFY(played.server.connectAttempts.isEmpty());
}

// When the status can be read only after a login, the check tries an empty password first and then
// the context's password. Each attempt is recorded as server/password.
void TestServerStartup::logsInToReadAnUnreadableState_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QStringList>("attempts");
    // clang-format off
    QTest::newRow("no password needed") << QString()      << true  << QStringList{u"HOST\\SQLNORVIK/"_s};
    QTest::newRow("the password")       << u"kelvorxn"_s  << true  << QStringList{u"HOST\\SQLNORVIK/"_s, u"HOST\\SQLNORVIK/kelvorxn"_s};
    // Both attempts fail, so the check answers false.
    QTest::newRow("neither works")      << u"other"_s     << false << QStringList{u"HOST\\SQLNORVIK/"_s, u"HOST\\SQLNORVIK/kelvorxn"_s};
    // clang-format on
}

void TestServerStartup::logsInToReadAnUnreadableState()
{
    FakeServerInstance instance;
    instance.needsLoginForStatus = true;
    QFETCH(QString, password);
    instance.password = password;
    PlayedServer played(instance);

    QTEST(modGeneral::IniciaServicoSQL(played.server, OwnServer, contextWith(played.clock)),
          "answer");
    QTEST(played.server.connectAttempts, "attempts");
    QVERIFY2(played.server.connectedTo.isEmpty(), "a login made by the check is ended");
    // None of these rows waits on the clock.
    QVERIFY(played.clock.sleeps.isEmpty());
}

// The database is looked up by name, case-insensitively, and must hold both CONTRIBUINTES and
// Globais, whose names are also matched in any case.
void TestServerStartup::checksTheDatabase_data()
{
    QTest::addColumn<QList<ServerDatabase>>("databases");
    QTest::addColumn<bool>("found");
    const ServerDatabase withoutContribuintes{u"SYS"_s, {u"Globais"_s, u"CFOP"_s}};
    const ServerDatabase withoutGlobais{u"SYS"_s, {u"CONTRIBUINTES"_s}};
    // clang-format off
    QTest::newRow("Sys")              << QList{programDatabase(u"Sys"_s)}               << true;
    QTest::newRow("sys")              << QList{programDatabase(u"sys"_s)}               << true;
    // The name must match whole, not as a prefix.
    QTest::newRow("SYSTEM")           << QList{programDatabase(u"SYSTEM"_s)}            << false;
    QTest::newRow("master only")      << QList{programDatabase(u"master"_s)}            << false;
    QTest::newRow("no CONTRIBUINTES") << QList{withoutContribuintes}                    << false;
    QTest::newRow("no Globais")       << QList{withoutGlobais}                          << false;
    // A database missing a required table does not end the search; the next database is checked.
    QTest::newRow("search goes on")   << QList{withoutContribuintes, programDatabase()} << true;
    QTest::newRow("table names in any case")
            << QList{ServerDatabase{u"Sys"_s, {u"GLOBAIS"_s, u"contribuintes"_s}}} << true;
    // clang-format on
}

void TestServerStartup::checksTheDatabase()
{
    QFETCH(QList<ServerDatabase>, databases);
    QFETCH(bool, found);
    FakeWaitClock clock;
    FakeDatabaseServer server(clock);
    server.instances.insert(OwnServer, runningServerWith(databases));

    QCOMPARE(modGeneral::ConectaServidor(server, contextWith(clock)), found);
    // On success gsServidor holds the server found; on failure it stays empty as init left it.
    QCOMPARE(modGeneral::gsServidor, found ? OwnServer : QString());
    QVERIFY2(server.connectedTo.isEmpty(), "the check always logs out");
    QVERIFY(clock.sleeps.isEmpty());
    QVERIFY(m_warnings.isEmpty());
}

// Both ways the own server can fail send the search on to "(LOCAL)".
void TestServerStartup::triesLocalWhenTheOwnServerFails_data()
{
    QTest::addColumn<bool>("ownServerExists");
    QTest::addColumn<QString>("expectedServer");
    QTest::newRow("own server missing") << false << LocalServer;
    QTest::newRow("own server without the database") << true << LocalServer;
}

void TestServerStartup::triesLocalWhenTheOwnServerFails()
{
    QFETCH(bool, ownServerExists);
    FakeWaitClock clock;
    FakeDatabaseServer server(clock);
    if (ownServerExists)
        server.instances.insert(OwnServer, runningServerWith({{u"SYS"_s, {u"Globais"_s}}}));
    server.instances.insert(LocalServer, runningServerWith({programDatabase()}));

    QVERIFY(modGeneral::ConectaServidor(server, contextWith(clock)));
    QTEST(modGeneral::gsServidor, "expectedServer");
    // The server object is left named after the local server where the search ended.
    QCOMPARE(server.name(), LocalServer);
    QVERIFY(server.connectedTo.isEmpty());

    // Neither server: the check answers false and found nothing.
    server.instances.remove(LocalServer);
    modGeneral::gsServidor.clear();
    QVERIFY(!modGeneral::ConectaServidor(server, contextWith(clock)));
    QVERIFY(modGeneral::gsServidor.isEmpty());
}

// A wrong password on the own server ends the search. Exactly one attempt is made, and "(LOCAL)"
// is never tried although it holds the database.
void TestServerStartup::refusedLoginEndsTheSearch()
{
    FakeWaitClock clock;
    FakeDatabaseServer server(clock);
    FakeServerInstance own = runningServerWith({programDatabase()});
    own.password = u"changed"_s;
    server.instances.insert(OwnServer, own);
    server.instances.insert(LocalServer, runningServerWith({programDatabase()}));

    QVERIFY(!modGeneral::ConectaServidor(server, contextWith(clock)));
    QCOMPARE(server.connectAttempts, QStringList{u"HOST\\SQLNORVIK/kelvorxn"_s});
    QVERIFY(modGeneral::gsServidor.isEmpty());
}

// Versions 8 and 10 are accepted. 9 and 11, on either side of 10, are refused.
void TestServerStartup::acceptsOnlyApprovedVersions_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("8") << 8 << true;
    QTest::newRow("9") << 9 << false;
    QTest::newRow("10") << 10 << true;
    QTest::newRow("11") << 11 << false;
}

void TestServerStartup::acceptsOnlyApprovedVersions()
{
    QFETCH(int, version);
    QFETCH(bool, accepted);
    FakeWaitClock clock;
    FakeDatabaseServer server(clock);
    server.instances.insert(OwnServer, runningServerWith({programDatabase()}, version));

    QCOMPARE(modGeneral::ConectaServidor(server, contextWith(clock)), accepted);
    QCOMPARE(modGeneral::gsServidor, OwnServer); // set even when the version is refused
    QVERIFY(server.connectedTo.isEmpty());
    // A refused version yields exactly one warning and an accepted one none.
    const QStringList expected
            = accepted ? QStringList()
                       : QStringList{expectedVersionWarning(QString::number(version))};
    QCOMPARE(m_warnings, expected);
}

QTEST_GUILESS_MAIN(TestServerStartup)
#include "tst_serverstartup.moc"
