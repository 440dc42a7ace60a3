#include "core/dictionary/modConvenios.h"
#include "core/layouts/v142_02/modConv142_02.h"

namespace Lumis::modConv142_02 {

QString RetornaNomeConvenio()
{
    return QStringLiteral("14202");
}

void MontaConvenio()
{
    const auto vivo = modConvenios::gConvenio();
    if (vivo && vivo->sNome == RetornaNomeConvenio())
        return;

    auto convenio = std::make_shared<clsConvenio>();
    convenio->sNome = RetornaNomeConvenio();
    convenio->iCodigo = 2;
    // The order of the record types is the order of the find window's record-type list.
    for (clsTR (*monta)() :
         {MontaTR_10, MontaTR_11,  MontaTR_50,  MontaTR_51,  MontaTR_53,  MontaTR_54,  MontaTR_55,
          MontaTR_56, MontaTR_60M, MontaTR_60A, MontaTR_60D, MontaTR_60I, MontaTR_60R, MontaTR_61,
          MontaTR_70, MontaTR_71,  MontaTR_74,  MontaTR_75,  MontaTR_76,  MontaTR_77,  MontaTR_90})
        convenio->Adiciona_TR(monta());
    modConvenios::setGConvenio(std::move(convenio));
}

} // namespace Lumis::modConv142_02
