#pragma once

#include <QString>

namespace Lumis::modTRs {

/// Text of the line the current record dialog shows: set when a dialog is filled from the
/// document and after a write-back; "Cancelar" restores the boxes from it.
inline QString gsLinha;

} // namespace Lumis::modTRs
