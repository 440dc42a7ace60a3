#include "gui/dialogs/RecordDialogSet.h"

#include "gui/dialogs/RecordDialog.h"

#include <algorithm>

namespace Lumis {

RecordDialogSet::RecordDialogSet(std::span<const RecordDialogDesign> designs, Factory create)
    : m_designs(designs)
    , m_create(std::move(create))
{ }

RecordDialog *RecordDialogSet::dialog(const QString &formName)
{
    const auto design
            = std::find_if(m_designs.begin(), m_designs.end(),
                           [&](const RecordDialogDesign &d) { return d.formName == formName; });
    if (design == m_designs.end())
        return nullptr;
    QPointer<RecordDialog> &instance = m_instances[formName];
    if (!instance)
        instance = m_create(*design);
    return instance;
}

} // namespace Lumis
