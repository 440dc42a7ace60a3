#include "core/layouts/FieldRules.h"

#include "core/validators/FieldValidators.h"

#include <algorithm>

namespace Lumis {

namespace {

constexpr int backspace = 8;
constexpr int dropped = modGeneral::TeclaDescartada;

bool isDigit(int c)
{
    return c >= u'0' && c <= u'9';
}

bool isLetter(int c)
{
    return c >= u'A' && c <= u'Z';
}

bool inRange(int c, char16_t first, char16_t last)
{
    return c >= first && c <= last;
}

const clsCampo *fieldOfBox(const clsTR &tr, const QString &caixa)
{
    for (const clsCampo &campo : tr.Retorna_Campos())
        if (campo.temCaixaTexto() && campo.CaixaTexto == caixa)
            return &campo;
    return nullptr;
}

bool admite(TeclasAceitas aceitas, int c)
{
    switch (aceitas) {
    case TeclasAceitas::Todas:
        return true;
    case TeclasAceitas::Digitos:
        return isDigit(c);
    case TeclasAceitas::DigitosLetrasEBranco:
        return isDigit(c) || isLetter(c) || c == u' ';
    case TeclasAceitas::LetrasEBranco:
        return isLetter(c) || c == u' ';
    case TeclasAceitas::Branco:
        return c == u' ';
    case TeclasAceitas::BrancoEUmASeis:
        return c == u' ' || inRange(c, u'1', u'6');
    case TeclasAceitas::UmAQuatro:
        return inRange(c, u'1', u'4');
    case TeclasAceitas::Zero:
        return c == u'0';
    case TeclasAceitas::ZeroATres:
        return inRange(c, u'0', u'3');
    }
    return false;
}

TeclasAceitas aceitasPelo(std::span<const RegraDeTecla> regras, const clsCampo &campo)
{
    const auto regra = std::find_if(regras.begin(), regras.end(), [&](const RegraDeTecla &r) {
        return r.formato == campo.Formato && r.codigo == CheckCode(campo.FuncaoValidacao);
    });
    if (regra != regras.end())
        return regra->aceitas;
    return campo.Formato == u"N" ? TeclasAceitas::Digitos : TeclasAceitas::Todas;
}

} // namespace

int filtraTeclaPelaVersao(std::span<const RegraDeTecla> regras, const clsTR &tr,
                          const QString &caixa, int tecla)
{
    if (tecla == backspace)
        return tecla;
    const clsCampo *campo = fieldOfBox(tr, caixa);
    if (!campo)
        return dropped;
    // Numeric fields compare the key as typed; the others take it as a capital.
    const int caractere = campo->Formato == u"N" ? tecla : int(QChar::toUpper(char32_t(tecla)));
    return admite(aceitasPelo(regras, *campo), caractere) ? caractere : dropped;
}

} // namespace Lumis
