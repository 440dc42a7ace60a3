#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <vector>

struct xcb_connection_t;

/// The platform Lumis and NorvikAux start Qt on. Their windows need X: they are placed at fixed
/// screen positions and the calendar stays on top, which a Wayland client cannot ask for. So they
/// run on Qt's X platform (xcb) wherever an X display answers, XWayland's included, whatever
/// platform the profile names for Qt programs in general (QT_QPA_PLATFORM=wayland, eglfs...).
/// Kept as they are: a platform given on the command line (-platform), the caller's word for this
/// one run, and one that shows no window on this machine's screens (offscreen and minimal, for
/// tests and pictures; vnc, served to a viewer).
namespace Lumis {

/// What the X server at a display answers a connection.
enum class XDisplayAnswer {
    Accepted,
    /// A server answered, and refused the connection: mostly for want of the key it asks for.
    Refused,
    /// No server answers there.
    None,
};

/// What the X server at a display answered a connection, with the reason it gave for a refusal
/// ("Invalid MIT-MAGIC-COOKIE-1 key"), one line.
struct XDisplayReply
{
    XDisplayAnswer answer = XDisplayAnswer::None;
    QString reason;
};

/// What an X server answers a connection at a display named as DISPLAY names one.
using XDisplayProbe = std::function<XDisplayReply(const QString &display)>;

struct PlatformChoice
{
    /// What QApplication gets ahead of the program's own arguments: -platform xcb, or nothing
    /// when the caller's platform is kept.
    QStringList qtArguments;
    /// Why the program cannot start, in one line; empty when it can.
    QString failure;
};

/// The platform \a program starts on, given its command line \a arguments (its name first) and
/// its \a environment; \a answers tells what an X display answers.
PlatformChoice choosePlatform(const QString &program, const QStringList &arguments,
                              const QProcessEnvironment &environment, const XDisplayProbe &answers);

/// A connection to an X display, made through libxcb, as Qt's X platform makes its own. Closed as
/// it goes.
class XConnection
{
public:
    XConnection() = default;
    ~XConnection() { close(); }
    XConnection(const XConnection &) = delete;
    XConnection &operator=(const XConnection &) = delete;

    /// Connects to \a display. A server's refusal is told only by the reply: libxcb's own
    /// report of it on the standard error is held back, and its reason taken into the reply.
    XDisplayReply open(const QString &display);
    void close();
    /// The socket of the connection; -1 while none is open.
    int socket() const;

private:
    xcb_connection_t *m_connection = nullptr;
};

/// While it lives, Qt's start of its X platform on \a display, which the program's own check found
/// answering, ends as that check's failures do when the display goes meanwhile: Qt ends the program
/// by a fatal error then, which aborts it (a core dump) after advice to reinstall it; here the
/// program writes its own line, \a failure, and ends with status 1. A fatal error while the display
/// still takes a connection stays Qt's. What Qt tells meanwhile is held back, and handed on as the
/// guard ends, so that a display that went is told in one line. A warning or a critical message
/// that Qt may make fatal (QT_FATAL_WARNINGS, QT_FATAL_CRITICALS) is taken as a fatal error is:
/// Qt aborts the program as its handler returns, so it is handed on at once, after what was held
/// before it. A display that goes while Qt sets up its connection can also make Qt read what the
/// server never sent, a segmentation fault: when the server has hung up \a checkSocket, the
/// program's own connection to it, that ends as well with \a failure; any other fault stays one.
/// A display that goes as Xlib opens it for Qt, where Xlib would end the program with its own
/// report of the broken connection, ends with \a failure too, as does any message Qt gives once
/// the server has hung up \a checkSocket: Qt's start can no longer succeed then, and its warning
/// of its broken connection may be all it tells before Xlib ends the program.
class PlatformStartGuard
{
public:
    PlatformStartGuard(const QString &display, const QString &failure, int checkSocket);
    ~PlatformStartGuard();
    PlatformStartGuard(const PlatformStartGuard &) = delete;
    PlatformStartGuard &operator=(const PlatformStartGuard &) = delete;

private:
    struct HeldMessage
    {
        QtMsgType type;
        QByteArray file;
        int line;
        QByteArray function;
        QByteArray category;
        QString text;
    };

    static void handleMessage(QtMsgType type, const QMessageLogContext &context,
                              const QString &message);
    static void handOn(const std::vector<HeldMessage> &messages);
    static void handleFault(int signal);
    static void handleXlibConnectionLoss();
    bool displayWent() const;
    [[noreturn]] void endAsTheDisplayWent() const;

    const QString m_display;
    const QByteArray m_failure;
    std::vector<HeldMessage> m_held;
};

/// The command line a program hands its QApplication: its own, with the platform chosen from this
/// process's environment ahead of its arguments. It must outlive the QApplication. Made first
/// thing in main, it also keeps GTK's accessibility bridge out of the program and has a write to
/// a display that has gone fail rather than end it (keepGtkAccessibilityBridgeOut and
/// letWritesToAGoneDisplayFail, platform/ProgramEnvironment.h), and guards Qt's start on the X
/// display it checked (PlatformStartGuard) until applicationStarted().
class PlatformCommandLine
{
public:
    PlatformCommandLine(const QString &program, int argc, char **argv);

    bool canStart() const { return m_choice.failure.isEmpty(); }
    /// Writes why the program cannot start on the standard error; returns its exit status.
    int reportFailure() const;

    int &argc() { return m_argc; }
    char **argv() { return m_argv.data(); }

    /// Called once the QApplication exists: ends the guard of Qt's start on the X display checked
    /// (PlatformStartGuard), and closes the connection that checked it, as the QApplication holds
    /// its own. An X server resets as its last client leaves, and refuses connections meanwhile:
    /// left without a client in between (a fresh Xvfb, as scripts/run.sh starts one), it could
    /// refuse Qt's.
    void applicationStarted();

private:
    PlatformChoice m_choice;
    XConnection m_displayCheck;
    std::optional<PlatformStartGuard> m_startGuard;
    std::vector<QByteArray> m_added;
    std::vector<char *> m_argv;
    int m_argc = 0;
};

} // namespace Lumis
