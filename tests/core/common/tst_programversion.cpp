/*
 * Checks ProgramVersion's number and label and formatVersionNumber with data-driven Qt tests: each
 * _data function adds one row per case, and its test slot fetches that row's inputs and compares
 * against the expected columns. The rows show the number packing the parts as major × 10000 +
 * minor × 100 + revision, and the texts padding minor and revision to two digits.
 */
#include "core/common/ProgramVersion.h"

#include <QTest>

using namespace Lumis;
using namespace Qt::StringLiterals;

class TestProgramVersion : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void texts_data();
    void texts();
    void formatsMinimumVersion_data();
    void formatsMinimumVersion();
};

void TestProgramVersion::texts_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("revision");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("label");

    QTest::newRow("one-digit minor and revision") << 2 << 7 << 0 << 20700 << u"Versão 2.07.00"_s;
    QTest::newRow("two-digit parts") << 3 << 12 << 45 << 31245 << u"Versão 3.12.45"_s;
    // A two-digit major makes a six-digit number and is printed unpadded: 12, 0, 1 gives 12 ×
    // 10000 + 0 + 1 = 120001 and "12.00.01".
    QTest::newRow("two-digit major keeps no zero")
            << 12 << 0 << 1 << 120001 << u"Versão 12.00.01"_s;
}

void TestProgramVersion::texts()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, revision);
    const ProgramVersion version{major, minor, revision};
    // QTEST reads the expected value from the named column of the current row, so number and label
    // need no QFETCH.
    QTEST(version.number(), "number");
    QTEST(version.labelText(), "label");
}

void TestProgramVersion::formatsMinimumVersion_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    QTest::newRow("2.08.00") << 20800 << u"2.08.00"_s;
    QTest::newRow("default minimum") << 20000 << u"2.00.00"_s;
    // Zero still yields all three parts, with minor and revision padded: "0.00.00".
    QTest::newRow("zero") << 0 << u"0.00.00"_s;
}

void TestProgramVersion::formatsMinimumVersion()
{
    QFETCH(int, number);
    QTEST(formatVersionNumber(number), "text");
}

QTEST_GUILESS_MAIN(TestProgramVersion)
#include "tst_programversion.moc"
