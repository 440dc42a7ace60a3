#pragma once

#include <QString>
#include <QStringView>

#include <span>

namespace Lumis {

struct LegacyDialogRecord;

/// The layout versions of the legacy family, whose record layouts are fixed tables in the code;
/// each has its row in the version table, which points at its LegacyTables.
enum class LegacyVersion { Conv31_99, Conv66_98 };

/// How a field is written when a line is rebuilt.
enum class LegacyFieldKind {
    Key,        ///< the record key, positions 1-2
    Subtype,    ///< the subtype letter of 31/99 records 60M and 60A, position 3
    Numeric,    ///< digits, right-aligned and zero-filled
    Text,       ///< any text, left-aligned and blank-filled
    Blank,      ///< filler, always blanks; no column of its own
    RateOrCode, ///< 31/99 record 60A: Numeric for a rate, Text for a situation code
};

/// What the find window may put into a column when it replaces text there.
enum class ReplacementKind {
    Free,           ///< any value
    DigitsOnly,     ///< digits, blanks around them allowed
    LettersOnly,    ///< unaccented letters, blanks around them allowed
    NotReplaceable, ///< refused without a message
};

/// One field of a legacy record layout: its caption in the find window's column list (empty for
/// a filler), its 1-based start, its width, how it is written and how it may be replaced.
struct LegacyField
{
    QStringView caption;
    qint16 start;
    qint16 width;
    LegacyFieldKind kind;
    ReplacementKind replacement;

    /// Whether the field is offered as a column (fillers are not and take no column index).
    constexpr bool isColumn() const { return kind != LegacyFieldKind::Blank; }
    /// The field's last 1-based position.
    constexpr qint16 end() const { return start + width - 1; }
};

/// One record type of a legacy layout: its key ("10", "60M" …) and its fields in line order,
/// the record key first; they tile the 126 characters of a line.
struct LegacyRecordType
{
    QStringView key;
    std::span<const LegacyField> fields;
};

/// The fixed tables of one legacy version; its row of the version table points at them. Each
/// version's folder defines its own (`modConvNN_YY::Tables` in `RecordTablesNNYY.h`).
struct LegacyTables
{
    LegacyVersion version;
    /// The record types, in the order the find window lists them.
    std::span<const LegacyRecordType> recordTypes;
    /// The record dialogs, one per record type: boxes, help and checks.
    std::span<const LegacyDialogRecord> (*dialogRecords)();
};

/// The record types of \a version, in the order the find window lists them.
std::span<const LegacyRecordType> legacyRecordTypes(LegacyVersion version);

/// The structure code of \a version (character 124 of its header line), as its row of the
/// version table holds it: the rules that check a header's code read it here, so a version's
/// own code is checked without naming it in a shared rule.
QStringView legacyStructureCode(LegacyVersion version);

/// The record type of \a version whose key equals \a key exactly (case-sensitive); none for any
/// other key.
const LegacyRecordType *findLegacyRecordType(LegacyVersion version, QStringView key);

/// The text of \a field in \a line without leading and trailing blanks; the characters beyond
/// the end of a short line read as nothing.
QString legacyFieldText(QStringView line, const LegacyField &field);

/// \a value, without leading and trailing blanks, written into \a width characters as \a kind
/// asks: Numeric right-aligned and zero-filled (a longer value keeps its rightmost characters),
/// Blank as blanks, every other kind left-aligned and blank-filled (a longer value keeps its
/// leftmost characters). RateOrCode is written Numeric when the value is a number other than zero
/// and Text otherwise; the totals record's dialogs choose Blank for their empty pairs themselves.
QString writeLegacyField(LegacyFieldKind kind, qint16 width, QStringView value);

/// The field of \a recordType with column index \a column (0 is the record key; fillers are not
/// counted); none for a negative index or one past the last column.
const LegacyField *legacyColumn(const LegacyRecordType &recordType, int column);

/// The field of \a recordType that holds the 1-based position \a position, fillers included (the
/// record key for positions 1 and 2); none outside 1-126. The navigation selects it under the
/// caret.
const LegacyField *legacyFieldAtPosition(const LegacyRecordType &recordType, int position);

} // namespace Lumis
