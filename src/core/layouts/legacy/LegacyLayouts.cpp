#include "core/layouts/legacy/LegacyLayout.h"

#include "core/layouts/legacy/LegacyLayoutTables.h"

#include "core/common/Blanks.h"
#include "core/common/Digits.h"
#include "core/layouts/v31_99/RecordTables3199.h"
#include "core/layouts/v66_98/RecordTables6698.h"
#include "core/versions/LayoutVersions.h"

#include <algorithm>

namespace Lumis {

namespace {

using namespace LegacyLayoutTables;

// clang-format off
constexpr std::array recordTypes3199{
    LegacyRecordType{u"10",  tr10_3199},
    LegacyRecordType{u"11",  tr11},
    LegacyRecordType{u"50",  tr50},
    LegacyRecordType{u"51",  tr51_3199},
    LegacyRecordType{u"53",  tr53},
    LegacyRecordType{u"54",  tr54_3199},
    LegacyRecordType{u"55",  tr55_3199},
    LegacyRecordType{u"60M", tr60M_3199},
    LegacyRecordType{u"60A", tr60A_3199},
    LegacyRecordType{u"61",  tr61_3199},
    LegacyRecordType{u"70",  tr70},
    LegacyRecordType{u"71",  tr71},
    LegacyRecordType{u"75",  tr75_3199},
    LegacyRecordType{u"90",  tr90},
};

constexpr std::array recordTypes6698{
    LegacyRecordType{u"10",  tr10_6698},
    LegacyRecordType{u"11",  tr11},
    LegacyRecordType{u"50",  tr50},
    LegacyRecordType{u"51",  tr51_6698},
    LegacyRecordType{u"53",  tr53},
    LegacyRecordType{u"54",  tr54_6698},
    LegacyRecordType{u"55",  tr55_6698},
    LegacyRecordType{u"60",  tr60_6698},
    LegacyRecordType{u"61",  tr61_6698},
    LegacyRecordType{u"70",  tr70},
    LegacyRecordType{u"71",  tr71},
    LegacyRecordType{u"75",  tr75_6698},
    LegacyRecordType{u"90",  tr90},
};

// clang-format on

} // namespace

constexpr LegacyTables modConv31_99::Tables{LegacyVersion::Conv31_99, recordTypes3199,
                                            &modConv31_99::dialogRecords};
constexpr LegacyTables modConv66_98::Tables{LegacyVersion::Conv66_98, recordTypes6698,
                                            &modConv66_98::dialogRecords};

std::span<const LegacyRecordType> legacyRecordTypes(LegacyVersion version)
{
    return layoutVersionOf(version).legacy->recordTypes;
}

QStringView legacyStructureCode(LegacyVersion version)
{
    const LayoutVersion &row = layoutVersionOf(version);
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
