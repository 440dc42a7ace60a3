#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

/// An accessibility bus of the test's own: at-spi2-core's launcher on the test's session bus
/// (a PrivateSessionBus, started first), which answers org.a11y.Bus there with a bus it starts,
/// whose registry the bus starts as it is first asked for. Accessibility reads as enabled, so a
/// Qt program started on that session bus serves it. The launcher ends with the test, also when
/// the test crashes, and its bus and registry with it; nothing reaches the caller's desktop: the
/// launcher marks the X display it is given, the test's own.
class AccessibilityBus
{
public:
    AccessibilityBus() = default;
    ~AccessibilityBus();
    AccessibilityBus(const AccessibilityBus &) = delete;
    AccessibilityBus &operator=(const AccessibilityBus &) = delete;

    /// Starts the launcher for the X display \a display and waits up to \a timeoutMs for the
    /// bus's address. False when it did not start; errorString() says why.
    bool start(const QString &display, int timeoutMs);

    /// The accessibility bus's address, as programs ask org.a11y.Bus for it.
    QString address() const { return m_address; }
    QString errorString() const { return m_error; }

    /// \a environment with none of the caller's ways to another accessibility bus or to a bridge
    /// of its own (GTK's, through the desktop's theme), for a program the test starts.
    static QProcessEnvironment withoutCallersAccessibility(QProcessEnvironment environment);

private:
    QString askAddress() const;

    QProcess m_launcher;
    QString m_address;
    QString m_error;
};
