#pragma once

#include <QtGlobal>

namespace Lumis {

/// Window geometry is designed in twips: 15 twips make one pixel at 96 dpi.
inline constexpr int TwipsPerPixel = 15;

/// Twips to whole pixels, rounded to the nearest.
constexpr int twipsToPixels(double twips)
{
    return qRound(twips / TwipsPerPixel);
}

/// Pixels to twips.
constexpr int pixelsToTwips(int pixels)
{
    return pixels * TwipsPerPixel;
}

} // namespace Lumis
