/*
 * Tests the lookup helpers against a throwaway database instance. Each test builds an instance
 * under a temporary directory with connectTo, installs it as the shared global connection
 * modGeneral::gcnBanco, and checks AbreRecordset, RecordsetVazio, field access by name and
 * readMinimumProgramVersion. cleanup drops that global after every test, so the no-connection
 * tests always see no connection, whatever ran before them.
 */
#include "LookupInstanceFixture.h"

#include "core/database/LookupQueries.h"
#include "core/database/LookupStartup.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Lumis;
using namespace Lumis::Testing;
using namespace Qt::StringLiterals;

// Registering std::optional<int> lets the "minimum" column in readsTheMinimumVersion_data hold it,
// and lets QTEST compare it.
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

const QString ServerName = u"HOST\\SQLNORVIK"_s;

} // namespace

class TestLookupQueries : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void withoutConnectionEveryCodePasses();
    void withClosedConnectionEveryCodePasses();
    void looksUpCodes_data();
    void looksUpCodes();
    void readsFieldsByName();
    void readsTheMinimumVersion_data();
    void readsTheMinimumVersion();

private:
    void connectTo(const QStringList &statements);
    // Holds the instance files that connectTo creates; cleanup deletes them after each test.
    QTemporaryDir m_servers;
};

void TestLookupQueries::cleanup()
{
    // The global connection is dropped before its instance files are deleted, and the next test
    // starts with no connection.
    modGeneral::gcnBanco.reset();
    QDir(m_servers.path()).removeRecursively();
}

void TestLookupQueries::connectTo(const QStringList &statements)
{
    QVERIFY(createInstance(m_servers.path(), ServerName, statements));
    modGeneral::gcnBanco = std::make_unique<DatabaseConnection>(
            ConnectionSettings{ServerName, u"Sys"_s, ProgramLogin, 7, m_servers.path()});
    QVERIFY(modGeneral::gcnBanco->open());
}

void TestLookupQueries::withoutConnectionEveryCodePasses()
{
    // With no connection, each call answers "nothing" instead of failing.
    QVERIFY(!modGeneral::isLookupConnectionOpen());
    QVERIFY(!readMinimumProgramVersion());
    QVERIFY(!modGeneral::AbreRecordset(u"SELECT * FROM TabModelosDF"_s));
    // A null recordset gives an ok result of false, meaning not empty, so a code check does not
    // reject the code.
    const Result<bool> empty = modGeneral::RecordsetVazio(nullptr);
    QVERIFY(empty.isOk());
    QVERIFY(!empty.value());
}

void TestLookupQueries::withClosedConnectionEveryCodePasses()
{
    modGeneral::gcnBanco = std::make_unique<DatabaseConnection>(
            ConnectionSettings{ServerName, u"Sys"_s, ProgramLogin, 7, m_servers.path()});
    // No instance was created in m_servers, so the open fails and the global holds a closed
    // connection.
    QVERIFY(!modGeneral::gcnBanco->open()); // no such instance
    QVERIFY(!modGeneral::isLookupConnectionOpen());
    QVERIFY(!modGeneral::AbreRecordset(u"SELECT * FROM TabModelosDF"_s));
    // A closed connection must act like no connection: no recordset, and an ok "not empty" answer.
    QCOMPARE(modGeneral::RecordsetVazio(nullptr).value(), false);
}

void TestLookupQueries::looksUpCodes_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<bool>("empty");
    const QString byCode = u"SELECT * FROM TabModelosDF WHERE Codigo = ?"_s;
    // clang-format off
    QTest::newRow("code found")           << byCode << QVariantList{1}                 << true  << false;
    // Text "55" is bound as a parameter and still matches the row with code 55.
    QTest::newRow("code as text found")   << byCode << QVariantList{u"55"_s}           << true  << false;
    QTest::newRow("code missing")         << byCode << QVariantList{99}                << true  << true;
    // The whole string is bound as one value, so the quotes are never parsed as SQL and no code
    // matches. The next row places a quoted literal in the SQL text itself, and that does match.
    QTest::newRow("quote stays a value")  << byCode << QVariantList{u"1' OR '1'='1"_s} << true  << true;
    QTest::newRow("quoted code in text")  << u"SELECT * FROM TabModelosDF WHERE Codigo = '1'"_s << QVariantList{} << true << false;
    QTest::newRow("table missing")        << u"SELECT * FROM Nada"_s << QVariantList{} << false << false;
    QTest::newRow("column missing")       << u"SELECT * FROM TabModelosDF WHERE Nada = 1"_s << QVariantList{} << false << false;
    // clang-format on
}

