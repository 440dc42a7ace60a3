#pragma once

#include <QString>

namespace Lumis {

/// The program's title, as captions and the warning box show it.
inline QString applicationTitle()
{
    return QStringLiteral("Lumis");
}

} // namespace Lumis
