#pragma once

#include "gui/dialogs/RecordDialogDesign.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <span>

namespace Lumis {

class RecordDialog;

/// The record dialogs of one layout version: one instance per design, created hidden and in view
/// mode on first use, and again after it was closed.
class RecordDialogSet
{
public:
    using Factory = std::function<RecordDialog *(const RecordDialogDesign &)>;

    RecordDialogSet(std::span<const RecordDialogDesign> designs, Factory create);

    /// The instance of the dialog named \a formName, or nullptr for a name of no design here.
    RecordDialog *dialog(const QString &formName);

private:
    std::span<const RecordDialogDesign> m_designs;
    Factory m_create;
    QHash<QString, QPointer<RecordDialog>> m_instances;
};

/// Creates the dialogs named \a formNames with \a load, one per turn of the event loop, so that
/// the windows keep answering while a version's dialogs are built after an open; a dialog needed
/// sooner is created when it is asked for, and \a load skips it then. A later call replaces the
/// names still waiting.
void loadDialogsInTurns(QStringList formNames, std::function<void(const QString &)> load);

/// Whether dialogs named to loadDialogsInTurns still wait for their turn.
bool dialogsLoadingInTurns();

} // namespace Lumis
