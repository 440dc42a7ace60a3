#pragma once

#include "core/dictionary/LineBinding.h"
#include "core/dictionary/clsTR.h"
#include "core/layouts/FieldRuleVerdict.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <span>

namespace Lumis {

/// Builds one record type of a layout dictionary, complete and bound to its dialog.
using RecordTypeBuilder = clsTR (*)();

/// What a layout version with a layout dictionary (142/02, 76/03) has of its own: its record types
/// and its field rules. Its structure code and name are its row of the version table.
struct DictionaryVersion
{
    /// The record types, in the order of the find window's record-type list.
    std::span<const RecordTypeBuilder> recordTypes;
    /// Checks a value against a field: the message of a refusal, nothing when the value passes.
    std::optional<QString> (*checkField)(const clsCampo &field, const QString &valor);
    /// Checks a record dialog's boxes in line order: the first field refused, if any.
    std::optional<FieldRefusal> (*checkFields)(const clsTR &tr, const BoxTexts &boxes);
    /// Filters a key typed into a box: the code to insert, or 0 to drop the key.
    int (*filterKey)(const clsTR &tr, const QString &box, int key);
};

/// Makes the dictionary of \a dictionary's version the live one (modConvenios::gConvenio). Keeps
/// the live one when it already is that version's; otherwise builds a new one apart, and only
/// the completely built dictionary replaces the one in force.
void buildLiveDictionary(const DictionaryVersion &dictionary);

/// The dictionary version named \a name ("14202", "7603"); null for a version without a layout
/// dictionary or an unknown name.
const DictionaryVersion *dictionaryVersionNamed(QStringView name);

/// The version of the live layout dictionary; null while there is none.
const DictionaryVersion *liveDictionaryVersion();

} // namespace Lumis
