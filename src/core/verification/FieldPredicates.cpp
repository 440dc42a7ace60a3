#include "core/verification/FieldPredicates.h"

#include "core/common/Blanks.h"
#include "core/document/Windows1252.h"
#include "core/validators/FieldValidators.h"

#include <QLocale>
#include <QString>
#include <QVarLengthArray>

#include <algorithm>
#include <bitset>
#include <cmath>

namespace Lumis::FieldPredicates {

namespace {

QChar firstCharacter(const QString &text, QChar fallback)
{
    return text.isEmpty() ? fallback : text.at(0);
}

/// The byte that writes \a character in a file; nothing when Windows-1252 cannot write it.
std::optional<char> byteOf(QChar character)
{
    if (!Windows1252::canEncode(character))
        return std::nullopt;
    return Windows1252::encode(QStringView(&character, 1)).front();
}

/// The character of a byte beyond ASCII.
QChar characterBeyondAscii(char byte)
{
    static const QString characters = [] {
        QByteArray bytes(256, Qt::Uninitialized);
        for (int value = 0; value < 256; ++value)
            bytes[value] = char(value);
        return Windows1252::decode(bytes);
    }();
    return characters.at(static_cast<unsigned char>(byte));
}

/// The character each byte of a file stands for.
inline QChar characterOf(char byte)
{
    return static_cast<unsigned char>(byte) < 0x80 ? QChar(char16_t(byte))
                                                   : characterBeyondAscii(byte);
}

bool isCapital(char byte)
{
    return byte >= 'A' && byte <= 'Z';
}

bool onlyDigitBytes(QByteArrayView field)
{
    return std::all_of(field.begin(), field.end(), [](char byte) { return isDigitByte(byte); });
}

/// A whole number written in digits, as the value lists are.
int entryValue(QStringView digits)
{
    int value = 0;
    for (const QChar digit : digits)
        value = value * 10 + digit.digitValue();
    return value;
}

/// Whether one of the "|"-separated entries of \a accepted (empty ones included) \a matches.
template<typename Matches>
bool anyEntry(QStringView accepted, Matches matches)
{
    qsizetype start = 0;
    for (qsizetype end = 0; end <= accepted.size(); ++end) {
        if (end < accepted.size() && accepted[end] != u'|')
            continue;
        if (matches(accepted.sliced(start, end - start)))
            return true;
        start = end + 1;
    }
    return false;
}

bool isAscii(QByteArrayView field)
{
    return std::all_of(field.begin(), field.end(),
                       [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
}

/// Hands \a keep the characters of the plain form of the number that \a field holds as a whole
/// ("." as its decimal point, no thousands separators); false when the field is not a number.
template<typename Keep>
bool readWholeNumber(QByteArrayView field, const NumberFormat &format, Keep keep)
{
    QByteArrayView number = blanksTrimmed(field);
    if (!number.isEmpty() && (number.front() == '-' || number.front() == '+')) {
        keep(number.front());
        number = number.sliced(1);
    }
    bool hasDigit = false;
    bool inFraction = false;
    for (qsizetype i = 0; i < number.size(); ++i) {
        const char c = number.at(i);
        if (isDigitByte(c)) {
            keep(c);
            hasDigit = true;
        } else if (c == format.decimalPoint && !inFraction) {
            keep('.');
            inFraction = true;
        } else if (c != format.groupSeparator || inFraction || i == 0
                   || !isDigitByte(number.at(i - 1))) {
            return false;
        }
    }
    return hasDigit;
}

} // namespace

NumberFormat NumberFormat::system()
{
    const QLocale locale = QLocale::system();
    return of(firstCharacter(locale.decimalPoint(), u'.'),
              firstCharacter(locale.groupSeparator(), u','));
}

NumberFormat NumberFormat::of(QChar decimalPoint, QChar groupSeparator)
{
    return NumberFormat{byteOf(decimalPoint), byteOf(groupSeparator)};
}

bool isNumber(QByteArrayView field, const NumberFormat &format)
{
    if (!field.isEmpty() && onlyDigitBytes(field)) // how most numeric fields are written
        return true;
    return readWholeNumber(field, format, [](char) {});
}

std::optional<double> numberOf(QByteArrayView field, const NumberFormat &format)
{
    QString plain;
    if (!readWholeNumber(field, format, [&plain](char c) { plain += QLatin1Char(c); }))
        return std::nullopt;
    return plain.toDouble();
}

bool startsWithNonZero(QByteArrayView field)
{
    // Every number read from the start of a field converts, so it is 0 exactly when all its
    // digits are.
    if (onlyDigitBytes(field))
        return std::any_of(field.begin(), field.end(), [](char digit) { return digit != '0'; });
    bool nonZero = false;
    readLeadingNumber(field,
                      [&nonZero](char16_t c) { nonZero = nonZero || (c > u'0' && c <= u'9'); });
    return nonZero;
}

std::optional<QDate> dateOf(QByteArrayView field)
{
    const QByteArrayView digits = blanksTrimmed(field);
    if (digits.isEmpty() || digits.size() > 8 || !onlyDigitBytes(digits))
        return std::nullopt;
    int value = 0;
    for (const char digit : digits)
        value = value * 10 + (digit - '0');
    const int year = value / 10000;
    const QDate date(year, value / 100 % 100, value % 100);
    if (!date.isValid() || !modGeneral::isFieldYear(year))
        return std::nullopt;
    return date;
}

bool isBlank(QByteArrayView field)
{
    return std::all_of(field.begin(), field.end(), [](char byte) { return byte == ' '; });
}

bool isText(QByteArrayView field, QStringView text)
{
    return field.size() == text.size()
           && std::equal(field.begin(), field.end(), text.begin(),
                         [](char byte, QChar c) { return characterOf(byte) == c; });
}

bool isOneOf(QStringView text, QStringView accepted)
{
    return anyEntry(accepted, [text](QStringView entry) { return entry == text; });
}

bool isOneOf(QByteArrayView field, QStringView accepted)
{
    return anyEntry(accepted, [field](QStringView entry) { return isText(field, entry); });
}

bool isOneOfInCapitals(QByteArrayView field, QStringView accepted)
{
    // Beyond ASCII, capitals follow Unicode's rules ("ß" becomes "SS"): read such a field as text.
    if (!isAscii(field))
        return isOneOf(Windows1252::decode(field).toUpper(), accepted);
    QVarLengthArray<char, 16> capitals(field.begin(), field.end());
    for (char &c : capitals) {
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    }
    return isOneOf(QByteArrayView(capitals.data(), capitals.size()), accepted);
}

bool isLettersAndDigits(QByteArrayView field)
{
    // Beyond ASCII, capitals follow Unicode's rules ("ß" becomes "SS"): read such a field as text.
    if (!isAscii(field))
        return modGeneral::ValidaCaracteres(Windows1252::decode(field), true, true, false, false,
                                            false, {});
    const QByteArrayView text = blanksTrimmed(field);
    return std::all_of(text.begin(), text.end(), [](char c) {
        return isDigitByte(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
}

bool isStateCode(QByteArrayView field)
{
    // Two capitals A-Z, the shape of every code, are looked up in the validator's answers for
    // all of them, asked once; anything else is asked directly.
    static const std::bitset<26 * 26> codes = [] {
        std::bitset<26 * 26> table;
        for (char16_t first = u'A'; first <= u'Z'; ++first) {
            for (char16_t second = u'A'; second <= u'Z'; ++second) {
                const char16_t code[] = {first, second};
                table[(first - u'A') * 26 + (second - u'A')]
                        = modGeneral::ValidaUF(QStringView(code, 2));
            }
        }
        return table;
    }();
    if (field.size() == 2 && isCapital(field[0]) && isCapital(field[1]))
        return codes[(field[0] - 'A') * 26 + (field[1] - 'A')];
    return modGeneral::ValidaUF(Windows1252::decode(field));
}

bool isValueIn(double value, QStringView accepted)
{
    if (value != std::floor(value))
        return false;
    return anyEntry(accepted, [value](QStringView entry) {
        const qsizetype dash = entry.indexOf(u'-');
        const QStringView low = dash < 0 ? entry : entry.first(dash);
        const QStringView high = dash < 0 ? entry : entry.sliced(dash + 1);
        return value >= entryValue(low) && value <= entryValue(high);
    });
}

} // namespace Lumis::FieldPredicates