void TestLookupQueries::looksUpCodes()
{
    QFETCH(QString, sql);
    QFETCH(QVariantList, values);
    QFETCH(bool, opens);
    // The Globais value is not used here; only the lookup table matters.
    connectTo(programTables({u"CREATE TABLE Globais (Gbl_Menor_Versao_PrgLumis INTEGER)"_s}));

    const auto recordset = modGeneral::AbreRecordset(sql, values);
    QCOMPARE(bool(recordset), opens);
    const Result<bool> empty = modGeneral::RecordsetVazio(recordset.get());
    // With an open connection a failed query is the caller's error, not an answer.
    QCOMPARE(empty.isOk(), opens);
    // value() is read only when the result is ok, because a failed query has no answer to compare.
    if (opens)
        QTEST(empty.value(), "empty");
}

void TestLookupQueries::readsFieldsByName()
{
    connectTo(programTables({u"CREATE TABLE Globais (Gbl_Menor_Versao_PrgLumis INTEGER)"_s}));
    auto models = modGeneral::AbreRecordset(u"SELECT * FROM TabModelosDF ORDER BY Codigo"_s);
    QVERIFY(models);
    QCOMPARE(models->fieldNames(), (QStringList{u"Codigo"_s, u"Modelo"_s}));
    // The field name "codigo" differs in case from "Codigo" and still finds the field.
    QCOMPARE(models->value(u"codigo"_s).toInt(), 1);
    models->moveNext();
    QCOMPARE(models->value(u"Modelo"_s).toString(), u"Nota Fiscal Eletrônica"_s);
    models->moveNext();
    QVERIFY(models->isAtEnd());
    // Past the last row, reading a field gives an invalid QVariant.
    QVERIFY(!models->value(u"Modelo"_s).isValid());
}

void TestLookupQueries::readsTheMinimumVersion_data()
{
    QTest::addColumn<QStringList>("globais");
    QTest::addColumn<std::optional<int>>("minimum");
    const auto withValue = [](const QString &value) {
        return QStringList{u"CREATE TABLE Globais (Gbl_Menor_Versao_PrgLumis)"_s,
                           u"INSERT INTO Globais VALUES ("_s + value + u')'};
    };
    // An empty optional means no version could be read.
    const std::optional<int> unread;
    // clang-format off
    QTest::newRow("no such field: 20000")   << QStringList{u"CREATE TABLE Globais (Outro INTEGER)"_s} << std::optional(20000);
    // The upper-case column name is still found, which is why the result is unread rather than the
    // 20000 fallback.
    QTest::newRow("field without rows")     << QStringList{u"CREATE TABLE Globais (GBL_MENOR_VERSAO_PRGLUMIS INTEGER)"_s} << unread;
    QTest::newRow("value")                  << withValue(u"20800"_s)   << std::optional(20800);
    QTest::newRow("value 0")                << withValue(u"0"_s)       << std::optional(0);
    // Text with a leading space still converts to 20000.
    QTest::newRow("number as text")         << withValue(u"' 20000'"_s) << std::optional(20000);
    QTest::newRow("not a number")           << withValue(u"'abc'"_s)   << unread;
    QTest::newRow("NULL")                   << withValue(u"NULL"_s)    << unread;
    QTest::newRow("no table Globais")       << QStringList{}           << unread;
    // clang-format on
}

void TestLookupQueries::readsTheMinimumVersion()
{
    QFETCH(QStringList, globais);
    connectTo(programTables(globais));
    QTEST(readMinimumProgramVersion(), "minimum");
    // A read that finds no value must not close the shared connection.
    QVERIFY2(modGeneral::isLookupConnectionOpen(), "reading never closes the connection");
}

QTEST_GUILESS_MAIN(TestLookupQueries)
#include "tst_lookupqueries.moc"
