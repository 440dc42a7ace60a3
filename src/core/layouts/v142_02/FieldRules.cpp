/*
 * Connects the 142/02 layout to the shared field rules. Its code lists and flags form one
 * VersionRules value. The three entry points pass that value, or the key table, straight to
 * validateField, validateFields and filterKeyByRules, adding nothing of their own.
 */
#include "core/layouts/v142_02/modConv142_02.h"

#include "core/layouts/FieldRules.h"
#include "core/versions/LayoutVersions.h"

namespace Lumis::modConv142_02 {

namespace {

// clang-format off
constexpr QStringView situations[] = {u"S", u"N", u"E", u"X"};
constexpr QStringView operationTypes[] = {u"1", u"2", u"3"};
constexpr QStringView freightModes[] = {u"1", u"2"};

// All three flags are false. The three lists hold the situation letters, operation types and
// freight modes that the 142/02 help texts show.
const VersionRules rules{
    layoutVersionOf(Dictionary).module, situations, operationTypes, freightModes,
    /*acceptsElectronicModels*/ false, /*cstByTableB*/ false, /*hasCodes23To33*/ false};

// Six check codes, each paired with the keys its boxes accept; all six share the first member "X".
constexpr KeyRule teclas[] = {
    {u"X", CheckCode::LettersAndDigits, AcceptedKeys::DigitsLettersAndBlank},
    {u"X", CheckCode::StateCode,        AcceptedKeys::LettersAndBlank},
    {u"X", CheckCode::Issuer,           AcceptedKeys::LettersAndBlank},
    {u"X", CheckCode::DocumentStatus,   AcceptedKeys::LettersAndBlank},
    {u"X", CheckCode::StateOrAbroad,    AcceptedKeys::LettersAndBlank},
    {u"X", CheckCode::Blank,            AcceptedKeys::Blank},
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

} // namespace Lumis::modConv142_02
