#pragma once

#include "core/document/DocumentBuffer.h"

namespace Lumis {

/// Reads the file at \a path in a worker thread while this thread goes on handling its
/// events (painting, timers; user input waits), so a window never freezes while a large file
/// loads. The reading starts once every text handed to releaseInBackground() has been freed,
/// so that two large texts are never held at once. Fails as DocumentBuffer::load does.
Result<DocumentBuffer> loadKeepingEventsRunning(const QString &path);

/// Writes \a text to \a path as DocumentBuffer::save does, in a worker thread while this thread
/// goes on handling its events as above. The worker writes its own copy of the text, which
/// costs next to nothing (the bytes and the line index are shared until either side changes),
/// so nothing that runs meanwhile can change what is written.
Result<void> saveKeepingEventsRunning(DocumentBuffer text, const QString &path);

/// Frees \a text in a worker thread: giving a large file's memory back takes a while.
void releaseInBackground(DocumentBuffer text);

} // namespace Lumis
