#pragma once

#include "core/dictionary/LineBinding.h"
#include "core/dictionary/clsTR.h"
#include "core/layouts/FieldRuleVerdict.h"

#include <optional>

namespace Lumis::modConvenios {

/// Checks the boxes of a record dialog of \a tr by the rules of the live dictionary's version.
/// Answers the first field refused, nothing when every field passes. Without a live dictionary
/// of a known version every update is refused, with an empty message.
std::optional<FieldRefusal> ValidaCampos(const clsTR &tr, const BoxTexts &boxes);

/// Filters a key typed into the box \a box of a dialog of \a tr by the live dictionary's
/// version: answers the key code to insert, or modGeneral::DroppedKey to drop the key. A key
/// passes unchanged when no version's filter applies.
int ControlaKeyPress(const QString &box, const clsTR &tr, int key);

} // namespace Lumis::modConvenios
