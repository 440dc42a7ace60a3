#pragma once

#include "aux_program/AuxNames.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QThread>

#include <functional>

/// Stands in for the auxiliary program on the session bus, on a thread of its own: every call on
/// the program's factory or its objects is handed to the stand-in's answer, which replies to it
/// (or not) on the connection given.
class AuxStandIn
{
public:
    using Answer = std::function<void(const QDBusMessage &call, const QDBusConnection &bus)>;

    explicit AuxStandIn(Answer answer)
        : m_connection(QDBusConnection::connectToBus(QDBusConnection::SessionBus, name()))
        , m_program(std::move(answer))
    {
        m_thread.start();
        m_program.moveToThread(&m_thread);
    }
    ~AuxStandIn()
    {
        QDBusConnection::disconnectFromBus(name());
        m_thread.quit();
        m_thread.wait();
    }

    /// Takes the program's name and object on the bus; false when the bus refused either.
    bool publish()
    {
        bool published = false;
        // On the program's thread, which the bus glue's helpers must share.
        QMetaObject::invokeMethod(
                &m_program,
                [this] {
                    return m_connection.registerVirtualObject(NorvikAux::AuxNames::factoryPath(),
                                                              &m_program, QDBusConnection::SubPath)
                           && m_connection.registerService(NorvikAux::AuxNames::service());
                },
                Qt::BlockingQueuedConnection, &published);
        return published;
    }

    /// Returns once the stand-in has handled every call the bus delivered to it so far.
    void handleDeliveredCalls()
    {
        // Those calls wait for the program's thread ahead of this.
        QMetaObject::invokeMethod(
                &m_program, [] {}, Qt::BlockingQueuedConnection);
    }

    /// The path of the one object the stand-in hands out.
    static QDBusObjectPath objectPath()
    {
        return QDBusObjectPath(NorvikAux::AuxNames::factoryPath() + u"/Aux/1");
    }

private:
    class Program : public QDBusVirtualObject
    {
    public:
        explicit Program(Answer answer)
            : m_answer(std::move(answer))
        { }

        QString introspect(const QString &) const override { return {}; }

        bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
        {
            m_answer(message, connection);
            return true;
        }

    private:
        Answer m_answer;
    };

    static QString name() { return QStringLiteral("standin"); }

    QDBusConnection m_connection;
    QThread m_thread;
    Program m_program;
};
