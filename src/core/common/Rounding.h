#pragma once

#include <cmath>

namespace Lumis {

/// Rounds to the nearest whole number, a half going to the even neighbour (2.5 gives 2, 3.5
/// gives 4), as the window geometry rules are written.
inline long long roundHalfEven(double value)
{
    return std::llround(std::nearbyint(value));
}

} // namespace Lumis
