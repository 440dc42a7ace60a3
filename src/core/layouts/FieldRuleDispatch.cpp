#include "core/layouts/FieldRuleDispatch.h"

#include "core/dictionary/modConvenios.h"
#include "core/layouts/v142_02/modConv142_02.h"
#include "core/layouts/v76_03/modConv76_03.h"

namespace Lumis::modConvenios {

namespace {

bool convenioVivoE(const QString &nome)
{
    const auto convenio = gConvenio();
    return convenio && convenio->sNome == nome;
}

} // namespace

std::optional<CampoRecusado> ValidaCampos(const clsTR &tr, const TextosCaixas &caixas)
{
    if (convenioVivoE(modConv142_02::RetornaNomeConvenio()))
        return modConv142_02::ValidaCampos(tr, caixas);
    if (convenioVivoE(modConv76_03::RetornaNomeConvenio()))
        return modConv76_03::ValidaCampos(tr, caixas);
    return CampoRecusado{};
}

int ControlaKeyPress(const QString &caixa, const clsTR &tr, int tecla)
{
    if (convenioVivoE(modConv142_02::RetornaNomeConvenio()))
        return modConv142_02::FiltraTecla(tr, caixa, tecla);
    if (convenioVivoE(modConv76_03::RetornaNomeConvenio()))
        return modConv76_03::FiltraTecla(tr, caixa, tecla);
    return tecla;
}

} // namespace Lumis::modConvenios
