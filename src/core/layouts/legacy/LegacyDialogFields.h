#pragma once

#include "core/common/Blanks.h"
#include "core/dictionary/LineBinding.h"
#include "core/layouts/FieldRuleVerdict.h"
#include "core/layouts/NumericText.h"
#include "core/layouts/legacy/LegacyLayout.h"
#include "core/validators/LegacyLayoutChecks.h"

#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>
#include <optional>
#include <span>

namespace Lumis {

/// The key filters of the boxes of the legacy versions' record dialogs. Codes 3, 22, 24 and 26
/// are Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+Z, 8 Backspace, 32 the blank; only "a"-"z" are changed.
enum class LegacyKeyFilter {
    Any,                ///< every key
    FiltraNumeros,      ///< modGeneral::FiltraNumeros: editing keys and digits
    FiltraMaiusculas,   ///< modGeneral::FiltraMaiusculas: editing keys and capitals, a-z raised
    FiltraDigitos,      ///< Backspace and digits only (no clipboard keys)
    ConverteMaiusculas, ///< every key, a-z raised
    FiltraLetras,       ///< Backspace and capitals only, a-z raised
    FiltraBrancos,      ///< Backspace and the blank only
    FiltraAliquota,     ///< every key but the blank, a-z raised
};

/// The code that key \a key typed into a box with filter \a filter inserts, or 0 to drop it.
int legacyFilterKey(LegacyKeyFilter filter, int key);

/// What the help panel calls a field's type: "Numérico" or "AlfaNumérico" (not always its kind:
/// a filler is "AlfaNumérico", the model of a record 60M too although it is zero-filled).
enum class LegacyHelpType { Numeric, Alphanumeric };

/// One field box of a legacy record dialog: its box (objectName), its layout field's 1-based
/// start and width in the line and how the field is written (Numeric, Text, Blank or RateOrCode),
/// the type its help panel names, its key filter, the title its help panel shows and its help
/// text (lines joined with CR LF). Tables write LegacyBoxRow rows and take the rest from the
/// layout through legacyBoxes.
struct LegacyBoxField
{
    QStringView box;
    qint16 start;
    qint16 width;
    LegacyFieldKind kind;
    LegacyHelpType type;
    LegacyKeyFilter filter;
    QStringView title;
    QStringView help;
};

/// A field box as a dialog table writes it: its box, the start of the layout field it edits, and
/// what only the dialog knows.
struct LegacyBoxRow
{
    QStringView box;
    qint16 start;
    LegacyHelpType type;
    LegacyKeyFilter filter;
    QStringView title;
    QStringView help;
};

/// The boxes of \a rows bound to the fields of \a layout (a record layout, key first) that start
/// where the rows say. Every field after the record key and subtype must have exactly one box, in
/// line order; any other table does not compile.
template<std::size_t FieldCount, std::size_t BoxCount>
consteval std::array<LegacyBoxField, BoxCount>
legacyBoxes(const std::array<LegacyField, FieldCount> &layout, const LegacyBoxRow (&rows)[BoxCount])
{
    std::array<LegacyBoxField, BoxCount> boxes{};
    std::size_t next = 0;
    for (const LegacyField &field : layout) {
        if (field.kind == LegacyFieldKind::Key || field.kind == LegacyFieldKind::Subtype)
            continue;
        if (next == BoxCount || rows[next].start != field.start)
            throw "every field after the record key needs one box, in line order";
        const LegacyBoxRow &row = rows[next];
        boxes[next++] = {row.box,  field.start, field.width, field.kind,
                         row.type, row.filter,  row.title,   row.help};
    }
    if (next != BoxCount)
        throw "a box starts on no field of the layout";
    return boxes;
}

/// How one check of a legacy dialog ends. `Error` stands for a check that cannot be carried
/// out (a value the check cannot read): the dialog reports "Erro: " with its source name.
enum class LegacyCheck { Passes, Fails, Error };

/// A check of one box: \a texto is the box's text (untrimmed), \a boxes every box's text.
using LegacyCheckFunction = LegacyCheck (*)(QStringView texto, const BoxTexts &boxes);

/// One step of a dialog's validation: the box it tests (and focuses on failure), the test and
/// the message. "%1" and "%2" in a message stand for the first and last day of the declared
/// period as the Brazilian short date (modGeneral::withDeclaredPeriod); lines of a message are
/// joined with a line feed alone.
struct LegacyRule
{
    QStringView box;
    LegacyCheckFunction test;
    QStringView message;
};

/// How a record writes \a field whose box holds \a texto, where that depends on the value (the
/// type/total pairs of the totals record, blank when empty).
using LegacyWrittenKind = LegacyFieldKind (*)(const LegacyBoxField &field, QStringView texto);

/// What a legacy record dialog knows of its record: the name its error texts use
/// ("frmTr50_3199"), whether its line starts with the subtype letter after the key (31/99
/// records 60M and 60A), its field boxes in line order, its checks in order and, where a field
/// is not always written by its kind, how it is written.
struct LegacyRecordFields
{
    QStringView sourceName;
    bool withSubtype;
    std::span<const LegacyBoxField> fields;
    std::span<const LegacyRule> rules;
    LegacyWrittenKind writtenKind = nullptr;
};

/// The dialog of one record type of a version: its record key and its boxes and checks.
struct LegacyDialogRecord
{
    QStringView key;
    LegacyRecordFields record;
};

/// The record of \a records whose key is exactly \a recordKey, or null.
const LegacyRecordFields *legacyDialogRecord(std::span<const LegacyDialogRecord> records,
                                             QStringView recordKey);

/// The field of \a record edited by the box named \a box, or null.
const LegacyBoxField *legacyBoxField(const LegacyRecordFields &record, QStringView box);

/// The field of \a record that holds the 1-based column \a coluna, fillers included; null for the
/// record key and subtype before the first field, and past the line's end.
const LegacyBoxField *legacyBoxFieldAt(const LegacyRecordFields &record, int coluna);

/// The name of the field of record type \a recordKey of \a tables at the 1-based column \a coluna,
/// as a user reads it: the title of its box's help panel, and for the record key and the subtype
/// letter, which have no box, the layout's caption ("TR", "Mestre/Analítico"). Empty for a key
/// the version does not have and a column outside the line.
QString legacyFieldName(const LegacyTables &tables, QStringView recordKey, int coluna);

/// The help panel of \a field: title, type, the width in positions and the help text.
HelpPanel legacyHelpPanel(const LegacyBoxField &field);

/// Every box's text from \a line: its field's characters without surrounding blanks.
BoxTexts legacyBoxTexts(const LegacyRecordFields &record, QStringView line);

/// The line rebuilt from \a boxes: \a prefix (the record key, and the subtype letter where the
/// record has one), then every field in line order filled to its width by its kind; and every
/// box's text as that line fills it (its field without surrounding blanks, as legacyBoxTexts
/// reads it). A missing box reads as empty.
BuiltLine legacyBuildLine(const LegacyRecordFields &record, QStringView prefix,
                          const BoxTexts &boxes);

/// Whether \a field holds a number: it is written zero-filled and its help calls it numeric (a
/// model written zero-filled whose codes hold letters is no number field).
bool isLegacyNumberField(const LegacyBoxField &field);

/// The first check of \a record that \a boxes fail, with its box and message; a check that
/// cannot be carried out answers no box and "Erro: <source name>\ValidaCampos". Nothing when
/// every check passes. A number field whose text is more than digits with blanks around them
/// fails before its first check, with that check's message; one that no check tests fails after
/// the last, with invalidContentMessage of its title.
std::optional<FieldRefusal> legacyFirstRefusal(const LegacyRecordFields &record,
                                               const BoxTexts &boxes);

/// The checks that the legacy dialogs share; each answers Fails when its condition holds.
namespace LegacyChecks {
/// Fails when \a condition holds, else passes.
inline LegacyCheck failsWhen(bool condition)
{
    return condition ? LegacyCheck::Fails : LegacyCheck::Passes;
}

/// Nothing left after trimming blanks.
LegacyCheck emptyText(QStringView texto, const BoxTexts &);
/// The number the text begins with is 0 (an empty text, "0" and "0000" included).
LegacyCheck leadsWithZero(QStringView texto, const BoxTexts &);
/// The trimmed text is not a number (an empty text is not).
LegacyCheck notNumeric(QStringView texto, const BoxTexts &);
/// The text is no valid date AAAAMMDD.
LegacyCheck invalidDate(QStringView texto, const BoxTexts &);
/// The date lies outside the declared period (a text that is no date lies in none).
LegacyCheck outsidePeriod(QStringView texto, const BoxTexts &);
/// A character other than a digit or a letter A-Z, in capitals (an empty text passes).
LegacyCheck invalidRegistration(QStringView texto, const BoxTexts &);
/// Not one of the 27 state codes.
LegacyCheck invalidState(QStringView texto, const BoxTexts &);
/// Neither a state code nor "EX".
LegacyCheck neitherStateNorAbroad(QStringView texto, const BoxTexts &);
/// Neither "S" nor "N" (capitals only).
LegacyCheck neitherSNorN(QStringView texto, const BoxTexts &);
/// A numeric model that the lookup database does not list (Error when it is no 16-bit number).
LegacyCheck unknownModel(QStringView texto, const BoxTexts &);
/// A numeric CFOP that the lookup database does not list, asked as a code of three digits
/// (Error when it is no 16-bit number, whether or not a database is open).
LegacyCheck unknownCfop(QStringView texto, const BoxTexts &);
/// The final date of a header sorts, as text, before its initial date (the boxes txtDtInicial
/// and txtDtFinal; for two AAAAMMDD dates that is their order).
LegacyCheck endDateBeforeStart(QStringView texto, const BoxTexts &boxes);
/// Wrong CNPJ check digits, tested as the line will hold it (zero-filled to 14 digits); Error
/// for a character other than a digit.
LegacyCheck invalidCnpj(QStringView texto, const BoxTexts &);
/// No month written MMAAAA (a shorter number zero-filled on the left; day 01 must exist).
LegacyCheck invalidMonthYear(QStringView texto, const BoxTexts &);
/// A freight mode other than "1" (CIF) and "2" (FOB).
LegacyCheck invalidFreightMode(QStringView texto, const BoxTexts &);

/// Anything but the structure code of the version whose fixed tables are \a Version, the code
/// its row of the version table holds (blanks around the text ignored). A version's record tables
/// name their own: `otherThanStructureCode<Tables>` inside its module namespace.
template<const LegacyTables &Version>
LegacyCheck otherThanStructureCode(QStringView texto, const BoxTexts &)
{
    return failsWhen(blanksTrimmed(texto) != legacyStructureCode(Version.version));
}

/// A code read as a number outside 1 to \a Maximo; Error for a text that is no number.
template<int Maximo>
LegacyCheck codeOutOfRange(QStringView texto, const BoxTexts &)
{
    if (!isNumber(texto))
        return LegacyCheck::Error;
    const double valor = leadingNumber(texto);
    return failsWhen(valor < 1 || valor > Maximo);
}

/// How a version judges a type/total pair of its totals record (modTRs::ValidaTipoTotal90_*).
using PairValidator = std::optional<modTRs::PairRefusal> (*)(QStringView tipo, QStringView total,
                                                             QStringView n);

/// Pair \a Par (txtTipo<Par>, txtTotTipo<Par>) refused by \a Valida with the focus on \a Foco.
template<int Par, PairValidator Valida, modTRs::PairBox Foco>
LegacyCheck pairRefused(QStringView, const BoxTexts &boxes)
{
    const QString n = QString::number(Par);
    const std::optional<modTRs::PairRefusal> refusal
            = Valida(boxes.value(QStringLiteral("txtTipo") + n),
                     boxes.value(QStringLiteral("txtTotTipo") + n), n);
    return failsWhen(refusal && refusal->focus == Foco);
}
} // namespace LegacyChecks

} // namespace Lumis
