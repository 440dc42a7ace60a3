#include "core/layouts/FieldRuleDispatch.h"

#include "core/versions/DictionaryVersion.h"

namespace Lumis::modConvenios {

std::optional<CampoRecusado> ValidaCampos(const clsTR &tr, const TextosCaixas &caixas)
{
    if (const DictionaryVersion *version = liveDictionaryVersion())
        return version->checkFields(tr, caixas);
    return CampoRecusado{};
}

int ControlaKeyPress(const QString &caixa, const clsTR &tr, int tecla)
{
    const DictionaryVersion *version = liveDictionaryVersion();
    return version ? version->filterKey(tr, caixa, tecla) : tecla;
}

} // namespace Lumis::modConvenios
