/*
 * Holds a layout version's record types as shared const pointers in insertion order. It finds them
 * by position, by key or by dialog name; each search is linear and returns the first match.
 */
#include "core/dictionary/clsConvenio.h"

#include "core/common/Blanks.h"

#include <algorithm>

namespace Lumis {

namespace {
// Keys are compared trimmed and in capitals, so " 60m" finds "60M".
QString chaveComparavel(const QString &tipo)
{
    return trimBlanks(tipo).toUpper();
}
} // namespace

void clsConvenio::Adiciona_TR(clsTR pTR)
{
    m_trs.append(std::make_shared<const clsTR>(std::move(pTR)));
}

std::shared_ptr<const clsTR> clsConvenio::Retorna_TR_Indice(int pIndice) const
{
    Q_ASSERT(pIndice >= 1 && pIndice <= Quantidade_TRs());
    // Positions are 1-based, and the assert checks them only in debug builds.
    return m_trs.at(pIndice - 1);
}

std::shared_ptr<const clsTR> clsConvenio::Retorna_TR_Tipo(const QString &pTipo) const
{
    const QString procurado = chaveComparavel(pTipo);
    const auto found = std::find_if(m_trs.cbegin(), m_trs.cend(), [&](const auto &tr) {
        return chaveComparavel(tr->sTipo) == procurado;
    });
    return found == m_trs.cend() ? nullptr : *found;
}

std::shared_ptr<const clsTR> clsConvenio::Retorna_TR_Form(const QString &pFormName) const
{
    const auto found = std::find_if(m_trs.cbegin(), m_trs.cend(),
                                    [&](const auto &tr) { return tr->Formulario == pFormName; });
    return found == m_trs.cend() ? nullptr : *found;
}

} // namespace Lumis
