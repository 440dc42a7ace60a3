#include "core/dictionary/modConvenios.h"
#include "core/search/SearchLayout.h"
#include "core/verification/FileChecker.h"
#include "core/versions/DictionaryVersion.h"
#include "core/versions/LayoutVersions.h"

#include <QTest>

using namespace Lumis;
using namespace Qt::StringLiterals;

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

    // clang-format off
    QTest::newRow("66/98")  << QChar(u'0') << u"6698"_s  << u"66/98"_s  << u"modConv66_98"_s  << "Lumis::clsConv66_98"_ba  << false << 13;
    QTest::newRow("31/99")  << QChar(u'1') << u"3199"_s  << u"31/99"_s  << u"modConv31_99"_s  << "Lumis::clsConv31_99"_ba  << false << 14;
    QTest::newRow("142/02") << QChar(u'2') << u"14202"_s << u"142/02"_s << u"modConv142_02"_s << "Lumis::clsConv142_02"_ba << true  << 21;
    QTest::newRow("76/03")  << QChar(u'3') << u"7603"_s  << u"76/03"_s  << u"modConv76_03"_s  << "Lumis::clsConv76_03"_ba  << true  << 24;
    // clang-format on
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
    QCOMPARE(bool(version->legacy), !hasDictionary);
    if (hasDictionary) {
        QCOMPARE(dictionaryVersionNamed(name), version->dictionary);
        QCOMPARE(&layoutVersionOf(*version->dictionary), version);
        buildLiveDictionary(*version->dictionary);
        const auto live = modConvenios::gConvenio();
        QCOMPARE(live->sNome, name);
        QCOMPARE(live->iCodigo, code.digitValue());
        QCOMPARE(live->Quantidade_TRs(), recordTypes);
        QCOMPARE(liveDictionaryVersion(), version->dictionary);
    } else {
        QCOMPARE(&layoutVersionOf(version->legacy->version), version);
    }
    QCOMPARE(version->createSearchLayout()->recordTypes().size(), recordTypes);
}

void TestLayoutVersions::unknownVersions()
{
    QCOMPARE(layoutVersions().size(), 4);
    for (const QChar code : {u'4', u' ', u'\0'})
        QVERIFY(!layoutVersionOfCode(code));
    for (const QString &name : {u""_s, u"142/02"_s, u"1420"_s})
        QVERIFY(!layoutVersionNamed(name));
    QVERIFY(!dictionaryVersionNamed(u"6698"));
}

QTEST_GUILESS_MAIN(TestLayoutVersions)
#include "tst_layoutversions.moc"
