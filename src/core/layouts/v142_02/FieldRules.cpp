#include "core/layouts/v142_02/modConv142_02.h"

#include "core/layouts/FieldRules.h"

namespace Lumis::modConv142_02 {

namespace {

// clang-format off
constexpr QStringView situacoes[] = {u"S", u"N", u"E", u"X"};
constexpr QStringView tiposOperacao[] = {u"1", u"2", u"3"};
constexpr QStringView modalidadesFrete[] = {u"1", u"2"};

constexpr VersionRules regras{
    u"modConv142_02", situacoes, tiposOperacao, modalidadesFrete,
    /*aceitaModelosEletronicos*/ false, /*cstPelaTabelaB*/ false, /*temCodigos23a33*/ false};

constexpr KeyRule teclas[] = {
    {u"X", CheckCode::LettersAndDigits, AcceptedKeys::DigitsLettersAndBlank},
    {u"X", CheckCode::StateCode,        AcceptedKeys::LettersAndBlank},
    {u"X", CheckCode::Issuer,           AcceptedKeys::LettersAndBlank},
    {u"X", CheckCode::DocumentStatus,   AcceptedKeys::LettersAndBlank},
    {u"X", CheckCode::StateOrAbroad,    AcceptedKeys::LettersAndBlank},
    {u"X", CheckCode::Blank,            AcceptedKeys::Branco},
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

} // namespace Lumis::modConv142_02
