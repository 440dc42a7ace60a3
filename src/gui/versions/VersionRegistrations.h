#pragma once

#include <span>

namespace Lumis {

/// How the windows learn one layout version of the version table (core/versions/LayoutVersions.h):
/// its call that registers the version's navigator, dialogs and dictionary builder.
struct VersionRegistration
{
    /// The structure code of the version's row.
    char16_t code;
    void (*registerVersion)();
};

/// One registration per row of the version table, in its order.
std::span<const VersionRegistration> versionRegistrations();

/// Registers every layout version with the document window. Called once when the program starts.
void registerLayoutVersions();

} // namespace Lumis
