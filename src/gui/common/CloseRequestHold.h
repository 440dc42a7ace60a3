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
class CloseRequestHold : public QObject
{
public:
    /// Makes again the requests still held.
    ~CloseRequestHold() override;

    /// Runs \a work holding the close requests that come meanwhile. Not nested.
    void holdDuring(const std::function<void()> &work);
    /// Makes again, through the event loop and once per window, the requests held since the
    /// last release; a window gone meanwhile is passed over.
    void release();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QPointer<QWindow>> m_held;
};

} // namespace Lumis
