/*
 * Filters one keystroke for a text box. Backspace (8) always passes, and a box with no field in tr
 * yields the dropped value. Numeric "N" fields keep only digits. Other fields take the upper-cased
 * key, which some FuncaoValidacao codes then narrow to letters, digits or space.
 */
#include "core/layouts/v142_02/modConv142_02.h"

#include "core/validators/FieldValidators.h"

namespace Lumis::modConv142_02 {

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

const clsCampo *fieldOfBox(const clsTR &tr, const QString &caixa)
{
    for (const clsCampo &campo : tr.Retorna_Campos())
        if (campo.temCaixaTexto() && campo.CaixaTexto == caixa)
            return &campo;
    return nullptr;
}

} // namespace

int FiltraTecla(const clsTR &tr, const QString &caixa, int tecla)
{
    if (tecla == backspace)
        return tecla;
    const clsCampo *campo = fieldOfBox(tr, caixa);
    if (!campo)
        return dropped;
    if (campo->Formato == u"N")
        return isDigit(tecla) ? tecla : dropped;

    // Upper-casing before the A–Z test lets lower-case letters through: 'a' (97) becomes 'A' (65)
    // and is returned in that upper-case form.
    const int maiuscula = int(QChar::toUpper(char32_t(tecla)));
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
