#include "core/layouts/v142_02/modConv142_02.h"

#include "core/versions/LayoutVersions.h"

namespace Lumis::modConv142_02 {

namespace {

// The order of the record types is the order of the find window's record-type list.
constexpr RecordTypeBuilder RecordTypes[] = {
        MontaTR_10, MontaTR_11,  MontaTR_50,  MontaTR_51,  MontaTR_53,  MontaTR_54,  MontaTR_55,
        MontaTR_56, MontaTR_60M, MontaTR_60A, MontaTR_60D, MontaTR_60I, MontaTR_60R, MontaTR_61,
        MontaTR_70, MontaTR_71,  MontaTR_74,  MontaTR_75,  MontaTR_76,  MontaTR_77,  MontaTR_90,
};

} // namespace

constexpr DictionaryVersion Dictionary{RecordTypes, &ValidaCampo, &ValidaCampos, &FiltraTecla};

QString RetornaNomeConvenio()
{
    return layoutVersionOf(Dictionary).name.toString();
}

void MontaConvenio()
{
    buildLiveDictionary(Dictionary);
}

} // namespace Lumis::modConv142_02
