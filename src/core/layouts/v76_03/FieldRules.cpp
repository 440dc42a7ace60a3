/*
 * Binds layout 76/03's value lists and key table to the shared checkers. Each of the three
 * exported functions passes this file's rules or teclas, with its own arguments unchanged, to
 * validateField, validateFields or filterKeyByRules, so changing what 76/03 accepts means editing
 * these tables.
 */
#include "core/layouts/v76_03/modConv76_03.h"

#include "core/layouts/FieldRules.h"
#include "core/versions/LayoutVersions.h"

namespace Lumis::modConv76_03 {

namespace {

// clang-format off
constexpr QStringView situations[] = {u"S", u"N", u"E", u"X", u"2", u"4"};
// Codes 0 to 3, the same four operation types listed in record 56's Tipo de Operação help.
constexpr QStringView operationTypes[] = {u"0", u"1", u"2", u"3"};
// Codes 0 to 2, matching CIF, FOB and Outros in record 70's freight help.
constexpr QStringView freightModes[] = {u"0", u"1", u"2"};

const VersionRules rules{
    layoutVersionOf(Dictionary).module, situations, operationTypes, freightModes,
    /*acceptsElectronicModels*/ true, /*cstByTableB*/ true, /*hasCodes23To33*/ true};

// Each row pairs a field format, N or X as in the FieldRow tables, with a check code and the keys
// that check admits.
constexpr KeyRule teclas[] = {
    {u"N", CheckCode::Zero,                AcceptedKeys::Zero},
    {u"N", CheckCode::Relationship,        AcceptedKeys::ZeroToThree},
    {u"X", CheckCode::LettersAndDigits,    AcceptedKeys::DigitsLettersAndBlank},
    {u"X", CheckCode::DocumentStatus,      AcceptedKeys::DigitsLettersAndBlank},
    {u"X", CheckCode::FixedDocumentStatus, AcceptedKeys::DigitsLettersAndBlank},
    {u"X", CheckCode::StateCode,           AcceptedKeys::LettersAndBlank},
    {u"X", CheckCode::Issuer,              AcceptedKeys::LettersAndBlank},
    {u"X", CheckCode::StateOrAbroad,       AcceptedKeys::LettersAndBlank},
    {u"X", CheckCode::Blank,               AcceptedKeys::Blank},
    {u"X", CheckCode::AdvancePaymentCode,  AcceptedKeys::BlankOrOneToSix},
    {u"X", CheckCode::ExportNature,        AcceptedKeys::OneToFour},
};
// clang-format on

} // namespace

std::optional<QString> ValidaCampo(const clsCampo &field, const QString &valor)
{
    return validateField(rules, field, valor);
}

std::optional<FieldRefusal> ValidaCampos(const clsTR &tr, const BoxTexts &boxes)
{
    return validateFields(rules, tr, boxes);
}

int FiltraTecla(const clsTR &tr, const QString &box, int key)
{
    return filterKeyByRules(teclas, tr, box, key);
}

} // namespace Lumis::modConv76_03
