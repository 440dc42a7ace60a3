#include "FakeDatabaseServer.h"
#include "LookupInstanceFixture.h"

#include "core/common/ProgramVersion.h"
#include "core/database/EmbeddedServer.h"
#include "core/database/LookupInstanceSetup.h"
#include "core/database/LookupQueries.h"
#include "core/database/LookupStartup.h"
#include "core/database/PasswordHash.h"
#include "core/database/ServerStartup.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QLockFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <future>

#include <sys/wait.h>
#include <unistd.h>

using namespace Lumis;
using namespace Lumis::Testing;
using namespace Qt::StringLiterals;

namespace {

const QString LookupData = QStringLiteral(LUMIS_LOOKUP_DATA);

bool anyFileContains(const QString &folder, const QByteArray &needle)
{
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(needle))
            return true;
    }
    return false;
}

QString factsFileOf(const QString &serversFolder, const QString &serverName)
{
    return EmbeddedInstance::locate(serversFolder, serverName)->path() + u"/instance.ini"_s;
}

void setLoginFact(const QString &serversFolder, const QString &serverName, const QString &fact,
                  const QVariant &value)
{
    QSettings(factsFileOf(serversFolder, serverName), QSettings::IniFormat)
            .setValue(u"Logins/sa/"_s + fact, value);
}

// Stores the program login's hash made with \a iterations rounds, on its own salt.
void rehashLogin(const QString &serversFolder, const QString &serverName, int iterations)
{
    const QSettings facts(factsFileOf(serversFolder, serverName), QSettings::IniFormat);
    const QByteArray salt = QByteArray::fromBase64(facts.value(u"Logins/sa/Salt"_s).toByteArray());
    const QByteArray hash = pbkdf2Sha256(ProgramLogin.password.toUtf8(), salt, iterations);
    setLoginFact(serversFolder, serverName, u"Iterations"_s, iterations);
    setLoginFact(serversFolder, serverName, u"Hash"_s, QString::fromLatin1(hash.toBase64()));
}

const QString ServerName = u"HOST\\SQLNORVIK"_s;

// The lock under which a set-up builds in \a serversFolder.
QString buildingLockOf(const QString &serversFolder)
{
    return QDir(serversFolder).filePath(u".building.lock"_s);
}

// Leaves the building lock in \a serversFolder as a set-up killed while it built does: taken by
// a process that is gone.
bool leaveLockOfEndedProcess(const QString &serversFolder)
{
    const pid_t child = ::fork();
    if (child == 0) {
        QLockFile lock(buildingLockOf(serversFolder));
        ::_exit(lock.tryLock() ? 0 : 1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status)
           && WEXITSTATUS(status) == 0 && QFile::exists(buildingLockOf(serversFolder));
}

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

} // namespace

class TestEmbeddedServer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void derivesKeysAsPbkdf2_data();
    void derivesKeysAsPbkdf2();
    void namesFoldersSafely_data();
    void namesFoldersSafely();
    void playsTheServer();
    void refusesAWrongPassword_data();
    void refusesAWrongPassword();
    void acceptsOnlyASaneNumberOfRounds_data();
    void acceptsOnlyASaneNumberOfRounds();
    void opensTheLookupDatabaseReadOnly();
    void setsUpTheInstanceOnceFromTheData();
    void keepsThePasswordOutOfFiles();
    void reportsBadDataWithoutLeavingAnInstance();
    void removesWhatAnEndedSetUpLeft_data();
    void removesWhatAnEndedSetUpLeft();
    void leavesAFolderBeingBuiltAlone();
    void splitsSqlStatements();
    void startsUpFromTheEmbeddedServer_data();
    void startsUpFromTheEmbeddedServer();
};

void TestEmbeddedServer::initTestCase()
{
    QCoreApplication::setOrganizationName(u"Lumis"_s);
    QCoreApplication::setApplicationName(u"Lumis"_s);
    QVERIFY2(EmbeddedInstance::defaultServersFolder().startsWith(qEnvironmentVariable("HOME")),
             "the test runs with a private home");
}

void TestEmbeddedServer::cleanup()
{
    modGeneral::gcnBanco.reset();
    modGeneral::gsServidor.clear();
}

