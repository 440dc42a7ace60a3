#include "core/layouts/v76_03/modConv76_03.h"

#include "core/layouts/FieldRules.h"

namespace Lumis::modConv76_03 {

namespace {

// clang-format off
constexpr QStringView situacoes[] = {u"S", u"N", u"E", u"X", u"2", u"4"};
constexpr QStringView tiposOperacao[] = {u"0", u"1", u"2", u"3"};
constexpr QStringView modalidadesFrete[] = {u"0", u"1", u"2"};

constexpr VersionRules regras{
    u"modConv76_03", situacoes, tiposOperacao, modalidadesFrete,
    /*aceitaModelosEletronicos*/ true, /*cstPelaTabelaB*/ true, /*temCodigos23a33*/ true};

constexpr KeyRule teclas[] = {
    {u"N", CheckCode::Zero,                AcceptedKeys::Zero},
    {u"N", CheckCode::Relationship,        AcceptedKeys::ZeroToThree},
    {u"X", CheckCode::LettersAndDigits,    AcceptedKeys::DigitsLettersAndBlank},
    {u"X", CheckCode::DocumentStatus,      AcceptedKeys::DigitsLettersAndBlank},
    {u"X", CheckCode::FixedDocumentStatus, AcceptedKeys::DigitsLettersAndBlank},
    {u"X", CheckCode::StateCode,           AcceptedKeys::LettersAndBlank},
    {u"X", CheckCode::Issuer,              AcceptedKeys::LettersAndBlank},
    {u"X", CheckCode::StateOrAbroad,       AcceptedKeys::LettersAndBlank},
    {u"X", CheckCode::Blank,               AcceptedKeys::Branco},
    {u"X", CheckCode::AdvancePaymentCode,  AcceptedKeys::BlankOrOneToSix},
    {u"X", CheckCode::ExportNature,        AcceptedKeys::OneToFour},
};
// clang-format on

} // namespace

std::optional<QString> ValidaCampo(const clsCampo &campo, const QString &valor)
{
    return validateField(regras, campo, valor);
}

std::optional<FieldRefusal> ValidaCampos(const clsTR &tr, const BoxTexts &boxes)
{
    return validateFields(regras, tr, boxes);
}

int FiltraTecla(const clsTR &tr, const QString &box, int tecla)
{
    return filterKeyByRules(teclas, tr, box, tecla);
}

} // namespace Lumis::modConv76_03
