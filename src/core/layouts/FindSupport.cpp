#include "core/layouts/FindSupport.h"

namespace Lumis::modConvenios {

QStringList Find_ListaTRs(const clsConvenio *convenio)
{
    QStringList tipos;
    if (convenio)
        for (const auto &tr : convenio->Retorna_TRs())
            tipos << tr->sTipo;
    return tipos;
}

QList<ItemColuna> Find_ListaCampos(const clsTR *tr)
{
    QList<ItemColuna> itens{ItemColuna{}};
    if (!tr)
        return itens;
    for (const clsCampo &campo : tr->Retorna_Campos()) {
        // Each entry's data is the start of the field listed after it.
        itens.back().dado = campo.PosicaoIni - 1;
        const bool chave = campo.DenominacaoCampo.toUpper() == u"TIPO";
        itens << ItemColuna{chave ? QStringLiteral("TR") : campo.DenominacaoCampo};
    }
    return itens;
}

qint16 Find_LargurasTR(const clsTR *tr, int numero, bool porPosicao)
{
    if (!tr)
        return 0;
    if (!porPosicao)
        return numero >= 0 && numero < tr->Quantidade_Campos()
                       ? tr->Retorna_Campo(numero + 1).Tamanho
                       : 0;
    for (const clsCampo &campo : tr->Retorna_Campos())
        if (campo.PosicaoIni <= numero && numero <= campo.PosicaoFim)
            return campo.Tamanho;
    return 0;
}

qint16 Find_IndiceTR(const clsTR *tr, qint32 posicao, qint32 base)
{
    if (!tr)
        return 0;
    const QList<clsCampo> &campos = tr->Retorna_Campos();
    for (qsizetype i = 0; i < campos.size(); ++i)
        if (campos.at(i).PosicaoIni - 1 + base == posicao)
            return qint16(i);
    return 0;
}

} // namespace Lumis::modConvenios
