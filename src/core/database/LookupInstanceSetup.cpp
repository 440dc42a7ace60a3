/*
 * Builds a lookup instance in a hidden ".building-" folder beside the instances. The folder gets
 * the facts file and a Sys SQLite database, filled in one transaction from three SQL scripts and
 * then four tab-separated tables, and is renamed to the instance folder only when complete. A
 * BuildingLock on the servers folder lets one set-up build at a time; under it the code checks
 * again whether the instance exists and clears leftover building folders. splitSqlStatements feeds
 * runScript, and importTable binds each row to a prepared insert.
 */
#include "core/database/LookupInstanceSetup.h"

#include "core/database/EmbeddedInstance.h"
#include "core/database/ServerStartup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <atomic>

using namespace Qt::StringLiterals;

namespace Lumis {

namespace {

/// One table filled from a tab-separated file of two columns with a header line; the
/// statement binds the two columns in order.
struct TableImport
{
    const char *file;
    const char *insert;
    // When true, the first column must parse as an int and is bound as a number; otherwise it is
    // bound as text.
    bool isNumericCode;
};

// clang-format off
constexpr const char *Scripts[] = {"schema.sql", "globais.sql", "modelos.sql"};

// Imported in this order after the scripts. nbm and ncm fill one table, told apart by the constant
// PNN_TIPO of 0 or 1; INSERT OR IGNORE skips a row the table refuses instead of failing the
// import.
constexpr TableImport Imports[] = {
    {"cfop.tsv", "INSERT INTO CFOP (Cfop_Codigo, Cfop_Descricao) VALUES (?, ?)",                                  true},
    {"nbm.tsv",  "INSERT OR IGNORE INTO ProdutosNBM_NCM (PNN_Codigo, PNN_Descricao, PNN_TIPO) VALUES (?, ?, 0)",   false},
    {"ncm.tsv",  "INSERT OR IGNORE INTO ProdutosNBM_NCM (PNN_Codigo, PNN_Descricao, PNN_TIPO) VALUES (?, ?, 1)",   false},
    {"ufs.tsv",  "INSERT INTO UFs (UFs_Sigla, UFs_Nome, UFs_Aliquota) VALUES (?, ?, NULL)",                        false},
};
// clang-format on

const QString SysDatabase = u"Sys"_s;

QString uniqueConnectionName()
{
    // Atomic and function-static, so set-ups running at once in one process still get distinct Qt
    // SQL connection names; a repeated name would replace a connection in Qt's registry.
    static std::atomic<int> counter = 0;
    return u"lumis-lookup-setup-"_s + QString::number(++counter);
}

Result<QString> readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return Result<QString>::failure(path + u": "_s + file.errorString());
    // The Text flag turns CRLF line ends into LF, so importTable can split on '\n' alone.
    return QString::fromUtf8(file.readAll());
}

Result<void> failureAt(const QString &where, const QSqlQuery &query)
{
    return Result<void>::failure(where + u": "_s + query.lastError().text());
}

Result<void> runScript(QSqlDatabase &database, const QString &path)
{
    const Result<QString> text = readText(path);
    if (!text)
        return Result<void>::failure(text.message());
    const QStringList statements = splitSqlStatements(*text);
    for (const QString &statement : statements) {
        QSqlQuery query(database);
        // The first failing statement stops the script; the message names the script file and the
        // SQL error.
        if (!query.exec(statement))
            return failureAt(path, query);
    }
    return {};
}

Result<void> importTable(QSqlDatabase &database, const QString &dataFolder,
                         const TableImport &import)
{
    const QString path = QDir(dataFolder).filePath(QString::fromLatin1(import.file));
    const Result<QString> text = readText(path);
    if (!text)
        return Result<void>::failure(text.message());
    QSqlQuery insert(database);
    if (!insert.prepare(QString::fromLatin1(import.insert)))
        return failureAt(path, insert);
    const QStringList lines = text->split(u'\n');
    for (qsizetype index = 1; index < lines.size(); ++index) { // line 1 names the columns
        const QString where = path + u':' + QString::number(index + 1);
        // Skips blank lines, including the empty piece that follows a final newline.
        if (lines[index].isEmpty())
            continue;
        const QStringList columns = lines[index].split(u'\t');
        bool isNumber = true;
        // When the code is not numeric it is never parsed and isNumber stays true. For cfop,
        // "5102\tVenda" binds the int 5102, while "51x\tVenda" fails naming the file and line.
        const int code = import.isNumericCode ? columns.value(0).toInt(&isNumber) : 0;
        if (columns.size() != 2 || !isNumber)
            return Result<void>::failure(where + u": expected a code and a description"_s);
        insert.addBindValue(import.isNumericCode ? QVariant(code) : QVariant(columns[0]));
        insert.addBindValue(columns[1]);
        if (!insert.exec())
            return failureAt(where, insert);
    }
    return {};
}

Result<void> fillDatabase(QSqlDatabase &database, const QString &dataFolder)
{
    if (!database.transaction())
        return Result<void>::failure(database.lastError().text());
    for (const char *script : Scripts) {
        if (auto ran = runScript(database, QDir(dataFolder).filePath(QString::fromLatin1(script)));
            !ran)
            return ran;
    }
    for (const TableImport &import : Imports) {
        if (auto imported = importTable(database, dataFolder, import); !imported)
            return imported;
    }
    if (!database.commit())
        return Result<void>::failure(database.lastError().text());
    return {};
}

Result<void> createSysDatabase(const QString &instanceFolder, const QString &dataFolder)
{
    const QString file = EmbeddedInstance::databaseFilePath(instanceFolder, SysDatabase);
    // The databases folder is created first, since SQLite does not create missing folders.
    if (!QDir().mkpath(QFileInfo(file).path()))
        return Result<void>::failure(u"Cannot create "_s + QFileInfo(file).path());
    const QString connectionName = uniqueConnectionName();
    Result<void> filled;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(u"QSQLITE"_s, connectionName);
        database.setDatabaseName(file);
        filled = database.open() ? fillDatabase(database, dataFolder)
                                 : Result<void>::failure(database.lastError().text());
        database.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
    return filled;
}

// The folders set-ups build instances in, beside the instances of \a servers.
QStringList buildingFoldersIn(const QDir &servers)
{
    // Dirs | Hidden is needed because names starting with '.' count as hidden on Unix-like
    // systems.
    return servers.entryList({u".building-*"_s}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Removes the folders that set-ups ended while building (killed, or the machine went down) left
// in \a serversFolder; called under the building lock, so none of them is being built.
void removeBuildingLeftovers(const QString &serversFolder)
{
    const QDir servers(serversFolder);
    const QStringList leftovers = buildingFoldersIn(servers);
    for (const QString &leftover : leftovers)
        QDir(servers.filePath(leftover)).removeRecursively();
}

// Beside an instance that exists, a set-up builds nothing: what one left is removed, unless a
// set-up holds the lock (it may build still), which is not waited for.
void removeBuildingLeftoversBesideAnInstance(const QString &serversFolder)
{
    // Listing first means the lock file is not touched when there are no leftovers.
    if (buildingFoldersIn(QDir(serversFolder)).isEmpty())
        return;
    BuildingLock buildingLock(serversFolder);
    if (buildingLock.tryTake())
        removeBuildingLeftovers(serversFolder);
}

} // namespace

Result<LookupSetupOutcome> setUpLookupInstance(const QString &serversFolder,
                                               const QString &serverName, const QString &dataFolder,
                                               const DatabaseCredentials &login,
                                               const BuildingLockWait &wait)
{
    using Outcome = Result<LookupSetupOutcome>;
    const auto instance = EmbeddedInstance::locate(serversFolder, serverName);
    if (!instance)
        return Outcome::failure(u"The server name cannot name an instance: "_s + serverName);
    if (instance->exists()) {
        removeBuildingLeftoversBesideAnInstance(serversFolder);
        return LookupSetupOutcome::LeftAlone;
    }
    // The servers folder must exist before the lock, whose file lives in it, can be taken.
    if (!QDir().mkpath(serversFolder))
        return Outcome::failure(u"Cannot create "_s + serversFolder);

    // One set-up builds at a time; another waits, then finds the instance made.
    BuildingLock buildingLock(serversFolder);
    if (auto locked = buildingLock.take(wait); !locked)
        return Outcome::failure(locked.message());
    // Checked again under the lock: a set-up that held the lock while this one waited may have
    // created the instance.
    if (instance->exists())
        return LookupSetupOutcome::LeftAlone;
    // While this set-up holds the lock no other is building, so every ".building-" folder is a
    // leftover.
    removeBuildingLeftovers(serversFolder);

    // QTemporaryDir replaces XXXXXX with random characters and deletes the folder on return unless
    // setAutoRemove(false) is reached, so each early return below removes the partial build.
    QTemporaryDir building(QDir(serversFolder).filePath(u".building-XXXXXX"_s));
    if (!building.isValid())
        return Outcome::failure(building.errorString());
    if (auto written
        = EmbeddedInstance::writeFacts(building.path(), EmbeddedServerVersionMajor, login);
        !written)
        return Outcome::failure(written.message());
    if (auto created = createSysDatabase(building.path(), dataFolder); !created)
        return Outcome::failure(created.message());
    if (!QDir().rename(building.path(), instance->path())) {
        if (instance->exists()) // another setup was quicker
            return LookupSetupOutcome::LeftAlone;
        return Outcome::failure(u"Cannot move the instance into "_s + instance->path());
    }
    building.setAutoRemove(false);
    return LookupSetupOutcome::Created;
}

QString ownLookupServerName()
{
    return modGeneral::NomeServidor(u"(LOCAL)"_s, modApi::RetornaNomeComputador());
}

QString ownLookupInstanceFolder()
{
    const auto instance = EmbeddedInstance::locate(EmbeddedInstance::defaultServersFolder(),
                                                   ownLookupServerName());
    return instance ? instance->path() : QString();
}

Result<LookupSetupOutcome> setUpOwnLookupInstance(const QString &dataFolder,
                                                  const BuildingLockWait &wait)
{
    return setUpLookupInstance(EmbeddedInstance::defaultServersFolder(), ownLookupServerName(),
                               dataFolder, DatabaseCredentials::fromSettings(), wait);
}

// Makes one pass, tracking only single quotes. Outside them, "--" skips to the end of the line and
// ";" ends a statement. For example, "A;'x;y';-- c\nB" gives "A", "'x;y'" and "B".
QStringList splitSqlStatements(const QString &sql)
{
    QStringList statements;
    QString current;
    bool inQuotes = false;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar character = sql[i];
        if (!inQuotes && character == u'-' && sql.mid(i, 2) == u"--"_s) {
            // Stops on the newline; the loop's ++i then steps past it, so the newline is dropped
            // too.
            while (i < sql.size() && sql[i] != u'\n')
                ++i;
            continue;
        }
        if (character == u'\'')
            inQuotes = !inQuotes; // a doubled quote toggles twice and stays inside
        if (!inQuotes && character == u';') {
            statements.append(current.trimmed());
            current.clear();
            continue;
        }
        current.append(character);
    }
    statements.append(current.trimmed());
    // An empty QString equals QString(), so this removes empty statements, such as the one after a
    // trailing ";".
    statements.removeAll(QString());
    return statements;
}

} // namespace Lumis
