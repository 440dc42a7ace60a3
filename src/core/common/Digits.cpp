#include "core/common/Digits.h"

#include <QString>

namespace Lumis {

double leadingValue(QStringView text)
{
    QString number;
    bool decimalPoint = false;
    for (const QChar c : text) {
        if (c == u' ' || c == u'\t' || c == u'\n')
            continue;
        const bool sign = (c == u'+' || c == u'-') && number.isEmpty();
        const bool firstPoint = c == u'.' && !decimalPoint;
        if (!sign && !firstPoint && !isAsciiDigit(c))
            break;
        decimalPoint = decimalPoint || firstPoint;
        number += c;
    }
    return number.toDouble(); // an incomplete number ("-", ".") reads as 0
}

} // namespace Lumis
