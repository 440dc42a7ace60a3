#pragma once

#include "gui/dialogs/RecordDialogDesign.h"

#include <QString>

#include <span>

namespace Lumis {

class RecordDialog;
struct RecordRules;

namespace Dialogs142_02 {

/// The designs of the 21 record dialogs of 142/02, in dictionary order.
std::span<const RecordDialogDesign> designs();

/// The rules every dictionary dialog applies: the validation and key-filter dispatchers of the
/// live dictionary's version.
RecordRules rules();

/// The one instance of the 142/02 record dialog named \a formName ("frm14202_Tr10" …), created
/// hidden and in view mode on first use, and again after it was closed; nullptr for a name that
/// is not one of them.
RecordDialog *dialog(const QString &formName);

/// Creates every 142/02 record dialog that does not exist yet, hidden and in view mode, one per
/// turn of the event loop, as building the 142/02 dictionary does.
void loadDialogs();

/// Makes version 142/02 known to the document window: opening a 142/02 file builds the 142/02
/// dictionary and loads its dialogs, and the caret's record shows in these dialogs. Called once
/// when the program starts.
void registerVersion();

} // namespace Dialogs142_02

} // namespace Lumis
