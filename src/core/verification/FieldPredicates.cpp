#include "core/verification/FieldPredicates.h"

#include "core/common/Blanks.h"
#include "core/common/Digits.h"
#include "core/validators/FieldValidators.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace Lumis::FieldPredicates {

namespace {

QChar firstCharacter(const QString &text, QChar fallback)
{
    return text.isEmpty() ? fallback : text.at(0);
}

} // namespace

NumberFormat NumberFormat::system()
{
    const QLocale locale = QLocale::system();
    NumberFormat format;
    format.decimalPoint = firstCharacter(locale.decimalPoint(), u'.');
    format.groupSeparator = firstCharacter(locale.groupSeparator(), u',');
    return format;
}

std::optional<double> numberOf(QStringView text, const NumberFormat &format)
{
    QStringView number = blanksTrimmed(text);
    QString plain; // the number with "." as its decimal point and no thousands separators
    if (!number.isEmpty() && (number.front() == u'-' || number.front() == u'+')) {
        plain += number.front();
        number = number.sliced(1);
    }
    bool hasDigit = false;
    bool inFraction = false;
    for (qsizetype i = 0; i < number.size(); ++i) {
        const QChar c = number.at(i);
        if (isAsciiDigit(c)) {
            plain += c;
            hasDigit = true;
        } else if (c == format.decimalPoint && !inFraction) {
            plain += u'.';
            inFraction = true;
        } else if (c != format.groupSeparator || inFraction || i == 0
                   || !isAsciiDigit(number.at(i - 1))) {
            return std::nullopt;
        }
    }
    if (!hasDigit)
        return std::nullopt;
    return plain.toDouble();
}

std::optional<QDate> dateOf(QStringView text)
{
    return modGeneral::fieldDate(text);
}

bool isBlank(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c == u' '; });
}

bool isOneOf(QStringView text, QStringView accepted)
{
    for (const QStringView entry : accepted.tokenize(u'|')) {
        if (entry == text)
            return true;
    }
    return false;
}

bool isValueIn(double value, QStringView accepted)
{
    if (value != std::floor(value))
        return false;
    for (const QStringView entry : accepted.tokenize(u'|')) {
        const qsizetype dash = entry.indexOf(u'-');
        const QStringView low = dash < 0 ? entry : entry.first(dash);
        const QStringView high = dash < 0 ? entry : entry.sliced(dash + 1);
        if (value >= low.toInt() && value <= high.toInt())
            return true;
    }
    return false;
}

} // namespace Lumis::FieldPredicates
