#pragma once

#include "core/layouts/legacy/LegacyLayout.h"
#include "core/versions/LayoutVersions.h"

#include <QTest>

Q_DECLARE_METATYPE(Lumis::LegacyVersion)

// What the tests of the versions laid out by fixed tables share.
namespace Lumis::LegacyTestSupport {

/// The columns "version" and "key" with one row per record type of every version of the version
/// table that is laid out by fixed tables, named after its label and key ("31/99 60M"), so a
/// test covers a version as soon as its row is in the table.
inline void addRecordTypeRows()
{
    QTest::addColumn<LegacyVersion>("version");
    QTest::addColumn<QString>("key");
    for (const LayoutVersion &row : layoutVersions()) {
        if (!row.legacy)
            continue;
        for (const LegacyRecordType &type : row.legacy->recordTypes)
            QTest::addRow("%s %s", qPrintable(row.label.toString()),
                          qPrintable(type.key.toString()))
                    << row.legacy->version << type.key.toString();
    }
}

} // namespace Lumis::LegacyTestSupport