void TestEmbeddedServer::derivesKeysAsPbkdf2_data()
{
    QTest::addColumn<int>("iterations");
    QTest::addColumn<QByteArray>("key");
    // The published PBKDF2-HMAC-SHA256 vectors for "password" and "salt".
    // clang-format off
    QTest::newRow("1")    << 1    << QByteArray("120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b");
    QTest::newRow("2")    << 2    << QByteArray("ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43");
    QTest::newRow("4096") << 4096 << QByteArray("c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a");
    // clang-format on
}

void TestEmbeddedServer::derivesKeysAsPbkdf2()
{
    QFETCH(int, iterations);
    QTEST(pbkdf2Sha256("password", "salt", iterations).toHex(), "key");

    const PasswordHash hash = PasswordHash::create(u"kelvorxn"_s);
    QVERIFY(hash.matches(u"kelvorxn"_s));
    QVERIFY(!hash.matches(u"Kelvorxn"_s));
    QVERIFY(PasswordHash::create(u"kelvorxn"_s).salt != hash.salt);
    QVERIFY(!PasswordHash{}.matches(QString()));
}

void TestEmbeddedServer::namesFoldersSafely_data()
{
    QTest::addColumn<QString>("serverName");
    QTest::addColumn<QString>("folderName");
    // clang-format off
    QTest::newRow("named instance") << u"HOST\\SQLNORVIK"_s << u"HOST%5CSQLNORVIK"_s;
    QTest::newRow("local")          << u"(LOCAL)"_s         << u"%28LOCAL%29"_s;
    QTest::newRow("parent")         << u".."_s              << u"%2E%2E"_s;
    QTest::newRow("climbing")       << u"../../etc"_s       << u"%2E%2E%2F%2E%2E%2Fetc"_s;
    QTest::newRow("absolute")       << u"/tmp/x"_s          << u"%2Ftmp%2Fx"_s;
    QTest::newRow("accented")       << u"Estação"_s         << u"Esta%C3%A7%C3%A3o"_s;
    QTest::newRow("empty")          << QString()            << QString();
    QTest::newRow("too long")       << QString(100, u'\\')  << QString();
    // clang-format on
}

void TestEmbeddedServer::namesFoldersSafely()
{
    QFETCH(QString, serverName);
    QFETCH(QString, folderName);
    QCOMPARE(EmbeddedInstance::folderNameFor(serverName), folderName);
    const auto instance = EmbeddedInstance::locate(u"/servers"_s, serverName);
    QCOMPARE(instance.has_value(), !folderName.isEmpty());
    if (instance)
        QCOMPARE(instance->path(), u"/servers/"_s + folderName);
}

void TestEmbeddedServer::playsTheServer()
{
    QTemporaryDir servers;
    EmbeddedServer server(servers.path());
    server.setName(u"HOST\\SQLNORVIK"_s);
    QCOMPARE(server.status(), ServiceStatus::DoesNotExist);
    QVERIFY(!server.start(server.name(), u"sa"_s, u"kelvorxn"_s));
    QVERIFY(!server.connect(server.name(), u"sa"_s, u"kelvorxn"_s));
    QVERIFY(!server.databases());

    QVERIFY(createInstance(servers.path(), server.name(), programTables({}), 8));
    QCOMPARE(server.status(), ServiceStatus::Running);
    QVERIFY(server.start(server.name(), u"sa"_s, u"kelvorxn"_s));
    QVERIFY(server.continueService());
    QVERIFY(!server.versionMajor());
    QVERIFY(server.connect(server.name(), u"sa"_s, u"kelvorxn"_s));
    QCOMPARE(*server.versionMajor(), 8);
    const auto databases = server.databases();
    QVERIFY(databases);
    QCOMPARE(databases->size(), 1);
    QCOMPARE(databases->first().name, u"Sys"_s);
    QVERIFY(databases->first().hasTable(u"contribuintes"_s));
    QVERIFY(server.disconnect());
    QVERIFY(!server.databases());
}

void TestEmbeddedServer::refusesAWrongPassword_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");
    QTest::newRow("wrong password") << u"sa"_s << u"kelvorxm"_s;
    QTest::newRow("no password") << u"sa"_s << QString();
    QTest::newRow("other login") << u"admin"_s << u"kelvorxn"_s;
}

