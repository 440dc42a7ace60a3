#include "gui/auxiliary/AuxProgram.h"

#include "aux_program/AuxInterface.h"
#include "aux_program/AuxNames.h"
#include "aux_program/FactoryInterface.h"
#include "core/common/EventWait.h"

#include <QDBusConnectionInterface>
#include <QDBusPendingCallWatcher>

namespace Lumis {

namespace {
namespace AuxNames = NorvikAux::AuxNames;

constexpr int CreateTimeout = 10000; // milliseconds; covers the program's start by the bus
constexpr int CallTimeout = 3000;    // milliseconds; the program runs already

// Waits for the answer to \a call (or for its timeout) as long work waits: the windows go on
// painting, and the user's input waits until the answer has come.
void waitKeepingWindowsPainted(const QDBusPendingCall &call)
{
    if (call.isFinished())
        return;
    const QDBusPendingCallWatcher answer(call);
    waitHandlingEvents(&answer, &QDBusPendingCallWatcher::finished);
}
} // namespace

std::unique_ptr<AuxProgram> AuxProgram::create(const QDBusConnection &bus)
{
    if (!bus.isConnected())
        return nullptr;
    std::unique_ptr<AuxProgram> program(new AuxProgram(bus));
    program->createObject();
    return program;
}

AuxProgram::AuxProgram(const QDBusConnection &bus)
    : m_factory(std::make_unique<BrLumisNorvikAuxFactoryInterface>(AuxNames::service(),
                                                                   AuxNames::factoryPath(), bus))
{
    m_factory->setTimeout(CreateTimeout);
}

AuxProgram::~AuxProgram()
{
    if (!m_object)
        return;
    // Leaving the bus releases the object as well, so a failed release needs no answer.
    BrLumisNorvikAuxFactoryInterface creator(m_object->service(), AuxNames::factoryPath(),
                                             m_object->connection());
    creator.Release(QDBusObjectPath(m_object->path()));
}

// The object is called at the bus name of the program that created it, never at the service's:
// a program the bus starts in its place knows nothing of the object, and the call's failure
// says that the object is gone instead of starting a program for it.
bool AuxProgram::createObject()
{
    const QString holder = holderOf(AuxNames::service());
    QDBusPendingReply<QDBusObjectPath> created = callCreate();
    // A program that ends as the request reaches it cannot answer it; the bus starts another
    // for the request sent again. One that never answers is not asked twice.
    if (created.isError() && hasEnded(created.error(), holder))
        created = callCreate();
    if (!created.isValid()) {
        m_object.reset();
        return false;
    }
    m_object = std::make_unique<BrLumisNorvikAuxAuxInterface>(
            created.reply().service(), created.value().path(), m_factory->connection());
    m_object->setTimeout(CallTimeout);
    return true;
}

QDBusPendingReply<QDBusObjectPath> AuxProgram::callCreate()
{
    QDBusPendingReply<QDBusObjectPath> created = m_factory->Create();
    waitKeepingWindowsPainted(created);
    return created;
}

QDBusPendingReply<> AuxProgram::callExibeCalendario(const QString &pAppName)
{
    QDBusPendingReply<> shown = m_object->ExibeCalendario(pAppName);
    waitKeepingWindowsPainted(shown);
    return shown;
}

QString AuxProgram::holderOf(const QString &name) const
{
    const QDBusReply<QString> holder = m_factory->connection().interface()->serviceOwner(name);
    return holder.isValid() ? holder.value() : QString();
}

// The bus answers that it knows no program by that name, or the program that it no longer knows
// the object; a program that ended while the call waited leaves another error (no reply), and
// its own bus name is gone. A call that ran out of time, to a program that hangs or that never
// took the service name, says nothing of the kind.
bool AuxProgram::hasEnded(const QDBusError &error, const QString &holder) const
{
    if (error.type() == QDBusError::ServiceUnknown || error.type() == QDBusError::UnknownObject)
        return true;
    if (holder.isEmpty())
        return false;
    const QDBusReply<bool> onTheBus
            = m_factory->connection().interface()->isServiceRegistered(holder);
    return onTheBus.isValid() && !onTheBus.value();
}

bool AuxProgram::ExibeCalendario(const QString &pAppName)
{
    if (!m_object && !createObject())
        return false;
    QDBusPendingReply<> shown = callExibeCalendario(pAppName);
    // The object's bus name is the program's own: it holds that name while it runs.
    if (shown.isError() && hasEnded(shown.error(), m_object->service()) && createObject())
        shown = callExibeCalendario(pAppName);
    return shown.isValid();
}

} // namespace Lumis
