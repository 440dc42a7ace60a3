/*
 * Tests the embedded database server and the set-up of its lookup instance: password hashing,
 * instance folder names, logins, read-only lookup access, building the instance from the data
 * folder, and start-up. Most set-up tests run setUpLookupInstance in a forked child through
 * answerOfChild, on a played wait over a FakeWaitClock, so what it tells and answers comes back as
 * lines to compare, and a wait that never ends is the child's alone. Building-lock cases are
 * staged first in the temporary servers folder: lock files of a given content and age, locks of
 * ended or stopped processes, and folders or mounts the child cannot write. cleanup clears the
 * shared lookup connection and server name after each test.
 */
#include "FakeDatabaseServer.h"
#include "LookupInstanceFixture.h"
#include "SetUpChild.h"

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
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Lumis;
using namespace Lumis::Testing;
using namespace Qt::StringLiterals;

namespace {

// The folder of data files a set-up builds the instance from, as the LUMIS_LOOKUP_DATA macro names
// it.
const QString LookupData = QStringLiteral(LUMIS_LOOKUP_DATA);

// Searches every file under folder, hidden ones and those at any depth, for needle as raw bytes; a
// file that cannot be opened counts as not holding it.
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
    // The facts of an instance are kept in instance.ini inside the folder that
    // EmbeddedInstance::locate gives its name.
    return EmbeddedInstance::locate(serversFolder, serverName)->path() + u"/instance.ini"_s;
}

void setLoginFact(const QString &serversFolder, const QString &serverName, const QString &fact,
                  const QVariant &value)
{
    // The QSettings is a temporary, so it writes the value back to the file as it is destroyed at
    // the end of this statement.
    QSettings(factsFileOf(serversFolder, serverName), QSettings::IniFormat)
            .setValue(u"Logins/sa/"_s + fact, value);
}

// Stores the program login's hash made with \a iterations rounds, on its own salt.
void rehashLogin(const QString &serversFolder, const QString &serverName, int iterations)
{
    // Reads the salt the instance already stored, as base64, so only the rounds and the hash
    // change and the password stays the program's.
    const QSettings facts(factsFileOf(serversFolder, serverName), QSettings::IniFormat);
    const QByteArray salt = QByteArray::fromBase64(facts.value(u"Logins/sa/Salt"_s).toByteArray());
    const QByteArray hash = pbkdf2Sha256(ProgramLogin.password.toUtf8(), salt, iterations);
    setLoginFact(serversFolder, serverName, u"Iterations"_s, iterations);
    setLoginFact(serversFolder, serverName, u"Hash"_s, QString::fromLatin1(hash.toBase64()));
}

// The server name most tests use; its folder name escapes the backslash, giving HOST%5CSQLNORVIK.
const QString ServerName = u"HOST\\SQLNORVIK"_s;

// The building lock a test leaves for a set-up to find.
enum class LeftLock {
    // An empty lock file an hour old: stale by its age, so the set-up removes it and builds.
    EmptyLongAgo,
    // An empty lock file just written, which its set-up may still be filling, so it is waited for.
    EmptyJustNow,
    // An hour-old empty file whose maker, a stopped child, made it with NewOnly and never locked
    // it.
    EmptyLongAgoOfASetUpStoppedBeforeLocking,
    OfAnotherHost,
    OfAnotherMachineOfThisName,
    OfAStoppedSetUp,
    // The lock of an ended process, seen by the child through a read-only bind mount.
    EndedOnAReadOnlyFileSystem,
    EmptyLongAgoOnAReadOnlyFileSystem,
    EndedInAFolderNotWritable,
    // No lock at all, in a servers folder the child may not write, so no lock can be made.
    NoneInAFolderNotWritable,
    NoneOnAFullFileSystem,
};

// What a set-up of another host writes in the building lock.
const QByteArray LockOfAnotherHost = "999999\nlumis-lookup-setup\nother-host\n";

// The building lock a test leaves beside a folder a set-up built in.
enum class LockBeside { None, OfAnEndedSetUp, OfAnotherHost };

// The lock under which a set-up builds in \a serversFolder.
QString buildingLockOf(const QString &serversFolder)
{
    // The lock file lives in the servers folder itself, hidden by its leading dot, so entriesOf
    // lists it beside the instance folders.
    return QDir(serversFolder).filePath(u".building.lock"_s);
}

// Leaves the building lock in \a serversFolder as a set-up killed while it built does: taken by
// a process that is gone. Answers that process, or 0 when the lock could not be left.
pid_t leaveLockOfEndedProcess(const QString &serversFolder)
{
    // The lock is taken in a forked child that ends with _exit, which runs no destructor, so the
    // QLockFile is never unlocked and its file stays, naming a process that is gone.
    const pid_t child = ::fork();
    if (child == 0) {
        QLockFile lock(buildingLockOf(serversFolder));
        ::_exit(lock.tryLock() ? 0 : 1);
    }
    int status = 0;
    // Succeeds only when the child exited with 0, meaning it took the lock, and the file is still
    // there; the answered pid is then the ended holder a set-up will find.
    const bool left = child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status)
                      && WEXITSTATUS(status) == 0 && QFile::exists(buildingLockOf(serversFolder));
    return left ? child : 0;
}

// Leaves the building lock in \a serversFolder holding \a contents, last written \a age ago.
bool leaveLockFile(const QString &serversFolder, const QByteArray &contents,
                   std::chrono::seconds age)
{
    // WriteOnly truncates any lock already there; the flush comes before setFileTime so no
    // buffered write, made later as the file closes, moves the modification time back to now.
    QFile lock(buildingLockOf(serversFolder));
    return lock.open(QIODevice::WriteOnly) && lock.write(contents) == contents.size()
           && lock.flush()
           && lock.setFileTime(QDateTime::currentDateTime().addSecs(-age.count()),
                               QFileDevice::FileModificationTime);
}

