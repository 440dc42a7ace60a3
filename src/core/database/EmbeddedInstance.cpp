/*
 * Maps a server name to a folder under a servers folder and reads that folder as an embedded
 * instance. An INI facts file holds the major version and, for each login, a salt, a round count
 * and a hash; a databases subfolder holds one SQLite file per database. writeFacts records those
 * facts. openDatabase checks a login against them, then finds the database file by name without
 * regard to case and opens it read-only under the caller's connection name. tablesOf opens a file
 * briefly under a name of its own to list its tables.
 */
#include "core/database/EmbeddedInstance.h"

#include "core/database/PasswordHash.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QSqlError>
#include <QStandardPaths>
#include <QUrl>

#include <atomic>
#include <optional>

using namespace Qt::StringLiterals;

namespace Lumis {

namespace {

const QString FactsFileName = u"instance.ini"_s;
const QString DatabasesFolderName = u"databases"_s;
const QString DatabaseSuffix = u".sqlite"_s;
const QString VersionKey = u"Server/VersionMajor"_s;
constexpr qsizetype LongestFolderName = 255;

QString loginKey(const QString &login, const QString &fact)
{
    // The login is percent-encoded so that any character stays inside one key: "a/b" becomes
    // "Logins/a%2Fb/Salt".
    return u"Logins/"_s + QString::fromLatin1(QUrl::toPercentEncoding(login)) + u'/' + fact;
}

// The PBKDF2 rounds an instance may ask for. Outside this range its facts are damaged: each
// login check at start-up runs on the GUI thread with nothing painted, and a million rounds
// already cost about a second.
constexpr int FewestIterations = 10'000;
constexpr int MostIterations = 1'000'000;

std::optional<int> saneIterations(const QVariant &fact)
{
    bool isNumber = false;
    const int iterations = fact.toInt(&isNumber);
    if (!isNumber || iterations < FewestIterations || iterations > MostIterations)
        return std::nullopt;
    return iterations;
}

QString uniqueConnectionName()
{
    // A counter separate from the lookup connection's, with its own prefix, so each catalog
    // listing gets a name no other registration has.
    static std::atomic<int> counter = 0;
    return u"lumis-embedded-catalog-"_s + QString::number(++counter);
}

// Opens the SQLite file read-only under \a connectionName; removes the registration again
// when it does not open.
Result<QSqlDatabase> openReadOnly(const QString &file, const QString &connectionName,
                                  int busyTimeoutMilliseconds = 0)
{
    // The failure text is copied out and the handle is destroyed with the inner block before
    // removeDatabase, which Qt expects to be called with no QSqlDatabase copy of the connection
    // still alive.
    QString failure;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(u"QSQLITE"_s, connectionName);
        database.setDatabaseName(file);
        // Every connection opened here is read-only. The busy timeout is how long SQLite waits for
        // a file another program holds locked; the default of 0 fails at once.
        database.setConnectOptions(u"QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT="_s
                                   + QString::number(busyTimeoutMilliseconds));
        if (database.open())
            return database;
        failure = database.lastError().text();
    }
    QSqlDatabase::removeDatabase(connectionName);
    return Result<QSqlDatabase>::failure(failure);
}

} // namespace

QString EmbeddedInstance::defaultServersFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u"/servers"_s;
}

QString EmbeddedInstance::folderNameFor(const QString &serverName)
{
    // Letters, digits, "-" and "_" stay; everything else, "." and "~" included, is encoded,
    // so no name can be "." or ".." or hold a separator.
    const QString folderName
            = QString::fromLatin1(QUrl::toPercentEncoding(serverName, QByteArray(), ".~"));
    // An empty server name, or one longer than LongestFolderName once encoded, gives no folder
    // name. As an example of the encoding, "HOST\SQLNORVIK" becomes "HOST%5CSQLNORVIK".
    if (folderName.isEmpty() || folderName.size() > LongestFolderName)
        return {};
    return folderName;
}

std::optional<EmbeddedInstance> EmbeddedInstance::locate(const QString &serversFolder,
                                                         const QString &serverName)
{
    const QString folderName = folderNameFor(serverName);
    if (folderName.isEmpty())
        return std::nullopt;
    // Only the path is built here; whether the folder exists is left to exists().
    return EmbeddedInstance(QDir(serversFolder).filePath(folderName));
}

