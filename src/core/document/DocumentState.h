#pragma once

#include <QString>

/// Run state of the open document.
namespace Lumis::modGeneral {
/// Full path of the last file opened or saved under a new name; empty after a failed open.
extern QString gsArquivo;
} // namespace Lumis::modGeneral

namespace Lumis::modDocument {
/// The document has changes that are not saved.
extern bool gbAlterado;
/// Version name of the open file: the name of its row in the version table, e.g. "3199".
extern QString gsConvenio;
} // namespace Lumis::modDocument
