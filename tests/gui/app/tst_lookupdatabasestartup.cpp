/*
 * Tests how program start-up, modGeneral::Main, opens the lookup database for each state of the
 * embedded instance in the user's servers folder. The states are: none at all, as set up,
 * reporting server version 9, needing a newer program, or locked by another host's set-up. It also
 * checks how an installed start's set-up reports why it cannot write the user's files. prepare()
 * builds the instance state, and a StartupEnvironment gives start-up a clock that moves one second
 * per read and the function that opens the database. ModalSeam answers the warning box and records
 * its text and whether the splash was still up. A FakeWaitClock plays the wait for another
 * set-up's lock, and cleanup deletes the servers folder after each test.
 */
#include "gui/app/LookupDatabaseStartup.h"

#include "../../core/database/FakeDatabaseServer.h"
#include "../../core/database/SetUpChild.h"

#include "core/database/DatabaseCredentials.h"
#include "core/database/EmbeddedInstance.h"
#include "core/database/LookupInstanceSetup.h"
#include "core/database/LookupQueries.h"
#include "core/database/ServerStartup.h"
#include "gui/app/frmMDI.h"
#include "gui/app/frmSplash.h"
#include "gui/commandbar/CommandBar.h"
#include "gui/common/ModalSeam.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <chrono>

using namespace Lumis;
using namespace Lumis::Testing;
using namespace Qt::StringLiterals;

namespace {

// The states of the embedded instance that prepare() can set up before a start.
enum class Instance { Missing, AsShipped, ServerVersion9, NeedsNewerProgram, SetUpOfAnotherHost };

// What keeps a first start's set-up from writing the user's files.
enum class Confinement { FullDisk, DiskFilledAsItBuilds, ReadOnlyHome, FolderNotWritable };

QString ownServerName()
{
    // The local server's name, built by NomeServidor from "(LOCAL)" and the computer name. The
    // instance folder is found under this name.
    return modGeneral::NomeServidor(u"(LOCAL)"_s, modApi::RetornaNomeComputador());
}

QString instancePath()
{
    // Dereferences what locate returns, so it is only called after an instance has been set up.
    return EmbeddedInstance::locate(EmbeddedInstance::defaultServersFolder(), ownServerName())
            ->path();
}

// Writes a minimum program version 100 above programVersion into the instance's Sys database, so
// the running program is too old for it. Returns false if the database cannot be opened or the
// update fails.
bool raiseMinimumVersionAbove(int programVersion)
{
    const QString file = EmbeddedInstance::databaseFilePath(instancePath(), u"Sys"_s);
    bool updated = false;
    {
        // A separately named connection leaves the program's own connections alone.
        QSqlDatabase sys = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"edit"_s);
        sys.setDatabaseName(file);
        updated = sys.open()
                  && QSqlQuery(sys).exec(u"UPDATE Globais SET Gbl_Menor_Versao_PrgLumis = "_s
                                         + QString::number(programVersion + 100));
        sys.close();
    }
    // Called after the block ends, so the QSqlDatabase copy no longer exists when the connection
    // is removed; otherwise Qt warns that the connection is still in use.
    QSqlDatabase::removeDatabase(u"edit"_s);
    return updated;
}

// The lock file a set-up of another host leaves as it is killed while it builds (a home shared
// between hosts).
QString leaveLockOfAnotherHost()
{
    const QString lockFile = EmbeddedInstance::defaultServersFolder() + u"/.building.lock"_s;
    QFile lock(lockFile);
    // The file holds a process id, a program name and a host, which tablesUnavailable quotes back.
    // An empty result means the folder or the file could not be written.
    return QDir().mkpath(EmbeddedInstance::defaultServersFolder())
                           && lock.open(QIODevice::WriteOnly)
                           && lock.write("999999\nlumis-lookup-setup\nother-host\n") > 0
                   ? lockFile
                   : QString();
}

// The warning box's words for a start that gave up on \a lockFile of another host, which says
// \a gaveUp.
QString tablesUnavailable(const QString &gaveUp, const QString &lockFile)
{
    // The full notice: a first sentence, the reason given in gaveUp, the lock's holder and file,
    // and advice on removing the file.
    return u"The lookup tables are not available. "_s + gaveUp
           + u" process 999999 (lumis-lookup-setup) on host other-host holds "_s + lockFile
           + u". If no set-up runs, that file may be removed."_s;
}

