#pragma once

#include <QStringView>

#include <algorithm>

namespace Lumis {

/// Whether \a c is one of the digits 0-9; the digits of other scripts are not numbers in a
/// fiscal record.
constexpr bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

/// Whether every character of \a text is a digit 0-9 (true for an empty text).
inline bool onlyDigits(QStringView text)
{
    return std::all_of(text.begin(), text.end(), isAsciiDigit);
}

/// The number written at the start of \a text, as the totals, rates and checks read it: blanks,
/// tabs and line feeds skipped wherever they stand, an optional sign, digits and "." as the
/// decimal point; reading stops at the first character that cannot continue the number. 0 when
/// the text does not start with a number ("12,5" is 12).
double leadingValue(QStringView text);

} // namespace Lumis
