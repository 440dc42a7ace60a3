/*
 * Serves the bus calls on one clsAux object. Each slot checks that the caller created the object,
 * then queues a closure in the shared AuxCallQueue. In its turn the closure runs the matching
 * clsAux method and builds the reply. The bus object is a child of its clsAux, so it goes when
 * that object is deleted. The object's DataSelecionada signal is relayed to the creator alone.
 */
#include "aux_program/AuxBusObject.h"

#include "aux_program/AuxAdaptor.h"
#include "aux_program/AuxCallQueue.h"
#include "aux_program/AuxNames.h"
#include "aux_program/clsAux.h"

#include <QDBusMessage>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace NorvikAux {

QDBusMessage noSuchObject(const QDBusMessage &request)
{
    return request.createErrorReply(QDBusError::UnknownObject, u"No such auxiliary object."_s);
}

AuxBusObject::AuxBusObject(clsAux *object, const QString &owner, const QString &path,
                           const QDBusConnection &connection, AuxCallQueue &calls)
    : QObject(object)
    , m_object(object)
    , m_owner(owner)
    , m_path(path)
    , m_connection(connection)
    , m_calls(calls)
{
    // The adaptor is a child of this object and is what the bus routes the interface's calls
    // through.
    new AuxAdaptor(this);
    connect(object, &clsAux::DataSelecionada, this, &AuxBusObject::sendDataSelecionada);
}

bool AuxBusObject::isCalledByOwner()
{
    // The caller's bus name is compared with the name recorded when the object was created.
    if (message().service() == m_owner)
        return true;
    // The refused call never reaches the queue.
    sendErrorReply(QDBusError::AccessDenied, u"Only the creator of this object may use it."_s);
    return false;
}

// The object may be released while the call waits: released by its owner in an earlier call.
void AuxBusObject::answerInTurn(qsizetype textSize, std::function<QVariantList(clsAux &)> call)
{
    if (!isCalledByOwner())
        return;
    m_calls.take(message(), textSize,
                 [object = QPointer<clsAux>(m_object), call](const QDBusMessage &request) {
                     if (!object)
                         return noSuchObject(request);
                     // Whatever values the call returns go in the reply; runInTurn's empty list
                     // gives a reply with no arguments.
                     return request.createReply(call(*object));
                 });
}

void AuxBusObject::runInTurn(qsizetype textSize, std::function<void(clsAux &)> call)
{
    answerInTurn(textSize, [call](clsAux &object) {
        call(object);
        return QVariantList();
    });
}

void AuxBusObject::ExibeCalendario(const QString &pAppName)
{
    // The text's length counts against the client's waiting-text limit in the queue.
    runInTurn(pAppName.size(), [pAppName](clsAux &object) { object.ExibeCalendario(pAppName); });
}

// The window id goes in the answer, once the drop-down is shown.
qulonglong AuxBusObject::ExibeCalendarioDropDown(int pLeft, int pTop, int pHeight,
                                                 const QString &pText)
{
    answerInTurn(pText.size(), [=](clsAux &object) {
        const qulonglong windowId = object.ExibeCalendarioDropDown(pLeft, pTop, pHeight, pText);
        return QVariantList{QVariant::fromValue(windowId)};
    });
    // This 0 is never sent. take marked the reply delayed, so Qt discards the slot's return, and
    // the queued closure answers with the real window id.
    return 0;
}

void AuxBusObject::ShowAguarde(const QString &pMsg)
{
    runInTurn(pMsg.size(), [pMsg](clsAux &object) { object.ShowAguarde(pMsg); });
}

void AuxBusObject::AtualizaMsgAguarde(const QString &pMsg)
{
    runInTurn(pMsg.size(), [pMsg](clsAux &object) { object.AtualizaMsgAguarde(pMsg); });
}

void AuxBusObject::HideAguarde()
{
    // This call carries no text, so it counts only against the limit on waiting calls.
    runInTurn(0, [](clsAux &object) { object.HideAguarde(); });
}

// A unicast signal: no other peer on the bus learns the date.
void AuxBusObject::sendDataSelecionada(QDate pData)
{
    QDBusMessage signal = QDBusMessage::createTargetedSignal(
            m_owner, m_path, AuxNames::auxInterface(), u"DataSelecionada"_s);
    // The date travels as ISO 8601 text.
    signal << pData.toString(Qt::ISODate);
    m_connection.send(signal);
}

} // namespace NorvikAux
