#include "platform/XPlatform.h"

#include "platform/ProgramEnvironment.h"
#include "platform/XlibConnectionLoss.h"

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <unistd.h>

namespace Lumis {

namespace {

/// The value Qt reads for its command-line option \a name (-name VALUE or --name VALUE) among
/// \a arguments: the last one given; empty when none is.
QString qtOption(const QStringList &arguments, QStringView name)
{
    QString value;
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        QStringView option = arguments.at(i);
        if (option.startsWith(u"--"))
            option = option.mid(1);
        if (option.startsWith(u'-') && option.mid(1) == name)
            value = arguments.at(++i);
    }
    return value;
}

/// Whether Qt starts on a platform that shows no window on this machine's screens when the
/// environment names \a requested: the first of a list of names that may carry options
/// ("offscreen:enable_fonts;xcb").
bool showsNoWindowHere(const QString &requested)
{
    const QString platform = requested.section(u';', 0, 0).section(u':', 0, 0).toLower();
    return platform == u"offscreen" || platform == u"minimal" || platform == u"vnc";
}

/// Where libxcb looks for the key an X server asks for, as libXau names the file: XAUTHORITY,
/// else .Xauthority in HOME.
QString whereTheKeyIsLookedFor(const QProcessEnvironment &environment)
{
    if (environment.contains(QStringLiteral("XAUTHORITY")))
        return u"its key is looked for in \"" + environment.value(QStringLiteral("XAUTHORITY"))
               + u"\" (XAUTHORITY).";
    if (!environment.contains(QStringLiteral("HOME")))
        return QStringLiteral("no key is looked for, as neither XAUTHORITY nor HOME is set.");
    QString home = environment.value(QStringLiteral("HOME"));
    if (home == u"/")
        home.clear();
    return u"its key is looked for in \"" + home + u"/.Xauthority\".";
}

/// The server's \a reason for a refusal as the line that tells of it quotes it; nothing when
/// it gave none.
QString saying(const QString &reason)
{
    return reason.isEmpty() ? QString() : u", saying \"" + reason + u'"';
}

/// While it lives, what is written to the standard error goes into a pipe instead: libxcb writes
/// an X server's refusal there itself, at the connection. A write that finds the pipe full is
/// lost, never waited for.
class HeldBackStandardError
{
public:
    HeldBackStandardError()
    {
        std::fflush(stderr);
        if (::pipe2(m_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
            return;
        m_saved = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        if (m_saved >= 0)
            ::dup2(m_pipe[1], STDERR_FILENO);
    }

    ~HeldBackStandardError()
    {
        restore();
        for (const int end : m_pipe) {
            if (end >= 0)
                ::close(end);
        }
    }

    HeldBackStandardError(const HeldBackStandardError &) = delete;
    HeldBackStandardError &operator=(const HeldBackStandardError &) = delete;

    /// What was written meanwhile; the standard error is back from here on.
    QByteArray written()
    {
        restore();
        QByteArray text;
        char chunk[512];
        ssize_t size = 0;
        while (m_pipe[0] >= 0 && (size = ::read(m_pipe[0], chunk, sizeof chunk)) > 0)
            text.append(chunk, size);
        return text;
    }

private:
    void restore()
    {
        if (m_saved < 0)
            return;
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
        m_saved = -1;
    }

    int m_pipe[2] = {-1, -1};
    int m_saved = -1;
};

QString needsXDisplay(const QString &program)
{
    return program + u" needs an X display (X11 or XWayland): ";
}

/// The line \a program ends with when Qt found the X display at \a display gone as it started,
/// after the program's own check found it answering.
QString displayLostAtStart(const QString &program, const QString &display)
{
    return needsXDisplay(program) + u"the one at \"" + display
           + u"\" could no longer be reached as " + program + u" started.";
}

/// Qt's messages reach PlatformStartGuard through a plain function: the guard that lives, if one
/// does, and the handler it took the place of, under this lock.
std::mutex g_startGuardLock;
PlatformStartGuard *g_startGuard = nullptr;
QtMessageHandler g_handlerBeforeStartGuard = nullptr;

/// Whether Qt makes a warning, or a critical message, fatal: it aborts the program once its handler
/// returns, as after a fatal error. Set from the environment as the guard starts.
bool g_warningsMayBeFatal = false;
bool g_criticalsMayBeFatal = false;

/// Whether Qt may make messages fatal by the environment variable \a name, which it reads as a
/// count: with N, the Nth such message is fatal; a value not a number counts as 1, and 0 or less
/// makes none fatal.
bool makesMessagesFatal(const char *name)
{
    const QByteArray value = qgetenv(name);
    bool isNumber = false;
    const int count = value.toInt(&isNumber, 0);
    return !value.isEmpty() && (!isNumber || count > 0);
}

/// Whether a message of \a type may end the program once its handler returns.
bool mayBeFatal(QtMsgType type)
{
    return type == QtFatalMsg || (type == QtWarningMsg && g_warningsMayBeFatal)
           || (type == QtCriticalMsg && g_criticalsMayBeFatal);
}

/// What the guard's fault handler reads, set before it is installed: a signal handler may take no
/// lock.
int g_checkSocket = -1;
const char *g_lostLine = nullptr;
size_t g_lostLineSize = 0;
struct sigaction g_faultActionBeforeStartGuard = {};

/// Whether the X server has hung up \a socket, the program's own connection to it; safe in a
/// signal handler.
bool serverHungUp(int socket)
{
    pollfd connection{socket, POLLRDHUP, 0};
    return ::poll(&connection, 1, 0) == 1
           && (connection.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

} // namespace

PlatformChoice choosePlatform(const QString &program, const QStringList &arguments,
                              const QProcessEnvironment &environment, const XDisplayProbe &answers)
{
    if (!qtOption(arguments, u"platform").isEmpty()
        || showsNoWindowHere(environment.value(QStringLiteral("QT_QPA_PLATFORM"))))
        return {};
    QString display = qtOption(arguments, u"display");
    if (display.isEmpty())
        display = environment.value(QStringLiteral("DISPLAY"));
    const QString needsX = needsXDisplay(program);
    if (display.isEmpty())
        return {{}, needsX + u"DISPLAY is not set."};
    const XDisplayReply reply = answers(display);
    switch (reply.answer) {
    case XDisplayAnswer::Accepted:
        break;
    case XDisplayAnswer::Refused:
        return {{},
                needsX + u"the one at \"" + display + u"\" refused the connection"
                        + saying(reply.reason) + u"; " + whereTheKeyIsLookedFor(environment)};
    case XDisplayAnswer::None:
        return {{}, needsX + u"none answers at \"" + display + u"\"."};
    }
    return {{QStringLiteral("-platform"), QStringLiteral("xcb")}, {}};
}

XDisplayReply XConnection::open(const QString &display)
{
    close();
    HeldBackStandardError heldBack;
    // A connection that failed is libxcb's object too, to be disconnected as any other.
    m_connection = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    if (xcb_connection_has_error(m_connection) == 0)
        return {XDisplayAnswer::Accepted, {}};
    // libxcb reports the reason a server gave for a refusal; a display where none answers
    // leaves nothing to report.
    const QString reason = QString::fromLocal8Bit(heldBack.written()).simplified();
    return {reason.isEmpty() ? XDisplayAnswer::None : XDisplayAnswer::Refused, reason};
}

void XConnection::close()
{
    if (m_connection)
        xcb_disconnect(m_connection);
    m_connection = nullptr;
}

int XConnection::socket() const
{
    return m_connection ? xcb_get_file_descriptor(m_connection) : -1;
}

PlatformStartGuard::PlatformStartGuard(const QString &display, const QString &failure,
                                       int checkSocket)
    : m_display(display)
    , m_failure(failure.toLocal8Bit() + '\n')
{
    const std::lock_guard lock(g_startGuardLock);
    g_startGuard = this;
    g_handlerBeforeStartGuard = qInstallMessageHandler(handleMessage);
    g_warningsMayBeFatal = makesMessagesFatal("QT_FATAL_WARNINGS");
    g_criticalsMayBeFatal = makesMessagesFatal("QT_FATAL_CRITICALS");
    g_checkSocket = checkSocket;
    g_lostLine = m_failure.constData();
    g_lostLineSize = size_t(m_failure.size());
    struct sigaction onFault = {};
    onFault.sa_handler = handleFault;
    ::sigaction(SIGSEGV, &onFault, &g_faultActionBeforeStartGuard);
    catchXlibConnectionLoss(handleXlibConnectionLoss);
}

PlatformStartGuard::~PlatformStartGuard()
{
    std::unique_lock lock(g_startGuardLock);
    releaseXlibConnectionLoss();
    ::sigaction(SIGSEGV, &g_faultActionBeforeStartGuard, nullptr);
    qInstallMessageHandler(g_handlerBeforeStartGuard);
    g_startGuard = nullptr;
    lock.unlock();
    handOn(m_held);
}

void PlatformStartGuard::handleMessage(QtMsgType type, const QMessageLogContext &context,
                                       const QString &message)
{
    std::unique_lock lock(g_startGuardLock);
    PlatformStartGuard *guard = g_startGuard;
    // Qt's start can no longer succeed, and its warning of its broken connection may be all it
    // tells before Xlib ends the program.
    if (guard && serverHungUp(g_checkSocket))
        guard->endAsTheDisplayWent();
    if (guard && !mayBeFatal(type)) {
        guard->m_held.push_back(
                {type, context.file, context.line, context.function, context.category, message});
        return;
    }
    if (guard && guard->displayWent())
        guard->endAsTheDisplayWent();
    std::vector<HeldMessage> held;
    if (guard)
        held.swap(guard->m_held);
    lock.unlock();
    // Qt aborts the program once its handler returns from a fatal message: what it told before
    // shows first, and the message itself at once.
    handOn(held);
    g_handlerBeforeStartGuard(type, context, message);
}

void PlatformStartGuard::handleFault(int signal)
{
    if (g_checkSocket >= 0 && serverHungUp(g_checkSocket)) {
        [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, g_lostLine, g_lostLineSize);
        ::_exit(EXIT_FAILURE);
    }
    // Not the display's: the fault happens again as the handler returns, and ends the program
    // as it would have without the guard.
    ::sigaction(signal, &g_faultActionBeforeStartGuard, nullptr);
}

void PlatformStartGuard::handleXlibConnectionLoss()
{
    const std::lock_guard lock(g_startGuardLock);
    if (g_startGuard && g_startGuard->displayWent())
        g_startGuard->endAsTheDisplayWent();
}

bool PlatformStartGuard::displayWent() const
{
    return serverHungUp(g_checkSocket)
           || XConnection().open(m_display).answer != XDisplayAnswer::Accepted;
}

void PlatformStartGuard::endAsTheDisplayWent() const
{
    std::fputs(m_failure.constData(), stderr);
    std::fflush(stderr);
    // Qt is half made: nothing of it may run as the program ends.
    std::_Exit(EXIT_FAILURE);
}

void PlatformStartGuard::handOn(const std::vector<HeldMessage> &messages)
{
    // What Qt left out of a message's context stays out.
    const auto text
            = [](const QByteArray &field) { return field.isNull() ? nullptr : field.constData(); };
    for (const HeldMessage &message : messages) {
        const QMessageLogContext context(text(message.file), message.line, text(message.function),
                                         text(message.category));
        g_handlerBeforeStartGuard(message.type, context, message.text);
    }
}

PlatformCommandLine::PlatformCommandLine(const QString &program, int argc, char **argv)
{
    keepGtkAccessibilityBridgeOut();
    letWritesToAGoneDisplayFail();
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QString checkedDisplay;
    m_choice = choosePlatform(program, arguments, QProcessEnvironment::systemEnvironment(),
                              [&](const QString &display) {
                                  checkedDisplay = display;
                                  return m_displayCheck.open(display);
                              });
    if (canStart() && !checkedDisplay.isEmpty())
        m_startGuard.emplace(checkedDisplay, displayLostAtStart(program, checkedDisplay),
                             m_displayCheck.socket());
    for (const QString &argument : std::as_const(m_choice.qtArguments))
        m_added.push_back(argument.toLocal8Bit());
    m_argv.push_back(argv[0]);
    for (QByteArray &argument : m_added)
        m_argv.push_back(argument.data());
    for (int i = 1; i < argc; ++i)
        m_argv.push_back(argv[i]);
    m_argc = int(m_argv.size());
    m_argv.push_back(nullptr);
}

void PlatformCommandLine::applicationStarted()
{
    m_startGuard.reset();
    m_displayCheck.close();
}

int PlatformCommandLine::reportFailure() const
{
    std::fprintf(stderr, "%s\n", qPrintable(m_choice.failure));
    return EXIT_FAILURE;
}

} // namespace Lumis
