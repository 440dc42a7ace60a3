/*
 * Binds each structure code to the call that registers that layout version. versionRegistrations
 * hands out the fixed table for lookups, and registerLayoutVersions runs each entry's call in
 * table order, from code '0' to '3'.
 */
#include "gui/versions/VersionRegistrations.h"

#include "gui/dialogs/v142_02/RecordDialogs142_02.h"
#include "gui/dialogs/v31_99/RecordDialogs3199.h"
#include "gui/dialogs/v66_98/RecordDialogs6698.h"
#include "gui/dialogs/v76_03/RecordDialogs7603.h"

namespace Lumis {

namespace {

// clang-format off
constexpr VersionRegistration Registrations[] = {
    {u'0', &Dialogs6698::registerVersion},
    {u'1', &Dialogs3199::registerVersion},
    {u'2', &Dialogs142_02::registerVersion},
    {u'3', &Dialogs7603::registerVersion},
};
// clang-format on

} // namespace

std::span<const VersionRegistration> versionRegistrations()
{
    return Registrations;
}

void registerLayoutVersions()
{
    for (const VersionRegistration &registration : Registrations)
        registration.registerVersion();
}

} // namespace Lumis
