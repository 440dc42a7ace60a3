#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QThread>

/// Stands in for the auxiliary program on the session bus, on a thread of its own: creates
/// objects at once, but leaves every call on an object unanswered, as a program that stopped
/// answering does.
class SilentAuxStandIn
{
public:
    SilentAuxStandIn()
        : m_connection(QDBusConnection::connectToBus(QDBusConnection::SessionBus, name()))
    {
        m_thread.start();
        m_program.moveToThread(&m_thread);
    }
    ~SilentAuxStandIn()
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
                    return m_connection.registerVirtualObject(factoryPath(), &m_program,
                                                              QDBusConnection::SubPath)
                           && m_connection.registerService(QStringLiteral("br.lumis.NorvikAux"));
                },
                Qt::BlockingQueuedConnection, &published);
        return published;
    }

private:
    class SilentProgram : public QDBusVirtualObject
    {
    public:
        QString introspect(const QString &) const override { return {}; }

        bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
        {
            if (message.member() == QStringLiteral("Create"))
                connection.send(message.createReply(QVariant::fromValue(
                        QDBusObjectPath(factoryPath() + QStringLiteral("/Aux/1")))));
            return true;
        }
    };

    static QString name() { return QStringLiteral("standin"); }
    static QString factoryPath() { return QStringLiteral("/br/lumis/NorvikAux"); }

    QDBusConnection m_connection;
    QThread m_thread;
    SilentProgram m_program;
};