// A set-up of this machine stopped as Ctrl+Z stops it: as it holds the building lock in a folder,
// or between making the lock file and locking it. Once it goes on (fg), it holds on as a set-up
// that builds. It is killed as this ends.
class StoppedSetUp
{
public:
    // Locked: the child holds the lock through QLockFile. LockFileMade: it only made the file,
    // with NewOnly, which fails if the file exists, and never locks it.
    enum class Step { Locked, LockFileMade };

    // The constructor forks; the child does its step, stops itself with SIGSTOP, and once
    // continued pauses for ever holding what it made; a step that fails ends it with status 1.
    StoppedSetUp(const QString &serversFolder, Step step)
        : m_pid(::fork())
    {
        if (m_pid == 0) {
            QLockFile lock(buildingLockOf(serversFolder));
            QFile made(buildingLockOf(serversFolder));
            // Both objects are made in each child, but only the one of the chosen step touches the
            // file.
            if (step == Step::Locked ? lock.tryLock() : made.open(QIODevice::NewOnly)) {
                ::raise(SIGSTOP);
                // pause sits in a loop so no signal short of the destructor's SIGKILL ends the
                // hold.
                for (;;)
                    ::pause();
            }
            ::_exit(1);
        }
    }
    ~StoppedSetUp()
    {
        // waitpid after SIGKILL reaps the child; the kill runs no unlocking in it, so a lock file
        // it held stays in the folder.
        if (m_pid > 0 && ::kill(m_pid, SIGKILL) == 0)
            ::waitpid(m_pid, nullptr, 0);
    }
    Q_DISABLE_COPY_MOVE(StoppedSetUp)

    pid_t pid() const { return m_pid; }
    // Blocks until the child reports a stop (WUNTRACED); answers false when fork failed or the
    // child exited, that is when its step failed.
    bool hasStoppedAtItsStep()
    {
        int status = 0;
        return m_pid > 0 && ::waitpid(m_pid, &status, WUNTRACED) == m_pid && WIFSTOPPED(status);
    }
    // Sends SIGCONT and waits for the continued report (WCONTINUED), so the caller knows the child
    // runs again before it goes on.
    bool goesOn()
    {
        int status = 0;
        return ::kill(m_pid, SIGCONT) == 0 && ::waitpid(m_pid, &status, WCONTINUED) == m_pid
               && WIFCONTINUED(status);
    }

private:
    // The child's pid in the test, or negative when fork failed; the child never leaves the
    // constructor.
    pid_t m_pid;
};

// What a set-up did, as its lines in a test's answer: "created", "left alone" or its failure.
QString outcomeText(const Result<LookupSetupOutcome> &outcome)
{
    // A failed result answers its message, so a test compares a set-up's failure text with the
    // lines it told.
    if (!outcome)
        return outcome.message();
    return *outcome == LookupSetupOutcome::Created ? u"created"_s : u"left alone"_s;
}

// What a set-up in \a serversFolder, in a child of its own, says and does on a played wait of 2 s,
// a line each.
QString setUpWaitingTwoSeconds(const QString &serversFolder)
{
    // The played bound of 2000 ms passes at once in real time; the lines told while waiting come
    // before the outcome, all joined by newlines.
    return answerOfChild([&] {
               FakeWaitClock clock;
               const auto outcome = setUpLookupInstance(serversFolder, ServerName, LookupData,
                                                        ProgramLogin, playedWait(clock, 2000));
               return QStringList{outcomeText(outcome)};
           })
            .join(u'\n');
}

// The note a set-up that gave up on the building lock in \a serversFolder leaves beside it.
QString givenUpNoteIn(const QString &serversFolder)
{
    // The note sits beside the lock, named as the lock file with ".given-up" added.
    return buildingLockOf(serversFolder) + u".given-up"_s;
}

QStringList entriesOf(const QString &folder)
{
    // Hidden entries count, so the lock, its note and .building- folders show; the list comes in
    // QDir's default order by name, which puts ".building-" before ".building.lock".
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

} // namespace

// Registered as metatypes so the enums can be columns of QTest data.
Q_DECLARE_METATYPE(LeftLock)
Q_DECLARE_METATYPE(LockBeside)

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
    void removesOnlyWhatAnEndedSetUpLeft_data();
    void removesOnlyWhatAnEndedSetUpLeft();
    void waitsForASetUpThatBuildsForASecond();
    void givesUpAtOnceOnALockGivenUpOnBefore_data();
    void givesUpAtOnceOnALockGivenUpOnBefore();
    void forgetsALockGivenUpOnOnceItTakesTheLock();
    void waitsAgainForASetUpThatStillRuns_data();
    void waitsAgainForASetUpThatStillRuns();
    void leavesAFolderBeingBuiltAlone();
    void waitsBoundedForALockLeftBehind_data();
    void waitsBoundedForALockLeftBehind();
    void splitsSqlStatements();
    void startsUpFromTheEmbeddedServer_data();
    void startsUpFromTheEmbeddedServer();
};

// The organisation and application names fix which settings file QSettings uses, which
// keepsThePasswordOutOfFiles searches; the run stops unless the default servers folder lies under
// HOME, as that test writes there.
void TestEmbeddedServer::initTestCase()
{
    QCoreApplication::setOrganizationName(u"Lumis"_s);
    QCoreApplication::setApplicationName(u"Lumis"_s);
    QVERIFY2(EmbeddedInstance::defaultServersFolder().startsWith(qEnvironmentVariable("HOME")),
             "the test runs with a private home");
}

