/*
 * Implements the legacy record dialogs: per-box key filtering, lookups of a record's boxes by name
 * or column, reading box texts from a line, rebuilding the line from them, and validating boxes
 * rule by rule. A dialog fills its boxes with legacyBoxTexts, passes typed keys through
 * legacyFilterKey, checks the boxes with legacyFirstRefusal and writes them back with
 * legacyBuildLine. The LegacyChecks functions are the tests that a record's LegacyRule tables
 * point at. Every lookup scans a record's spans in order and returns a pointer into them, so the
 * first match wins.
 */
#include "core/layouts/legacy/LegacyDialogFields.h"

#include "core/common/Blanks.h"
#include "core/common/Digits.h"
#include "core/dictionary/clsCampo.h"
#include "core/layouts/CodeChecks.h"
#include "core/layouts/NumericText.h"
#include "core/layouts/legacy/LegacyReplacement.h"
#include "core/validators/FieldValidators.h"

using namespace Qt::StringLiterals;

namespace Lumis {

namespace {

// Character codes that the filters compare against: Backspace and the blank.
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

// Only a-z move, by the fixed offset between the cases: 'q' (113) becomes 'Q' (81); every other
// code, digits included, passes unchanged.
int raised(int key)
{
    return isSmallLetter(key) ? key - 'a' + 'A' : key;
}

// A message with no "%1" is returned as it stands, so only period messages read the declared
// period.
QString withPeriod(QStringView message)
{
    if (!message.contains(u"%1"))
        return message.toString();
    return modGeneral::withDeclaredPeriod(message);
}

FieldRefusal refusalOf(const LegacyRule &rule)
{
    return FieldRefusal{rule.box.toString(), withPeriod(rule.message)};
}

// The first check of \a record that tests the box \a box, or null when none does.
const LegacyRule *firstRuleOf(const LegacyRecordFields &record, QStringView box)
{
    // Rule order decides which rule is a box's first; legacyFirstRefusal compares this address
    // with the rule it is running.
    for (const LegacyRule &rule : record.rules) {
        if (rule.box == box)
            return &rule;
    }
    return nullptr;
}

// A text that is no number cannot reach the line: zero-filled, it would hold a value nobody
// typed, and the checks that read a leading number would judge only part of it.
bool holdsNoNumber(const LegacyBoxField &field, const BoxTexts &boxes)
{
    // Trims the blanks before testing, so " 12 " holds a number; for a number field, "1A" or "1 2"
    // does not.
    return isLegacyNumberField(field) && !onlyDigits(trimBlanks(boxes.value(field.box.toString())));
}

bool holdsNoNumber(const LegacyRecordFields &record, QStringView box, const BoxTexts &boxes)
{
    // A box missing from the record's fields gives false, so its rules run without the number
    // pre-check.
    const LegacyBoxField *field = legacyBoxField(record, box);
    return field && holdsNoNumber(*field, boxes);
}

} // namespace

int legacyFilterKey(LegacyKeyFilter filter, int key)
{
    switch (filter) {
    case LegacyKeyFilter::Any:
        return key;
    case LegacyKeyFilter::FiltraNumeros:
        return modGeneral::FiltraNumeros(key);
    case LegacyKeyFilter::FiltraMaiusculas:
        return modGeneral::FiltraMaiusculas(key);
    case LegacyKeyFilter::FiltraDigitos:
        // '5' is kept; a clipboard key such as Ctrl+V (22) is dropped along with every non-digit.
        return key == Backspace || isDigit(key) ? key : modGeneral::DroppedKey;
    case LegacyKeyFilter::ConverteMaiusculas:
        return raised(key);
    case LegacyKeyFilter::FiltraLetras:
        // Raises before testing, so 'b' becomes 'B'; digits and symbols are dropped.
        return key == Backspace || isCapital(raised(key)) ? raised(key) : modGeneral::DroppedKey;
    case LegacyKeyFilter::FiltraBrancos:
        return key == Backspace || key == Blank ? key : modGeneral::DroppedKey;
    case LegacyKeyFilter::FiltraAliquota:
        // Drops only the blank; 'x' becomes 'X' and '5' or ',' pass.
        return key == Blank ? modGeneral::DroppedKey : raised(key);
    }
    // Reached only by a value outside the enumerators; the key then passes unchanged.
    return key;
}

const LegacyRecordFields *legacyDialogRecord(std::span<const LegacyDialogRecord> records,
                                             QStringView recordKey)
{
    for (const LegacyDialogRecord &registro : records) {
        if (registro.key == recordKey)
            return &registro.record;
    }
    return nullptr;
}

const LegacyBoxField *legacyBoxField(const LegacyRecordFields &record, QStringView box)
{
    for (const LegacyBoxField &field : record.fields) {
        if (field.box == box)
            return &field;
    }
    return nullptr;
}

const LegacyBoxField *legacyBoxFieldAt(const LegacyRecordFields &record, int coluna)
{
    for (const LegacyBoxField &field : record.fields) {
        // The range is half-open: a field starting at 3 with width 14 covers columns 3 to 16.
        // Columns before the first field (the key and any subtype) match none.
        if (coluna >= field.start && coluna < field.start + field.width)
            return &field;
    }
    return nullptr;
}

QString legacyFieldName(const LegacyTables &tables, QStringView recordKey, int coluna)
{
    const LegacyRecordFields *record = legacyDialogRecord(tables.dialogRecords(), recordKey);
    // A box's title is preferred. The key and subtype columns, or a record with no dialog, fall
    // back to the layout's caption.
    if (const LegacyBoxField *boxed = record ? legacyBoxFieldAt(*record, coluna) : nullptr)
        return boxed->title.toString();
    const LegacyRecordType *type = findLegacyRecordType(tables.version, recordKey);
    const LegacyField *field = type ? legacyFieldAtPosition(*type, coluna) : nullptr;
    return field ? field->caption.toString() : QString();
}

HelpPanel legacyHelpPanel(const LegacyBoxField &field)
{
    return HelpPanel{field.title.toString(),
                     field.type == LegacyHelpType::Numeric ? u"Numérico"_s : u"AlfaNumérico"_s,
                     modConvenios::widthInPositions(field.width), field.help.toString()};
}

BoxTexts legacyBoxTexts(const LegacyRecordFields &record, QStringView line)
{
    BoxTexts texts;
    // Builds a field with an empty caption and ReplacementKind::Free, so legacyFieldText reads the
    // slice by start, width and kind alone.
    for (const LegacyBoxField &field : record.fields)
        texts.insert(field.box.toString(),
                     legacyFieldText(line, LegacyField{{},
                                                       field.start,
                                                       field.width,
                                                       field.kind,
                                                       ReplacementKind::Free}));
    return texts;
}

BuiltLine legacyBuildLine(const LegacyRecordFields &record, QStringView prefix,
                          const BoxTexts &boxes)
{
    // Fields are appended one after another behind the prefix, so the line's positions follow from
    // the fields lying contiguously in line order after the prefix.
    BuiltLine built{prefix.toString(), {}};
    for (const LegacyBoxField &field : record.fields) {
        const QString box = field.box.toString();
        const QString texto = boxes.value(box);
        // The record's hook can override the layout kind by value, so a totals pair can be written
        // as blanks when it is empty.
        const LegacyFieldKind kind
                = record.writtenKind ? record.writtenKind(field, texto) : field.kind;
        const QString padded = writeLegacyField(kind, field.width, texto);
        // Boxes show the padded text trimmed, so "12" typed into a zero-filled field of width 5
        // shows "00012" afterwards.
        built.boxes.insert(box, trimBlanks(padded));
        built.line += padded;
    }
    return built;
}

bool isLegacyNumberField(const LegacyBoxField &field)
{
    // Both conditions are needed: a zero-filled model whose help calls it alphanumeric is not a
    // number field.
    return field.kind == LegacyFieldKind::Numeric && field.type == LegacyHelpType::Numeric;
}

std::optional<FieldRefusal> legacyFirstRefusal(const LegacyRecordFields &record,
                                               const BoxTexts &boxes)
{
    for (const LegacyRule &rule : record.rules) {
        // The number pre-check runs only at a box's first rule, before that rule's test and with
        // its message. Later rules of the same box never repeat it.
        if (firstRuleOf(record, rule.box) == &rule && holdsNoNumber(record, rule.box, boxes))
            return refusalOf(rule);
        // The test receives the untrimmed text; a box missing from boxes reads as empty.
        switch (rule.test(boxes.value(rule.box.toString()), boxes)) {
        case LegacyCheck::Passes:
            continue;
        case LegacyCheck::Fails:
            return refusalOf(rule);
        case LegacyCheck::Error:
            // An Error stops validation with no box to focus, naming the record's source.
            return FieldRefusal{{}, u"Erro: "_s + record.sourceName + u"\\ValidaCampos"_s};
        }
    }
    // Runs only after every rule has passed: number fields that no rule tests are still checked,
    // in field order.
    for (const LegacyBoxField &field : record.fields) {
        if (!firstRuleOf(record, field.box) && holdsNoNumber(field, boxes))
            return FieldRefusal{field.box.toString(), invalidContentMessage(field.title)};
    }
    return std::nullopt;
}

namespace LegacyChecks {

LegacyCheck endDateBeforeStart(QStringView, const BoxTexts &boxes)
{
    // Compares the texts, not dates; missing boxes read as empty.
    return failsWhen(boxes.value(u"txtDtInicial"_s) > boxes.value(u"txtDtFinal"_s));
}

LegacyCheck invalidCnpj(QStringView texto, const BoxTexts &)
{
    QString cnpj = trimBlanks(texto);
    // A non-digit makes the check impossible, so it is an Error, not a refusal.
    if (!onlyDigits(cnpj))
        return LegacyCheck::Error;
    return failsWhen(!modGeneral::ValidaCNPJ(cnpj));
}

LegacyCheck invalidMonthYear(QStringView texto, const BoxTexts &)
{
    return failsWhen(!modGeneral::ValidaMesAno(texto));
}

LegacyCheck invalidFreightMode(QStringView texto, const BoxTexts &)
{
    const QString modalidade = trimBlanks(texto);
    // Matches exactly after trimming, so "01" fails.
    return failsWhen(modalidade != u"1" && modalidade != u"2");
}

LegacyCheck emptyText(QStringView texto, const BoxTexts &)
{
    return failsWhen(trimBlanks(texto).isEmpty());
}

LegacyCheck leadsWithZero(QStringView texto, const BoxTexts &)
{
    return failsWhen(leadingNumber(texto) == 0);
}

LegacyCheck notNumeric(QStringView texto, const BoxTexts &)
{
    return failsWhen(!isNumber(texto));
}

LegacyCheck invalidDate(QStringView texto, const BoxTexts &)
{
    return failsWhen(!modGeneral::ValidaData(texto));
}

LegacyCheck outsidePeriod(QStringView texto, const BoxTexts &)
{
    return failsWhen(!modGeneral::DataNoPeriodo(texto));
}

LegacyCheck invalidRegistration(QStringView texto, const BoxTexts &)
{
    return failsWhen(!modGeneral::ValidaCaracteres(texto, true, true, false, false, false, {}));
}

LegacyCheck invalidState(QStringView texto, const BoxTexts &)
{
    return failsWhen(!modGeneral::ValidaUF(trimBlanks(texto)));
}

LegacyCheck neitherStateNorAbroad(QStringView texto, const BoxTexts &)
{
    const QString uf = trimBlanks(texto);
    return failsWhen(!modGeneral::ValidaUF(uf) && uf != u"EX");
}

LegacyCheck neitherSNorN(QStringView texto, const BoxTexts &)
{
    const QString situacao = trimBlanks(texto);
    return failsWhen(situacao != u"S" && situacao != u"N");
}

LegacyCheck unknownModel(QStringView texto, const BoxTexts &)
{
    // A text that is no whole number, or lies outside the 16-bit range, gives no model and so an
    // Error.
    const std::optional<qint16> modelo = toInt16(trimBlanks(texto));
    if (!modelo)
        return LegacyCheck::Error;
    return failsWhen(!modConvenios::ExisteModelo(*modelo));
}

LegacyCheck unknownCfop(QStringView texto, const BoxTexts &)
{
    // These layouts write the CFOP codes of their time, of three digits.
    constexpr int digitosDoCfop = 3;
    // The code is read as a whole number first, with or without a database to ask.
    const std::optional<qint16> cfop = toInt16(trimBlanks(texto));
    if (!cfop)
        return LegacyCheck::Error;
    // Asks with the number re-written, so " 0512" is looked up as "512". No answer from the lookup
    // is an Error, not a refusal.
    const std::optional<bool> existe
            = modConvenios::ExisteCFOP(QString::number(*cfop), digitosDoCfop);
    if (!existe)
        return LegacyCheck::Error;
    return failsWhen(!*existe);
}

} // namespace LegacyChecks

} // namespace Lumis
