#pragma once

#include <QElapsedTimer>
#include <QObject>

namespace Lumis {

/// Keeps the windows answering while a long piece of work runs on the GUI thread: now and then
/// it lets the pending events through (painting, resizing, timers), drops the user's input
/// meanwhile so that nothing the work reads can change under it, and takes Esc as the user's
/// request to stop.
class BusyEventPass : public QObject
{
public:
    /// Starts a piece of work: events next pass after a short while, Esc is not yet pressed.
    void start();
    /// Lets the pending events through when a while has passed since they last did; false once
    /// the user pressed Esc.
    bool keepGoing();
    /// Whether the user pressed Esc since the start.
    bool stopAsked() const { return m_stopAsked; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QElapsedTimer m_sincePass;
    bool m_stopAsked = false;
};

} // namespace Lumis
