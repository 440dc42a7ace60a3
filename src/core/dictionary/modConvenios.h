#pragma once

#include "core/dictionary/clsConvenio.h"

#include <memory>

namespace Lumis::modConvenios {

/// The live layout dictionary, the one of the open file's version when that is 142/02 or 76/03;
/// null until the first such file is opened. Holders keep the dictionary they got alive even
/// when another one becomes live meanwhile.
std::shared_ptr<const clsConvenio> gConvenio();

/// Makes \a completo, a completely built dictionary, the live one. A dictionary is built apart
/// and handed over only when complete, so a failed build leaves the previous one live.
void setGConvenio(std::shared_ptr<const clsConvenio> completo);

} // namespace Lumis::modConvenios
