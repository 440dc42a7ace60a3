#pragma once

#include "core/versions/LayoutVersions.h"

namespace Lumis::VersionTestSupport {

/// A structure code that no layout version has: the first from '0' on that the version table
/// leaves free, so that a version added to the table never turns it into a known one.
inline char16_t unusedStructureCode()
{
    char16_t code = u'0';
    while (layoutVersionOfCode(code))
        ++code;
    return code;
}

} // namespace Lumis::VersionTestSupport
