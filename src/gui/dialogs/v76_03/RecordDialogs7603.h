#pragma once

#include "gui/dialogs/RecordDialogDesign.h"

#include <QString>

#include <span>

namespace Lumis {

class RecordDialog;

namespace Dialogs7603 {

/// The designs of the six record dialogs that only 76/03 has (53, 61R, 70, 75, 85, 86), in
/// dictionary order.
std::span<const RecordDialogDesign> designs();

/// The one instance of the 76/03 record dialog named \a formName ("frm7603_Tr53" …), created
/// hidden and in view mode on first use, and again after it was closed; nullptr for a name that
/// is not one of them.
RecordDialog *dialog(const QString &formName);

/// Creates every dialog that the 76/03 dictionary binds and that does not exist yet (its own six
/// and the 142/02 dialogs it shares), hidden and in view mode, one per turn of the event loop,
/// as building the dictionary does.
void loadDialogs();

/// Makes version 76/03 known to the document window: opening a 76/03 file builds the 76/03
/// dictionary (replacing a 142/02 one) and loads its dialogs, and the caret's record shows in
/// them. Called once when the program starts.
void registerVersion();

} // namespace Dialogs7603

} // namespace Lumis
