#pragma once

#include "core/common/Digits.h"

#include <QByteArrayView>
#include <QChar>
#include <QDate>
#include <QStringView>

#include <optional>

/// The readings of a fixed-width field that the whole-file checks rely on. They read the field's
/// bytes as the file holds them (Windows-1252); none of them fails.
namespace Lumis::FieldPredicates {

/// The user's decimal point and thousands separator as bytes of the file, taken once per check.
/// A separator that Windows-1252 cannot write matches no byte.
struct NumberFormat
{
    std::optional<char> decimalPoint = '.';
    std::optional<char> groupSeparator = ',';

    /// The separators of the system locale.
    static NumberFormat system();
    /// The bytes that write \a decimalPoint and \a groupSeparator.
    static NumberFormat of(QChar decimalPoint, QChar groupSeparator);
};

/// True when \a field holds a number as a whole: blanks around it, a leading sign, thousands
/// separators after a digit and one decimal point are accepted; not blanks only, letters or a
/// blank between digits.
bool isNumber(QByteArrayView field, const NumberFormat &format);

/// The number that \a field holds as a whole (see isNumber); nothing when it is not a number.
std::optional<double> numberOf(QByteArrayView field, const NumberFormat &format);

/// The number read from the start of \a field (Lumis::leadingValue).
using Lumis::leadingValue;

/// Whether the number read from the start of \a field is not 0, without converting it.
bool startsWithNonZero(QByteArrayView field);

/// The date of an AAAAMMDD field (modGeneral::ValidaData's reading); nothing when it is none.
std::optional<QDate> dateOf(QByteArrayView field);

/// True when \a field holds nothing but blanks.
bool isBlank(QByteArrayView field);

/// True when \a field, read as text, is \a text.
bool isText(QByteArrayView field, QStringView text);

/// True when \a text equals one of the "|"-separated entries of \a accepted.
bool isOneOf(QStringView text, QStringView accepted);
/// As isOneOf, for a field read as text.
bool isOneOf(QByteArrayView field, QStringView accepted);
/// As isOneOf, for a field read as text in capitals.
bool isOneOfInCapitals(QByteArrayView field, QStringView accepted);

/// True when \a field holds only the digits 0-9 and the letters A-Z, in either case, with
/// blanks around them (modGeneral::ValidaCaracteres's reading).
bool isLettersAndDigits(QByteArrayView field);

/// True when \a field is one of the 27 federative-unit codes (modGeneral::ValidaUF).
bool isStateCode(QByteArrayView field);

/// True when \a value is a whole number that equals an entry of \a accepted ("|"-separated
/// values, or ranges written "low-high", both ends included).
bool isValueIn(double value, QStringView accepted);

} // namespace Lumis::FieldPredicates
