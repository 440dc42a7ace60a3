#include "core/common/Digits.h"

#include <QString>

namespace Lumis {

namespace {

template<typename Text>
double leadingValueOf(Text text)
{
    QString number;
    readLeadingNumber(text, [&number](char16_t c) { number += QChar(c); });
    return number.toDouble(); // an incomplete number ("-", ".") reads as 0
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
