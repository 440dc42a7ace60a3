/*
 * Runs document loads and saves on a worker thread while the caller keeps handling events until
 * the work finishes. It also frees document texts on detached threads. Releases are chained
 * through one shared future, and each load first waits until every text handed over before it has
 * been freed.
 */
#include "core/document/BackgroundLoad.h"

#include "core/common/EventWait.h"

#include <QThread>

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <thread>
#include <utility>

namespace Lumis {

namespace {

void runKeepingEventsRunning(const std::function<void()> &work)
{
    const std::unique_ptr<QThread> worker(QThread::create(work));
    waitHandlingEvents(worker.get(), &QThread::finished, [&worker] { worker->start(); });
    worker->wait();
}

/// Ready once every text handed to releaseInBackground() so far has been freed.
std::shared_future<void> &releasesDone()
{
    static std::shared_future<void> done;
    return done;
}

} // namespace

Result<DocumentBuffer> loadKeepingEventsRunning(const QString &path)
{
    std::optional<Result<DocumentBuffer>> loaded;
    // The future is copied when the load starts, so releases queued later are not awaited.
    runKeepingEventsRunning([&loaded, &path, released = releasesDone()] {
        if (released.valid())
            released.wait();
        loaded.emplace(DocumentBuffer::load(path));
    });
    return std::move(*loaded);
}

Result<void> saveKeepingEventsRunning(DocumentBuffer text, const QString &path)
{
    Result<void> saved;
    runKeepingEventsRunning([&saved, &text, &path] { saved = text.save(path); });
    return saved;
}

void releaseInBackground(DocumentBuffer text)
{
    std::promise<void> freed;
    std::shared_future<void> freedBefore
            = std::exchange(releasesDone(), freed.get_future().share());
    std::thread([text = std::move(text), freedBefore = std::move(freedBefore),
                 freed = std::move(freed)]() mutable {
        text.releaseMemory();
        // Waiting for the previous release before signalling keeps the chain ordered: a ready
        // future means every earlier text is freed too.
        if (freedBefore.valid())
            freedBefore.wait();
        freed.set_value();
    }).detach();
}

} // namespace Lumis
