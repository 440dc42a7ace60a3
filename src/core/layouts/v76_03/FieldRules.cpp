#include "core/layouts/v76_03/modConv76_03.h"

#include "core/layouts/FieldRules.h"
#include "core/versions/LayoutVersions.h"

namespace Lumis::modConv76_03 {

namespace {

// clang-format off
constexpr QStringView situacoes[] = {u"S", u"N", u"E", u"X", u"2", u"4"};
constexpr QStringView tiposOperacao[] = {u"0", u"1", u"2", u"3"};
constexpr QStringView modalidadesFrete[] = {u"0", u"1", u"2"};

const RegrasDaVersao regras{
    layoutVersionOf(Dictionary).module, situacoes, tiposOperacao, modalidadesFrete,
    /*aceitaModelosEletronicos*/ true, /*cstPelaTabelaB*/ true, /*temCodigos23a33*/ true};

constexpr RegraDeTecla teclas[] = {
    {u"N", CheckCode::Zero,                TeclasAceitas::Zero},
    {u"N", CheckCode::Relationship,        TeclasAceitas::ZeroATres},
    {u"X", CheckCode::LettersAndDigits,    TeclasAceitas::DigitosLetrasEBranco},
    {u"X", CheckCode::DocumentStatus,      TeclasAceitas::DigitosLetrasEBranco},
    {u"X", CheckCode::FixedDocumentStatus, TeclasAceitas::DigitosLetrasEBranco},
    {u"X", CheckCode::StateCode,           TeclasAceitas::LetrasEBranco},
    {u"X", CheckCode::Issuer,              TeclasAceitas::LetrasEBranco},
    {u"X", CheckCode::StateOrAbroad,       TeclasAceitas::LetrasEBranco},
    {u"X", CheckCode::Blank,               TeclasAceitas::Branco},
    {u"X", CheckCode::AdvancePaymentCode,  TeclasAceitas::BrancoEUmASeis},
    {u"X", CheckCode::ExportNature,        TeclasAceitas::UmAQuatro},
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

} // namespace Lumis::modConv76_03
