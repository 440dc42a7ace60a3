#include "core/dictionary/modConvenios.h"

namespace Lumis::modConvenios {

namespace {
std::shared_ptr<const clsConvenio> &convenioVivo()
{
    static std::shared_ptr<const clsConvenio> convenio;
    return convenio;
}
} // namespace

std::shared_ptr<const clsConvenio> gConvenio()
{
    return convenioVivo();
}

void setGConvenio(std::shared_ptr<const clsConvenio> completo)
{
    convenioVivo() = std::move(completo);
}

} // namespace Lumis::modConvenios
