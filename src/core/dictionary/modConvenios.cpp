/*
 * Keeps the live dictionary in a function-local static shared pointer. Readers get a copy, so a
 * replacement never frees a dictionary still held.
 */
#include "core/dictionary/modConvenios.h"

namespace Lumis::modConvenios {

namespace {
std::shared_ptr<const clsConvenio> &liveDictionary()
{
    static std::shared_ptr<const clsConvenio> convenio;
    return convenio;
}
} // namespace

std::shared_ptr<const clsConvenio> gConvenio()
{
    return liveDictionary();
}

void setGConvenio(std::shared_ptr<const clsConvenio> completo)
{
    liveDictionary() = std::move(completo);
}

} // namespace Lumis::modConvenios