bool prepare(Instance instance)
{
    // With no instance there is nothing to prepare.
    if (instance == Instance::Missing)
        return true;
    if (instance == Instance::SetUpOfAnotherHost) {
        const QString lockFile = leaveLockOfAnotherHost();
        // The logged warning leaves out the notice's first sentence: section from ". " field 1
        // onward drops everything up to the first ". ". For example, "A. B. C" becomes "B. C".
        QTest::ignoreMessage(
                QtWarningMsg,
                qPrintable(u"The lookup database could not be created: "_s
                           + tablesUnavailable(u"Gave up after 120 s waiting for another set-up:"_s,
                                               lockFile)
                                     .section(u". "_s, 1, -1)));
        return !lockFile.isEmpty();
    }
    if (!setUpLookupInstance(EmbeddedInstance::defaultServersFolder(), ownServerName(),
                             QStringLiteral(LUMIS_LOOKUP_DATA),
                             DatabaseCredentials::fromSettings()))
        return false;
    if (instance == Instance::ServerVersion9) {
        QSettings facts(QDir(instancePath()).filePath(u"instance.ini"_s), QSettings::IniFormat);
        // Overwrites the version that instance.ini reports, so start-up finds a version-9 server.
        facts.setValue(u"Server/VersionMajor"_s, 9);
        return true;
    }
    if (instance == Instance::NeedsNewerProgram)
        return raiseMinimumVersionAbove(ProgramVersion::current().number());
    return true;
}

// A wait for another set-up on \a clock, as shipped but for the clock. A wait that never runs
// out ends the test, saying so.
BuildingLockWait boundedWaitOn(FakeWaitClock &clock)
{
    BuildingLockWait wait;
    wait.clock = &clock;
    // Caps the wait played on clock at boundMilliseconds. If the wait would run past the cap,
    // qFatal ends the test with the reason.
    boundThePlayedWait(clock, wait.boundMilliseconds,
                       [](const QString &why) { qFatal("%s", qPrintable(why)); });
    return wait;
}

frmSplash *splashUp()
{
    // Returns the first visible top-level frmSplash, or null once the splash has closed or been
    // hidden.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *splash = qobject_cast<frmSplash *>(widget); splash && splash->isVisible())
            return splash;
    }
    return nullptr;
}

bool splashIsUp()
{
    return splashUp() != nullptr;
}

QString splashStatus()
{
    const frmSplash *splash = splashUp();
    // The text of the splash's status label, or an empty string when there is no splash or no
    // label.
    const auto *status = splash ? splash->findChild<QLabel *>(u"lblEstado"_s) : nullptr;
    return status ? status->text() : QString();
}

// What an installed program's start shows in the warning box, which must come once the main
// window is up; \a clock plays the wait for another set-up, which is otherwise as shipped.
QString noticeOfAnInstalledStart(FakeWaitClock &clock)
{
    QString shown;
    // Prefixes the text if the box came while the splash was up or before the main window showed,
    // so the comparison fails on any early notice.
    ModalSeam::answerNext([&](QDialog &dialog) {
        shown = static_cast<QMessageBox &>(dialog).text();
        if (splashIsUp() || !frmMDI::instance()->isVisible())
            shown.prepend(u"(before the main window showed) "_s);
        return int(QMessageBox::Ok);
    });
    const QDateTime start = QDateTime::currentDateTime();
    qint64 elapsed = 0;
    StartupEnvironment environment;
    // Each read of the clock moves time on by 1000 ms, so start-up sees time pass without really
    // waiting.
    environment.now = [&] { return start.addMSecs(elapsed += 1000); };
    environment.openDatabase = [&] {
        return openInstalledLookupDatabase(QStringLiteral(LUMIS_LOOKUP_DATA), boundedWaitOn(clock));
    };
    modGeneral::Main(environment);
    return shown;
}