void TestEmbeddedServer::cleanup()
{
    // Tests share modGeneral::gcnBanco and gsServidor, so each test's connection and server name
    // are dropped before the next runs.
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
    // Each row's key is the hex of the derived key for that many rounds.
    QTest::newRow("2")    << 2    << QByteArray("ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43");
    QTest::newRow("4096") << 4096 << QByteArray("c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a");
    // clang-format on
}

void TestEmbeddedServer::derivesKeysAsPbkdf2()
{
    QFETCH(int, iterations);
    QTEST(pbkdf2Sha256("password", "salt", iterations).toHex(), "key");

    // Beyond the vectors: a hash made by create matches only its own password, letter case counts,
    // two creates of one password differ in salt, and a default hash matches nothing, not even an
    // empty password.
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
    // Dots are escaped too, so ".." cannot name the folder above.
    QTest::newRow("parent")         << u".."_s              << u"%2E%2E"_s;
    QTest::newRow("climbing")       << u"../../etc"_s       << u"%2E%2E%2F%2E%2E%2Fetc"_s;
    QTest::newRow("absolute")       << u"/tmp/x"_s          << u"%2Ftmp%2Fx"_s;
    // Letters outside ASCII are escaped byte by byte of their UTF-8.
    QTest::newRow("accented")       << u"Estação"_s         << u"Esta%C3%A7%C3%A3o"_s;
    // An empty expected folder name marks a refused server name, empty or too long, for which
    // locate answers no instance.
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
    // locate finds an instance exactly when the server name has a folder name, and the instance's
    // path is that folder under the servers folder.
    QCOMPARE(instance.has_value(), !folderName.isEmpty());
    if (instance)
        QCOMPARE(instance->path(), u"/servers/"_s + folderName);
}

void TestEmbeddedServer::playsTheServer()
{
    QTemporaryDir servers;
    EmbeddedServer server(servers.path());
    server.setName(u"HOST\\SQLNORVIK"_s);
    // With no instance folder yet, the state is DoesNotExist and start, connect and databases all
    // fail.
    QCOMPARE(server.status(), ServiceStatus::DoesNotExist);
    QVERIFY(!server.start(server.name(), u"sa"_s, u"kelvorxn"_s));
    QVERIFY(!server.connect(server.name(), u"sa"_s, u"kelvorxn"_s));
    QVERIFY(!server.databases());

    // Version 8 is written so versionMajor shows the stored fact rather than the default 10 of
    // createInstance.
    QVERIFY(createInstance(servers.path(), server.name(), programTables({}), 8));
    QCOMPARE(server.status(), ServiceStatus::Running);
    QVERIFY(server.start(server.name(), u"sa"_s, u"kelvorxn"_s));
    QVERIFY(server.continueService());
    // The version is read only once logged in.
    QVERIFY(!server.versionMajor());
    QVERIFY(server.connect(server.name(), u"sa"_s, u"kelvorxn"_s));
    QCOMPARE(*server.versionMajor(), 8);
    const auto databases = server.databases();
    QVERIFY(databases);
    QCOMPARE(databases->size(), 1);
    QCOMPARE(databases->first().name, u"Sys"_s);
    // The table was created as CONTRIBUINTES, so hasTable matches names without regard to letter
    // case.
    QVERIFY(databases->first().hasTable(u"contribuintes"_s));
    QVERIFY(server.disconnect());
    // disconnect drops the login, so databases fails again.
    QVERIFY(!server.databases());
}

void TestEmbeddedServer::refusesAWrongPassword_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");
    // A password one letter off is refused.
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
    // Both the server's connect and a DatabaseConnection on the same instance refuse; a failed
    // open leaves the connection not open.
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
    // Both bounds are accepted: 10 000 and 1 000 000 rounds pass, one fewer or one more is
    // refused.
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
    // The hash is remade with the stored salt and the right password, so only the round count
    // decides acceptance.
    rehashLogin(servers.path(), name, iterations);
    QCOMPARE(EmbeddedInstance::locate(servers.path(), name)->acceptsLogin(ProgramLogin), accepted);
}

