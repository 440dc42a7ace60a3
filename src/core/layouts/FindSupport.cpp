/*
 * Builds the data of the find window from a dictionary: the record keys, the column list with its
 * field starts, and the width or index of a field chosen by position or by index. A null
 * dictionary or record type gives an empty list, a list holding only the empty entry, or 0.
 */
#include "core/layouts/FindSupport.h"

namespace Lumis::modConvenios {

QStringList recordTypeKeys(const clsConvenio *convenio)
{
    QStringList tipos;
    if (convenio)
        for (const auto &tr : convenio->Retorna_TRs())
            tipos << tr->sTipo;
    return tipos;
}

QList<ColumnItem> columnItems(const clsTR *tr)
{
    QList<ColumnItem> itens{ColumnItem{}};
    if (!tr)
        return itens;
    for (const clsCampo &field : tr->Retorna_Campos()) {
        // Each entry's data is the start of the field listed after it.
        itens.back().dado = field.PosicaoIni - 1;
        const bool recordKey = field.DenominacaoCampo.toUpper() == u"TIPO";
        itens << ColumnItem{recordKey ? QStringLiteral("TR") : field.DenominacaoCampo};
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
    for (const clsCampo &field : tr->Retorna_Campos())
        if (field.PosicaoIni <= numero && numero <= field.PosicaoFim)
            return field.Tamanho;
    return 0;
}

qint16 Find_IndiceTR(const clsTR *tr, qint32 posicao, qint32 base)
{
    if (!tr)
        return 0;
    const QList<clsCampo> &fields = tr->Retorna_Campos();
    for (qsizetype i = 0; i < fields.size(); ++i)
        if (fields.at(i).PosicaoIni - 1 + base == posicao)
            return qint16(i);
    return 0;
}

} // namespace Lumis::modConvenios
