#pragma once

#include "core/layouts/legacy/LegacyLayout.h"
#include "gui/dialogs/RecordDialogDesign.h"
#include "gui/dialogs/RecordDialogSet.h"

#include <QString>
#include <QStringView>

#include <span>

namespace Lumis {

class DocumentView;
class LegacyRecordDialog;

/// A dialog whose Tab order is not its design's order: its record key and its controls in Tab
/// order.
struct LegacyTabChain
{
    QStringView key;
    std::span<const QStringView> controls;
};

/// What a version laid out by fixed tables brings to its record dialogs: the version (whose row
/// of the version table gives its name, the module its error texts name and the boxes and checks
/// of each record key), the designs (each form name ends with "_Tr" and the record key) and the
/// Tab chains that differ from the designs.
struct LegacyVersionDialogs
{
    LegacyVersion version;
    std::span<const RecordDialogDesign> designs;
    std::span<const LegacyTabChain> tabChains;
};

/// The record key a design's form name ends with ("frm3199_Tr60M" is "60M").
QStringView legacyDialogKey(const RecordDialogDesign &design);

/// The record dialogs of one legacy version and how the caret's record shows in them.
class LegacyDialogSet
{
public:
    explicit LegacyDialogSet(const LegacyVersionDialogs &version);
    Q_DISABLE_COPY_MOVE(LegacyDialogSet)

    /// The designs, in the order of the record types.
    std::span<const RecordDialogDesign> designs() const { return m_version.designs; }

    /// The one instance of the dialog of record type \a recordKey (exact), created hidden and in
    /// view mode on first use, and again after it was closed; nullptr for a key of no dialog here.
    LegacyRecordDialog *dialog(QStringView recordKey);

    /// Shows the record of the 1-based line \a line of \a box, whose record key is \a tipo, in
    /// its dialog under the document: records 10 and 11 are filled only when their dialog is not
    /// the one shown, and showing the record-10 dialog declares the file's period; the field under
    /// the 1-based column \a coluna (the one left of it when \a movedLeft) is selected, and
    /// the record key focuses the box that "Editar" focuses. A key the version does not have
    /// shows the invalid-record panel.
    void navigate(DocumentView &box, qint32 line, qint16 coluna, const QString &tipo,
                  bool &movedLeft);

    /// Makes the version known to the document window: the caret's record of one of its files
    /// shows through navigate.
    void registerNavigator();

private:
    const RecordDialogDesign *designOf(QStringView recordKey) const;
    LegacyRecordDialog *create(const RecordDialogDesign &design) const;

    LegacyVersionDialogs m_version;
    RecordDialogSet m_instances;
};

} // namespace Lumis
