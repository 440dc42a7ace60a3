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

/// Gathers the value of digits read one by one, before and after a decimal point.
class DigitReader
{
public:
    void add(QChar digit)
    {
        const int value = digit.unicode() - u'0';
        if (m_scale == 0) {
            m_value = m_value * 10 + value;
        } else {
            m_value += value * m_scale;
            m_scale /= 10;
        }
    }
    void startFraction() { m_scale = 0.1; }
    bool inFraction() const { return m_scale != 0; }
    double value() const { return m_value; }

private:
    double m_value = 0;
    double m_scale = 0; // 0 before the decimal point, then the weight of the next digit
};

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
    bool negative = false;
    if (!number.isEmpty() && (number.front() == u'-' || number.front() == u'+')) {
        negative = number.front() == u'-';
        number = number.sliced(1);
    }
    DigitReader reader;
    bool hasDigit = false;
    for (qsizetype i = 0; i < number.size(); ++i) {
        const QChar c = number.at(i);
        if (isDigit(c)) {
            reader.add(c);
            hasDigit = true;
        } else if (c == format.decimalPoint && !reader.inFraction()) {
            reader.startFraction();
        } else if (c != format.groupSeparator || reader.inFraction() || i == 0
                   || !isDigit(number.at(i - 1))) {
            return std::nullopt;
        }
    }
    if (!hasDigit)
        return std::nullopt;
    return negative ? -reader.value() : reader.value();
}

double leadingValue(QStringView text)
{
    DigitReader reader;
    bool negative = false;
    bool started = false;
    for (const QChar c : text) {
        if (c == u' ')
            continue;
        if (!started && (c == u'-' || c == u'+'))
            negative = c == u'-';
        else if (isDigit(c))
            reader.add(c);
        else if (c == u'.' && !reader.inFraction())
            reader.startFraction();
        else
            break;
        started = true;
    }
    return negative ? -reader.value() : reader.value();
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
