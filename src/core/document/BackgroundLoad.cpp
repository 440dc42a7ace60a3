#include "core/document/BackgroundLoad.h"

#include <QEventLoop>
#include <QThread>

#include <functional>
#include <memory>
#include <optional>
#include <thread>

namespace Lumis {

namespace {

void runKeepingEventsRunning(const std::function<void()> &work)
{
    QEventLoop loop;
    const std::unique_ptr<QThread> worker(QThread::create(work));
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker->wait();
}

} // namespace

Result<DocumentBuffer> loadKeepingEventsRunning(const QString &path)
{
    std::optional<Result<DocumentBuffer>> loaded;
    runKeepingEventsRunning([&loaded, &path] { loaded.emplace(DocumentBuffer::load(path)); });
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
    std::thread([text = std::move(text)]() mutable {
        DocumentBuffer released = std::move(text);
    }).detach();
}

} // namespace Lumis
