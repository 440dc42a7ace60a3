#include "gui/auxiliary/AuxProgram.h"

#include "aux_program/AuxInterface.h"
#include "aux_program/FactoryInterface.h"
#include "core/common/EventWait.h"

#include <QDBusConnectionInterface>
#include <QDBusPendingCallWatcher>

using namespace Qt::StringLiterals;

namespace Lumis {

namespace {
const QString Service = u"br.lumis.NorvikAux"_s;
const QString FactoryPath = u"/br/lumis/NorvikAux"_s;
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
    : m_factory(std::make_unique<BrLumisNorvikAuxFactoryInterface>(Service, FactoryPath, bus))
{
    m_factory->setTimeout(CreateTimeout);
}

AuxProgram::~AuxProgram()
{
    if (!m_object)
        return;
    // Leaving the bus releases the object as well, so a failed release needs no answer.
    BrLumisNorvikAuxFactoryInterface creator(m_object->service(), FactoryPath,
                                             m_object->connection());
    creator.Release(QDBusObjectPath(m_object->path()));
}

// The object is called at the bus name of the program that created it, never at the service's:
// a program the bus starts in its place knows nothing of the object, and the call's failure
// says that the object is gone instead of starting a program for it.
bool AuxProgram::createObject()
{
    QDBusPendingReply<QDBusObjectPath> created = callCreate();
    // A program that ends as the request reaches it (it held no object for too long) cannot
    // answer it; the bus starts another for the request sent again.
    if (created.isError() && hasEnded(created.error(), Service))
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

// The bus answers that it knows no program by that name, or the program that it no longer knows
// the object; a program that ended while the call waited leaves other errors (no reply), but its
// name is gone from the bus.
bool AuxProgram::hasEnded(const QDBusError &error, const QString &name) const
{
    if (error.type() == QDBusError::ServiceUnknown || error.type() == QDBusError::UnknownObject)
        return true;
    const QDBusReply<bool> owned = m_factory->connection().interface()->isServiceRegistered(name);
    return owned.isValid() && !owned.value();
}

bool AuxProgram::ExibeCalendario(const QString &pAppName)
{
    if (!m_object && !createObject())
        return false;
    QDBusPendingReply<> shown = callExibeCalendario(pAppName);
    if (shown.isError() && hasEnded(shown.error(), m_object->service()) && createObject())
        shown = callExibeCalendario(pAppName);
    return shown.isValid();
}

} // namespace Lumis
