#include "core/verification/FieldPredicates.h"

#include "core/common/Blanks.h"
#include "core/validators/FieldValidators.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace Lumis::FieldPredicates {

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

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
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == u' ')
        ++first;
    while (last > first && text.at(last - 1) == u' ')
        --last;
    if (first < last && (text.at(first) == u'-' || text.at(first) == u'+'))
        ++first;
    const bool negative = first > 0 && text.at(first - 1) == u'-';

    double value = 0;
    double scale = 0; // 0 before the decimal point, then the weight of the next digit
    bool hasDigit = false;
    for (qsizetype i = first; i < last; ++i) {
        const QChar c = text.at(i);
        if (isDigit(c)) {
            const int digit = c.unicode() - u'0';
            if (scale == 0) {
                value = value * 10 + digit;
            } else {
                value += digit * scale;
                scale /= 10;
            }
            hasDigit = true;
        } else if (c == format.decimalPoint && scale == 0) {
            scale = 0.1;
        } else if (c == format.groupSeparator && scale == 0 && i > first
                   && isDigit(text.at(i - 1))) {
            continue;
        } else {
            return std::nullopt;
        }
    }
    if (!hasDigit)
        return std::nullopt;
    return negative ? -value : value;
}

double leadingValue(QStringView text)
{
    double value = 0;
    double scale = 0;
    bool negative = false;
    bool started = false;
    for (const QChar c : text) {
        if (c == u' ')
            continue;
        if (!started && (c == u'-' || c == u'+')) {
            negative = c == u'-';
            started = true;
        } else if (isDigit(c)) {
            const int digit = c.unicode() - u'0';
            if (scale == 0) {
                value = value * 10 + digit;
            } else {
                value += digit * scale;
                scale /= 10;
            }
            started = true;
        } else if (c == u'.' && scale == 0) {
            scale = 0.1;
            started = true;
        } else {
            break;
        }
    }
    return negative ? -value : value;
}

std::optional<QDate> dateOf(QStringView text)
{
    if (!modGeneral::ValidaData(text))
        return std::nullopt;
    const QString digits = trimBlanks(text).rightJustified(8, u'0');
    return QDate(digits.left(4).toInt(), digits.mid(4, 2).toInt(), digits.mid(6, 2).toInt());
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
