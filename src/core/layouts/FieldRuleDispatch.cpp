/*
 * Routes field checks and key filtering to the rules of the live dictionary's version. Without a
 * live version, every update is refused with an empty FieldRefusal, and keys pass unchanged.
 */
#include "core/layouts/FieldRuleDispatch.h"

#include "core/versions/DictionaryVersion.h"

namespace Lumis::modConvenios {

std::optional<FieldRefusal> ValidaCampos(const clsTR &tr, const BoxTexts &boxes)
{
    if (const DictionaryVersion *version = liveDictionaryVersion())
        return version->checkFields(tr, boxes);
    return FieldRefusal{};
}

int ControlaKeyPress(const QString &box, const clsTR &tr, int key)
{
    const DictionaryVersion *version = liveDictionaryVersion();
    return version ? version->filterKey(tr, box, key) : key;
}

} // namespace Lumis::modConvenios
