#include "core/layouts/Navigation.h"

#include "core/validators/FieldValidators.h"

namespace Lumis::modConvenios {

const clsCampo *CampoNaColuna(const clsTR &tr, int coluna, bool moveuEsquerda)
{
    const int posicao = moveuEsquerda ? coluna - 1 : coluna;
    for (const clsCampo &campo : tr.Retorna_Campos())
        if (campo.PosicaoIni <= posicao && posicao <= campo.PosicaoFim)
            return &campo;
    return nullptr;
}

void setDeclaredPeriod(const QString &dtInicial, const QString &dtFinal)
{
    if (const std::optional<QDate> inicial = modGeneral::fieldDate(dtInicial))
        modGeneral::gDtInicial = *inicial;
    if (const std::optional<QDate> final = modGeneral::fieldDate(dtFinal))
        modGeneral::gDtFinal = *final;
}

} // namespace Lumis::modConvenios
