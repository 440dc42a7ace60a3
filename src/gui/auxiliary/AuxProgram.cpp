#include "gui/auxiliary/AuxProgram.h"

#include "aux_program/AuxInterface.h"
#include "aux_program/AuxNames.h"
#include "aux_program/FactoryInterface.h"
#include "core/common/EventWait.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusPendingCallWatcher>

#include <limits>

using namespace Qt::StringLiterals;

namespace Lumis {

namespace {
namespace AuxNames = NorvikAux::AuxNames;

// How long a request is waited for before it is given up (milliseconds). The bus itself never
// gives up on one: a program that is slow, or stopped for a while, may still serve it later.
constexpr int CreateTimeout = 10000; // covers the program's start by the bus
constexpr int CallTimeout = 3000;    // the program runs already
constexpr int NoBusTimeout = std::numeric_limits<int>::max();

// Waits for the answer to \a call as long work waits (the windows go on painting, and the
// user's input waits) for at most \a limit milliseconds; whether the answer came.
bool answeredWithin(const QDBusPendingCall &call, int limit)
{
    if (call.isFinished())
        return true;
    const QDBusPendingCallWatcher answer(call);
    waitHandlingEvents(&answer, &QDBusPendingCallWatcher::finished, {}, limit);
    return call.isFinished();
}

// The answer to a request given up on: finished, so that nothing a caller reads of it waits for
// the program, which may still serve the request later.
QDBusPendingCall givenUp()
{
    return QDBusPendingCall::fromError(
            QDBusError(QDBusError::Timeout, u"NorvikAux did not answer in time."_s));
}

// Leaving the bus releases the object as well, so a failed release needs no answer.
void release(const QDBusConnection &bus, const QString &program, const QDBusObjectPath &object)
{
    BrLumisNorvikAuxFactoryInterface creator(program, AuxNames::factoryPath(), bus);
    creator.Release(object);
}

// The object that a Create given up on brings later has no holder: it is released at once.
void releaseWhenCreated(const QDBusPendingCall &create, const QDBusConnection &bus)
{
    auto *answer = new QDBusPendingCallWatcher(create, QCoreApplication::instance());
    QObject::connect(answer, &QDBusPendingCallWatcher::finished, answer, [answer, bus] {
        const QDBusPendingReply<QDBusObjectPath> created = *answer;
        if (created.isValid())
            release(bus, created.reply().service(), created.value());
        answer->deleteLater();
    });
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
    m_factory->setTimeout(NoBusTimeout);
}

AuxProgram::~AuxProgram()
{
    if (m_object)
        releaseObject();
}

void AuxProgram::releaseObject()
{
    release(m_object->connection(), m_object->service(), QDBusObjectPath(m_object->path()));
    m_object.reset();
}

// The object is called at the bus name of the program that created it, never at the service's:
// a program the bus starts in its place knows nothing of the object, and the call's failure
// says that the object is gone instead of starting a program for it.
QDBusError AuxProgram::createObject()
{
    const QString holder = holderOf(AuxNames::service());
    QDBusPendingReply<QDBusObjectPath> created = callCreate();
    // A program that ends as the request reaches it cannot answer it; the bus starts another
    // for the request sent again. One that never answers is not asked twice.
    if (created.isError() && hasEnded(created.error(), holder))
        created = callCreate();
    if (!created.isValid()) {
        m_object.reset();
        return created.error();
    }
    m_object = std::make_unique<BrLumisNorvikAuxAuxInterface>(
            created.reply().service(), created.value().path(), m_factory->connection());
    m_object->setTimeout(NoBusTimeout);
    return {};
}

QDBusPendingReply<QDBusObjectPath> AuxProgram::callCreate()
{
    const QDBusPendingCall created = m_factory->Create();
    if (answeredWithin(created, CreateTimeout))
        return created;
    releaseWhenCreated(created, m_factory->connection());
    return givenUp();
}

// Every call on the object goes through here. The object's release, which follows a call given
// up on, keeps the program from running the call if it has not run it yet: nothing shows up long
// after the user was told that nothing would.
QDBusPendingCall AuxProgram::callObject(const ObjectCall &send)
{
    QDBusPendingCall answered = m_object ? sendToObject(send) : sendToNewObject(send);
    // The object's bus name is the program's own: it holds that name while it runs. A call
    // given up on has released its object.
    if (m_object && answered.isError() && hasEnded(answered.error(), m_object->service()))
        answered = sendToNewObject(send);
    return answered;
}

QDBusPendingCall AuxProgram::sendToNewObject(const ObjectCall &send)
{
    const QDBusError notCreated = createObject();
    if (!notCreated.isValid())
        return sendToObject(send);
    if (notCreated.type() == QDBusError::Timeout)
        return givenUp();
    return QDBusPendingCall::fromError(
            QDBusError(QDBusError::ServiceUnknown, u"NorvikAux could not be reached."_s));
}

QDBusPendingCall AuxProgram::sendToObject(const ObjectCall &send)
{
    const QDBusPendingCall answered = send(*m_object);
    if (answeredWithin(answered, CallTimeout))
        return answered;
    releaseObject();
    return givenUp();
}

QString AuxProgram::holderOf(const QString &name) const
{
    const QDBusReply<QString> holder = m_factory->connection().interface()->serviceOwner(name);
    return holder.isValid() ? holder.value() : QString();
}

// The bus answers that it knows no program by that name, or the program that it no longer knows
// the object; a program that ended while the call waited leaves another error (no reply), and
// its own bus name is gone. A request given up on (Timeout), to a program that hangs or that
// never took the service name, says nothing of the kind.
bool AuxProgram::hasEnded(const QDBusError &error, const QString &holder) const
{
    if (error.type() == QDBusError::ServiceUnknown || error.type() == QDBusError::UnknownObject)
        return true;
    if (error.type() == QDBusError::Timeout || holder.isEmpty())
        return false;
    const QDBusReply<bool> onTheBus
            = m_factory->connection().interface()->isServiceRegistered(holder);
    return onTheBus.isValid() && !onTheBus.value();
}

QDBusPendingReply<> AuxProgram::ExibeCalendario(const QString &pAppName)
{
    return callObject([&pAppName](BrLumisNorvikAuxAuxInterface &object) {
        return object.ExibeCalendario(pAppName);
    });
}

} // namespace Lumis
