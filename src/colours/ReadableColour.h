#pragma once

#include <QColor>

namespace Lumis {

/// The least contrast ratio at which text reads with ease (WCAG 2, level AA).
inline constexpr double MinimumTextContrast = 4.5;
/// The least contrast ratio at which a mark that is not text, such as a focus frame, stands out
/// from what surrounds it (WCAG 2.1, non-text contrast).
inline constexpr double MinimumGraphicContrast = 3;
/// The contrast ratio readableOn() gives a colour on a dark background: WCAG's enhanced level.
/// Small text is antialiased, and its pixels, which seldom reach its full colour, then still
/// stand out MinimumTextContrast.
inline constexpr double DarkBackgroundTextContrast = 7;

/// The WCAG 2 contrast ratio of two opaque colours: from 1 (the same luminance) to 21 (black
/// and white).
double contrastRatio(const QColor &first, const QColor &second);

/// The colour to draw text in whose design colour is \a design, a colour chosen for a light
/// background, on \a background. On a light background (one black stands out on at least as
/// much as white) it is \a design, as designed; on a dark one (a dark or high-contrast desktop)
/// it is \a design too where that stands out DarkBackgroundTextContrast, else \a design made
/// lighter, hue and saturation kept, just enough to (white where no colour does).
QColor readableOn(const QColor &design, const QColor &background);

} // namespace Lumis
