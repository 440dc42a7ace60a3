#pragma once

#include <QString>

namespace Lumis::modTRs {

/// Text of the line the current record dialog shows: set when a dialog is filled from the
/// document and after a write-back; "Cancelar" restores the boxes from it.
inline QString gsLinha;

/// Characters 1-2 of the current line without blanks ("60" for every record 60 line): set by
/// the navigator of the dictionary versions on every move.
inline QString gsTR;

/// Character 3 of the current line without blanks ("M" or "A") for the 31/99 records 60M and
/// 60A, whose rebuilt line starts with gsTR and this letter; set by the 31/99 navigator.
inline QString gsSubTipo;

} // namespace Lumis::modTRs