QList<bool> tableToolStates()
{
    QList<bool> states;
    // The five table tools in this fixed order, so a comparison with QList<bool>(5, x) checks them
    // all.
    for (QStringView tool : {u"TabCFOP", u"TabModelos", u"TabNBM", u"TabNCM", u"TabUFs"})
        states << frmMDI::instance()->ActiveBar()->tool(u"mnuAAbrirTabelas", tool)->isEnabled();
    return states;
}

} // namespace

// These declarations let the enums be used as QTest columns and read back with QFETCH.
Q_DECLARE_METATYPE(Instance)
Q_DECLARE_METATYPE(Confinement)

class TestLookupDatabaseStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void startsWithTheLookupDatabase_data();
    void startsWithTheLookupDatabase();
    void saysOnScreenWhyItStartsWithoutTheTables();
    void namesWhySetUpFailedOnTheUsersFiles_data();
    void namesWhySetUpFailedOnTheUsersFiles();
};

void TestLookupDatabaseStartup::initTestCase()
{
    QCoreApplication::setOrganizationName(u"Lumis"_s);
    QCoreApplication::setApplicationName(u"Lumis"_s);
    // The servers folder must lie under HOME, so cleanup's recursive delete and the read-only home
    // only touch the test's own files.
    QVERIFY(EmbeddedInstance::defaultServersFolder().startsWith(qEnvironmentVariable("HOME")));
}

void TestLookupDatabaseStartup::cleanup()
{
    ModalSeam::clearAnswers();
    delete frmMDI::instance();
    // Resets the database connection and the server name, so the next start opens them afresh.
    modGeneral::gcnBanco.reset();
    modGeneral::gsServidor.clear();
    QDir(EmbeddedInstance::defaultServersFolder()).removeRecursively();
}

void TestLookupDatabaseStartup::startsWithTheLookupDatabase_data()
{
    QTest::addColumn<Instance>("instance");
    QTest::addColumn<QString>("installedData");
    QTest::addColumn<bool>("toolsEnabled");
    QTest::addColumn<bool>("connectionOpen");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("messageOverSplash");

    // The exact text start-up shows for a version-9 server, spacing and \r\n breaks included.
    const QString serverVersionWarning
            = u"A versão deste servidor de banco de dados não foi homologada para uso com o "
              "ZBK-Lumis. \r\n\r\nA execução do ZBK-Lumis continuará sem acesso a banco de "
              "dados. \r\n\r\n               Versão servidor encontrada:       9"_s;
    const ProgramVersion program = ProgramVersion::current();
    // clang-format off
    const QString data = QStringLiteral(LUMIS_LOOKUP_DATA);
    const QString none;
    // An empty installedData means start-up uses openLookupDatabase. Otherwise it uses the
    // installed opener with that data folder.
    QTest::newRow("no instance: silent")     << Instance::Missing        << none << false << false << QString()            << false;
    QTest::newRow("the shipped instance")    << Instance::AsShipped      << none << true  << true  << QString()            << false;
    QTest::newRow("server version 9")        << Instance::ServerVersion9 << none << false << false << serverVersionWarning << true;
    QTest::newRow("program older than the database")
            << Instance::NeedsNewerProgram << none << false << true
            << modGeneral::outdatedVersionMessage(program, program.number() + 100) << false;
    QTest::newRow("installed: first start creates the instance")
            << Instance::Missing << data << true << true << QString() << false;
    // An instance that already exists is not rebuilt from the data, so the version-9 warning still
    // appears.
    QTest::newRow("installed: an existing instance is kept")
            << Instance::ServerVersion9 << data << false << false << serverVersionWarning << true;
    QTest::newRow("installed: unusable data, told")
            << Instance::Missing << u"/nonexistent"_s << false << false
            << u"The lookup tables are not available. /nonexistent/schema.sql: No such file or directory"_s
            << false;
    QTest::newRow("installed: a set-up of another host holds the lock, told")
            << Instance::SetUpOfAnotherHost << data << false << false
            << tablesUnavailable(u"Gave up after 120 s waiting for another set-up:"_s,
                                 EmbeddedInstance::defaultServersFolder() + u"/.building.lock"_s)
            << false;
    // clang-format on
}

