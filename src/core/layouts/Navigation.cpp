/*
 * Maps a caret column to the record field under it and records a header's declared period in
 * modGeneral's date globals.
 */
#include "core/layouts/Navigation.h"

#include "core/validators/FieldValidators.h"

namespace Lumis::modConvenios {

const clsCampo *fieldUnderColumn(const clsTR &tr, int coluna, bool movedLeft)
{
    // For example, a caret at column 10 after moving left inspects column 9.
    const int posicao = movedLeft ? coluna - 1 : coluna;
    for (const clsCampo &field : tr.Retorna_Campos())
        if (field.PosicaoIni <= posicao && posicao <= field.PosicaoFim)
            return &field;
    return nullptr;
}

void setDeclaredPeriod(const QString &dtInicial, const QString &dtFinal)
{
    if (const std::optional<QDate> first = modGeneral::fieldDate(dtInicial))
        modGeneral::gDtInicial = *first;
    if (const std::optional<QDate> final = modGeneral::fieldDate(dtFinal))
        modGeneral::gDtFinal = *final;
}

} // namespace Lumis::modConvenios
