#pragma once

#include "core/dictionary/CheckCode.h"
#include "core/dictionary/LineBinding.h"
#include "core/dictionary/clsCampo.h"
#include "core/dictionary/clsTR.h"
#include "core/layouts/FieldRuleVerdict.h"

#include <QStringView>

#include <optional>
#include <span>

namespace Lumis {

/// What the field rules of the two dictionary versions do differently. Everything else about a
/// check code is the same in both.
struct VersionRules
{
    /// The module named in the message of an internal fault ("modConv142_02").
    QStringView module;
    /// Codes that check code 10 (the record's situation) accepts.
    std::span<const QStringView> situations;
    /// Codes that check code 12 (type of operation) accepts.
    std::span<const QStringView> operationTypes;
    /// Codes that check code 15 (freight mode) accepts.
    std::span<const QStringView> freightModes;
    /// Whether the document models 26, 27, 55 and 57 pass whatever the models table says (true),
    /// or are refused even when the table lists them (false).
    bool acceptsElectronicModels;
    /// Whether a CST must also be one of the combinations of the ICMS taxation table B.
    bool cstByTableB;
    /// Whether the version has the check codes 23 to 33 (otherwise they accept every value).
    bool hasCodes23To33;
};

/// Checks \a valor against \a field by the rules of \a version: the format and mandatory tests,
/// then the field's check code. Answers the message to show when the value is refused.
std::optional<QString> validateField(const VersionRules &version, const clsCampo &field,
                                     const QString &valor);

/// Checks the boxed fields of \a tr in line order by the rules of \a version, each with its box's
/// text in \a boxes trimmed of blanks; answers the first field refused.
std::optional<FieldRefusal> validateFields(const VersionRules &version, const clsTR &tr,
                                           const BoxTexts &boxes);

/// The characters a key filter lets into a box.
enum class AcceptedKeys {
    Any,
    Digits,
    DigitsLettersAndBlank,
    LettersAndBlank,
    Blank,
    BlankOrOneToSix,
    OneToFour,
    Zero,
    ZeroToThree,
};

/// One rule of a version's key filter: the keys a field of format \a format with check code
/// \a code takes. Fields without a rule take digits ("N") or every key ("X").
struct KeyRule
{
    QStringView format;
    CheckCode code;
    AcceptedKeys accepted;
};

/// The key filter of a version given by its \a rules: the character code that key \a key typed
/// into the box \a box of a dialog of \a tr inserts (upper-cased for "X" fields), or 0 when the
/// key is dropped. Backspace always passes; a box bound to no field of \a tr takes no other key.
int filterKeyByRules(std::span<const KeyRule> rules, const clsTR &tr, const QString &box, int key);

} // namespace Lumis