void TestLookupDatabaseStartup::startsWithTheLookupDatabase()
{
    QFETCH(Instance, instance);
    QFETCH(QString, message);
    QVERIFY(prepare(instance));

    QString shown;
    bool shownOverSplash = false;
    ModalSeam::answerNext([&](QDialog &dialog) {
        shown = static_cast<QMessageBox &>(dialog).text();
        shownOverSplash = splashIsUp();
        return int(QMessageBox::Ok);
    });
    const QDateTime start = QDateTime::currentDateTime();
    qint64 elapsed = 0;
    StartupEnvironment environment;
    environment.now = [&] { return start.addMSecs(elapsed += 1000); };
    QFETCH(QString, installedData);
    // The default opener. It is replaced below only when the row gives an installed data folder.
    environment.openDatabase = openLookupDatabase;
    // Declared here so the lambda that refers to it stays valid for the whole of Main.
    FakeWaitClock clock;
    if (!installedData.isEmpty())
        environment.openDatabase
                = [&] { return openInstalledLookupDatabase(installedData, boundedWaitOn(clock)); };
    modGeneral::Main(environment);

    QVERIFY(frmMDI::instance()->isVisible());
    QFETCH(bool, toolsEnabled);
    QCOMPARE(tableToolStates(), QList<bool>(5, toolsEnabled));
    QTEST(modGeneral::isLookupConnectionOpen(), "connectionOpen");
    QCOMPARE(shown, message);
    // A row with no message leaves its answer unused, so one answer must still be pending.
    QCOMPARE(ModalSeam::pendingAnswers(), message.isEmpty() ? 1 : 0);
    // Only the version-9 warning comes while the splash is still up. Every other notice waits for
    // the main window.
    QTEST(shownOverSplash, "messageOverSplash");
}

// Behind another host's lock, the splash stays live and shows what start-up waits for; once it
// gives up, the warning box says the tables are not available and names the lock file. A later
// start that finds that lock unchanged does not wait again.
void TestLookupDatabaseStartup::saysOnScreenWhyItStartsWithoutTheTables()
{
    const QString lockFile = leaveLockOfAnotherHost();
    QVERIFY(!lockFile.isEmpty());
    const QString waiting = u"Waiting up to 120 s for another set-up: process 999999 "
                            "(lumis-lookup-setup) on host other-host holds "_s
                            + lockFile + u'.';
    // The set-up holds still as it first sleeps, until the splash shows the line: only a splash
    // whose events go on while the set-up waits can.
    std::atomic<bool> splashShowedWaiting = false;
    // Polls the splash's status every 10 ms on the GUI thread and records when it shows the
    // waiting line.
    QTimer watcher;
    connect(&watcher, &QTimer::timeout, this, [&] {
        if (splashStatus() == waiting)
            splashShowedWaiting = true;
    });
    watcher.start(10);
    FakeWaitClock clock;
    // The first sleep blocks until the watcher has seen the line, or 10 s pass, and later sleeps
    // return at once. So the wait only ends promptly if the splash keeps processing events.
    clock.whileAsleep = [&] {
        const QDeadlineTimer deadline(std::chrono::seconds(10));
        while (clock.sleeps.size() == 1 && !splashShowedWaiting && !deadline.hasExpired())
            QThread::msleep(10);
    };
    QCOMPARE(noticeOfAnInstalledStart(clock),
             tablesUnavailable(u"Gave up after 120 s waiting for another set-up:"_s, lockFile));
    QVERIFY2(splashShowedWaiting, "the splash did not show what start-up waited for as it waited");
    QCOMPARE(tableToolStates(), QList<bool>(5, false));

    ModalSeam::clearAnswers();
    delete frmMDI::instance();
    FakeWaitClock later;
    QCOMPARE(noticeOfAnInstalledStart(later),
             tablesUnavailable(u"Gave up at once on another set-up, as an earlier set-up did "
                               "after 120 s:"_s,
                               lockFile));
    // The second start finds the same lock given up on before. It must give up without a single
    // sleep on its clock.
    QVERIFY2(later.sleeps.isEmpty(), "a later start waited again for a lock given up on");
}

