#include "colours/ReadableColour.h"

#include <algorithm>
#include <cmath>

namespace Lumis {

namespace {

double linearChannel(double value)
{
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double relativeLuminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linearChannel(rgb.redF()) + 0.7152 * linearChannel(rgb.greenF())
           + 0.0722 * linearChannel(rgb.blueF());
}

bool isLight(const QColor &background)
{
    return contrastRatio(background, Qt::black) >= contrastRatio(background, Qt::white);
}

// As painted: eight bits a channel.
QColor withLightness(const QColor &hsl, double lightness)
{
    return QColor(QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), float(lightness)).rgb());
}

} // namespace

double contrastRatio(const QColor &first, const QColor &second)
{
    const double one = relativeLuminance(first);
    const double other = relativeLuminance(second);
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

QColor readableOn(const QColor &design, const QColor &background)
{
    if (isLight(background) || contrastRatio(design, background) >= DarkBackgroundTextContrast)
        return design;
    // More lightness raises every channel, so the ratio grows with it up to white's: the most
    // any colour stands out on a background that is not light, 4.58:1 at least, 7:1 on one as
    // dark as #595959 or darker.
    const QColor hsl = design.toHsl();
    double enough = 1;
    double tooLittle = hsl.lightnessF();
    for (int step = 0; step < 12; ++step) {
        const double middle = (enough + tooLittle) / 2;
        if (contrastRatio(withLightness(hsl, middle), background) >= DarkBackgroundTextContrast)
            enough = middle;
        else
            tooLittle = middle;
    }
    return withLightness(hsl, enough);
}

} // namespace Lumis
