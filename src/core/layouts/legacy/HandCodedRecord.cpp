/*
 * Runs records whose layout comes from hand-written tables instead of a dictionary. It slices a
 * line into box texts, writes boxes back into a fixed-width line, finds a field by box or column,
 * builds its help panel and filters keys. handCodedRefusal walks the record's FieldRule entries in
 * order; each names a box, a FieldCheck and an argument. The first refused rule gives its box and
 * message, and a check that cannot run yields an error text with no box. Model and CFOP checks go
 * through modConvenios, so they pass when no lookup connection is open.
 */
#include "core/layouts/legacy/HandCodedRecord.h"

#include "core/common/Blanks.h"
#include "core/layouts/CodeChecks.h"
#include "core/layouts/NumericText.h"
#include "core/layouts/legacy/LegacyLayout.h"
#include "core/layouts/legacy/LegacyReplacement.h"
#include "core/validators/FieldValidators.h"
#include "core/validators/OlderLayoutChecks.h"

#include <QLocale>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Lumis {

namespace {

// Character codes of the Backspace and blank keys.
constexpr int Backspace = 8;
constexpr int Blank = 32;

bool isSmallLetter(int key)
{
    return key >= 'a' && key <= 'z';
}

bool isCapital(int key)
{
    return key >= 'A' && key <= 'Z';
}

bool isDigit(int key)
{
    return key >= '0' && key <= '9';
}

int raised(int key)
{
    // Only ASCII small letters are raised; for example, 113 ("q") becomes 81 ("Q").
    return isSmallLetter(key) ? key - ('a' - 'A') : key;
}

QString writtenField(const HandCodedField &field, const QString &text)
{
    switch (field.fill) {
    case FillKind::Numeric:
        return writeLegacyField(LegacyFieldKind::Numeric, field.width, text);
    case FillKind::Text:
        return writeLegacyField(LegacyFieldKind::Text, field.width, text);
    case FillKind::Blank:
        return writeLegacyField(LegacyFieldKind::Blank, field.width, text);
    // Written as blanks when the text is blank, otherwise as a number.
    case FillKind::NumericUnlessEmpty:
        return writeLegacyField(trimBlanks(text).isEmpty() ? LegacyFieldKind::Blank
                                                           : LegacyFieldKind::Numeric,
                                field.width, text);
    case FillKind::NumericUnlessZero:
        // Any text that reads as 0, such as "000" or "abc", is written as blanks.
        return writeLegacyField(leadingNumber(text) == 0 ? LegacyFieldKind::Blank
                                                         : LegacyFieldKind::Numeric,
                                field.width, text);
    }
    return {};
}

/// The outcome of one check: passed, refused (its message on its box), or not runnable.
enum class Verdict { Passes, Refused, CannotRun };

Verdict refusedWhen(bool refused)
{
    return refused ? Verdict::Refused : Verdict::Passes;
}

bool isListed(QStringView text, QStringView list)
{
    // The list is "|"-separated and matched whole, so "1|2|3" accepts "2" but not "02".
    const auto items = list.split(u'|');
    return std::find(items.begin(), items.end(), text) != items.end();
}

bool isOutside(double value, QStringView range)
{
    const auto bounds = range.split(u'|');
    // Only the first and last items count, as inclusive bounds; "1|5" refuses 0 and 6.
    return value < bounds.front().toDouble() || value > bounds.back().toDouble();
}

/// The code of a lookup: the trimmed text as a whole number (leading zeros dropped).
std::optional<qint16> lookupCode(const QString &text)
{
    return toInt16(trimBlanks(text));
}

Verdict modelVerdict(const QString &text)
{
    const std::optional<qint16> code = lookupCode(text);
    // A text that is not a 16-bit number has no code to look up.
    if (!code)
        return Verdict::CannotRun;
    return refusedWhen(!modConvenios::ExisteModelo(*code));
}

Verdict cfopVerdict(const QString &text)
{
    const std::optional<qint16> code = lookupCode(text);
    if (!code)
        return Verdict::CannotRun;
    // The code is rewritten without leading zeros or blanks, so " 05102" is asked as "5102".
    const std::optional<bool> exists = modConvenios::ExisteCFOP(QString::number(*code));
    if (!exists)
        return Verdict::CannotRun;
    return refusedWhen(!*exists);
}

Verdict cnpjVerdict(const QString &text)
{
    QString cnpj = text;
    // A text that is no number cannot have its check digits computed.
    if (!onlyDigits(trimBlanks(text)))
        return Verdict::CannotRun;
    return refusedWhen(!modGeneral::ValidaCNPJ(cnpj));
}

Verdict numberVerdict(const QString &text, QStringView range)
{
    const QString trimmed = trimBlanks(text);
    // For example, "12a" cannot run instead of being refused.
    if (!isNumber(trimmed))
        return Verdict::CannotRun; // no number to compare
    return refusedWhen(isOutside(trimmed.toDouble(), range));
}

Verdict verdict(const FieldRule &rule, const TextosCaixas &boxes)
{
    const QString text = boxes.value(rule.box.toString());
    const QString trimmed = trimBlanks(text);
    switch (rule.check) {
    case FieldCheck::Empty:
        return refusedWhen(trimmed.isEmpty());
    case FieldCheck::Zero:
        // A blank or non-numeric text reads as 0 and is refused.
        return refusedWhen(leadingNumber(text) == 0);
    case FieldCheck::NotNumeric:
        return refusedWhen(!isNumber(text));
    case FieldCheck::InvalidChars:
        return refusedWhen(
                !modGeneral::ValidaCaracteres(text, true, true, false, false, false, {}));
    case FieldCheck::InvalidState:
        return refusedWhen(!modGeneral::ValidaUF(trimmed));
    case FieldCheck::InvalidStateOrEx:
        // "EX" is compared on the untrimmed text and case-sensitively.
        return refusedWhen(!modGeneral::ValidaUF(trimmed) && text != u"EX");
    case FieldCheck::InvalidDate:
        return refusedWhen(!modGeneral::ValidaData(text));
    case FieldCheck::OutsidePeriod:
        return refusedWhen(!modGeneral::DataNoPeriodo(text));
    case FieldCheck::UnknownModel:
        return modelVerdict(text);
    case FieldCheck::UnknownCfop:
        return cfopVerdict(text);
    case FieldCheck::NotOneOf:
        // NotOneOf compares the trimmed text, while NotExactlyOneOf below compares the raw text.
        return refusedWhen(!isListed(trimmed, rule.argument));
    case FieldCheck::NotExactlyOneOf:
        return refusedWhen(!isListed(text, rule.argument));
    case FieldCheck::ValueOutside:
        return refusedWhen(isOutside(leadingNumber(text), rule.argument));
    case FieldCheck::NumberOutside:
        return numberVerdict(text, rule.argument);
    case FieldCheck::InvalidCnpj:
        return cnpjVerdict(text);
    case FieldCheck::InvalidMonthYear:
        return refusedWhen(!isMonthYear(trimmed));
    case FieldCheck::BeforeBox:
        // A string comparison: equal-width digit texts order as numbers, so "0900" against "1000"
        // passes.
        return refusedWhen(boxes.value(rule.argument.toString()) > text);
    case FieldCheck::UnknownModelOr2A:
        // "2A" must match exactly before the trimmed text goes to the model check.
        return refusedWhen(text != u"2A" && !modTRs::ValidaModelo_6698(trimmed));
    case FieldCheck::IncompletePair:
        return Verdict::Passes; // judged with its own message, see pairRefusal
    }
    return Verdict::Passes;
}

QString periodMessage(QStringView leadIn)
{
    const QLocale locale = QLocale::system();
    // The rule's message is the lead-in, followed by the two period dates in the system's short
    // format, joined by "' até '" and closed with "'.".
    return leadIn + locale.toString(modGeneral::gDtInicial, QLocale::ShortFormat) + u"' até '"
           + locale.toString(modGeneral::gDtFinal, QLocale::ShortFormat) + u"'.";
}

/// A totals pair: the type box is the rule's box, the count box its argument, and the pair's
/// number the last character of the type box's name.
std::optional<CampoRecusado> pairRefusal(const FieldRule &rule, const TextosCaixas &boxes)
{
    // For example, a type box whose name ends in "2" is checked as pair "2".
    const std::optional<modTRs::RecusaDoPar> refusal = modTRs::ValidaTipoTotal90_6698(
            boxes.value(rule.box.toString()), boxes.value(rule.argument.toString()),
            rule.box.right(1));
    if (!refusal)
        return std::nullopt;
    // The pair's answer says which of its two boxes takes the focus.
    const QStringView box = refusal->foco == modTRs::CaixaDoPar::Tipo ? rule.box : rule.argument;
    return CampoRecusado{box.toString(), refusal->mensagem};
}

} // namespace

