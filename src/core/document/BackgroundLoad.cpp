#include "core/document/BackgroundLoad.h"

#include <QEventLoop>
#include <QThread>

#include <memory>
#include <optional>

namespace Lumis {

Result<DocumentBuffer> loadKeepingEventsRunning(const QString &path)
{
    std::optional<Result<DocumentBuffer>> loaded;
    QEventLoop loop;
    const std::unique_ptr<QThread> worker(
            QThread::create([&loaded, &path] { loaded.emplace(DocumentBuffer::load(path)); }));
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker->wait();
    return std::move(*loaded);
}

} // namespace Lumis
