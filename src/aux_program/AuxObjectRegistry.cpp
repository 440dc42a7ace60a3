/*
 * Keeps each clsAux under an object path together with the name of its creator. Paths end in a
 * counter that only grows, so a released path is not reused within a run. access, release and
 * releaseAllOf compare the stored owner with the caller. Erasing an entry destroys its clsAux
 * through the unique_ptr.
 */
#include "aux_program/AuxObjectRegistry.h"

#include "aux_program/AuxNames.h"
#include "aux_program/clsAux.h"

#include <QStringList>

#include <algorithm>

namespace NorvikAux {

AuxObjectRegistry::AuxObjectRegistry(AuxWindows &windows)
    : m_windows(windows)
{ }

// The destructor is defaulted here, where clsAux is a complete type, as the unique_ptr requires.
AuxObjectRegistry::~AuxObjectRegistry() = default;

QString AuxObjectRegistry::create(const QString &owner)
{
    // The first object gets the factory path followed by "/Aux/1".
    const QString path = AuxNames::factoryPath() + u"/Aux/" + QString::number(++m_lastNumber);
    m_objects.emplace(path, Entry{owner, std::make_unique<clsAux>(m_windows)});
    return path;
}

AuxObjectRegistry::Access AuxObjectRegistry::access(const QString &path,
                                                    const QString &caller) const
{
    const auto found = m_objects.find(path);
    if (found == m_objects.end())
        return Access::UnknownObject;
    return found->second.owner == caller ? Access::Granted : Access::Denied;
}

clsAux *AuxObjectRegistry::object(const QString &path) const
{
    const auto found = m_objects.find(path);
    return found == m_objects.end() ? nullptr : found->second.object.get();
}

AuxObjectRegistry::Access AuxObjectRegistry::release(const QString &path, const QString &caller)
{
    const Access result = access(path, caller);
    // Only a granted release erases. An unknown or denied path leaves the registry unchanged.
    if (result == Access::Granted)
        m_objects.erase(path);
    return result;
}

QStringList AuxObjectRegistry::releaseAllOf(const QString &owner)
{
    QStringList paths;
    for (auto entry = m_objects.begin(); entry != m_objects.end();) {
        if (entry->second.owner == owner) {
            paths << entry->first;
            // erase returns the next entry, which keeps the loop valid while it removes entries.
            entry = m_objects.erase(entry);
        } else {
            ++entry;
        }
    }
    return paths;
}

bool AuxObjectRegistry::ownsAny(const QString &owner) const
{
    return std::any_of(m_objects.begin(), m_objects.end(),
                       [&owner](const auto &entry) { return entry.second.owner == owner; });
}

} // namespace NorvikAux