TextosCaixas handCodedBoxTexts(const HandCodedRecord &record, QStringView line)
{
    TextosCaixas texts;
    for (const HandCodedField &field : record.fields) {
        // field.start is 1-based. For example, start 5 and width 3 on "ABCDEFG" give "EFG"; a
        // field starting past the line's end reads as empty.
        const QStringView slice = field.start <= line.size()
                                          ? line.sliced(field.start - 1).left(field.width)
                                          : QStringView();
        texts.insert(field.box.toString(), trimBlanks(slice));
    }
    return texts;
}

LinhaMontada handCodedLine(const HandCodedRecord &record, const QString &recordKey,
                           const TextosCaixas &boxes)
{
    LinhaMontada built{recordKey, {}};
    for (const HandCodedField &field : record.fields) {
        const QString written = writtenField(field, boxes.value(field.box.toString()));
        built.caixas.insert(field.box.toString(), written);
        // The line is the written fields joined in record order, so their widths, not their
        // starts, place them.
        built.linha += written;
    }
    return built;
}

const HandCodedField *handCodedField(const HandCodedRecord &record, QStringView box)
{
    const auto found = std::find_if(record.fields.begin(), record.fields.end(),
                                    [box](const HandCodedField &field) { return field.box == box; });
    return found == record.fields.end() ? nullptr : &*found;
}

