#pragma once

#include <QString>

namespace Lumis {

class DocumentView;

namespace modConv66_98 {

/// Shows the record of the caret line of a 66/98 file in its dialog under the document: the
/// dialog of record type \a tipo is filled from the 1-based line \a linha (records 10 and 11 only
/// when their dialog is not the one shown; opening the record-10 dialog declares the file's
/// period), the field under the 1-based column \a coluna (the one left of it when
/// \a movidoEsquerda) is selected in \a box and its help shown, and the focus goes back to the
/// document. A key that 66/98 does not have shows the invalid-record panel.
void NavegarC6698(DocumentView &box, qint32 linha, qint16 coluna, const QString &tipo,
                  bool &movidoEsquerda);

} // namespace modConv66_98

namespace Dialogs6698 {

/// Makes version 66/98 known to the document window: the caret's record of a 66/98 file shows
/// in the 66/98 dialogs. Called once when the program starts.
void RegistraConvenio();

} // namespace Dialogs6698

} // namespace Lumis
