#include "core/common/Digits.h"

#include <QVarLengthArray>

namespace Lumis {

namespace {

template<typename Text>
double leadingValueOf(Text text)
{
    QVarLengthArray<QChar, 32> number;
    bool plainDigits = true;
    readLeadingNumber(text, [&](char16_t c) {
        number.append(QChar(c));
        plainDigits = plainDigits && c >= u'0' && c <= u'9';
    });
    // Up to 15 digits are a double exactly: no conversion needed.
    if (plainDigits && number.size() <= 15) {
        qint64 whole = 0;
        for (const QChar digit : number)
            whole = whole * 10 + (digit.unicode() - u'0');
        return double(whole);
    }
    // an incomplete number ("-", ".") reads as 0
    return QStringView(number.data(), number.size()).toDouble();
}

} // namespace

double leadingValue(QStringView text)
{
    return leadingValueOf(text);
}

double leadingValue(QByteArrayView bytes)
{
    return leadingValueOf(bytes);
}

} // namespace Lumis