const HandCodedField *handCodedFieldAt(const HandCodedRecord &record, int column)
{
    const auto found = std::find_if(record.fields.begin(), record.fields.end(),
                                    [column](const HandCodedField &field) {
                                        // The start is inclusive and the end exclusive: start 5
                                        // with width 3 covers columns 5 to 7.
                                        return column >= field.start
                                               && column < field.start + field.width;
                                    });
    return found == record.fields.end() ? nullptr : &*found;
}

PainelAjuda handCodedHelp(const HandCodedField &field)
{
    return PainelAjuda{field.title.toString(),
                       field.format == HelpFormat::Numerico ? u"Numérico"_s : u"AlfaNumérico"_s,
                       modConvenios::TamanhoEmPosicoes(field.width), field.help.toString()};
}

int handCodedKey(KeyFilterKind filter, int key)
{
    switch (filter) {
    case KeyFilterKind::None:
        return key;
    case KeyFilterKind::FiltraNumeros:
        return modGeneral::FiltraNumeros(key);
    case KeyFilterKind::FiltraMaiusculas:
        return modGeneral::FiltraMaiusculas(key);
    case KeyFilterKind::FiltraDigitos:
        return key == Backspace || isDigit(key) ? key : modGeneral::TeclaDescartada;
    case KeyFilterKind::ConverteMaiusculas:
        return raised(key);
    case KeyFilterKind::FiltraLetras:
        // Letters pass raised, so "b" gives "B"; everything but Backspace and letters is dropped.
        return key == Backspace || isCapital(raised(key)) ? raised(key)
                                                          : modGeneral::TeclaDescartada;
    case KeyFilterKind::FiltraBrancos:
        return key == Backspace || key == Blank ? key : modGeneral::TeclaDescartada;
    case KeyFilterKind::FiltraAliquota:
        // Drops only the blank; every other key passes with small letters raised.
        return key == Blank ? modGeneral::TeclaDescartada : raised(key);
    }
    return key;
}

std::optional<CampoRecusado> handCodedRefusal(const HandCodedRecord &record,
                                              const TextosCaixas &boxes)
{
    for (const FieldRule &rule : record.rules) {
        // A totals pair is judged by pairRefusal with its own message and never reaches verdict.
        if (rule.check == FieldCheck::IncompletePair) {
            if (std::optional<CampoRecusado> refusal = pairRefusal(rule, boxes))
                return refusal;
            continue;
        }
        switch (verdict(rule, boxes)) {
        case Verdict::Passes:
            continue;
        case Verdict::Refused:
            return CampoRecusado{rule.box.toString(),
                                 rule.check == FieldCheck::OutsidePeriod
                                         ? periodMessage(rule.message)
                                         : rule.message.toString()};
        case Verdict::CannotRun:
            // The box is left empty, as there is no field to focus.
            return CampoRecusado{QString(), handCodedErrorText(record, u"ValidaCampos")};
        }
    }
    return std::nullopt;
}

QString handCodedErrorText(const HandCodedRecord &record, QStringView procedure)
{
    // For example, procedure "ValidaCampos" gives "Erro: " followed by the record's source name, a
    // backslash and "ValidaCampos".
    return u"Erro: " + record.sourceName + u'\\' + procedure;
}

} // namespace Lumis
