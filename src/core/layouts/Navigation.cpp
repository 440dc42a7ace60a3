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

void DeclaraPeriodo(const QString &dtInicial, const QString &dtFinal)
{
    const auto comoData
            = [](const QString &texto) { return QDate::fromString(texto, u"yyyyMMdd"); };
    if (modGeneral::ValidaData(dtInicial))
        modGeneral::gDtInicial = comoData(dtInicial);
    if (modGeneral::ValidaData(dtFinal))
        modGeneral::gDtFinal = comoData(dtFinal);
}

} // namespace Lumis::modConvenios
