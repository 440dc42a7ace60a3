/*
 * Tests cfopFilterCondition, which turns an optional age and an optional direction into a filter
 * condition on Cfop_Codigo. Each row pairs the two inputs with the exact expected text, so any
 * change in spacing, parentheses or bounds fails the comparison. The rows fix these ranges: codes
 * below 1000 are old and 1000 and up are new. Entries are below 500 or from 1000 to 4999, and
 * exits are 500 to 999 or 5000 and up.
 */
#include "core/tables/CfopFilter.h"

#include <QTest>

using namespace Lumis;
using namespace Qt::StringLiterals;

using Age = std::optional<CfopAge>;
using Direction = std::optional<CfopDirection>;
// The optional types must be registered as metatypes so QTest can hold them in data columns and
// QFETCH can read them back.
Q_DECLARE_METATYPE(Age)
Q_DECLARE_METATYPE(Direction)

class TestCfopFilter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void conditions_data();
    void conditions();
};

void TestCfopFilter::conditions_data()
{
    QTest::addColumn<Age>("age");
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<QString>("condition");

    // clang-format off
    QTest::newRow("all")             << Age(CfopAge::Todos)   << Direction(CfopDirection::Todos)    << QString();
    QTest::newRow("entries")         << Age(CfopAge::Todos)   << Direction(CfopDirection::Entradas) << u"Cfop_Codigo < 500 OR (Cfop_Codigo >= 1000 AND Cfop_Codigo < 5000)"_s;
    QTest::newRow("exits")           << Age(CfopAge::Todos)   << Direction(CfopDirection::Saidas)   << u"(Cfop_Codigo >= 500 AND Cfop_Codigo < 1000) OR Cfop_Codigo >= 5000"_s;
    QTest::newRow("old")             << Age(CfopAge::Antigos) << Direction(CfopDirection::Todos)    << u"Cfop_Codigo < 1000"_s;
    QTest::newRow("old entries")     << Age(CfopAge::Antigos) << Direction(CfopDirection::Entradas) << u"Cfop_Codigo < 500"_s;
    QTest::newRow("old exits")       << Age(CfopAge::Antigos) << Direction(CfopDirection::Saidas)   << u"Cfop_Codigo >= 500 AND Cfop_Codigo < 1000"_s;
    QTest::newRow("new")             << Age(CfopAge::Novos)   << Direction(CfopDirection::Todos)    << u"Cfop_Codigo >= 1000"_s;
    QTest::newRow("new entries")     << Age(CfopAge::Novos)   << Direction(CfopDirection::Entradas) << u"Cfop_Codigo >= 1000 AND Cfop_Codigo < 5000"_s;
    QTest::newRow("new exits")       << Age(CfopAge::Novos)   << Direction(CfopDirection::Saidas)   << u"Cfop_Codigo >= 5000"_s;
    // An unset age or an unset direction gives an empty condition, the same text as asking for
    // everything.
    QTest::newRow("no age marked")   << Age()                 << Direction(CfopDirection::Saidas)   << QString();
    QTest::newRow("no way marked")   << Age(CfopAge::Novos)   << Direction()                        << QString();
    // clang-format on
}

void TestCfopFilter::conditions()
{
    QFETCH(Age, age);
    QFETCH(Direction, direction);
    QFETCH(QString, condition);
    QCOMPARE(cfopFilterCondition(age, direction), condition);
}

QTEST_GUILESS_MAIN(TestCfopFilter)
#include "tst_cfopfilter.moc"