void TestEmbeddedServer::refusesAWrongPassword()
{
    QFETCH(QString, login);
    QFETCH(QString, password);
    QTemporaryDir servers;
    const QString name = u"HOST\\SQLNORVIK"_s;
    QVERIFY(createInstance(servers.path(), name, programTables({})));

    EmbeddedServer server(servers.path());
    QVERIFY(!server.connect(name, login, password));
    ConnectionSettings settings{name, u"Sys"_s, {login, password}, 7, servers.path()};
    DatabaseConnection connection(settings);
    QVERIFY(!connection.open());
    QVERIFY(!connection.isOpen());
}

void TestEmbeddedServer::acceptsOnlyASaneNumberOfRounds_data()
{
    QTest::addColumn<int>("iterations");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("fewest") << 10'000 << true;
    QTest::newRow("one fewer") << 9'999 << false;
    QTest::newRow("most") << 1'000'000 << true;
    QTest::newRow("one more") << 1'000'001 << false;
}

void TestEmbeddedServer::acceptsOnlyASaneNumberOfRounds()
{
    QFETCH(int, iterations);
    QFETCH(bool, accepted);
    QTemporaryDir servers;
    const QString name = u"HOST\\SQLNORVIK"_s;
    QVERIFY(createInstance(servers.path(), name, programTables({})));
    rehashLogin(servers.path(), name, iterations);
    QCOMPARE(EmbeddedInstance::locate(servers.path(), name)->acceptsLogin(ProgramLogin), accepted);
}

void TestEmbeddedServer::opensTheLookupDatabaseReadOnly()
{
    QTemporaryDir servers;
    const QString name = u"HOST\\SQLNORVIK"_s;
    QVERIFY(createInstance(servers.path(), name, programTables({})));
    modGeneral::gcnBanco = std::make_unique<DatabaseConnection>(
            ConnectionSettings{name, u"sys"_s, ProgramLogin, 7, servers.path()});
    QVERIFY(modGeneral::gcnBanco->open());
    QVERIFY(modGeneral::AbreRecordset(u"SELECT * FROM TabModelosDF"_s));
    QVERIFY(!modGeneral::AbreRecordset(u"INSERT INTO TabModelosDF VALUES (2, 'x')"_s));
    QVERIFY(!modGeneral::AbreRecordset(u"DELETE FROM TabModelosDF"_s));
    QCOMPARE(modGeneral::RecordsetVazio(
                     modGeneral::AbreRecordset(u"SELECT * FROM TabModelosDF"_s).get())
                     .value(),
             false);
}

