#include "core/layouts/v76_03/modConv76_03.h"

#include "core/layouts/v142_02/modConv142_02.h"
#include "core/versions/LayoutVersions.h"

namespace Lumis::modConv76_03 {

namespace {

// Records 11, 55, 60A, 74 and 90 are laid out as in 142/02. The order of the record types is the
// order of the find window's record-type list.
constexpr RecordTypeBuilder RecordTypes[] = {
        MontaTR_10,
        modConv142_02::MontaTR_11,
        MontaTR_50,
        MontaTR_51,
        MontaTR_53,
        MontaTR_54,
        modConv142_02::MontaTR_55,
        MontaTR_56,
        MontaTR_60M,
        modConv142_02::MontaTR_60A,
        MontaTR_60D,
        MontaTR_60I,
        MontaTR_60R,
        MontaTR_61,
        MontaTR_61R,
        MontaTR_70,
        MontaTR_71,
        modConv142_02::MontaTR_74,
        MontaTR_75,
        MontaTR_76,
        MontaTR_77,
        MontaTR_85,
        MontaTR_86,
        modConv142_02::MontaTR_90,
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

} // namespace Lumis::modConv76_03
