#pragma once

#include "gui/dialogs/RecordDialogDesign.h"

#include <QStringView>

#include <span>

namespace Lumis {

class LegacyRecordDialog;

namespace Dialogs6698 {

/// The designs of the 13 record dialogs of 66/98, in file order.
std::span<const RecordDialogDesign> designs();

/// The one instance of the 66/98 dialog of record type \a chave ("10" … "90", exact), created
/// hidden and in view mode on first use, and again after it was closed; nullptr for any other
/// key.
LegacyRecordDialog *dialog(QStringView chave);

} // namespace Dialogs6698

} // namespace Lumis
