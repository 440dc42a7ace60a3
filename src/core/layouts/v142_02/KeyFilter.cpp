#include "core/layouts/v142_02/modConv142_02.h"

namespace Lumis::modConv142_02 {

namespace {

constexpr char16_t backspace = 8;
constexpr char16_t dropped = 0;

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

bool isLetter(char16_t c)
{
    return c >= u'A' && c <= u'Z';
}

const clsCampo *fieldOfBox(const clsTR &tr, const QString &caixa)
{
    for (const clsCampo &campo : tr.Retorna_Campos())
        if (campo.temCaixaTexto() && campo.CaixaTexto == caixa)
            return &campo;
    return nullptr;
}

} // namespace

char16_t FiltraTecla(const clsTR &tr, const QString &caixa, char16_t tecla)
{
    if (tecla == backspace)
        return tecla;
    const clsCampo *campo = fieldOfBox(tr, caixa);
    if (!campo)
        return dropped;
    if (campo->Formato == u"N")
        return isDigit(tecla) ? tecla : dropped;

    const char16_t maiuscula = QChar(tecla).toUpper().unicode();
    switch (campo->FuncaoValidacao) {
    case 0:
        return isDigit(maiuscula) || isLetter(maiuscula) || maiuscula == u' ' ? maiuscula : dropped;
    case 1:
    case 9:
    case 10:
    case 20:
        return isLetter(maiuscula) || maiuscula == u' ' ? maiuscula : dropped;
    case 21:
        return maiuscula == u' ' ? maiuscula : dropped;
    default:
        return maiuscula;
    }
}

} // namespace Lumis::modConv142_02
