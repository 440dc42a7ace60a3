#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

/// The platform Lumis and NorvikAux start Qt on. Their windows need X: they are placed at fixed
/// screen positions and the calendar stays on top, which a Wayland client cannot ask for. So they
/// run on Qt's X platform (xcb) wherever an X display answers, XWayland's included, whatever
/// platform the profile names for Qt programs in general (QT_QPA_PLATFORM=wayland, eglfs...).
/// Kept as they are: a platform given on the command line (-platform), the caller's word for this
/// one run, and one that shows no window on this machine's screens (offscreen and minimal, for
/// tests and pictures; vnc, served to a viewer).
namespace Lumis {

/// Whether an X server accepts a connection at a display named as DISPLAY names one.
using XDisplayProbe = std::function<bool(const QString &display)>;

struct PlatformChoice
{
    /// What QApplication gets ahead of the program's own arguments: -platform xcb, or nothing
    /// when the caller's platform is kept.
    QStringList qtArguments;
    /// Why the program cannot start, in one line; empty when it can.
    QString failure;
};

/// The platform \a program starts on, given its command line \a arguments (its name first) and
/// its \a environment; \a answers tells whether an X display answers.
PlatformChoice choosePlatform(const QString &program, const QStringList &arguments,
                              const QProcessEnvironment &environment, const XDisplayProbe &answers);

/// A connection to an X display, made through libxcb, loaded as Qt's X platform loads it, so the
/// programs link no X library and one on another platform never loads it. Closed as it goes.
class XConnection
{
public:
    XConnection() = default;
    ~XConnection() { close(); }
    XConnection(const XConnection &) = delete;
    XConnection &operator=(const XConnection &) = delete;

    /// Connects to \a display; whether an X server accepted the connection.
    bool open(const QString &display);
    void close();

private:
    void *m_connection = nullptr;
    void (*m_disconnect)(void *) = nullptr;
};

/// The command line a program hands its QApplication: its own, with the platform chosen from this
/// process's environment ahead of its arguments. It must outlive the QApplication.
class PlatformCommandLine
{
public:
    PlatformCommandLine(const QString &program, int argc, char **argv);

    bool canStart() const { return m_choice.failure.isEmpty(); }
    /// Writes why the program cannot start on the standard error; returns its exit status.
    int reportFailure() const;

    int &argc() { return m_argc; }
    char **argv() { return m_argv.data(); }

    /// Closes the connection that checked the X display, once the QApplication holds its own. An X
    /// server resets as its last client leaves, and refuses connections meanwhile: left without
    /// a client in between (a fresh Xvfb, as scripts/run.sh starts one), it could refuse Qt's.
    void closeDisplayCheck() { m_displayCheck.close(); }

private:
    PlatformChoice m_choice;
    XConnection m_displayCheck;
    std::vector<QByteArray> m_added;
    std::vector<char *> m_argv;
    int m_argc = 0;
};

} // namespace Lumis
