#pragma once

#include <QStringView>
#include <QtGlobal>

namespace Lumis {

class DocumentView;
class LegacyRecordDialog;

/// How the navigator of a legacy version shows one record type: its dialog, the box that is
/// the dialog's current one when the caret is on the record key (and on the subtype letter),
/// whether the dialog is filled only when it becomes the shown one or the caret reaches another
/// line (records 10 and 11) and whether showing it declares the period of the header's dates.
struct LegacyNavigationTarget
{
    LegacyRecordDialog *dialog;
    QStringView keyBox;
    bool fillOnlyWhenShown;
    bool declaresPeriod;
};

/// Shows the caret line of \a box, the 1-based line \a line, in \a target's dialog under the
/// document: the previous record dialog is hidden, the dialog filled from the line (modTRs::gsTR,
/// and modTRs::gsSubTipo where the record has one), shown and made current; the period is declared
/// as the dialog is made current, not as a current one is filled from another line. The field
/// under the 1-based column \a coluna (the one left of it when \a movedLeft) is selected in the
/// document and its box made the dialog's current one with its help shown, the focus staying in
/// (or going back to) the document. A header whose Data Inicial or Data Final is no date shows
/// "Erro:  " + \a module + "\TR10 - data inicial inválida" (or "data final") instead, and its
/// dialog is not shown.
void navigateLegacyRecord(const LegacyNavigationTarget &target, QStringView module,
                          DocumentView &box, qint32 line, qint16 coluna, bool movedLeft);

} // namespace Lumis
