#include "gui/auxiliary/AuxProgram.h"

#include "aux_program/AuxInterface.h"
#include "aux_program/FactoryInterface.h"
#include "core/common/EventWait.h"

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
    auto factory = std::make_unique<BrLumisNorvikAuxFactoryInterface>(Service, FactoryPath, bus);
    factory->setTimeout(CreateTimeout);
    QDBusPendingReply<QDBusObjectPath> created = factory->Create();
    waitKeepingWindowsPainted(created);
    if (!created.isValid())
        return nullptr;
    return std::unique_ptr<AuxProgram>(new AuxProgram(std::move(factory), created.value().path()));
}

AuxProgram::AuxProgram(std::unique_ptr<BrLumisNorvikAuxFactoryInterface> factory,
                       const QString &path)
    : m_factory(std::move(factory))
    , m_object(std::make_unique<BrLumisNorvikAuxAuxInterface>(Service, path,
                                                              m_factory->connection()))
{
    m_object->setTimeout(CallTimeout);
}

AuxProgram::~AuxProgram()
{
    // Leaving the bus releases the object as well, so a failed release needs no answer.
    m_factory->Release(QDBusObjectPath(m_object->path()));
}

bool AuxProgram::ExibeCalendario(const QString &pAppName)
{
    QDBusPendingReply<> shown = m_object->ExibeCalendario(pAppName);
    waitKeepingWindowsPainted(shown);
    return shown.isValid();
}

} // namespace Lumis
