/*
 * Hands out one record dialog per known design, built hidden by the factory on first request or
 * after it was destroyed, and loads queued dialogs one per event-loop turn on a single timer owned
 * by the main window.
 */
#include "gui/dialogs/RecordDialogSet.h"

#include "accessibility/QuietPanelChange.h"
#include "gui/app/frmMDI.h"
#include "gui/dialogs/RecordDialog.h"

#include <QTimer>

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
    // A reference into the hash, so the assignment below stores the instance; the QPointer reads
    // null once the dialog is destroyed, which makes the next call rebuild it.
    QPointer<RecordDialog> &instance = m_instances[formName];
    if (!instance) {
        // Built hidden, it tells a screen reader nothing until it shows.
        const QuietPanelChange unseen;
        instance = m_create(*design);
    }
    return instance;
}

namespace {
// The turns stop with the main window, which owns the dialogs' subwindows.
QPointer<QTimer> turns;
} // namespace

void loadDialogsInTurns(QStringList formNames, std::function<void(const QString &)> load)
{
    if (!turns)
        turns = new QTimer(frmMDI::instance());
    // Drops the previous call's handler, so its waiting names are replaced rather than loaded
    // alongside.
    turns->disconnect();
    QObject::connect(
            turns, &QTimer::timeout, turns,
            [timer = turns.data(), names = std::move(formNames), load = std::move(load)]() mutable {
                // A zero-interval timer fires once per loop turn: one name per firing, then it
                // stops, which makes dialogsLoadingInTurns() false.
                if (names.isEmpty())
                    timer->stop();
                else
                    load(names.takeFirst());
            });
    turns->start(0);
}

bool dialogsLoadingInTurns()
{
    return turns && turns->isActive();
}

} // namespace Lumis
