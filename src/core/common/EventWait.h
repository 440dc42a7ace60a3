#pragma once

#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <functional>

namespace Lumis {

/// Waits until \a sender emits \a finished, as the program waits for work done elsewhere (a
/// worker thread, another program): this thread goes on handling its events (painting, timers)
/// and the user's input waits. \a start, when given, sets the work going once the wait listens,
/// so that an early end is not missed. A \a limitMs that is not negative gives up the wait after
/// that many milliseconds.
template<typename Sender, typename Signal>
void waitHandlingEvents(const Sender *sender, Signal finished,
                        const std::function<void()> &start = {}, int limitMs = -1)
{
    QEventLoop loop;
    QObject::connect(sender, finished, &loop, &QEventLoop::quit);
    // Precise: Qt would move the end of a longer wait's coarse timer by up to 5%, either way.
    if (limitMs >= 0)
        QTimer::singleShot(limitMs, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    if (start)
        start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace Lumis
