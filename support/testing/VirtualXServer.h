#pragma once

#include "ChildProcess.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QtCore/qtestsupport_core.h>

/// An X server of the test's own (Xvfb) on a free display, which it picks itself. It ends with
/// the test, also when the test crashes.
class VirtualXServer
{
public:
    ~VirtualXServer()
    {
        m_server.terminate();
        m_server.waitForFinished();
    }

    /// Starts the server with \a options (its screens, its key file …) and waits up to
    /// \a timeoutMs for it to answer. False when it did not start; errorString() says why.
    bool start(const QStringList &options, int timeoutMs)
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty()) {
            m_error = QStringLiteral("Xvfb is not installed (Debian package xvfb)");
            return false;
        }
        // The server writes the number of the display it took to the output once it answers.
        endWithThisProcess(m_server);
        m_server.start(xvfb, QStringList{QStringLiteral("-displayfd"), QStringLiteral("1"),
                                         QStringLiteral("-nolisten"), QStringLiteral("tcp")}
                                     + options);
        if (!m_server.waitForStarted()) {
            m_error = m_server.errorString();
            return false;
        }
        const bool answers = QTest::qWaitFor(
                [this] { return m_server.canReadLine() || m_server.state() != QProcess::Running; },
                timeoutMs);
        if (!answers || !m_server.canReadLine()) {
            m_error = QString::fromLocal8Bit(m_server.readAllStandardError());
            return false;
        }
        m_display = u':' + QString::fromLatin1(m_server.readLine().trimmed());
        return true;
    }

    /// The display, as DISPLAY names it (":7").
    QString display() const { return m_display; }
    QString errorString() const { return m_error; }
    /// The server's process, whose standard error carries what it tells.
    QProcess &process() { return m_server; }

private:
    QProcess m_server;
    QString m_display;
    QString m_error;
};
