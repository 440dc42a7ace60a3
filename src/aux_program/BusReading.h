#pragma once

class QDBusConnection;

namespace NorvikAux {

/// Lets \a connection go on reading the bus however much of what it read is still held, so that
/// reading never has to be resumed by the thread that lets go of a message.
void readWithoutPause(const QDBusConnection &connection);

} // namespace NorvikAux
