/*
 * Holds one constant table of layout versions in structure-code order and searches it linearly by
 * code, name, dictionary or legacy tables. Each row carries factory functions for its checker and
 * search layout. Dictionary versions share liveDictionarySearchLayout, and legacy ones bind their
 * LegacyVersion through a template. Lookups by code or name return null on no match, while lookups
 * by dictionary or legacy tables assert a match.
 */
#include "core/versions/LayoutVersions.h"

#include "core/layouts/v142_02/modConv142_02.h"
#include "core/layouts/v31_99/RecordTables3199.h"
#include "core/layouts/v66_98/RecordTables6698.h"
#include "core/layouts/v76_03/modConv76_03.h"
#include "core/search/SearchLayout.h"
#include "core/verification/clsConv142_02.h"
#include "core/verification/clsConv31_99.h"
#include "core/verification/clsConv66_98.h"
#include "core/verification/clsConv76_03.h"

#include <algorithm>

namespace Lumis {

namespace {

template<class Checker>
std::unique_ptr<FileChecker> createChecker(QObject *parent)
{
    return std::make_unique<Checker>(parent);
}

template<LegacyVersion Version>
std::unique_ptr<SearchLayout> createLegacySearchLayout()
{
    // Fixing the version as a template argument gives each legacy row a plain no-argument function
    // pointer, as createSearchLayout requires.
    return legacySearchLayout(Version);
}

using enum LegacyVersion;

// clang-format off
constexpr LayoutVersion Versions[] = {
    {u'0', u"6698",  u"66/98",  u"modConv66_98",  &createChecker<clsConv66_98>,  &createLegacySearchLayout<Conv66_98>, nullptr,                    &modConv66_98::Tables},
    {u'1', u"3199",  u"31/99",  u"modConv31_99",  &createChecker<clsConv31_99>,  &createLegacySearchLayout<Conv31_99>, nullptr,                    &modConv31_99::Tables},
    {u'2', u"14202", u"142/02", u"modConv142_02", &createChecker<clsConv142_02>, &liveDictionarySearchLayout,          &modConv142_02::Dictionary, nullptr},
    {u'3', u"7603",  u"76/03",  u"modConv76_03",  &createChecker<clsConv76_03>,  &liveDictionarySearchLayout,          &modConv76_03::Dictionary,  nullptr},
};
// clang-format on

template<class Matches>
const LayoutVersion *findVersion(Matches matches)
{
    const auto found = std::find_if(std::cbegin(Versions), std::cend(Versions), matches);
    // &*found points into the static table, so the pointer stays valid for the whole run.
    return found == std::cend(Versions) ? nullptr : &*found;
}

/// The one version the caller knows the table holds.
template<class Matches>
const LayoutVersion &tableVersion(Matches matches)
{
    const LayoutVersion *version = findVersion(matches);
    // The assert is checked only in debug builds, so callers must pass something the table holds.
    Q_ASSERT(version);
    return *version;
}

} // namespace

std::span<const LayoutVersion> layoutVersions()
{
    return Versions;
}

const LayoutVersion *layoutVersionOfCode(QChar code)
{
    return findVersion([code](const LayoutVersion &version) { return version.code == code; });
}

const LayoutVersion *layoutVersionNamed(QStringView name)
{
    return findVersion([name](const LayoutVersion &version) { return version.name == name; });
}

const LayoutVersion &layoutVersionOf(const DictionaryVersion &dictionary)
{
    return tableVersion(
            [&dictionary](const LayoutVersion &row) { return row.dictionary == &dictionary; });
}

const LayoutVersion &layoutVersionOf(LegacyVersion legacy)
{
    return tableVersion([legacy](const LayoutVersion &row) {
        // Dictionary rows have a null legacy, which is tested before version is read.
        return row.legacy && row.legacy->version == legacy;
    });
}

} // namespace Lumis