Result<void> EmbeddedInstance::writeFacts(const QString &folder, int versionMajor,
                                          const DatabaseCredentials &login)
{
    // Only the salt, the round count and the hash are stored, the binary values as Base64 text.
    const PasswordHash hash = PasswordHash::create(login.password);
    QSettings facts(QDir(folder).filePath(FactsFileName), QSettings::IniFormat);
    facts.setValue(VersionKey, versionMajor);
    facts.setValue(loginKey(login.login, u"Salt"_s), QString::fromLatin1(hash.salt.toBase64()));
    facts.setValue(loginKey(login.login, u"Iterations"_s), hash.iterations);
    facts.setValue(loginKey(login.login, u"Hash"_s), QString::fromLatin1(hash.hash.toBase64()));
    // sync() writes the file now, so status() can report a failed write, such as one into a
    // read-only folder.
    facts.sync();
    if (facts.status() != QSettings::NoError)
        return Result<void>::failure(u"The facts of the server instance could not be written."_s);
    return {};
}

QString EmbeddedInstance::databaseFilePath(const QString &folder, const QString &database)
{
    return QDir(folder).filePath(DatabasesFolderName + u'/' + database + DatabaseSuffix);
}

bool EmbeddedInstance::exists() const
{
    // A folder is enough; the facts file and the databases are checked only by the calls that read
    // them.
    return QFileInfo(m_path).isDir();
}

QString EmbeddedInstance::factsFile() const
{
    return QDir(m_path).filePath(FactsFileName);
}

Result<int> EmbeddedInstance::versionMajor() const
{
    const QSettings facts(factsFile(), QSettings::IniFormat);
    bool isNumber = false;
    const int version = facts.value(VersionKey).toInt(&isNumber);
    // A missing or non-numeric key fails instead of reading as version 0.
    if (!isNumber)
        return Result<int>::failure(u"The server instance does not state its version."_s);
    return version;
}

bool EmbeddedInstance::acceptsLogin(const DatabaseCredentials &login) const
{
    if (!exists())
        return false;
    const QSettings facts(factsFile(), QSettings::IniFormat);
    PasswordHash stored;
    stored.salt
            = QByteArray::fromBase64(facts.value(loginKey(login.login, u"Salt"_s)).toByteArray());
    const std::optional<int> iterations
            = saneIterations(facts.value(loginKey(login.login, u"Iterations"_s)));
    // A login with no facts has no round count, so an unknown login is refused here.
    if (!iterations)
        return false;
    stored.iterations = *iterations;
    stored.hash
            = QByteArray::fromBase64(facts.value(loginKey(login.login, u"Hash"_s)).toByteArray());
    return stored.matches(login.password);
}

QStringList EmbeddedInstance::databaseNames() const
{
    const QDir folder(QDir(m_path).filePath(DatabasesFolderName));
    QStringList names;
    // Only *.sqlite files directly in the databases folder count, sorted by name. completeBaseName
    // drops the last suffix only, so "a.b.sqlite" lists as "a.b". A missing folder gives an empty
    // list.
    const auto files = folder.entryInfoList({u"*"_s + DatabaseSuffix}, QDir::Files, QDir::Name);
    for (const QFileInfo &file : files)
        names.append(file.completeBaseName());
    return names;
}

std::optional<QString> EmbeddedInstance::existingDatabaseFile(const QString &database) const
{
    // The file is found among the listed ones, never built from the name, so a database name
    // cannot lead outside the instance.
    const QStringList names = databaseNames();
    for (const QString &name : names) {
        // "sys" finds "Sys.sqlite". Where two files differ only in case, the first in name order
        // wins, and the path is built from the listed name.
        if (name.compare(database, Qt::CaseInsensitive) == 0)
            return databaseFilePath(m_path, name);
    }
    return std::nullopt;
}

Result<QSqlDatabase> EmbeddedInstance::openDatabase(const QString &database,
                                                    const DatabaseCredentials &login,
                                                    const QString &connectionName,
                                                    int busyTimeoutMilliseconds) const
{
    // The login is checked first, so a refused login reports the same failure whatever database is
    // named.
    if (!acceptsLogin(login))
        return Result<QSqlDatabase>::failure(u"Login refused."_s);
    const auto file = existingDatabaseFile(database);
    if (!file)
        return Result<QSqlDatabase>::failure(u"No such database."_s);
    return openReadOnly(*file, connectionName, busyTimeoutMilliseconds);
}

Result<QStringList> EmbeddedInstance::tablesOf(const QString &database) const
{
    const auto file = existingDatabaseFile(database);
    if (!file)
        return Result<QStringList>::failure(u"No such database."_s);
    const QString connectionName = uniqueConnectionName();
    // Result has no empty constructor, so the list starts as a failure and is replaced inside the
    // block.
    Result<QStringList> tables = Result<QStringList>::failure(QString());
    {
        const Result<QSqlDatabase> opened = openReadOnly(*file, connectionName);
        // On failure openReadOnly has already removed the registration.
        if (!opened)
            return Result<QStringList>::failure(opened.message());
        QSqlDatabase catalog = *opened;
        tables = catalog.tables();
        // The handle is closed and destroyed with the block before the registration is removed
        // below.
        catalog.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
    return tables;
}

} // namespace Lumis
