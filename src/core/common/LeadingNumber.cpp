#include "core/common/LeadingNumber.h"

#include <QString>

namespace Lumis {

double leadingNumber(QStringView text)
{
    QString number;
    bool decimalPoint = false;
    for (const QChar c : text) {
        if (c == u' ' || c == u'\t' || c == u'\n')
            continue;
        // A sign counts only before anything else is kept, so "1-2" stops at the minus and gives
        // 1; a second point also stops, so "1.2.3" gives 1.2.
        if ((c == u'+' || c == u'-') && number.isEmpty())
            number += c;
        else if (c >= u'0' && c <= u'9')
            number += c;
        else if (c == u'.' && !decimalPoint)
            decimalPoint = true, number += c;
        else
            break;
    }
    return number.toDouble(); // an incomplete number ("-", ".") reads as 0
}

} // namespace Lumis
