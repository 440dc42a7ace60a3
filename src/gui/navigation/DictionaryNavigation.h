#pragma once

#include "core/dictionary/clsConvenio.h"

#include <QString>

#include <functional>

namespace Lumis {

class DocumentView;
class RecordDialog;

namespace modConvenios {

/// Hides the record dialog now shown under the document (modGeneral::gfrmTRAtual), when it is
/// visible; it stays loaded and keeps its values.
void hideCurrentDialog();

/// Shows \a dialog under the document as the current record dialog (modGeneral::gfrmTRAtual):
/// placed outside the visible area first, then laid out under the document.
void showDialog(RecordDialog &dialog);

/// Finds the record dialog named by a record type's `Formulario`, or answers nullptr.
using DialogResolver = std::function<RecordDialog *(const QString &formName)>;

/// Adds \a resolve to the ways Navegar finds a record type's dialog; each version's dialogs
/// register theirs once.
void registerDialogResolver(DialogResolver resolve);

/// Makes the dictionary version \a nome ("14202", "7603") known to the document window: its
/// dialogs are found by \a resolve (registered once however often this runs), the caret's record
/// shows through the live dictionary, and opening a file of the version runs \a monta.
void registerVersion(const QString &nome, DialogResolver resolve, std::function<void()> monta);

/// Shows the record of the caret line of \a box in its dialog under the document: the dialog of
/// the record type \a tipo of \a convenio is filled from the 1-based line \a line and shown, the
/// field under the 1-based column \a coluna (the one left of it when \a movedLeft) is
/// selected in the document, its box made the dialog's current one and its help shown, and the
/// focus stays in (or goes back to) the document. A key
/// that the dictionary does not have shows the invalid-record panel.
void Navegar(const clsConvenio *convenio, DocumentView &box, qint32 line, qint16 coluna,
             const QString &tipo, bool &movedLeft);

/// The navigator of the live dictionary, as the document window calls it for 142/02 and 76/03.
void navigateLiveDictionary(DocumentView &box, qint32 line, qint16 coluna, const QString &tipo,
                            bool &movedLeft);

} // namespace modConvenios

} // namespace Lumis
