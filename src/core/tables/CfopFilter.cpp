/*
 * Maps an age and a direction chosen for CFOP codes to a filter condition on Cfop_Codigo, written
 * in SQL syntax, by looking the pair up in a fixed table.
 */
#include "core/tables/CfopFilter.h"

namespace Lumis {

namespace {

struct CfopCondition
{
    CfopAge age;
    CfopDirection direction;
    // Each text is a ready condition; for example, Novos with Entradas keeps codes from 1000
    // through 4999.
    const char16_t *condition;
};

// clang-format off
constexpr CfopCondition conditions[] = {
    {CfopAge::Todos,   CfopDirection::Todos,    u""},
    {CfopAge::Todos,   CfopDirection::Entradas, u"Cfop_Codigo < 500 OR (Cfop_Codigo >= 1000 AND Cfop_Codigo < 5000)"},
    {CfopAge::Todos,   CfopDirection::Saidas,   u"(Cfop_Codigo >= 500 AND Cfop_Codigo < 1000) OR Cfop_Codigo >= 5000"},
    {CfopAge::Antigos, CfopDirection::Todos,    u"Cfop_Codigo < 1000"},
    {CfopAge::Antigos, CfopDirection::Entradas, u"Cfop_Codigo < 500"},
    {CfopAge::Antigos, CfopDirection::Saidas,   u"Cfop_Codigo >= 500 AND Cfop_Codigo < 1000"},
    {CfopAge::Novos,   CfopDirection::Todos,    u"Cfop_Codigo >= 1000"},
    {CfopAge::Novos,   CfopDirection::Entradas, u"Cfop_Codigo >= 1000 AND Cfop_Codigo < 5000"},
    {CfopAge::Novos,   CfopDirection::Saidas,   u"Cfop_Codigo >= 5000"},
};
// clang-format on

} // namespace

QString cfopFilterCondition(std::optional<CfopAge> age, std::optional<CfopDirection> direction)
{
    if (!age || !direction)
        return QString();
    for (const CfopCondition &entry : conditions) {
        if (entry.age == *age && entry.direction == *direction)
            return QString::fromUtf16(entry.condition);
    }
    return QString();
}

} // namespace Lumis
