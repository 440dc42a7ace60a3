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
/// start does what an installer's database step would). The set-up runs on a thread of its own
/// while the splash stays live; a wait for another set-up is logged and shown on the splash as it
/// starts (\a wait bounds it). A failure to create the instance is logged and the program starts
/// without the database, as with no instance; the gate's notice says that the lookup tables are
/// not available, and why.
DatabaseGate openInstalledLookupDatabase(const QString &installedData, BuildingLockWait wait = {});

} // namespace Lumis
