#include "aux_program/AuxBusObject.h"

#include "aux_program/AuxAdaptor.h"
#include "aux_program/AuxNames.h"
#include "aux_program/clsAux.h"

#include <QDBusMessage>

using namespace Qt::StringLiterals;

namespace NorvikAux {

AuxBusObject::AuxBusObject(clsAux *object, const QString &owner, const QString &path,
                           const QDBusConnection &connection)
    : QObject(object)
    , m_object(object)
    , m_owner(owner)
    , m_path(path)
    , m_connection(connection)
{
    new AuxAdaptor(this);
    connect(object, &clsAux::DataSelecionada, this, &AuxBusObject::sendDataSelecionada);
}

bool AuxBusObject::isCalledByOwner()
{
    if (message().service() == m_owner)
        return true;
    sendErrorReply(QDBusError::AccessDenied, u"Only the creator of this object may use it."_s);
    return false;
}

void AuxBusObject::ExibeCalendario(const QString &pAppName)
{
    if (isCalledByOwner())
        m_object->ExibeCalendario(pAppName);
}

qulonglong AuxBusObject::ExibeCalendarioDropDown(int pLeft, int pTop, int pHeight,
                                                 const QString &pText)
{
    if (!isCalledByOwner())
        return 0;
    return m_object->ExibeCalendarioDropDown(pLeft, pTop, pHeight, pText);
}

void AuxBusObject::ShowAguarde(const QString &pMsg)
{
    if (isCalledByOwner())
        m_object->ShowAguarde(pMsg);
}

void AuxBusObject::AtualizaMsgAguarde(const QString &pMsg)
{
    if (isCalledByOwner())
        m_object->AtualizaMsgAguarde(pMsg);
}

void AuxBusObject::HideAguarde()
{
    if (isCalledByOwner())
        m_object->HideAguarde();
}

// A unicast signal: no other peer on the bus learns the date.
void AuxBusObject::sendDataSelecionada(QDate pData)
{
    QDBusMessage signal = QDBusMessage::createTargetedSignal(
            m_owner, m_path, AuxNames::auxInterface(), u"DataSelecionada"_s);
    signal << pData.toString(Qt::ISODate);
    m_connection.send(signal);
}

} // namespace NorvikAux
