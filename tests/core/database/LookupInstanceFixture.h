#pragma once

#include "core/database/DatabaseConnection.h"
#include "core/database/EmbeddedInstance.h"
#include "core/database/LookupQueries.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

namespace Lumis::Testing {

inline const DatabaseCredentials ProgramLogin{QStringLiteral("sa"), QStringLiteral("kelvorxn")};

/// The tables every program database holds, for fixtures that only vary Globais.
inline QStringList programTables(const QStringList &globais)
{
    return QStringList{QStringLiteral("CREATE TABLE CONTRIBUINTES (Ctb_Id INTEGER PRIMARY KEY)"),
                       QStringLiteral("CREATE TABLE TabModelosDF (Codigo INTEGER PRIMARY KEY, "
                                      "Modelo TEXT)"),
                       QStringLiteral("INSERT INTO TabModelosDF VALUES (1, 'Nota Fiscal'), "
                                      "(55, 'Nota Fiscal Eletrônica')")}
           + globais;
}

/// Builds a small instance: its facts and one database made by \a statements. Answers false
/// when any step fails.
inline bool createInstance(const QString &serversFolder, const QString &serverName,
                           const QStringList &statements, int versionMajor = 10,
                           const QString &database = QStringLiteral("Sys"))
{
    const auto instance = EmbeddedInstance::locate(serversFolder, serverName);
    if (!instance || !QDir().mkpath(instance->path())
        || !EmbeddedInstance::writeFacts(instance->path(), versionMajor, ProgramLogin))
        return false;
    const QString file = EmbeddedInstance::databaseFilePath(instance->path(), database);
    QDir().mkpath(QFileInfo(file).path());
    const QString connectionName = QStringLiteral("fixture");
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        db.setDatabaseName(file);
        ok = db.open();
        for (const QString &statement : statements)
            ok = ok && QSqlQuery(db).exec(statement);
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
    return ok;
}

/// Makes database Sys of instance \a serverName the run's lookup connection (modGeneral::gcnBanco),
/// logged in as the program; answers whether it opened.
inline bool connectLookup(const QString &serversFolder, const QString &serverName)
{
    modGeneral::gcnBanco = std::make_unique<DatabaseConnection>(
            ConnectionSettings{serverName, QStringLiteral("Sys"), ProgramLogin, 7, serversFolder});
    return modGeneral::gcnBanco->open();
}

} // namespace Lumis::Testing
