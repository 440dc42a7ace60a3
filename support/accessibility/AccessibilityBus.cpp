#include "accessibility/AccessibilityBus.h"

#include "testing/ChildProcess.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>

using namespace Qt::StringLiterals;

AccessibilityBus::~AccessibilityBus()
{
    // The launcher ends its bus as it ends, and the registry leaves with the bus.
    m_launcher.terminate();
    m_launcher.waitForFinished();
}

bool AccessibilityBus::start(const QString &display, int timeoutMs)
{
    const QString launcher = QStringLiteral(LUMIS_AT_SPI_BUS_LAUNCHER);
    if (launcher.isEmpty() || !QFileInfo(launcher).isExecutable()) {
        m_error = u"at-spi-bus-launcher is not installed (Debian package at-spi2-core)"_s;
        return false;
    }
    QProcessEnvironment environment
            = withoutCallersAccessibility(QProcessEnvironment::systemEnvironment());
    environment.insert(u"DISPLAY"_s, display);
    m_launcher.setProcessEnvironment(environment);
    m_launcher.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    endWithThisProcess(m_launcher);
    m_launcher.start(launcher, {u"--launch-immediately"_s, u"--a11y=1"_s});
    if (!m_launcher.waitForStarted()) {
        m_error = m_launcher.errorString();
        return false;
    }
    // The launcher takes its name once its bus answers; until then the question fails.
    const QDeadlineTimer deadline(timeoutMs);
    while (m_address.isEmpty() && !deadline.hasExpired()
           && m_launcher.state() == QProcess::Running) {
        m_address = askAddress();
        if (m_address.isEmpty())
            QThread::msleep(50);
    }
    if (m_address.isEmpty())
        m_error = u"the launcher gave no accessibility bus"_s;
    return !m_address.isEmpty();
}

QString AccessibilityBus::askAddress() const
{
    const QDBusMessage reply = QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
            u"org.a11y.Bus"_s, u"/org/a11y/bus"_s, u"org.a11y.Bus"_s, u"GetAddress"_s));
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
                   ? reply.arguments().constFirst().toString()
                   : QString();
}

QProcessEnvironment AccessibilityBus::withoutCallersAccessibility(QProcessEnvironment environment)
{
    // AT_SPI_BUS_ADDRESS leads a bridge past org.a11y.Bus; a desktop's name has Qt load GTK's
    // theme, whose bridge would join the bus as a program of its own.
    for (const QString &name :
         {u"AT_SPI_BUS_ADDRESS"_s, u"QT_ACCESSIBILITY"_s, u"QT_LINUX_ACCESSIBILITY_ALWAYS_ON"_s,
          u"XDG_CURRENT_DESKTOP"_s, u"XDG_SESSION_DESKTOP"_s, u"DESKTOP_SESSION"_s,
          u"GNOME_DESKTOP_SESSION_ID"_s, u"KDE_FULL_SESSION"_s, u"GTK_MODULES"_s,
          u"QT_QPA_PLATFORMTHEME"_s})
        environment.remove(name);
    return environment;
}