void TestEmbeddedServer::setsUpTheInstanceOnceFromTheData()
{
    QTemporaryDir servers;
    const QString name = u"HOST\\SQLNORVIK"_s;
    auto outcome = setUpLookupInstance(servers.path(), name, LookupData, ProgramLogin);
    QVERIFY2(outcome, qPrintable(outcome.message()));
    QCOMPARE(*outcome, LookupSetupOutcome::Created);
    QCOMPARE(QDir(servers.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{u"HOST%5CSQLNORVIK"_s});

    modGeneral::gcnBanco = std::make_unique<DatabaseConnection>(
            ConnectionSettings{name, u"Sys"_s, ProgramLogin, 7, servers.path()});
    QVERIFY(modGeneral::gcnBanco->open());
    const auto count = [](const QString &sql, const QVariantList &values = {}) {
        const auto rows = modGeneral::AbreRecordset(sql, values);
        return rows ? rows->query().value(0).toInt() : -1;
    };
    QCOMPARE(count(u"SELECT COUNT(*) FROM CONTRIBUINTES"_s), 0);
    QCOMPARE(count(u"SELECT COUNT(*) FROM TabModelosDF WHERE Codigo IN (1, 26, 27, 55, 57)"_s), 5);
    QCOMPARE(count(u"SELECT COUNT(*) FROM CFOP WHERE Cfop_Codigo = ?"_s, {5102}), 1);
    QCOMPARE(count(u"SELECT COUNT(*) FROM ProdutosNBM_NCM WHERE PNN_TIPO = 1 AND PNN_Codigo = ?"_s,
                   {u"01012100"_s}),
             1);
    QCOMPARE(count(u"SELECT COUNT(*) FROM ProdutosNBM_NCM WHERE PNN_TIPO = 0"_s), 13179);
    QCOMPARE(count(u"SELECT COUNT(*) FROM UFs WHERE UFs_Aliquota IS NULL"_s), 27);
    const auto minimum = readMinimumProgramVersion();
    QVERIFY(minimum);
    QVERIFY(*minimum <= ProgramVersion::current().number());
    modGeneral::gcnBanco.reset();

    // A second run leaves the instance as it is, whatever the data says now.
    QFile::remove(QDir(servers.path()).filePath(u"HOST%5CSQLNORVIK/instance.ini"_s));
    outcome = setUpLookupInstance(servers.path(), name, u"/nonexistent"_s, ProgramLogin);
    QVERIFY(outcome);
    QCOMPARE(*outcome, LookupSetupOutcome::LeftAlone);
    QVERIFY(!QFile::exists(QDir(servers.path()).filePath(u"HOST%5CSQLNORVIK/instance.ini"_s)));
}

void TestEmbeddedServer::keepsThePasswordOutOfFiles()
{
    const DatabaseCredentials credentials = DatabaseCredentials::fromSettings();
    QCOMPARE(credentials.login, u"sa"_s);
    QCOMPARE(credentials.password, u"kelvorxn"_s);
    const QString serverName
            = modGeneral::NomeServidor(u"(LOCAL)"_s, modApi::RetornaNomeComputador());
    QVERIFY(setUpLookupInstance(EmbeddedInstance::defaultServersFolder(), serverName, LookupData,
                                credentials));
    FakeWaitClock clock;
    EmbeddedServer server;
    connectLookupDatabase(server, {modApi::RetornaNomeComputador(), credentials, &clock, {}});
    QVERIFY(modGeneral::isLookupConnectionOpen());

    const QByteArray password = credentials.password.toUtf8();
    QVERIFY(!anyFileContains(EmbeddedInstance::defaultServersFolder(), password));
    QVERIFY(!anyFileContains(
            EmbeddedInstance::defaultServersFolder(),
            QByteArray::fromRawData(reinterpret_cast<const char *>(credentials.password.utf16()),
                                    credentials.password.size() * 2)));
    const QString settingsFile = QSettings(u"Lumis"_s, u"Lumis"_s).fileName();
    QVERIFY(!QFile::exists(settingsFile)
            || !anyFileContains(QFileInfo(settingsFile).path(), password));
}

void TestEmbeddedServer::reportsBadDataWithoutLeavingAnInstance()
{
    QTemporaryDir data;
    for (const QString &file : QDir(LookupData).entryList(QDir::Files))
        QVERIFY(QFile::copy(QDir(LookupData).filePath(file), data.filePath(file)));
    QFile cfop(data.filePath(u"cfop.tsv"_s));
    QVERIFY(cfop.open(QIODevice::Append));
    cfop.write("51A2\tSem número\n");
    cfop.close();

    QTemporaryDir servers;
    const auto outcome
            = setUpLookupInstance(servers.path(), u"HOST\\SQLNORVIK"_s, data.path(), ProgramLogin);
    QVERIFY(!outcome);
    QVERIFY2(outcome.message().contains(u"cfop.tsv:621"_s), qPrintable(outcome.message()));
    QVERIFY(QDir(servers.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

void TestEmbeddedServer::removesWhatAnEndedSetUpLeft_data()
{
    QTest::addColumn<bool>("withLock");
    QTest::newRow("folder") << false;
    QTest::newRow("folder and the ended set-up's lock") << true;
}

void TestEmbeddedServer::removesWhatAnEndedSetUpLeft()
{
    QFETCH(bool, withLock);
    QTemporaryDir servers;
    QVERIFY(QDir().mkpath(servers.filePath(u".building-Ab12Cd/databases"_s)));
    QVERIFY(!withLock || leaveLockOfEndedProcess(servers.path()));

    auto setUp = std::async(std::launch::async, [&] {
        return setUpLookupInstance(servers.path(), ServerName, LookupData, ProgramLogin);
    });
    QVERIFY2(setUp.wait_for(std::chrono::minutes(2)) == std::future_status::ready,
             "the set-up waits for the lock of a set-up that has ended");
    const auto outcome = setUp.get();
    QVERIFY2(outcome, qPrintable(outcome.message()));
    QCOMPARE(*outcome, LookupSetupOutcome::Created);
    QCOMPARE(entriesOf(servers.path()), QStringList{u"HOST%5CSQLNORVIK"_s});
}

void TestEmbeddedServer::leavesAFolderBeingBuiltAlone()
{
    QTemporaryDir servers;
    const QString beingBuilt = servers.filePath(u".building-Ef34Gh"_s);
    QVERIFY(QDir().mkpath(beingBuilt));
    QLockFile otherSetUp(buildingLockOf(servers.path()));
    QVERIFY(otherSetUp.tryLock());

    auto setUp = std::async(std::launch::async, [&] {
        return setUpLookupInstance(servers.path(), ServerName, LookupData, ProgramLogin);
    });
    QVERIFY2(setUp.wait_for(std::chrono::milliseconds(500)) == std::future_status::timeout,
             "the set-up did not wait for the one building");
    QVERIFY2(QFile::exists(beingBuilt), "the set-up removed a folder being built");
    otherSetUp.unlock();
    const auto outcome = setUp.get();
    QVERIFY2(outcome, qPrintable(outcome.message()));
    QCOMPARE(*outcome, LookupSetupOutcome::Created);
}

void TestEmbeddedServer::splitsSqlStatements()
{
    const QString sql = u"-- a comment; with a semicolon\nCREATE TABLE t (a TEXT);\n"
                        "INSERT INTO t VALUES ('x;y'), ('it''s; fine'); -- trailing\n\n"_s;
    QCOMPARE(splitSqlStatements(sql),
             (QStringList{u"CREATE TABLE t (a TEXT)"_s,
                          u"INSERT INTO t VALUES ('x;y'), ('it''s; fine')"_s}));
}

void TestEmbeddedServer::startsUpFromTheEmbeddedServer_data()
{
    QTest::addColumn<bool>("instanceExists");
    QTest::addColumn<QVariant>("iterations");
    // clang-format off
    QTest::newRow("instance set up")                 << true  << QVariant();
    QTest::newRow("no instance: silent, no wait")    << false << QVariant();
    QTest::newRow("absurd rounds: damaged, no wait") << true  << QVariant(2'000'000'000);
    QTest::newRow("rounds not a number: damaged")    << true  << QVariant(u"many"_s);
    // clang-format on
}

void TestEmbeddedServer::startsUpFromTheEmbeddedServer()
{
    QFETCH(bool, instanceExists);
    QFETCH(QVariant, iterations);
    const bool connects = instanceExists && !iterations.isValid();
    QTemporaryDir servers;
    if (instanceExists)
        QVERIFY(setUpLookupInstance(servers.path(), u"HOST\\SQLNORVIK"_s, LookupData,
                                    ProgramLogin));
    if (iterations.isValid())
        setLoginFact(servers.path(), u"HOST\\SQLNORVIK"_s, u"Iterations"_s, iterations);
    FakeWaitClock clock;
    EmbeddedServer server(servers.path());
    QStringList warnings;
    const ServerCheckContext context{u"HOST"_s, ProgramLogin, &clock,
                                     [&warnings](const QString &text) { warnings.append(text); }};
    connectLookupDatabase(server, context, servers.path());
    QCOMPARE(modGeneral::gsServidor, connects ? u"HOST\\SQLNORVIK"_s : QString());
    QCOMPARE(modGeneral::isLookupConnectionOpen(), connects);
    QVERIFY(clock.sleeps.isEmpty());
    QVERIFY(warnings.isEmpty());
    QCOMPARE(readMinimumProgramVersion().has_value(), connects);
    if (!instanceExists)
        QVERIFY2(QDir(servers.path()).isEmpty(), "looking creates nothing");
}

QTEST_GUILESS_MAIN(TestEmbeddedServer)
#include "tst_embeddedserver.moc"