void TestLookupDatabaseStartup::namesWhySetUpFailedOnTheUsersFiles_data()
{
    QTest::addColumn<Confinement>("confinement");
    // What the warning box says, as a pattern; %1 stands for the folder of the user's instances.
    QTest::addColumn<QString>("notice");
    const QString unavailable = u"The lookup tables are not available. "_s;
    // Escapes the whole expected notice, so its words match literally inside the pattern.
    const auto told
            = [&](const QString &why) { return QRegularExpression::escape(unavailable + why); };
    // Where the disk fills depends on the database's pages: some line of some table.
    const QString someLine = QRegularExpression::escape(QStringLiteral(LUMIS_LOOKUP_DATA))
                             + uR"(/\w+\.tsv:\d+: )"_s;
    // clang-format off
    QTest::newRow("a full disk")
            << Confinement::FullDisk << told(u"Cannot lock %1/.building.lock: No space left on device"_s);
    QTest::newRow("a disk that fills as the set-up builds")
            << Confinement::DiskFilledAsItBuilds
            << QRegularExpression::escape(unavailable) + someLine + u"database or disk is full.*"_s;
    QTest::newRow("a read-only home")
            << Confinement::ReadOnlyHome << told(u"Cannot create %1"_s);
    QTest::newRow("a folder the user may not write")
            << Confinement::FolderNotWritable
            << told(u"Cannot lock %1/.building.lock: no permission to write in its folder"_s);
    // clang-format on
}

// A first start whose set-up cannot write the user's files says why: an installed start's notice,
// which the warning box shows as it is, names the reason. Each start runs in a child of its own,
// which alone sees the file system it is given.
void TestLookupDatabaseStartup::namesWhySetUpFailedOnTheUsersFiles()
{
    QFETCH(Confinement, confinement);
    const QString servers = EmbeddedInstance::defaultServersFolder();
    // The read-only home case makes no folder, since the child mounts HOME read-only before
    // set-up.
    QVERIFY(confinement == Confinement::ReadOnlyHome || QDir().mkpath(servers));
    // Restores the owner's rights, even after makeUnwritable, so cleanup can delete the folder.
    const auto writableAgain = qScopeGuard([&] {
        QFile::setPermissions(servers, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    QVERIFY(confinement != Confinement::FolderNotWritable || makeUnwritable(servers));

    // The lambda runs in a child process, and its returned list is what the parent gets back. Each
    // mount helper returns a non-empty refusal when it cannot confine the child.
    const QStringList said = answerOfChild([&] {
        QString refused;
        switch (confinement) {
        case Confinement::FullDisk:
            refused = mountFull(servers);
            break;
        case Confinement::DiskFilledAsItBuilds:
            refused = mountSmall(servers);
            break;
        case Confinement::ReadOnlyHome:
            refused = mountReadOnly(qEnvironmentVariable("HOME"));
            break;
        case Confinement::FolderNotWritable:
            // The folder's missing write permission only takes effect for a user who is not root,
            // so the child drops root first.
            if (!dropRoot())
                refused = u"cannot run as a user who may not write"_s;
            break;
        }
        if (!refused.isEmpty())
            return QStringList{refused};
        FakeWaitClock clock;
        return QStringList{
                openInstalledLookupDatabase(QStringLiteral(LUMIS_LOOKUP_DATA), boundedWaitOn(clock))
                        .unavailableNotice};
    });
    // A refusal starting with "no " means this machine cannot confine the child, so the case is
    // skipped rather than failed. Any other refusal falls through and fails the match.
    if (said.value(0).startsWith(u"no "_s))
        QSKIP(qPrintable(u"this machine gives a test no file system of its own: "_s
                         + said.value(0)));
    QFETCH(QString, notice);
    // %1 becomes the escaped servers folder, and the anchored pattern must match the whole notice.
    notice.replace(QRegularExpression::escape(u"%1"_s), QRegularExpression::escape(servers));
    const QRegularExpression expected(QRegularExpression::anchoredPattern(notice));
    QVERIFY2(expected.match(said.join(u'\n')).hasMatch(),
             qPrintable(u"the notice was \""_s + said.join(u'\n') + u"\", not one matching "_s
                        + expected.pattern()));
}

QTEST_MAIN(TestLookupDatabaseStartup)
#include "tst_lookupdatabasestartup.moc"
