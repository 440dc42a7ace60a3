#pragma once

#include <QString>

#include <optional>

namespace Lumis {

/// The age group of the CFOP table's filter: old codes are below 1000, new codes from 1000.
enum class CfopAge { Todos, Antigos, Novos };

/// The direction group: entries are below 500 and 1000 to 4999, exits 500 to 999 and from 5000.
enum class CfopDirection { Todos, Entradas, Saidas };

/// The condition on Cfop_Codigo for the marked tool of each group, or an empty text for all
/// codes (also when a group has no marked tool).
QString cfopFilterCondition(std::optional<CfopAge> age, std::optional<CfopDirection> direction);

} // namespace Lumis
