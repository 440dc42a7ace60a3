#include "core/dictionary/clsTR.h"
#include "core/layouts/legacy/LegacyLayout.h"
#include "core/verification/FileChecker.h"
#include "core/versions/DictionaryVersion.h"
#include "core/versions/LayoutVersions.h"

#include <QTest>

using namespace Lumis;
using namespace Qt::StringLiterals;

namespace {

/// The first positions of the fields of record \a key in \a version's layout; empty when the
/// layout has no such record.
QList<int> fieldStarts(const LayoutVersion &version, QStringView key)
{
    QList<int> starts;
    if (version.dictionary) {
        for (const RecordTypeBuilder build : version.dictionary->recordTypes) {
            const clsTR recordType = build();
            if (recordType.sTipo != key)
                continue;
            for (const clsCampo &field : recordType.Retorna_Campos())
                starts.append(field.PosicaoIni);
        }
    } else if (const LegacyRecordType *recordType
               = findLegacyRecordType(version.legacy->version, key)) {
        for (const LegacyField &field : recordType->fields)
            starts.append(field.start);
    }
    return starts;
}

} // namespace

/// Every field check of every checker reads a field of its record as that version lays it out:
/// a check that starts inside a field or runs past the line checks the wrong characters.
class TestCheckPositions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void checksStartOnFields_data();
    void checksStartOnFields();
};

void TestCheckPositions::checksStartOnFields_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QList<int>>("starts");

    for (const LayoutVersion &version : layoutVersions()) {
        const std::unique_ptr<FileChecker> checker = version.createChecker(nullptr);
        for (const FileChecker::RecordChecks &record : checker->versionRules().records) {
            const QList<int> starts = fieldStarts(version, record.key);
            int row = 0;
            for (const auto checks : {record.checks, record.moreChecks, record.lastChecks}) {
                for (const FieldCheck &check : checks) {
                    QTest::addRow("%s TR%s #%d (%d+%d)", qPrintable(version.label.toString()),
                                  qPrintable(record.key.toString()), ++row, check.start,
                                  check.length)
                            << int(check.start) << int(check.length) << starts;
                }
            }
        }
    }
}

void TestCheckPositions::checksStartOnFields()
{
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QList<int>, starts);

    QVERIFY2(!starts.isEmpty(), "the layout has no such record");
    QVERIFY(length >= 1);
    QVERIFY2(start + length <= 127, "the check runs past the line");
    QVERIFY2(starts.contains(start), "the check starts inside a field");
}

QTEST_GUILESS_MAIN(TestCheckPositions)
#include "tst_checkpositions.moc"
