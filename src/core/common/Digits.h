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

} // namespace Lumis
