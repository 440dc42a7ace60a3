#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QWindow;

namespace Lumis {

/// Holds the window system's requests to close a window (its close box, the window manager's
/// close) that come while a long piece of work lets events through, and makes them again once
/// the work has ended. Acted on at once, a request would close windows, and the document, under
/// the running work; dropped, the user's request would be lost. Made again, it goes as it would
/// have gone, questions included, as a request that comes during a save or an open does.
///
/// A box that ends the work, or asks during it, is part of the work: the requests are held until
/// it has been answered (see runBox()), and the box's own close box answers it.
class CloseRequestHold : public QObject
{
public:
    /// Makes again the requests still held.
    ~CloseRequestHold() override;

    /// Starts holding the close requests, unless this hold holds already.
    void hold();
    /// Runs \a work holding the close requests that come meanwhile, then releases them.
    void holdDuring(const std::function<void()> &work);
    /// Lets the pending events through once, the user's input dropped so that nothing the work
    /// reads can change under it. Only while this hold holds.
    void letPendingEventsThrough();
    /// Stops holding, and makes again, through the event loop and once per window, the requests
    /// held; a window gone meanwhile is passed over. Holds end in the reverse order of their
    /// beginning.
    void release();

    /// Runs \a box, which shows a modal box and returns its answer. The box's loop would drop the
    /// close requests the window system queued for the windows it blocks (and their input):
    /// while a hold holds, they are taken into it first, the input dropped. The box then takes
    /// the user's input, even when it came during a pass that drops it; the pass drops it again
    /// once the box has been answered.
    static int runBox(const std::function<int()> &box);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QPointer<QWindow>> m_held;
    bool m_holding = false;
    bool m_droppingInput = false;
    /// The hold that held when this one began: work started by the user during other work.
    CloseRequestHold *m_outer = nullptr;
};

} // namespace Lumis
