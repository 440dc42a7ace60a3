#pragma once

#include "aux_program/AuxInterface.h"
#include "aux_program/AuxNames.h"
#include "aux_program/FactoryInterface.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingReply>

#include <memory>

/// A client of NorvikAux on a session-bus connection of its own, with an object it created,
/// unless the program refused it; leaving the bus when it goes releases the object.
class AuxClient
{
public:
    AuxClient(const QString &name, int callTimeoutMs)
        : m_name(name)
        , m_connection(QDBusConnection::connectToBus(QDBusConnection::SessionBus, name))
    {
        BrLumisNorvikAuxFactoryInterface factory(NorvikAux::AuxNames::service(),
                                                 NorvikAux::AuxNames::factoryPath(), m_connection);
        factory.setTimeout(callTimeoutMs);
        QDBusPendingReply<QDBusObjectPath> created = factory.Create();
        created.waitForFinished();
        if (created.isError()) {
            m_error = created.error().message();
            return;
        }
        m_object = std::make_unique<BrLumisNorvikAuxAuxInterface>(
                NorvikAux::AuxNames::service(), created.value().path(), m_connection);
        m_object->setTimeout(callTimeoutMs);
    }
    ~AuxClient() { QDBusConnection::disconnectFromBus(m_name); }
    AuxClient(const AuxClient &) = delete;
    AuxClient &operator=(const AuxClient &) = delete;

    /// Why the client has no object (its request for one failed); empty when it has one.
    QString error() const { return m_error; }
    BrLumisNorvikAuxAuxInterface &object() { return *m_object; }

    /// Returns once the bus has every call this client made, by a call to the bus itself, which
    /// is answered after them; false when that answer took longer than \a timeoutMs.
    bool busHasEveryCall(int timeoutMs) const
    {
        const QDBusMessage id = QDBusMessage::createMethodCall(
                QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetId"));
        return m_connection.call(id, QDBus::Block, timeoutMs).type() == QDBusMessage::ReplyMessage;
    }

private:
    QString m_name;
    QDBusConnection m_connection;
    std::unique_ptr<BrLumisNorvikAuxAuxInterface> m_object;
    QString m_error;
};
