#pragma once

#include "core/document/DocumentBuffer.h"

namespace Lumis {

/// Reads the file at \a path in a worker thread while this thread goes on handling its
/// events (painting, timers; user input waits), so a window never freezes while a large file
/// loads. Fails as DocumentBuffer::load does.
Result<DocumentBuffer> loadKeepingEventsRunning(const QString &path);

} // namespace Lumis
