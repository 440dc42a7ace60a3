#pragma once

#include "gui/dialogs/RecordDialogDesign.h"

#include <QHash>
#include <QPointer>
#include <QString>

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

} // namespace Lumis
