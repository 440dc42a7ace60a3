#pragma once

#include "gui/dialogs/RecordDialogDesign.h"

#include <QString>

#include <span>

namespace Lumis {

class DocumentView;
class LegacyRecordDialog;

namespace Dialogs3199 {

/// The designs of the fourteen 31/99 record dialogs, in the order of the record types.
std::span<const RecordDialogDesign> designs();

/// The one instance of the 31/99 record dialog named \a formName ("frm3199_Tr10" …), created
/// hidden and in view mode on first use, and again after it was closed; nullptr for a name that
/// is not one of them.
LegacyRecordDialog *dialog(const QString &formName);

/// Makes version 31/99 known to the document window: the caret's record shows in these dialogs.
/// Called once when the main window is created.
void RegistraConvenio();

} // namespace Dialogs3199

namespace modConv31_99 {

/// The 31/99 navigator: shows the record of the 1-based line \a linha of \a box, whose record
/// key is \a tipo, in its dialog, with the field under the 1-based column \a coluna (the one left
/// of it when \a movidoEsquerda) selected. A key that 31/99 does not have (compared exactly)
/// shows the invalid-record panel.
void NavegarC3199(DocumentView &box, qint32 linha, qint16 coluna, const QString &tipo,
                  bool &movidoEsquerda);

} // namespace modConv31_99

} // namespace Lumis
