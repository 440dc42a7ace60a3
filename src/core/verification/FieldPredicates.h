#pragma once

#include "core/common/Digits.h"

#include <QChar>
#include <QDate>
#include <QStringView>

#include <optional>

/// The readings of a fixed-width field that the whole-file checks rely on. None of them fails.
namespace Lumis::FieldPredicates {

/// The user's decimal point and thousands separator, taken once per check.
struct NumberFormat
{
    QChar decimalPoint = u'.';
    QChar groupSeparator = u',';

    /// The separators of the system locale.
    static NumberFormat system();
};

/// The number that \a text holds as a whole: blanks around it, a leading sign, thousands
/// separators after a digit and one decimal point are accepted; nothing when it is not a
/// number (blanks only, letters, a blank between digits).
std::optional<double> numberOf(QStringView text, const NumberFormat &format);

/// The number read from the start of \a text (Lumis::leadingValue).
using Lumis::leadingValue;

/// The date of an AAAAMMDD field (modGeneral::ValidaData's reading); nothing when it is none.
std::optional<QDate> dateOf(QStringView text);

/// True when \a text holds nothing but blanks.
bool isBlank(QStringView text);

/// True when \a text equals one of the "|"-separated entries of \a accepted.
bool isOneOf(QStringView text, QStringView accepted);

/// True when \a value is a whole number that equals an entry of \a accepted ("|"-separated
/// values, or ranges written "low-high", both ends included).
bool isValueIn(double value, QStringView accepted);

} // namespace Lumis::FieldPredicates
