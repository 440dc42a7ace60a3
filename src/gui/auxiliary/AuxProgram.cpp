#include "gui/auxiliary/AuxProgram.h"

#include "aux_program/AuxInterface.h"
#include "aux_program/FactoryInterface.h"

using namespace Qt::StringLiterals;

namespace Lumis {

namespace {
const QString Service = u"br.lumis.NorvikAux"_s;
const QString FactoryPath = u"/br/lumis/NorvikAux"_s;
constexpr int CallTimeout = 10000; // milliseconds; covers the program's start by the bus
} // namespace

std::unique_ptr<AuxProgram> AuxProgram::create(const QDBusConnection &bus)
{
    if (!bus.isConnected())
        return nullptr;
    auto factory = std::make_unique<BrLumisNorvikAuxFactoryInterface>(Service, FactoryPath, bus);
    factory->setTimeout(CallTimeout);
    QDBusReply<QDBusObjectPath> created = factory->Create();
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
    return QDBusReply<void>(m_object->ExibeCalendario(pAppName)).isValid();
}

} // namespace Lumis
