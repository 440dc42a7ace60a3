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

const clsCampo *fieldOfBox(const clsTR &tr, const QString &box)
{
    for (const clsCampo &campo : tr.Retorna_Campos())
        if (campo.temCaixaTexto() && campo.CaixaTexto == box)
            return &campo;
    return nullptr;
}

bool admite(AcceptedKeys aceitas, int c)
{
    switch (aceitas) {
    case AcceptedKeys::Any:
        return true;
    case AcceptedKeys::Digitos:
        return isDigit(c);
    case AcceptedKeys::DigitsLettersAndBlank:
        return isDigit(c) || isLetter(c) || c == u' ';
    case AcceptedKeys::LettersAndBlank:
        return isLetter(c) || c == u' ';
    case AcceptedKeys::Branco:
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
    return false;
}

AcceptedKeys aceitasPelo(std::span<const KeyRule> regras, const clsCampo &campo)
{
    const auto regra = std::find_if(regras.begin(), regras.end(), [&](const KeyRule &r) {
        return r.formato == campo.Formato && r.codigo == CheckCode(campo.FuncaoValidacao);
    });
    if (regra != regras.end())
        return regra->aceitas;
    return campo.Formato == u"N" ? AcceptedKeys::Digitos : AcceptedKeys::Any;
}

} // namespace

int filterKeyByRules(std::span<const KeyRule> regras, const clsTR &tr,
                          const QString &box, int tecla)
{
    if (tecla == backspace)
        return tecla;
    const clsCampo *campo = fieldOfBox(tr, box);
    if (!campo)
        return dropped;
    // Numeric fields compare the key as typed; the others take it as a capital.
    const int caractere = campo->Formato == u"N" ? tecla : int(QChar::toUpper(char32_t(tecla)));
    return admite(aceitasPelo(regras, *campo), caractere) ? caractere : dropped;
}

} // namespace Lumis
