/*
 * Defines the open document's run-state globals, which start empty or false.
 */
#include "core/document/DocumentState.h"

namespace Lumis::modGeneral {
QString gsArquivo;
} // namespace Lumis::modGeneral

namespace Lumis::modDocument {
bool gbAlterado = false;
QString gsConvenio;
} // namespace Lumis::modDocument
