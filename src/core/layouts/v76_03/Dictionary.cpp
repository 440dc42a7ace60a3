#include "core/dictionary/modConvenios.h"
#include "core/layouts/v142_02/modConv142_02.h"
#include "core/layouts/v76_03/modConv76_03.h"

namespace Lumis::modConv76_03 {

QString RetornaNomeConvenio()
{
    return QStringLiteral("7603");
}

void MontaConvenio()
{
    const auto vivo = modConvenios::gConvenio();
    if (vivo && vivo->sNome == RetornaNomeConvenio())
        return;

    auto convenio = std::make_shared<clsConvenio>();
    convenio->sNome = RetornaNomeConvenio();
    convenio->iCodigo = 3;
    // Records 11, 55, 60A, 74 and 90 are laid out as in 142/02. The order of the record types is
    // the order of the find window's record-type list.
    for (clsTR (*monta)() : {MontaTR_10,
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
                             modConv142_02::MontaTR_90})
        convenio->Adiciona_TR(monta());
    modConvenios::setGConvenio(std::move(convenio));
}

} // namespace Lumis::modConv76_03
