#pragma once

#include "ChildProcess.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>

#include <algorithm>

/// A session bus of the test's own, started by the test: it starts services from a folder of
/// its own only, which the test fills and empties while the bus runs. The bus ends with the
/// test, also when the test crashes. It listens on an abstract socket, a name of its own that
/// goes with the bus however the bus ends: a socket in a folder stays where a signal of the
/// test's terminal (Ctrl+C, which reaches the bus too) or a kill ended the bus.
class PrivateSessionBus
{
public:
    ~PrivateSessionBus()
    {
        m_daemon.terminate();
        m_daemon.waitForFinished();
    }

    /// Starts the bus and makes it the process's session bus; call before anything uses the
    /// session bus. False when the bus did not start.
    bool start()
    {
        if (!m_folder.isValid() || !QDir(m_folder.path()).mkdir(QStringLiteral("services"))
            || !writeConfiguration())
            return false;
        endWithThisProcess(m_daemon);
        m_daemon.start(QStringLiteral(LUMIS_DBUS_DAEMON),
                       {u"--config-file=" + configurationPath(), QStringLiteral("--nofork"),
                        QStringLiteral("--print-address")});
        if (!m_daemon.waitForReadyRead(30000))
            return false;
        m_address = QString::fromUtf8(m_daemon.readLine().trimmed());
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());
        return QDBusConnection::sessionBus().isConnected();
    }

    QString address() const { return m_address; }
    qint64 daemonProcessId() const { return m_daemon.processId(); }

    /// Registers the service \a name with a service file of \a contents, or none when empty,
    /// and has the bus read its services again.
    bool setService(const QString &name, const QByteArray &contents)
    {
        QFile file(servicePath(name));
        const bool written = contents.isEmpty() ? !file.exists() || file.remove()
                                                : file.open(QIODevice::WriteOnly)
                                                          && file.write(contents) != -1;
        file.close();
        return written && reloadConfiguration();
    }

    /// A folder the bus's services may use.
    QString folder() const { return m_folder.path(); }

private:
    QString configurationPath() const { return m_folder.filePath(QStringLiteral("session.conf")); }
    QString servicePath(const QString &name) const
    {
        return m_folder.filePath(u"services/" + name + u".service");
    }

    bool writeConfiguration() const
    {
        static constexpr char configuration[] = R"(<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:abstract=lumis-test-bus-%2</listen>
  <auth>EXTERNAL</auth>
  <servicedir>%1</servicedir>
  <limit name="service_start_timeout">120000</limit>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";
        const QString services = m_folder.filePath(QStringLiteral("services")).toHtmlEscaped();
        QFile file(configurationPath());
        const QString name = QUuid::createUuid().toString(QUuid::WithoutBraces);
        return file.open(QIODevice::WriteOnly)
               && file.write(QString::fromUtf8(configuration).arg(services, name).toUtf8()) != -1;
    }

    static bool reloadConfiguration()
    {
        return QDBusConnection::sessionBus()
                       .interface()
                       ->call(QStringLiteral("ReloadConfig"))
                       .type()
               == QDBusMessage::ReplyMessage;
    }

    QTemporaryDir m_folder;
    QProcess m_daemon;
    QString m_address;
};

/// Whether the process \a pid has a connection to the session bus.
inline bool isOnTheBus(qint64 pid)
{
    QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
    const QStringList names = bus->registeredServiceNames();
    return std::any_of(names.cbegin(), names.cend(), [bus, pid](const QString &name) {
        return name.startsWith(u':') && qint64(bus->servicePid(name).value()) == pid;
    });
}
