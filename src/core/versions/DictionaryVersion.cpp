/*
 * Installs and looks up layout dictionaries through the version table: a dictionary takes its name
 * and code from its table row, and the live dictionary is traced back to its version by that name.
 */
#include "core/versions/DictionaryVersion.h"

#include "core/dictionary/modConvenios.h"
#include "core/versions/LayoutVersions.h"

namespace Lumis {

void buildLiveDictionary(const DictionaryVersion &dictionary)
{
    const LayoutVersion &version = layoutVersionOf(dictionary);
    const auto live = modConvenios::gConvenio();
    if (live && live->sNome == version.name)
        return;

    auto convenio = std::make_shared<clsConvenio>();
    convenio->sNome = version.name.toString();
    // The structure code is a digit character, so 76/03's u'3' gives iCodigo 3.
    convenio->iCodigo = qint16(QChar(version.code).digitValue());
    for (const RecordTypeBuilder build : dictionary.recordTypes)
        convenio->Adiciona_TR(build());
    // The live dictionary is replaced only here, after every record type has been added.
    modConvenios::setGConvenio(std::move(convenio));
}

const DictionaryVersion *dictionaryVersionNamed(QStringView name)
{
    const LayoutVersion *version = layoutVersionNamed(name);
    return version ? version->dictionary : nullptr;
}

const DictionaryVersion *liveDictionaryVersion()
{
    const auto live = modConvenios::gConvenio();
    return live ? dictionaryVersionNamed(live->sNome) : nullptr;
}

} // namespace Lumis
