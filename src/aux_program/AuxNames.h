#pragma once

#include <QString>

/// The auxiliary program's names on the session bus.
namespace NorvikAux::AuxNames {

inline QString service()
{
    return QStringLiteral("br.lumis.NorvikAux");
}

inline QString factoryPath()
{
    return QStringLiteral("/br/lumis/NorvikAux");
}

inline QString auxInterface()
{
    return QStringLiteral("br.lumis.NorvikAux.Aux");
}

} // namespace NorvikAux::AuxNames
