/*
 * Filters typed keys by a version's KeyRule table. filterKeyByRules finds the field bound to the
 * box, upper-cases the key unless the field is numeric, and picks the first rule matching the
 * field's format and check code. It then tests the key against that rule's AcceptedKeys class.
 * Fields without a rule fall back to digits for "N" and to every key otherwise.
 */
#include "core/layouts/FieldRules.h"

#include "core/validators/FieldValidators.h"

#include <algorithm>

namespace Lumis {

namespace {

constexpr int backspace = 8;
constexpr int dropped = modGeneral::DroppedKey;

bool isDigit(int c)
{
    return c >= u'0' && c <= u'9';
}

bool isLetter(int c)
{
    // Capitals only; small letters typed into non-"N" fields were already raised.
    return c >= u'A' && c <= u'Z';
}

bool inRange(int c, char16_t first, char16_t last)
{
    return c >= first && c <= last;
}

const clsCampo *fieldOfBox(const clsTR &tr, const QString &box)
{
    for (const clsCampo &field : tr.Retorna_Campos())
        if (field.hasBox() && field.CaixaTexto == box)
            return &field;
    return nullptr;
}

bool admite(AcceptedKeys accepted, int c)
{
    switch (accepted) {
    case AcceptedKeys::Any:
        return true;
    case AcceptedKeys::Digits:
        return isDigit(c);
    case AcceptedKeys::DigitsLettersAndBlank:
        return isDigit(c) || isLetter(c) || c == u' ';
    case AcceptedKeys::LettersAndBlank:
        return isLetter(c) || c == u' ';
    case AcceptedKeys::Blank:
        return c == u' ';
    case AcceptedKeys::BlankOrOneToSix:
        return c == u' ' || inRange(c, u'1', u'6');
    case AcceptedKeys::OneToFour:
        return inRange(c, u'1', u'4');
    case AcceptedKeys::Zero:
        return c == u'0';
    case AcceptedKeys::ZeroToThree:
        return inRange(c, u'0', u'3');
    }
    // Reached only by a value outside the listed enumerators, which drops the key.
    return false;
}

AcceptedKeys aceitasPelo(std::span<const KeyRule> rules, const clsCampo &field)
{
    const auto rule = std::find_if(rules.begin(), rules.end(), [&](const KeyRule &r) {
        // The first match wins, so rule order decides between two rules with the same format and
        // code.
        return r.format == field.Formato && r.code == CheckCode(field.FuncaoValidacao);
    });
    if (rule != rules.end())
        return rule->accepted;
    return field.Formato == u"N" ? AcceptedKeys::Digits : AcceptedKeys::Any;
}

} // namespace

int filterKeyByRules(std::span<const KeyRule> rules, const clsTR &tr, const QString &box, int key)
{
    if (key == backspace)
        return key;
    const clsCampo *field = fieldOfBox(tr, box);
    if (!field)
        return dropped;
    // Numeric fields compare the key as typed; the others take it as a capital.
    const int caractere = field->Formato == u"N" ? key : int(QChar::toUpper(char32_t(key)));
    return admite(aceitasPelo(rules, *field), caractere) ? caractere : dropped;
}

} // namespace Lumis
