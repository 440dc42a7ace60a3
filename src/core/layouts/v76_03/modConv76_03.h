#pragma once

#include "core/dictionary/LineBinding.h"
#include "core/dictionary/clsTR.h"
#include "core/layouts/FieldRuleVerdict.h"
#include "core/versions/DictionaryVersion.h"

#include <QString>

#include <optional>

namespace Lumis::modConv76_03 {

/// The record types and field rules of 76/03, its row's dictionary in the version table.
extern const DictionaryVersion Dictionary;

/// The name of version 76/03 and of its dictionary: "7603".
QString RetornaNomeConvenio();

/// Makes the 76/03 dictionary the live one (modConvenios::gConvenio): buildLiveDictionary.
void MontaConvenio();

/// The record layouts that 76/03 has of its own, each a new record type bound to its dialog:
/// `frm7603_Tr<key>` for 53, 61R, 70, 75, 85 and 86, the 142/02 dialog of the same record for the
/// others. Records 11, 55, 60A, 74 and 90 are the 142/02 layouts (modConv142_02::MontaTR_11 …).
clsTR MontaTR_10();
clsTR MontaTR_50();
clsTR MontaTR_51();
clsTR MontaTR_53();
clsTR MontaTR_54();
clsTR MontaTR_56();
clsTR MontaTR_60M();
clsTR MontaTR_60D();
clsTR MontaTR_60I();
clsTR MontaTR_60R();
clsTR MontaTR_61();
clsTR MontaTR_61R();
clsTR MontaTR_70();
clsTR MontaTR_71();
clsTR MontaTR_75();
clsTR MontaTR_76();
clsTR MontaTR_77();
clsTR MontaTR_85();
clsTR MontaTR_86();

/// Checks \a valor against \a field by the 76/03 rules: the format and mandatory tests, then the
/// field's check code. The value is used as given (the caller trims a box's text). Answers the
/// message to show when the value is refused, nothing when it passes.
std::optional<QString> ValidaCampo(const clsCampo &field, const QString &valor);

/// Checks the boxed fields of \a tr in line order, each with its box's text in \a boxes trimmed
/// of blanks; answers the first field refused (its box and message), nothing when all pass.
std::optional<FieldRefusal> ValidaCampos(const clsTR &tr, const BoxTexts &boxes);

/// The 76/03 key filter: the character code that a key typed into the box \a box of a dialog of
/// \a tr inserts (a capital where the field takes capitals), or 0 when the key is dropped.
/// Backspace (8) always passes; a box bound to no field of \a tr takes no other key.
int FiltraTecla(const clsTR &tr, const QString &box, int key);

} // namespace Lumis::modConv76_03
