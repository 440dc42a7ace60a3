#pragma once

#include "gui/common/CloseRequestHold.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

class QAbstractButton;

namespace Lumis {

/// Keeps the windows answering while a long piece of work runs on the GUI thread: now and then
/// it lets the pending events through (painting, resizing, timers), drops the user's input
/// meanwhile so that nothing the work reads can change under it, and takes Esc (and a click on
/// the work's own stop button, where it has one) as the user's request to stop. A window's close
/// box clicked meanwhile, up to the answer of a box that ends the work, closes its window once
/// the work has ended (finish(), or the pass's destruction).
class BusyEventPass : public QObject
{
public:
    /// Starts a piece of work: events next pass after a short while, Esc is not yet pressed, the
    /// windows' close requests are held. A click on \a stopButton, when given, stops the work
    /// as Esc does.
    void start(const QAbstractButton *stopButton = nullptr);
    /// Lets the pending events through when a while has passed since they last did; false once
    /// the user asked to stop (Esc, or the stop button).
    bool keepGoing();
    /// Whether the user pressed Esc (or the stop button) since the start.
    bool stopAsked() const { return m_stopAsked; }
    /// Ends the piece of work: the windows whose closing was asked meanwhile are asked again.
    void finish();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QElapsedTimer m_sincePass;
    bool m_stopAsked = false;
    QPointer<const QAbstractButton> m_stopButton;
    CloseRequestHold m_closeRequests;
};

} // namespace Lumis
