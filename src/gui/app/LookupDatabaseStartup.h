#pragma once

#include "gui/app/Startup.h"

namespace Lumis {

/// Start-up's way to the lookup database on this computer: checks the user's embedded server
/// and opens modGeneral::gcnBanco (a server of a version not approved is refused with the
/// server-version warning in the warning box), then reads the minimum program version from it.
/// Every other failure is silent and leaves the gate closed.
DatabaseGate openLookupDatabase();

} // namespace Lumis
