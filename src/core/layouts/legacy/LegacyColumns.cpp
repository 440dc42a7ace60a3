/*
 * Answers the find window's questions about legacy record types: the record keys a version has, a
 * type's column list with each column's start, a field's width by position or by column index, and
 * the column that starts at a document offset. Each function looks the type up with
 * findLegacyRecordType and answers an empty list or 0 when the version lacks the key. Columns are
 * the fields whose isColumn holds, counted in layout order; other fields are skipped and take no
 * index.
 */
#include "core/layouts/legacy/LegacyColumns.h"
#include "core/layouts/legacy/LegacyModules.h"
#include "core/versions/LayoutVersions.h"

#include <limits>

namespace Lumis {

namespace {

// Width of a legacy line; a 0-based offset at or past it lies in no column.
constexpr qint32 LineWidth = 126;

// Keeps a 32-bit n inside the qint16 range, so an out-of-range n answers 0 without a lookup.
bool fitsInt16(qint32 n)
{
    return n >= std::numeric_limits<qint16>::min() && n <= std::numeric_limits<qint16>::max();
}

} // namespace

std::optional<LegacyVersion> legacyVersionFromName(QStringView versionName)
{
    const LayoutVersion *version = layoutVersionNamed(versionName);
    if (!version || !version->legacy)
        return std::nullopt;
    return version->legacy->version;
}

QStringList legacyRecordKeys(LegacyVersion version)
{
    QStringList keys;
    for (const LegacyRecordType &type : legacyRecordTypes(version))
        keys.append(type.key.toString());
    return keys;
}

QList<LegacyColumnItem> legacyColumnItems(LegacyVersion version, QStringView tipo)
{
    // The leading empty entry takes the first column's start. For a first column starting at 1 and
    // a second at 3, the result is ["" with 0, "TR" with 2, second caption with 0].
    QList<LegacyColumnItem> items{LegacyColumnItem{}};
    const LegacyRecordType *type = findLegacyRecordType(version, tipo);
    if (!type)
        return items;
    for (const LegacyField &field : type->fields) {
        if (!field.isColumn())
            continue;
        // The start rides on the entry before the column's own one.
        items.last().dado = field.start - 1;
        items.append(LegacyColumnItem{field.caption.toString(), 0});
    }
    return items;
}

qint16 legacyFieldWidth(LegacyVersion version, QStringView tipo, qint32 n, bool porPosicao)
{
    const LegacyRecordType *type = findLegacyRecordType(version, tipo);
    if (!type || !fitsInt16(n))
        return 0;
    const LegacyField *field
            = porPosicao ? legacyFieldAtPosition(*type, n) : legacyColumn(*type, n);
    return field ? field->width : 0;
}

qint16 legacyColumnIndex(LegacyVersion version, QStringView tipo, qint32 offset, qint32 inicioLinha)
{
    const LegacyRecordType *type = findLegacyRecordType(version, tipo);
    if (!type)
        return 0;
    // The header "10" lies on the first line, so its offset is already its column. Other types
    // subtract the line start in 64 bits, so no difference overflows: offset 130 with inicioLinha
    // 127 gives 3, which matches a column starting at 4.
    const qint64 start
            = type->key == QStringView(u"10") ? qint64(offset) : qint64(offset) - inicioLinha;
    if (start < 0 || start >= LineWidth)
        return 0;
    qint16 index = 0;
    for (const LegacyField &field : type->fields) {
        if (!field.isColumn())
            continue;
        // Layout starts are 1-based and the offset is 0-based, hence the minus one.
        if (field.start - 1 == start)
            return index;
        ++index;
    }
    return 0;
}

} // namespace Lumis
