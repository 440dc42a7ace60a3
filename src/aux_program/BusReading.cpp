#include "aux_program/BusReading.h"

#include <QDBusConnection>
#include <QLibrary>

#include <limits>

using namespace Qt::StringLiterals;

namespace NorvikAux {

namespace {
// libdbus's setters of a connection's limits, which Qt D-Bus does not offer.
using LimitSetter = void (*)(void *connection, long limit);

void liftLimit(void *connection, const char *setter)
{
    const auto set = reinterpret_cast<LimitSetter>(QLibrary::resolve(u"dbus-1"_s, 3, setter));
    if (set)
        set(connection, std::numeric_limits<long>::max());
    else
        qWarning("%s is missing: a burst of calls may stop the program reading the bus", setter);
}
} // namespace

// Qt reads the bus in a thread of its own and hands each call to the thread of its object, here
// the GUI thread. libdbus stops reading while the messages read and not yet freed pass a limit
// (63 MB, or 4096 file descriptors), and starts again from the thread that frees the message
// bringing them back under it. That is the GUI thread, where Qt's socket notifier refuses to be
// switched on ("Socket notifiers cannot be enabled or disabled from another thread"): the socket
// would never be read again. Without the limits reading never stops; AuxCallQueue bounds what
// the program holds instead.
void readWithoutPause(const QDBusConnection &connection)
{
    void *bus = connection.internalPointer();
    if (!bus)
        return;
    liftLimit(bus, "dbus_connection_set_max_received_size");
    liftLimit(bus, "dbus_connection_set_max_received_unix_fds");
}

} // namespace NorvikAux
