#pragma once

#include <QByteArrayView>
#include <QStringView>

#include <algorithm>

namespace Lumis {

/// Whether \a c is one of the digits 0-9; the digits of other scripts are not numbers in a
/// fiscal record.
constexpr bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

/// As isAsciiDigit, for a byte of a fiscal file.
constexpr bool isDigitByte(char byte)
{
    return byte >= '0' && byte <= '9';
}

/// Whether every character of \a text is a digit 0-9 (true for an empty text).
inline bool onlyDigits(QStringView text)
{
    return std::all_of(text.begin(), text.end(), isAsciiDigit);
}

/// The code of a character, or of a byte read as Latin-1: enough to tell ASCII characters apart,
/// which is all the readings of numbers look at.
constexpr char16_t asciiCode(QChar c)
{
    return c.unicode();
}

constexpr char16_t asciiCode(char byte)
{
    return static_cast<unsigned char>(byte);
}

/// Hands \a keep, one at a time, the characters of the number written at the start of \a text
/// (characters or bytes) as leadingValue reads them: blanks, tabs and line feeds skipped
/// wherever they stand, an optional sign, digits and "." as the decimal point; reading stops at
/// the first character that cannot continue the number.
template<typename Text, typename Keep>
void readLeadingNumber(Text text, Keep keep)
{
    bool kept = false;
    bool decimalPoint = false;
    for (const auto character : text) {
        const char16_t c = asciiCode(character);
        if (c == u' ' || c == u'\t' || c == u'\n')
            continue;
        const bool sign = (c == u'+' || c == u'-') && !kept;
        const bool firstPoint = c == u'.' && !decimalPoint;
        if (!sign && !firstPoint && !(c >= u'0' && c <= u'9'))
            break;
        decimalPoint = decimalPoint || firstPoint;
        kept = true;
        keep(c);
    }
}

/// The number written at the start of \a text, as the totals, rates and checks read it (see
/// readLeadingNumber). 0 when the text does not start with a number ("12,5" is 12).
double leadingValue(QStringView text);
/// As leadingValue, on a field's bytes as the file holds them.
double leadingValue(QByteArrayView bytes);

} // namespace Lumis
