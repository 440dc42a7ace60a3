#pragma once

#include <QString>

#include <map>
#include <memory>

namespace NorvikAux {

class AuxWindows;
class clsAux;

/// The living auxiliary objects, each under its own object path and with the peer that created
/// it. Only that peer may use or release an object.
class AuxObjectRegistry
{
public:
    enum class Access { Granted, UnknownObject, Denied };

    explicit AuxObjectRegistry(AuxWindows &windows);
    ~AuxObjectRegistry();

    /// Creates an object for \a owner and answers its new path.
    QString create(const QString &owner);
    /// Whether \a caller may use the object at \a path.
    Access access(const QString &path, const QString &caller) const;
    /// The object at \a path, or nullptr.
    clsAux *object(const QString &path) const;
    /// Releases the object at \a path when \a caller created it; answers the access found.
    Access release(const QString &path, const QString &caller);
    /// Releases every object \a owner created (it left the bus); answers their paths.
    QStringList releaseAllOf(const QString &owner);
    bool ownsAny(const QString &owner) const;
    bool isEmpty() const { return m_objects.empty(); }

private:
    struct Entry
    {
        QString owner;
        std::unique_ptr<clsAux> object;
    };

    AuxWindows &m_windows;
    std::map<QString, Entry> m_objects;
    int m_lastNumber = 0;
};

} // namespace NorvikAux
