#pragma once

#include <QRect>
#include <QRectF>
#include <QtGlobal>

namespace Lumis {

/// Window geometry is designed in twips: 15 twips make one pixel at 96 dpi.
inline constexpr int TwipsPerPixel = 15;

/// Twips to whole pixels, rounded to the nearest.
constexpr int twipsToPixels(double twips)
{
    return qRound(twips / TwipsPerPixel);
}

/// A point in twips to whole pixels.
constexpr QPoint twipsToPixels(QPoint twips)
{
    return QPoint(twipsToPixels(twips.x()), twipsToPixels(twips.y()));
}

/// A size in twips to whole pixels.
constexpr QSize twipsToPixels(QSize twips)
{
    return QSize(twipsToPixels(twips.width()), twipsToPixels(twips.height()));
}

/// Pixels to twips.
constexpr int pixelsToTwips(int pixels)
{
    return pixels * TwipsPerPixel;
}

/// A point in pixels to twips.
constexpr QPoint pixelsToTwips(QPoint pixels)
{
    return QPoint(pixelsToTwips(pixels.x()), pixelsToTwips(pixels.y()));
}

/// A size in pixels to twips.
constexpr QSize pixelsToTwips(QSize pixels)
{
    return QSize(pixelsToTwips(pixels.width()), pixelsToTwips(pixels.height()));
}

/// A rectangle in twips as whole pixels, each edge value rounded to the nearest.
inline QRect twipsToPixels(const QRectF &twips)
{
    return QRect(twipsToPixels(twips.x()), twipsToPixels(twips.y()), twipsToPixels(twips.width()),
                 twipsToPixels(twips.height()));
}

/// A rectangle in pixels as twips.
inline QRectF pixelsToTwips(const QRect &pixels)
{
    return QRectF(pixelsToTwips(pixels.x()), pixelsToTwips(pixels.y()),
                  pixelsToTwips(pixels.width()), pixelsToTwips(pixels.height()));
}

} // namespace Lumis
