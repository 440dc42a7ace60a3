#pragma once

#include "core/dictionary/LineBinding.h"
#include "core/layouts/FieldRuleVerdict.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <span>

namespace Lumis {

/// How a hand-coded record dialog writes a box into the line.
enum class FillKind {
    Numeric,            ///< N: trimmed, right-aligned and zero-filled
    Text,               ///< X: trimmed, left-aligned and blank-filled
    Blank,              ///< B: blanks, whatever the box holds
    NumericUnlessEmpty, ///< a totals type: blanks when its trimmed text is empty, else N
    NumericUnlessZero,  ///< a totals count: blanks when its value is zero, else N
};

/// What a box's help panel calls its field's format.
enum class HelpFormat { Numerico, AlfaNumerico };

/// The key filter of a field box.
enum class KeyFilterKind {
    None,               ///< every key
    FiltraNumeros,      ///< modGeneral::FiltraNumeros
    FiltraMaiusculas,   ///< modGeneral::FiltraMaiusculas
    FiltraDigitos,      ///< Backspace and digits only
    ConverteMaiusculas, ///< every key, a-z raised to capitals
    FiltraLetras,       ///< Backspace and letters, a-z raised to capitals
    FiltraBrancos,      ///< Backspace and the blank only
    FiltraAliquota,     ///< every key but the blank, a-z raised to capitals
};

/// One field box of a hand-coded record dialog, in line order: its box (objectName), its
/// 1-based start and width in the line, how it is written, and its help panel (format, title
/// and text, lines joined by CR LF).
struct HandCodedField
{
    QStringView box;
    qint16 start;
    qint16 width;
    FillKind fill;
    HelpFormat format;
    KeyFilterKind filter;
    QStringView title;
    QStringView help;
};

/// The condition under which a field rule refuses its box.
enum class FieldCheck {
    Empty,             ///< nothing left after trimming blanks
    Zero,              ///< the leading number is 0 (empty and zeros included)
    NotNumeric,        ///< the trimmed text is no number (an empty text is none)
    InvalidChars,      ///< not only digits and letters A-Z (after trimming and raising)
    InvalidState,      ///< the trimmed text is no state code
    InvalidStateOrEx,  ///< no state code, and the text is not exactly "EX"
    InvalidDate,       ///< no AAAAMMDD date
    OutsidePeriod,     ///< a date outside the declared period; the message is its lead-in
    UnknownModel,      ///< the whole number is no model of the lookup table
    UnknownCfop,       ///< the whole number is no CFOP of the lookup table
    NotOneOf,          ///< the trimmed text is none of the "|"-separated argument
    NotExactlyOneOf,   ///< the text, untrimmed, is none of the "|"-separated argument
    ValueOutside,      ///< the leading number lies outside "lowest|highest" of the argument
    NumberOutside,     ///< the trimmed text, read as a number, lies outside "lowest|highest"
    InvalidCnpj,       ///< wrong CNPJ check digits
    InvalidMonthYear,  ///< no MMAAAA month
    BeforeBox,         ///< the text sorts before the text of the argument's box
    UnknownModelOr2A,  ///< not exactly "2A" and no model of modTRs::ValidaModelo_6698
    IncompletePair,    ///< a totals type/count pair, with the count box as argument
};

/// One check of a dialog's validation: its box, condition, argument and message (two lines
/// joined by a line feed alone).
struct FieldRule
{
    QStringView box;
    FieldCheck check;
    QStringView argument;
    QStringView message;
};

/// A hand-coded record dialog's layout and rules: the record key, the dialog's name, the source
/// name of its error texts ("frmTr50_6698"), the frame title, the box of the caret on the record
/// key (also focused by "Editar"), whether the navigator refills it while it is shown, its
/// fields in line order and its checks in the order they run.
struct HandCodedRecord
{
    QStringView key;
    QStringView formName;
    QStringView sourceName;
    QStringView title;
    QStringView firstBox;
    bool refilledWhileShown;
    std::span<const HandCodedField> fields;
    std::span<const FieldRule> rules;
};

/// The boxes' texts for \a line: each field's slice, trimmed of blanks; a slice beyond the end
/// of a short line reads as what is there, or nothing.
TextosCaixas handCodedBoxTexts(const HandCodedRecord &record, QStringView line);

/// The line rebuilt from \a boxes: \a recordKey followed by every field as its fill kind writes
/// it, and the texts the boxes show afterwards. A missing box reads as empty.
LinhaMontada handCodedLine(const HandCodedRecord &record, const QString &recordKey,
                           const TextosCaixas &boxes);

/// The field whose box is \a box, or null.
const HandCodedField *handCodedField(const HandCodedRecord &record, QStringView box);

/// The field under the 1-based \a column, fillers included; null for the record key (columns
/// 1-2) and outside the line.
const HandCodedField *handCodedFieldAt(const HandCodedRecord &record, int column);

/// The help panel of \a field.
PainelAjuda handCodedHelp(const HandCodedField &field);

/// The character code that key \a key inserts in a box of filter \a filter, or 0 to drop it.
int handCodedKey(KeyFilterKind filter, int key);

/// The first check of \a record that refuses \a boxes: its box and message. A check that cannot
/// be run (a code that is no whole number, a lookup that fails) is refused with the error text
/// "Erro: <source>\ValidaCampos" and no box. Nothing when every check passes.
std::optional<CampoRecusado> handCodedRefusal(const HandCodedRecord &record,
                                              const TextosCaixas &boxes);

/// The error text of \a record's procedure \a procedure: "Erro: frmTr50_6698\MontaLinha".
QString handCodedErrorText(const HandCodedRecord &record, QStringView procedure);

} // namespace Lumis
