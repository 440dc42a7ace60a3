#pragma once

#include "core/database/LookupInstanceSetup.h"
#include "gui/app/Startup.h"

namespace Lumis {

/// Start-up's way to the lookup database on this computer: checks the user's embedded server
/// and opens modGeneral::gcnBanco (a server of a version not approved is refused with the
/// server-version warning in the warning box), then reads the minimum program version from it.
/// Every other failure is silent and leaves the gate closed.
DatabaseGate openLookupDatabase();

/// openLookupDatabase for an installed program, which ships its lookup data in \a installedData:
/// when this user has no lookup instance yet, it is created from that data first (the first
/// start does what an installer's database step would). A wait for another set-up is logged as it
/// starts (\a wait bounds it); a failure to create the instance is logged and the program starts
/// without the database, as with no instance.
DatabaseGate openInstalledLookupDatabase(const QString &installedData, BuildingLockWait wait = {});

} // namespace Lumis
