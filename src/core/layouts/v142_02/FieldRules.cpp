#include "core/layouts/v142_02/modConv142_02.h"

#include "core/layouts/FieldRules.h"
#include "core/versions/LayoutVersions.h"

namespace Lumis::modConv142_02 {

namespace {

// clang-format off
constexpr QStringView situacoes[] = {u"S", u"N", u"E", u"X"};
constexpr QStringView tiposOperacao[] = {u"1", u"2", u"3"};
constexpr QStringView modalidadesFrete[] = {u"1", u"2"};

const RegrasDaVersao regras{
    layoutVersionOf(Dictionary).module, situacoes, tiposOperacao, modalidadesFrete,
    /*aceitaModelosEletronicos*/ false, /*cstPelaTabelaB*/ false, /*temCodigos23a33*/ false};

constexpr RegraDeTecla teclas[] = {
    {u"X", CheckCode::LettersAndDigits, TeclasAceitas::DigitosLetrasEBranco},
    {u"X", CheckCode::StateCode,        TeclasAceitas::LetrasEBranco},
    {u"X", CheckCode::Issuer,           TeclasAceitas::LetrasEBranco},
    {u"X", CheckCode::DocumentStatus,   TeclasAceitas::LetrasEBranco},
    {u"X", CheckCode::StateOrAbroad,    TeclasAceitas::LetrasEBranco},
    {u"X", CheckCode::Blank,            TeclasAceitas::Branco},
};
// clang-format on

} // namespace

std::optional<QString> ValidaCampo(const clsCampo &campo, const QString &valor)
{
    return validaCampoPelaVersao(regras, campo, valor);
}

std::optional<CampoRecusado> ValidaCampos(const clsTR &tr, const TextosCaixas &caixas)
{
    return validaCamposPelaVersao(regras, tr, caixas);
}

int FiltraTecla(const clsTR &tr, const QString &caixa, int tecla)
{
    return filtraTeclaPelaVersao(teclas, tr, caixa, tecla);
}

} // namespace Lumis::modConv142_02
