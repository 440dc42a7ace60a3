#pragma once

#include "gui/dialogs/legacy/LegacyDialogSet.h"

namespace Lumis {

namespace Dialogs6698 {

/// The 13 record dialogs of 66/98 ("frm6698_Tr10" … "frm6698_Tr90"), by record key.
LegacyDialogSet &dialogs();

/// Makes version 66/98 known to the document window: the caret's record of a 66/98 file shows
/// in the 66/98 dialogs. Called once when the program starts.
void registerVersion();

} // namespace Dialogs6698

} // namespace Lumis
