#pragma once

#include "gui/dialogs/legacy/LegacyDialogSet.h"

namespace Lumis {

namespace Dialogs3199 {

/// The fourteen 31/99 record dialogs ("frm3199_Tr10" … "frm3199_Tr90"), by record key.
LegacyDialogSet &dialogs();

/// Makes version 31/99 known to the document window: the caret's record shows in these dialogs.
/// Called once when the program starts.
void registerVersion();

} // namespace Dialogs3199

} // namespace Lumis
