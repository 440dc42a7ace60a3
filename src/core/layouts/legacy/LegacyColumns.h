#pragma once

#include "core/layouts/FindSupport.h"
#include "core/layouts/legacy/LegacyLayout.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace Lumis {

/// One entry of the find window's column list of a legacy record type.
using LegacyColumnItem = modConvenios::ColumnItem;

/// The record keys of \a version in the order the find window lists them.
QStringList legacyRecordKeys(LegacyVersion version);

/// The column list of record type \a tipo of \a version: an empty entry, then the caption of
/// every column in index order ("TR" first). The entry at index k holds the 0-based start of
/// column k (the column shown at index k + 1), so a reader of the chosen entry L takes column
/// L - 1 and its start from the data at L - 1; the last entry holds 0. Only the empty entry for
/// a key that \a version does not have.
QList<LegacyColumnItem> legacyColumnItems(LegacyVersion version, QStringView tipo);

/// With \a porPosicao, the width of the field of record type \a tipo that holds the 1-based
/// position \a n, fillers included; otherwise the width of the column with index \a n. 0 for a
/// key of another version, a position outside 1-126 or an index outside the record type.
qint16 legacyFieldWidth(LegacyVersion version, QStringView tipo, qint32 n, bool porPosicao);

/// The index of the column of record type \a tipo that starts at document offset \a offset in a
/// line starting at \a inicioLinha; 0 when no column starts there (the record-key column has
/// index 0 too). The header record "10" stands on the document's first line, so its columns are
/// found at \a offset alone.
qint16 legacyColumnIndex(LegacyVersion version, QStringView tipo, qint32 offset,
                         qint32 inicioLinha);

} // namespace Lumis
