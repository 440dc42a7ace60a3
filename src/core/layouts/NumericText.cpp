/*
 * Reads numbers from field text by hand, independent of locale. readNumber scans an optional sign,
 * digits and one "." or "," fraction. leadingNumber takes whatever prefix reads as a number,
 * isNumber requires the whole trimmed text, and toInt16 rounds that into 16 bits.
 */
#include "core/layouts/NumericText.h"

#include <QString>

#include <cmath>
#include <limits>

namespace Lumis {

namespace {

// Reads [sign] digits [separator digits] from the start of `text`; `consumed` tells how many
// characters formed the number, 0 when none did.
double readNumber(QStringView text, qsizetype &consumed)
{
    qsizetype i = 0;
    const bool negative = i < text.size() && text.at(i) == u'-';
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+'))
        ++i;
    double value = 0;
    bool anyDigit = false;
    // For example, "12,5x" consumes four characters and gives 12.5.
    for (; i < text.size() && isAsciiDigit(text.at(i)); ++i, anyDigit = true)
        value = value * 10 + (text.at(i).unicode() - u'0');
    if (i < text.size() && (text.at(i) == u'.' || text.at(i) == u',')) {
        double scale = 0.1;
        for (++i; i < text.size() && isAsciiDigit(text.at(i)); ++i, anyDigit = true, scale /= 10)
            value += (text.at(i).unicode() - u'0') * scale;
    }
    // A sign or separator without digits, such as "-" or ".", counts as no number.
    consumed = anyDigit ? i : 0;
    return negative ? -value : value;
}

} // namespace

double leadingNumber(QStringView text)
{
    QString digits;
    for (QChar c : text)
        if (c != u' ')
            digits.append(c);
    qsizetype consumed = 0;
    const double value = readNumber(digits, consumed);
    return consumed ? value : 0;
}

bool isNumber(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    qsizetype consumed = 0;
    readNumber(trimmed, consumed);
    // Every character must be consumed, so "12a" is not a number.
    return consumed > 0 && consumed == trimmed.size();
}

std::optional<qint16> toInt16(QStringView text)
{
    if (!isNumber(text))
        return std::nullopt;
    qsizetype consumed = 0;
    // nearbyint uses the current rounding mode, by default to nearest with ties to even, so "2.5"
    // gives 2.
    const double rounded = std::nearbyint(readNumber(text.trimmed(), consumed));
    if (rounded < std::numeric_limits<qint16>::min()
        || rounded > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return qint16(rounded);
}

} // namespace Lumis
