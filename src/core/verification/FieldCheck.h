#pragma once

#include <QtGlobal>

namespace Lumis {

/// What a field of a record must hold; a check fails when it does not.
enum class FieldRule : quint8 {
    Numeric,              ///< reads as a number in the user's locale (blanks around it allowed)
    NonZero,              ///< the number the field begins with is not 0
    NumericNonZero,       ///< numeric, and the number it begins with is not 0
    NumberFrom1To2,       ///< the field's number lies between 1 and 2
    NumericValueIn,       ///< numeric, its leading number one of the values or ranges of `accepted`
    NumericOrBlank,       ///< numeric, or all blank (which ends the checks chained after it)
    NumericOrWord,        ///< numeric, or, trimmed and in capitals, the word in `accepted`
    Date,                 ///< an AAAAMMDD date
    InPeriod,             ///< a date within the declared period (both ends included)
    PeriodStart,          ///< a date, which becomes the start of the declared period
    PeriodEnd,            ///< a date, which becomes the end of the declared period
    DatesInOrder,         ///< two 8-character dates side by side, the second not before the first
    DateOrZero,           ///< a date, or numeric with a leading number of 0
    DateOrNumeric,        ///< a date, or numeric at all
    OneOf,                ///< one of `accepted`, capitals and small letters distinguished
    OneOfInCapitals,      ///< in capitals, one of `accepted`
    DocumentStatus,       ///< in capitals, one of the version's document status codes
    FreightCode,          ///< one of the version's freight codes, exactly
    FirstCharacterOneOf,  ///< the first character is one of `accepted`
    SecondCharacterOneOf, ///< the second character is one of `accepted`
    ThirdCharacterOneOf,  ///< the third character is one of `accepted`
    LastTwoOneOf,         ///< the second and third characters together are one of `accepted`
    ThreeCharacters,      ///< at least three characters without the blanks around them
    Blank,                ///< nothing but blanks
    Filled,               ///< something besides blanks
    LettersAndDigits,     ///< only the digits 0-9 and the letters A-Z, any case, blanks around
    StateCode,            ///< one of the 27 federative-unit codes, exactly
};

/// Whether a check always runs, or only when the check before it in the record passed.
enum class FieldStep : quint8 { Always, Then };

/// One field check of a record: the field at 1-based \a start, \a length characters wide, the
/// rule it must satisfy and the text of its message. The message is "Linha ", the line number,
/// \a text, the field as the line holds it (not for DatesInOrder) and \a tail. \a accepted lists
/// the accepted texts separated by "|"; for NumericValueIn an entry may be a range "6-14".
struct FieldCheck
{
    qint16 start;
    qint16 length;
    FieldRule rule;
    FieldStep step;
    const char16_t *text;
    const char16_t *accepted = u"";
    const char16_t *tail = u"";
};

} // namespace Lumis
