/*
 * Checks the layout version table against ExpectedVersions. Each row is found by its code and by
 * its name, and its checker factory makes the listed class, parented to the given object. Its
 * dictionary or legacy link leads back to the same version. Versions with a dictionary also build
 * it live and compare its name, numeric code and record-type count. The search layout must list
 * that same count for every row. unknownVersions checks that the table holds these rows only and
 * that no other digit, blank, label or partial name finds a version.
 */
#include "core/dictionary/modConvenios.h"
#include "core/search/SearchLayout.h"
#include "core/verification/FileChecker.h"
#include "core/versions/DictionaryVersion.h"
#include "core/versions/LayoutVersions.h"

#include <QTest>

#include <algorithm>

using namespace Lumis;
using namespace Qt::StringLiterals;

namespace {

/// What each row of the version table holds; the table has no other rows.
struct ExpectedVersion
{
    char16_t code;
    QStringView name;
    QStringView label;
    QStringView module;
    // The class name the checker's metaObject reports, namespace included.
    const char *checker;
    bool hasDictionary;
    // The count the live dictionary's Quantidade_TRs and the search layout's record-type list must
    // both give.
    int recordTypes;
};

// clang-format off
constexpr ExpectedVersion ExpectedVersions[] = {
    {u'0', u"6698",  u"66/98",  u"modConv66_98",  "Lumis::clsConv66_98",  false, 13},
    {u'1', u"3199",  u"31/99",  u"modConv31_99",  "Lumis::clsConv31_99",  false, 14},
    {u'2', u"14202", u"142/02", u"modConv142_02", "Lumis::clsConv142_02", true,  21},
    {u'3', u"7603",  u"76/03",  u"modConv76_03",  "Lumis::clsConv76_03",  true,  24},
};
// clang-format on

} // namespace

class TestLayoutVersions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rows_data();
    void rows();
    void unknownVersions();
};

void TestLayoutVersions::rows_data()
{
    QTest::addColumn<QChar>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("module");
    QTest::addColumn<QByteArray>("checker");
    QTest::addColumn<bool>("hasDictionary");
    QTest::addColumn<int>("recordTypes");
    for (const ExpectedVersion &row : ExpectedVersions)
        QTest::newRow(qPrintable(row.label.toString()))
                << QChar(row.code) << row.name.toString() << row.label.toString()
                << row.module.toString() << QByteArray(row.checker) << row.hasDictionary
                << row.recordTypes;
}

/// Each row is found by its code and its name, and its factories make that version's checker,
/// dictionary and find layout.
void TestLayoutVersions::rows()
{
    QFETCH(QChar, code);
    QFETCH(QString, name);
    QFETCH(QString, label);
    QFETCH(QString, module);
    QFETCH(QByteArray, checker);
    QFETCH(bool, hasDictionary);
    QFETCH(int, recordTypes);

    const LayoutVersion *version = layoutVersionOfCode(code);
    QVERIFY(version);
    QCOMPARE(layoutVersionNamed(name), version);
    QCOMPARE(version->name, name);
    QCOMPARE(version->label, label);
    QCOMPARE(version->module, module);

    QObject parent;
    const std::unique_ptr<FileChecker> fileChecker = version->createChecker(&parent);
    QCOMPARE(fileChecker->metaObject()->className(), checker);
    QCOMPARE(fileChecker->parent(), &parent);

    QCOMPARE(bool(version->dictionary), hasDictionary);
    // Every row has exactly one of a dictionary and a legacy link; these two comparisons together
    // require it.
    QCOMPARE(bool(version->legacy), !hasDictionary);
    if (hasDictionary) {
        QCOMPARE(dictionaryVersionNamed(name), version->dictionary);
        QCOMPARE(&layoutVersionOf(*version->dictionary), version);
        buildLiveDictionary(*version->dictionary);
        const auto live = modConvenios::gConvenio();
        QCOMPARE(live->sNome, name);
        // The live dictionary holds the code as a number, so code '2' must give iCodigo 2.
        QCOMPARE(live->iCodigo, code.digitValue());
        QCOMPARE(live->Quantidade_TRs(), recordTypes);
        // Building the dictionary must also make it the one liveDictionaryVersion reports.
        QCOMPARE(liveDictionaryVersion(), version->dictionary);
    } else {
        QCOMPARE(&layoutVersionOf(version->legacy->version), version);
    }
    QCOMPARE(version->createSearchLayout()->recordTypes().size(), recordTypes);
}

/// The table holds the rows above and no others.
void TestLayoutVersions::unknownVersions()
{
    QCOMPARE(layoutVersions().size(), qsizetype(std::size(ExpectedVersions)));
    const auto listed = [](char16_t code) {
        return std::any_of(std::cbegin(ExpectedVersions), std::cend(ExpectedVersions),
                           [code](const ExpectedVersion &row) { return row.code == code; });
    };
    // Every digit, a blank and the NUL that ends the literal.
    for (const char16_t code : u"0123456789 ")
        QCOMPARE(bool(layoutVersionOfCode(code)), listed(code));
    // Only full names match: the empty name, the label "142/02" and "1420", a prefix of "14202",
    // all find nothing.
    for (const QString &name : {u""_s, u"142/02"_s, u"1420"_s})
        QVERIFY(!layoutVersionNamed(name));
    // "6698" is a version without a dictionary, so no dictionary version bears its name.
    QVERIFY(!dictionaryVersionNamed(u"6698"));
}

QTEST_GUILESS_MAIN(TestLayoutVersions)
#include "tst_layoutversions.moc"
