/*
 * Answers lookups on the legacy layouts: record types and the structure code come from a version's
 * row, reached through layoutVersionOf, and the field lookups walk a record type's fields in line
 * order. Reading a field trims blanks from its slice of the line, while writing pads or cuts a
 * value to the field's width by kind.
 */
#include "core/layouts/legacy/LegacyLayout.h"

#include "core/common/Blanks.h"
#include "core/common/Digits.h"
#include "core/versions/LayoutVersions.h"

#include <algorithm>

namespace Lumis {

std::span<const LegacyRecordType> legacyRecordTypes(LegacyVersion version)
{
    return layoutVersionOf(version).legacy->recordTypes;
}

QStringView legacyStructureCode(LegacyVersion version)
{
    const LayoutVersion &row = layoutVersionOf(version);
    // A one-character view over the row's code character; it is valid only as long as that row is.
    return QStringView(&row.code, 1);
}

const LegacyRecordType *findLegacyRecordType(LegacyVersion version, QStringView key)
{
    const std::span<const LegacyRecordType> types = legacyRecordTypes(version);
    const auto found
            = std::find_if(types.begin(), types.end(),
                           [key](const LegacyRecordType &type) { return type.key == key; });
    return found == types.end() ? nullptr : &*found;
}

const LegacyField *legacyFieldAtPosition(const LegacyRecordType &recordType, int position)
{
    for (const LegacyField &field : recordType.fields)
        if (position >= field.start && position <= field.end())
            return &field;
    return nullptr;
}

QString legacyFieldText(QStringView line, const LegacyField &field)
{
    const qsizetype first = field.start - 1;
    // A line that ends before the field reads as empty; one that ends inside it is cut: start 25,
    // width 10 on a 30-character line reads 25-30.
    if (first >= line.size())
        return {};
    return trimBlanks(line.sliced(first, std::min<qsizetype>(field.width, line.size() - first)));
}

QString writeLegacyField(LegacyFieldKind kind, qint16 width, QStringView value)
{
    const QString text = trimBlanks(value);
    const bool isNumber = !text.isEmpty() && onlyDigits(text);
    const bool isNonZeroNumber = isNumber && std::any_of(text.cbegin(), text.cend(), [](QChar c) {
                                     return c != u'0';
                                 });
    if (kind == LegacyFieldKind::RateOrCode)
        kind = isNonZeroNumber ? LegacyFieldKind::Numeric : LegacyFieldKind::Text;
    switch (kind) {
    case LegacyFieldKind::Numeric:
        // Zeros are prepended, then the rightmost width characters kept: with width 5, "123"
        // becomes "00123" and "1234567" becomes "34567".
        return QString(QString(width, u'0') + text).right(width);
    case LegacyFieldKind::Blank:
        return QString(width, u' ');
    default:
        return QString(text + QString(width, u' ')).left(width);
    }
}

const LegacyField *legacyColumn(const LegacyRecordType &recordType, int column)
{
    int index = 0;
    for (const LegacyField &field : recordType.fields) {
        if (!field.isColumn())
            continue;
        if (index == column)
            return &field;
        ++index;
    }
    return nullptr;
}

} // namespace Lumis
