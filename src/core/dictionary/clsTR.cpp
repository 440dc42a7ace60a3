/*
 * Lays out a record type's fields end to end as they are appended and builds their user messages
 * from each field's name.
 */
#include "core/dictionary/clsTR.h"

using namespace Qt::StringLiterals;

namespace Lumis {

QString invalidContentMessage(QStringView denominacao)
{
    return u"Conteúdo do campo \""_s + denominacao + u"\" inválido."_s;
}

void clsTR::Adiciona_Campo(clsCampo pCampo)
{
    // For example, after a field that ends at 2, a field of width 14 takes positions 3 to 16.
    pCampo.PosicaoIni = m_campos.isEmpty() ? qint16(1) : qint16(m_campos.last().PosicaoFim + 1);
    pCampo.PosicaoFim = qint16(pCampo.PosicaoIni + pCampo.Tamanho - 1);
    pCampo.Indice = m_indice;
    pCampo.MensagemInvalido = invalidContentMessage(pCampo.DenominacaoCampo);
    pCampo.MensagemObrigatorio
            = u"O Campo \""_s + pCampo.DenominacaoCampo + u"\" deve ser informado."_s;
    // The running index advances only here, so it always equals the field count plus 1.
    ++m_indice;
    m_campos.append(std::move(pCampo));
}

const clsCampo &clsTR::Retorna_Campo(int pIndice) const
{
    Q_ASSERT(pIndice >= 1 && pIndice <= Quantidade_Campos());
    return m_campos.at(pIndice - 1);
}

} // namespace Lumis