void TestEmbeddedServer::opensTheLookupDatabaseReadOnly()
{
    QTemporaryDir servers;
    const QString name = u"HOST\\SQLNORVIK"_s;
    QVERIFY(createInstance(servers.path(), name, programTables({})));
    // Asked for as "sys", it opens the database created as Sys.
    modGeneral::gcnBanco = std::make_unique<DatabaseConnection>(
            ConnectionSettings{name, u"sys"_s, ProgramLogin, 7, servers.path()});
    QVERIFY(modGeneral::gcnBanco->open());
    QVERIFY(modGeneral::AbreRecordset(u"SELECT * FROM TabModelosDF"_s));
    // Writes through AbreRecordset fail while a SELECT succeeds, so the lookup connection refuses
    // changes.
    QVERIFY(!modGeneral::AbreRecordset(u"INSERT INTO TabModelosDF VALUES (2, 'x')"_s));
    QVERIFY(!modGeneral::AbreRecordset(u"DELETE FROM TabModelosDF"_s));
    // The table holds the two rows programTables inserts, so RecordsetVazio answers false.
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
    // Only the instance folder remains; no .building- folder is left beside it.
    QCOMPARE(QDir(servers.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{u"HOST%5CSQLNORVIK"_s});

    modGeneral::gcnBanco = std::make_unique<DatabaseConnection>(
            ConnectionSettings{name, u"Sys"_s, ProgramLogin, 7, servers.path()});
    QVERIFY(modGeneral::gcnBanco->open());
    // count answers -1 when the query fails, which no expected count equals.
    const auto count = [](const QString &sql, const QVariantList &values = {}) {
        const auto rows = modGeneral::AbreRecordset(sql, values);
        return rows ? rows->query().value(0).toInt() : -1;
    };
    QCOMPARE(count(u"SELECT COUNT(*) FROM CONTRIBUINTES"_s), 0);
    // Codes 26, 27 and 57 appear only through the data files, beside 1 and 55.
    QCOMPARE(count(u"SELECT COUNT(*) FROM TabModelosDF WHERE Codigo IN (1, 26, 27, 55, 57)"_s), 5);
    QCOMPARE(count(u"SELECT COUNT(*) FROM CFOP WHERE Cfop_Codigo = ?"_s, {5102}), 1);
    QCOMPARE(count(u"SELECT COUNT(*) FROM ProdutosNBM_NCM WHERE PNN_TIPO = 1 AND PNN_Codigo = ?"_s,
                   {u"01012100"_s}),
             1);
    QCOMPARE(count(u"SELECT COUNT(*) FROM ProdutosNBM_NCM WHERE PNN_TIPO = 0"_s), 13179);
    QCOMPARE(count(u"SELECT COUNT(*) FROM UFs WHERE UFs_Aliquota IS NULL"_s), 27);
    // The data stores a minimum program version, which must not exceed the running program's
    // number.
    const auto minimum = readMinimumProgramVersion();
    QVERIFY(minimum);
    QVERIFY(*minimum <= ProgramVersion::current().number());
    modGeneral::gcnBanco.reset();

    // A second run leaves the instance as it is, whatever the data says now.
    QFile::remove(QDir(servers.path()).filePath(u"HOST%5CSQLNORVIK/instance.ini"_s));
    // The instance folder alone decides: with its facts file removed and a data folder that does
    // not exist, the set-up answers LeftAlone without reading data or writing the facts again.
    outcome = setUpLookupInstance(servers.path(), name, u"/nonexistent"_s, ProgramLogin);
    QVERIFY(outcome);
    QCOMPARE(*outcome, LookupSetupOutcome::LeftAlone);
    QVERIFY(!QFile::exists(QDir(servers.path()).filePath(u"HOST%5CSQLNORVIK/instance.ini"_s)));
}

void TestEmbeddedServer::keepsThePasswordOutOfFiles()
{
    // fromSettings answers the program's login and password.
    const DatabaseCredentials credentials = DatabaseCredentials::fromSettings();
    QCOMPARE(credentials.login, u"sa"_s);
    QCOMPARE(credentials.password, u"kelvorxn"_s);
    // The server name for (LOCAL) on this computer, set up in the default servers folder under the
    // test's home.
    const QString serverName
            = modGeneral::NomeServidor(u"(LOCAL)"_s, modApi::RetornaNomeComputador());
    QVERIFY(setUpLookupInstance(EmbeddedInstance::defaultServersFolder(), serverName, LookupData,
                                credentials));
    FakeWaitClock clock;
    EmbeddedServer server;
    // The context holds the computer name, the credentials, the fake clock and no warning handler.
    connectLookupDatabase(server, {modApi::RetornaNomeComputador(), credentials, &clock, {}});
    QVERIFY(modGeneral::isLookupConnectionOpen());

    const QByteArray password = credentials.password.toUtf8();
    QVERIFY(!anyFileContains(EmbeddedInstance::defaultServersFolder(), password));
    // The password is sought as UTF-8 and as its UTF-16 units in memory order, two bytes each, so
    // neither encoding lies in any file of the servers folder.
    QVERIFY(!anyFileContains(
            EmbeddedInstance::defaultServersFolder(),
            QByteArray::fromRawData(reinterpret_cast<const char *>(credentials.password.utf16()),
                                    credentials.password.size() * 2)));
    const QString settingsFile = QSettings(u"Lumis"_s, u"Lumis"_s).fileName();
    // The settings file may not exist; when it does, no file in its folder holds the password.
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
    // The appended line's code is not a number.
    cfop.write("51A2\tSem número\n");
    cfop.close();

    QTemporaryDir servers;
    const auto outcome
            = setUpLookupInstance(servers.path(), u"HOST\\SQLNORVIK"_s, data.path(), ProgramLogin);
    QVERIFY(!outcome);
    QVERIFY2(outcome.message().contains(u"cfop.tsv:621"_s), qPrintable(outcome.message()));
    // A set-up that fails on its data leaves nothing in the servers folder, hidden entries
    // included.
    QVERIFY(QDir(servers.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

void TestEmbeddedServer::removesOnlyWhatAnEndedSetUpLeft_data()
{
    QTest::addColumn<LockBeside>("lock");
    QTest::addColumn<bool>("instanceExists");
    QTest::addColumn<QString>("left");
    const QString instance = u"HOST%5CSQLNORVIK"_s;
    // clang-format off
    QTest::newRow("folder")                                 << LockBeside::None           << false << instance;
    // An ended set-up's lock and its building folder are both removed, and the instance is built.
    QTest::newRow("folder and the ended set-up's lock")     << LockBeside::OfAnEndedSetUp << false << instance;
    // The stray building folder is removed even when the instance already exists.
    QTest::newRow("folder beside an instance that exists")  << LockBeside::None           << true  << instance;
    // With the instance there, the set-up leaves it alone without waiting, so another host's lock
    // and the folder it guards stay.
    QTest::newRow("folder beside an instance, while another host's set-up holds the lock")
            << LockBeside::OfAnotherHost << true << u".building-Ab12Cd, .building.lock, "_s + instance;
    // clang-format on
}

void TestEmbeddedServer::removesOnlyWhatAnEndedSetUpLeft()
{
    QFETCH(LockBeside, lock);
    QFETCH(bool, instanceExists);
    QTemporaryDir servers;
    QVERIFY(!instanceExists || createInstance(servers.path(), ServerName, programTables({})));
    // A building folder with a databases folder inside, as a set-up killed while building leaves.
    QVERIFY(QDir().mkpath(servers.filePath(u".building-Ab12Cd/databases"_s)));
    // Each staging step runs only for its own row.
    QVERIFY(lock != LockBeside::OfAnEndedSetUp || leaveLockOfEndedProcess(servers.path()) > 0);
    // Older than a lock is taken for stale by age alone.
    QVERIFY(lock != LockBeside::OfAnotherHost
            || leaveLockFile(servers.path(), LockOfAnotherHost, std::chrono::hours(1)));

    const QStringList said = answerOfChild([&] {
        FakeWaitClock clock;
        // The 60 s played bound would let a wait tell its line; an answer of one line shows none
        // was told.
        const auto outcome = setUpLookupInstance(servers.path(), ServerName, LookupData,
                                                 ProgramLogin, playedWait(clock, 60'000));
        return QStringList{outcomeText(outcome)};
    });
    QCOMPARE(said.join(u'\n'), instanceExists ? u"left alone"_s : u"created"_s);
    QTEST(entriesOf(servers.path()).join(u", "_s), "left");
}

// With the wait as shipped, a set-up waits for another that builds for a second, telling so as it
// starts to wait, then builds.
void TestEmbeddedServer::waitsForASetUpThatBuildsForASecond()
{
    QTemporaryDir servers;
    const QStringList said = answerOfChild([&] {
        // The child holds the lock itself, so the holder named is its own process, told first.
        QLockFile otherSetUp(buildingLockOf(servers.path()));
        if (!otherSetUp.tryLock())
            return QStringList{u"the stand-in set-up did not take the lock"_s};
        tellTheTest(QString::number(QCoreApplication::applicationPid()));
        // A thread unlocks after one real second, while the set-up waits with the real clock of a
        // default BuildingLockWait.
        std::thread building([&otherSetUp] {
            QThread::sleep(1);
            otherSetUp.unlock();
        });
        // Only tellWaiting is set, so the bound is the default, 120 s as the expected line shows.
        BuildingLockWait wait;
        wait.tellWaiting = tellTheTest;
        const auto outcome
                = setUpLookupInstance(servers.path(), ServerName, LookupData, ProgramLogin, wait);
        building.join();
        return QStringList{outcomeText(outcome)};
    });
    const QString process = said.value(0);
    QCOMPARE(said.join(u'\n'), QStringList({process,
                                            u"Waiting up to 120 s for another set-up: process "_s
                                                    + process + u" (tst_embeddedserver) on host "_s
                                                    + QSysInfo::machineHostName() + u" holds "_s
                                                    + buildingLockOf(servers.path()) + u'.',
                                            u"created"_s})
                                       .join(u'\n'));
}

void TestEmbeddedServer::givesUpAtOnceOnALockGivenUpOnBefore_data()
{
    // The lock the later set-up finds; empty: the one given up on, unchanged.
    QTest::addColumn<QByteArray>("laterLock");
    // An empty value keeps the file as the first set-up found it.
    QTest::newRow("unchanged") << QByteArray();
    QTest::newRow("taken by another set-up since")
            << QByteArray("999998\nlumis-lookup-setup\nother-host\n");
    // Same content as the lock given up on but written now, so its time differs and it counts as
    // changed.
    QTest::newRow("written anew by the same set-up") << LockOfAnotherHost;
}

// A set-up that finds a lock an earlier one gave up on, unchanged, gives up at once with words
// that name the lock file; a lock that changed since is waited for again.
void TestEmbeddedServer::givesUpAtOnceOnALockGivenUpOnBefore()
{
    QFETCH(QByteArray, laterLock);
    QTemporaryDir servers;
    // Another host's lock an hour old, which the first set-up waits 2 played seconds for and gives
    // up on.
    QVERIFY(leaveLockFile(servers.path(), LockOfAnotherHost, std::chrono::hours(1)));
    const QString first = setUpWaitingTwoSeconds(servers.path());
    QVERIFY2(first.contains(u"Gave up after 2 s"_s), qPrintable(first));
    // Written with age zero, so its modification time is now.
    QVERIFY(laterLock.isEmpty()
            || leaveLockFile(servers.path(), laterLock, std::chrono::seconds(0)));

    // The holder named is the pid on the first line of the lock the later set-up finds.
    const QString holding = u"process "_s
                            + QString::fromUtf8(laterLock.isEmpty() ? LockOfAnotherHost : laterLock)
                                      .section(u'\n', 0, 0)
                            + u" (lumis-lookup-setup) on host other-host holds "_s
                            + buildingLockOf(servers.path());
    const QString mayBeRemoved = u". If no set-up runs, that file may be removed."_s;
    // An unchanged lock gets one line at once, citing the earlier 2 s; a changed one is waited for
    // the full 2 s again.
    const QStringList expected
            = laterLock.isEmpty()
                      ? QStringList{u"Gave up at once on another set-up, as an earlier set-up did "
                                    u"after "
                                    "2 s: "_s
                                    + holding + mayBeRemoved}
                      : QStringList{u"Waiting up to 2 s for another set-up: "_s + holding + u'.',
                                    u"Gave up after 2 s waiting for another set-up: "_s + holding
                                            + mayBeRemoved};
    QCOMPARE(setUpWaitingTwoSeconds(servers.path()), expected.join(u'\n'));
}

// A set-up that takes the lock forgets the lock an earlier one gave up on: a later lock that
// matches the note is a lock to wait for.
void TestEmbeddedServer::forgetsALockGivenUpOnOnceItTakesTheLock()
{
    QTemporaryDir servers;
    QVERIFY(leaveLockFile(servers.path(), LockOfAnotherHost, std::chrono::hours(1)));
    const QString first = setUpWaitingTwoSeconds(servers.path());
    QVERIFY2(first.contains(u"Gave up after 2 s"_s), qPrintable(first));
    QVERIFY2(QFile::exists(givenUpNoteIn(servers.path())), "the set-up noted no lock given up on");
    // With the lock removed, the note is all that remains of the earlier attempt.
    QVERIFY(QFile::remove(buildingLockOf(servers.path()))); // as its line allows

    // The second set-up takes the lock, builds, and removes the note.
    QCOMPARE(setUpWaitingTwoSeconds(servers.path()), u"created"_s);
    QVERIFY2(!QFile::exists(givenUpNoteIn(servers.path())),
             "the note of a lock given up on stayed once a set-up took the lock");
}

void TestEmbeddedServer::waitsAgainForASetUpThatStillRuns_data()
{
    QTest::addColumn<bool>("ranWhenGivenUpOn");
    QTest::newRow("running all along") << true;
    QTest::newRow("stopped by Ctrl+Z when given up on, gone on since") << false;
}

// A set-up of this machine that still runs past the bound is said to run, and its lock is not
// offered for removal; a later set-up waits for it again.
void TestEmbeddedServer::waitsAgainForASetUpThatStillRuns()
{
    QFETCH(bool, ranWhenGivenUpOn);
    QTemporaryDir servers;
    // The holder takes the lock and stops itself.
    StoppedSetUp holder(servers.path(), StoppedSetUp::Step::Locked);
    QVERIFY2(holder.hasStoppedAtItsStep(), "the stand-in set-up did not take the lock");
    // Running all along: the holder goes on before the first set-up; otherwise only after it gave
    // up.
    QVERIFY(!ranWhenGivenUpOn || holder.goesOn());
    const QString first = setUpWaitingTwoSeconds(servers.path());
    QVERIFY(ranWhenGivenUpOn || holder.goesOn());

    const QString holding = u"process "_s + QString::number(holder.pid())
                            + u" (tst_embeddedserver) on host "_s + QSysInfo::machineHostName()
                            + u" holds "_s + buildingLockOf(servers.path());
    const QString stillRuns
            = QStringList{u"Waiting up to 2 s for another set-up: "_s + holding + u'.',
                          u"Gave up after 2 s waiting for another set-up: "_s + holding
                                  + u". That set-up still runs; try again once it has ended."_s}
                      .join(u'\n');
    // Only a holder running all along yields the same text the first time.
    if (ranWhenGivenUpOn)
        QCOMPARE(first, stillRuns);
    // Either way the second set-up waits again instead of giving up at once, and no note is left.
    QCOMPARE(setUpWaitingTwoSeconds(servers.path()), stillRuns);
    QVERIFY2(!QFile::exists(givenUpNoteIn(servers.path())),
             "a note of a lock given up on stays while its set-up runs");
}

// A set-up waits for the one that holds the lock, says so once, leaves what that one builds
// alone, and builds once it is done.
void TestEmbeddedServer::leavesAFolderBeingBuiltAlone()
{
    QTemporaryDir servers;
    const QString beingBuilt = servers.filePath(u".building-Ef34Gh"_s);
    QVERIFY(QDir().mkpath(beingBuilt));

    // In a child of its own, which plays the set-up building too (it answers its process first),
    // so that a set-up that takes the lock is not waited for for ever.
    const QStringList said = answerOfChild([&] {
        // The child holds the lock itself and plays the set-up building.
        QLockFile otherSetUp(buildingLockOf(servers.path()));
        if (!otherSetUp.tryLock())
            return QStringList{u"the stand-in set-up did not take the lock"_s};
        FakeWaitClock clock;
        bool wasLeftAlone = false;
        // At the first played sleep the set-up is waiting: records whether the building folder is
        // still there, then unlocks so the next look finds the lock free.
        clock.whileAsleep = [&] {
            if (otherSetUp.isLocked()) {
                wasLeftAlone = QFile::exists(beingBuilt);
                otherSetUp.unlock();
            }
        };
        tellTheTest(QString::number(QCoreApplication::applicationPid()));
        const auto outcome = setUpLookupInstance(servers.path(), ServerName, LookupData,
                                                 ProgramLogin, playedWait(clock, 60'000));
        // No sleeps would mean the set-up never waited for the lock.
        return QStringList{} << (clock.sleeps.isEmpty() ? u"it did not wait for the one building"_s
                                                        : u"it waited for the one building"_s)
                             << (wasLeftAlone ? u"it left the folder being built alone"_s
                                              : u"it removed the folder being built"_s)
                             << outcomeText(outcome);
    });
    const QString process = said.value(0);
    // The waiting line comes once, with the 60 s bound, between the pid and the three findings.
    QCOMPARE(
            said.join(u'\n'),
            QStringList({process,
                         u"Waiting up to 60 s for another set-up: process "_s + process
                                 + u" (tst_embeddedserver) on host "_s + QSysInfo::machineHostName()
                                 + u" holds "_s + buildingLockOf(servers.path()) + u'.',
                         u"it waited for the one building"_s,
                         u"it left the folder being built alone"_s, u"created"_s})
                    .join(u'\n'));
}

void TestEmbeddedServer::waitsBoundedForALockLeftBehind_data()
{
    QTest::addColumn<LeftLock>("leftLock");
    // What the set-up says, a line each: "created", or what it waits for and its failure. %1
    // stands for the lock file, %2 for the process that took it, %3 for this host.
    QTest::addColumn<QStringList>("expected");
    // The two lines of a bounded wait that ends in vain, naming who holds the lock.
    const auto waitedInVain = [](const QString &holding) -> QStringList {
        return QStringList{u"Waiting up to 2 s for another set-up: "_s + holding + u'.',
                           u"Gave up after 2 s waiting for another set-up: "_s + holding
                                   + u". If no set-up runs, that file may be removed."_s};
    };
    // A holder on this host, with its state: stopped or ended.
    const auto ofThisHost = [](const QString &state) -> QString {
        return u"process %2 (tst_embeddedserver, "_s + state + u") on host %3"_s;
    };
    // A stale lock the set-up may not remove fails at once, with one line and no wait.
    const auto cannotRemove = [](const QString &left) -> QStringList {
        return {u"Cannot remove %1, "_s + left + u": its folder cannot be written"_s};
    };
    // clang-format off
    QTest::newRow("empty: the machine went down as a set-up made it")
            << LeftLock::EmptyLongAgo               << QStringList{u"created"_s};
    QTest::newRow("empty, just made: its set-up may write it yet")
            << LeftLock::EmptyJustNow               << waitedInVain(u"%1 names no process"_s);
    QTest::newRow("empty long ago, of a set-up stopped before it locked it")
            << LeftLock::EmptyLongAgoOfASetUpStoppedBeforeLocking << waitedInVain(u"%1 names no process"_s);
    // Another host's process cannot be checked, so the set-up can only wait.
    QTest::newRow("of another host: a shared home, or a container renamed at each start")
            << LeftLock::OfAnotherHost
            << waitedInVain(u"process 999999 (lumis-lookup-setup) on host other-host holds %1"_s);
    // Same host name but another machine id on a fourth line.
    QTest::newRow("of another machine of this host name: a cloned machine")
            << LeftLock::OfAnotherMachineOfThisName
            << waitedInVain(u"process 999999 (lumis-lookup-setup) on another machine named %3 holds %1"_s);
    QTest::newRow("of a set-up stopped by Ctrl+Z")
            << LeftLock::OfAStoppedSetUp            << waitedInVain(ofThisHost(u"stopped"_s) + u" holds %1"_s);
    QTest::newRow("of an ended set-up, on a read-only file system")
            << LeftLock::EndedOnAReadOnlyFileSystem << cannotRemove(u"left by "_s + ofThisHost(u"ended"_s));
    QTest::newRow("empty long ago, on a read-only file system")
            << LeftLock::EmptyLongAgoOnAReadOnlyFileSystem << cannotRemove(u"left empty"_s);
    QTest::newRow("of an ended set-up, in a folder the user may not write")
            << LeftLock::EndedInAFolderNotWritable  << cannotRemove(u"left by "_s + ofThisHost(u"ended"_s));
    // With no lock and no right to write, making the lock fails.
    QTest::newRow("none, in a folder the user may not write")
            << LeftLock::NoneInAFolderNotWritable   << QStringList{u"Cannot lock %1: no permission to write in its folder"_s};
    QTest::newRow("none, on a full file system")
            << LeftLock::NoneOnAFullFileSystem      << QStringList{u"Cannot lock %1: No space left on device"_s};
    // clang-format on
}

// A lock the set-up cannot judge is waited for a bounded time, said once; then the set-up fails
// naming the lock file, which stays. One it knows stale but cannot remove fails at once. An empty
// lock file left long ago is stale.
void TestEmbeddedServer::waitsBoundedForALockLeftBehind()
{
    QFETCH(LeftLock, leftLock);
    QTemporaryDir servers;
    // Gives the owner write again so QTemporaryDir can remove the folder after makeUnwritable.
    const auto writableAgain = qScopeGuard([&] {
        QFile::setPermissions(servers.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    // Only rows with a stopped holder fork one; it is killed as the test ends.
    std::optional<StoppedSetUp> stopped;
    // The holder's pid stands for %2; it stays 0 in rows with no holding process.
    qint64 holder = 0;
    switch (leftLock) {
    case LeftLock::EmptyLongAgo:
    case LeftLock::EmptyLongAgoOnAReadOnlyFileSystem:
        QVERIFY(leaveLockFile(servers.path(), {}, std::chrono::hours(1)));
        break;
    case LeftLock::EmptyJustNow:
        QVERIFY(leaveLockFile(servers.path(), {}, std::chrono::seconds(0)));
        break;
    case LeftLock::OfAnotherHost:
        QVERIFY(leaveLockFile(servers.path(), LockOfAnotherHost, std::chrono::seconds(0)));
        break;
    case LeftLock::EmptyLongAgoOfASetUpStoppedBeforeLocking:
        stopped.emplace(servers.path(), StoppedSetUp::Step::LockFileMade);
        QVERIFY2(stopped->hasStoppedAtItsStep(), "the stand-in set-up did not make the lock file");
        // The stopped child made the file with NewOnly; it is then aged an hour, empty and never
        // locked.
        QVERIFY(leaveLockFile(servers.path(), {}, std::chrono::hours(1)));
        break;
    case LeftLock::OfAnotherMachineOfThisName:
        // A fourth line gives a machine id other than this machine's.
        QVERIFY(leaveLockFile(servers.path(),
                              "999999\nlumis-lookup-setup\n" + QSysInfo::machineHostName().toUtf8()
                                      + "\nanother-machine-id\n",
                              std::chrono::hours(1)));
        break;
    case LeftLock::OfAStoppedSetUp:
        stopped.emplace(servers.path(), StoppedSetUp::Step::Locked);
        QVERIFY2(stopped->hasStoppedAtItsStep(), "the stand-in set-up did not take the lock");
        holder = stopped->pid();
        break;
    case LeftLock::EndedOnAReadOnlyFileSystem:
        holder = leaveLockOfEndedProcess(servers.path());
        QVERIFY(holder > 0);
        break;
    case LeftLock::EndedInAFolderNotWritable:
        holder = leaveLockOfEndedProcess(servers.path());
        QVERIFY(holder > 0);
        // Write permission goes after the lock is left, since leaving it needs writing.
        QVERIFY(makeUnwritable(servers.path()));
        break;
    case LeftLock::NoneInAFolderNotWritable:
        QVERIFY(makeUnwritable(servers.path()));
        break;
    case LeftLock::NoneOnAFullFileSystem:
        // The full file system is mounted in the child alone.
        break;
    }

    const QStringList said = answerOfChild([&] {
        // Run as root, the child becomes nobody, since root writes whatever the folder permissions
        // say.
        if ((leftLock == LeftLock::EndedInAFolderNotWritable
             || leftLock == LeftLock::NoneInAFolderNotWritable)
            && !dropRoot())
            return QStringList{u"cannot run as a user who may not write"_s};
        if (leftLock == LeftLock::EndedOnAReadOnlyFileSystem
            || leftLock == LeftLock::EmptyLongAgoOnAReadOnlyFileSystem) {
            // Mounts happen in the child's own namespaces, so the test's file system is untouched.
            if (const QString refused = mountReadOnly(servers.path()); !refused.isEmpty())
                return QStringList{refused};
        }
        if (leftLock == LeftLock::NoneOnAFullFileSystem) {
            if (const QString refused = mountFull(servers.path()); !refused.isEmpty())
                return QStringList{refused};
        }
        FakeWaitClock clock;
        const auto outcome = setUpLookupInstance(servers.path(), ServerName, LookupData,
                                                 ProgramLogin, playedWait(clock, 2000));
        return QStringList{outcomeText(outcome)};
    });

    // A machine that refuses namespaces or mounts gives no result, so the row is skipped rather
    // than failed.
    if (said.value(0).startsWith(u"no namespace of its own"_s)
        || said.value(0).startsWith(u"no read-only mount"_s)
        || said.value(0).startsWith(u"no full file system"_s))
        QSKIP(qPrintable(u"this machine gives a test no file system of its own: "_s
                         + said.value(0)));
    QFETCH(QStringList, expected);
    // Fills in the lock file, the holder's pid and this host name.
    for (QString &line : expected) {
        line.replace(u"%1"_s, buildingLockOf(servers.path()))
                .replace(u"%2"_s, QString::number(holder))
                .replace(u"%3"_s, QSysInfo::machineHostName());
    }
    QCOMPARE(said.join(u'\n'), expected.join(u'\n'));
    // Created leaves only the instance folder; rows without a lock leave nothing, as none could be
    // made; a given-up wait leaves the lock and its note; a failure at once leaves the lock alone.
    const QString left = expected == QStringList{u"created"_s} ? u"HOST%5CSQLNORVIK"_s
                         : leftLock == LeftLock::NoneInAFolderNotWritable
                                         || leftLock == LeftLock::NoneOnAFullFileSystem
                                 ? QString()
                         : expected.last().startsWith(u"Gave up"_s)
                                 ? u".building.lock, .building.lock.given-up"_s
                                 : u".building.lock"_s;
    QCOMPARE(entriesOf(servers.path()).join(u", "_s), left);
}

void TestEmbeddedServer::splitsSqlStatements()
{
    // Semicolons within a comment and within quoted text, a doubled quote, a trailing comment and
    // blank lines must not split or add statements.
    const QString sql = u"-- a comment; with a semicolon\nCREATE TABLE t (a TEXT);\n"
                        "INSERT INTO t VALUES ('x;y'), ('it''s; fine'); -- trailing\n\n"_s;
    // Statements come back without their semicolons or comments, and the blank tail yields none.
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
    // Two billion rounds lie outside the accepted range, so the instance counts as damaged and is
    // not waited for.
    QTest::newRow("absurd rounds: damaged, no wait") << true  << QVariant(2'000'000'000);
    QTest::newRow("rounds not a number: damaged")    << true  << QVariant(u"many"_s);
    // clang-format on
}

void TestEmbeddedServer::startsUpFromTheEmbeddedServer()
{
    QFETCH(bool, instanceExists);
    QFETCH(QVariant, iterations);
    // Only an instance with untouched facts connects.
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
    // The servers folder is passed explicitly, so only the temporary folder is looked at.
    connectLookupDatabase(server, context, servers.path());
    QCOMPARE(modGeneral::gsServidor, connects ? u"HOST\\SQLNORVIK"_s : QString());
    QCOMPARE(modGeneral::isLookupConnectionOpen(), connects);
    // No row sleeps or warns: a missing or damaged instance is not waited for.
    QVERIFY(clock.sleeps.isEmpty());
    QVERIFY(warnings.isEmpty());
    // The minimum version is read through the lookup connection, so it is there only when that
    // connection opened.
    QCOMPARE(readMinimumProgramVersion().has_value(), connects);
    if (!instanceExists)
        QVERIFY2(QDir(servers.path()).isEmpty(), "looking creates nothing");
}

QTEST_GUILESS_MAIN(TestEmbeddedServer)
#include "tst_embeddedserver.moc"
