#include "platform/XPlatform.h"
#include "testing/ChildProcess.h"
#include "testing/PrivateSessionBus.h"
#include "testing/VirtualXServer.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTest>

#include <xcb/xcb.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <netinet/in.h>
#include <sys/socket.h>
#include <tuple>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {
// Waits that a busy machine does not outlast: a program's start and its end.
constexpr int ProgramStartMs = 120'000;
constexpr int ProgramEndMs = 30'000;
// What Qt tells as it starts is out by the time the program is on its bus and its display, or
// follows within moments.
constexpr int StartMessagesMs = 15'000;

const QString LumisProgram = QStringLiteral(LUMIS_PROGRAM);
const QString NorvikAuxProgram = QStringLiteral(NORVIKAUX_PROGRAM);
const QString LookupSetupProgram = QStringLiteral(LOOKUP_SETUP_PROGRAM);
const QString FatalStartStandIn = QStringLiteral(FATAL_START_STAND_IN);

// The environment of a terminal of a Wayland session whose compositor is not there (no socket
// of that name), its X display at \a display (none when empty), the profile's Qt platform
// \a platform (none when empty) and the desktop \a desktop (the caller's when empty). Qt's
// messages go to the output, as in a terminal.
QProcessEnvironment waylandSession(const QString &display, const QString &platform,
                                   const QString &desktop = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!desktop.isEmpty())
        environment.insert(u"XDG_CURRENT_DESKTOP"_s, desktop);
    environment.insert(u"XDG_SESSION_TYPE"_s, u"wayland"_s);
    environment.insert(u"WAYLAND_DISPLAY"_s, u"wayland-lumis-test"_s);
    environment.insert(u"QT_FORCE_STDERR_LOGGING"_s, u"1"_s);
    environment.remove(u"DISPLAY"_s);
    environment.remove(u"QT_QPA_PLATFORM"_s);
    if (!display.isEmpty())
        environment.insert(u"DISPLAY"_s, display);
    if (!platform.isEmpty())
        environment.insert(u"QT_QPA_PLATFORM"_s, platform);
    return environment;
}

// Starts \a program as a terminal of \a session starts it, its output and its errors together,
// and waits for it to start.
bool startFromTerminal(QProcess &started, const QString &program,
                       const QProcessEnvironment &session, const QStringList &arguments = {})
{
    started.setProcessChannelMode(QProcess::MergedChannels);
    started.setProcessEnvironment(session);
    endWithThisProcess(started);
    started.start(program, arguments);
    return started.waitForStarted();
}

// The line the program \a name ends with when its display, found answering by its own check,
// went as Qt started on \a display.
QString lostAsItStarted(const QString &name, const QString &display)
{
    return name + u" needs an X display (X11 or XWayland): the one at \""_s + display
           + u"\" could no longer be reached as "_s + name + u" started.\n"_s;
}

// A display at which no X server runs: neither its lock nor its socket is there.
QString displayWithoutServer()
{
    int number = 4000;
    while (QFile::exists(u"/tmp/.X%1-lock"_s.arg(number))
           || QFile::exists(u"/tmp/.X11-unix/X%1"_s.arg(number)))
        ++number;
    return u":%1"_s.arg(number);
}

// Writes a key file at \a path as xauth writes one, holding one MIT-MAGIC-COOKIE-1 key,
// \a cookie, for any display.
bool writeKeyFile(const QString &path, const QByteArray &cookie)
{
    const auto counted = [](const QByteArray &field) -> QByteArray {
        return QByteArray(1, char(field.size() >> 8)) + char(field.size() & 0xff) + field;
    };
    const QByteArray anyDisplay("\xff\xff", 2);
    QFile file(path);
    return file.open(QIODevice::WriteOnly)
           && file.write(anyDisplay + counted({}) + counted({}) + counted("MIT-MAGIC-COOKIE-1")
                         + counted(cookie))
                      != -1;
}

// Whether the X server at \a display answers \a answer to a connection with the key file
// \a keyFile.
bool answersWithKey(const QString &display, const QString &keyFile, Lumis::XDisplayAnswer answer)
{
    const QByteArray before = qgetenv("XAUTHORITY");
    qputenv("XAUTHORITY", keyFile.toLocal8Bit());
    const bool answered = Lumis::XConnection().open(display).answer == answer;
    if (before.isNull())
        qunsetenv("XAUTHORITY");
    else
        qputenv("XAUTHORITY", before);
    return answered;
}

// An answer of libxcb, freed as it goes.
template<typename Reply>
using XReply = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t xAtom(xcb_connection_t *connection, const QByteArray &name)
{
    const XReply<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(
                    connection,
                    xcb_intern_atom(connection, false, quint16(name.size()), name.constData()),
                    nullptr),
            &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The value of the property \a property of \a window, whatever its type.
QByteArray xProperty(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property)
{
    const XReply<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(connection,
                                   xcb_get_property(connection, false, window, property,
                                                    XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
                                   nullptr),
            &std::free);
    if (!reply)
        return {};
    return QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

bool isViewable(xcb_connection_t *connection, xcb_window_t window)
{
    const XReply<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(connection,
                                            xcb_get_window_attributes(connection, window), nullptr),
            &std::free);
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

// Whether the X display \a display shows a normal window (no splash screen) titled \a title.
bool showsNormalWindowTitled(const QString &display, const QByteArray &title)
{
    xcb_connection_t *connection = xcb_connect(display.toLatin1().constData(), nullptr);
    const auto disconnect = qScopeGuard([connection] { xcb_disconnect(connection); });
    if (xcb_connection_has_error(connection))
        return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const XReply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr),
            &std::free);
    if (!tree)
        return false;
    const xcb_atom_t type = xAtom(connection, "_NET_WM_WINDOW_TYPE");
    const xcb_atom_t normal = xAtom(connection, "_NET_WM_WINDOW_TYPE_NORMAL");
    const QByteArray normalType(reinterpret_cast<const char *>(&normal), sizeof normal);
    const xcb_window_t *windows = xcb_query_tree_children(tree.get());
    return std::any_of(windows, windows + xcb_query_tree_children_length(tree.get()),
                       [&](xcb_window_t window) {
                           return isViewable(connection, window)
                                  && xProperty(connection, window, XCB_ATOM_WM_NAME) == title
                                  && xProperty(connection, window, type).startsWith(normalType);
                       });
}

// The files under \a folder that the process \a pid holds open.
QStringList filesHeldOpen(qint64 pid, const QString &folder)
{
    QStringList held;
    const QDir descriptors(u"/proc/%1/fd"_s.arg(pid));
    for (const QFileInfo &descriptor : descriptors.entryInfoList(QDir::System | QDir::Files)) {
        if (const QString file = descriptor.symLinkTarget(); file.startsWith(folder + u'/'))
            held.append(file);
    }
    return held;
}

// A stand-in X display at 127.0.0.1: the first connection to it reaches the X server at a
// display of the test's, as the program's own check of its display does. Every later one (Qt's,
// as it starts its X platform) finds the display gone, no longer listened to or hanging up at
// once, or gone once it has the server's setup (the one the first connection got), as Xlib
// opens a display, or is held unanswered, which keeps the program waiting in Qt's start.
class StandInXDisplay
{
public:
    enum class Later { Refused, HungUp, GoesAfterSetup, Unanswered };

    StandInXDisplay(const QString &xDisplay, Later later)
        : m_xSocket(u"/tmp/.X11-unix/X"_s + xDisplay.mid(1))
        , m_later(later)
    { }

    ~StandInXDisplay()
    {
        m_listening.reset();
        m_forwarding.clear();
        for (const int socket : {m_listener, m_client, m_server}) {
            if (socket >= 0)
                ::close(socket);
        }
        for (const int socket : std::as_const(m_heldOpen))
            ::close(socket);
    }

    /// Listens at the first free display from :4000 on; false when none was free.
    bool listen()
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        for (m_number = 4000; m_number < 4100; ++m_number) {
            address.sin_port = htons(quint16(6000 + m_number));
            if (::bind(m_listener, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
                && ::listen(m_listener, 8) == 0) {
                m_listening = whenReadable(m_listener, [this] { accept(); });
                return true;
            }
        }
        return false;
    }

    /// The display, as DISPLAY names it.
    QString display() const { return u"127.0.0.1:%1"_s.arg(m_number); }
    /// How many later connections it holds open so far.
    qsizetype heldConnections() const { return m_heldOpen.size(); }

    /// Hangs up the connection it forwards, as a display that goes does.
    void hangUp()
    {
        ::shutdown(m_client, SHUT_RDWR);
        ::shutdown(m_server, SHUT_RDWR);
        for (const auto &notifier : m_forwarding)
            notifier->setEnabled(false);
    }

private:
    static std::unique_ptr<QSocketNotifier> whenReadable(int socket,
                                                         const std::function<void()> &readable)
    {
        auto notifier = std::make_unique<QSocketNotifier>(socket, QSocketNotifier::Read);
        QObject::connect(notifier.get(), &QSocketNotifier::activated, readable);
        return notifier;
    }

    void accept()
    {
        const int connection = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0)
            return;
        if (m_client >= 0 && m_later == Later::GoesAfterSetup) {
            // Shut for writing, it ends after the setup as the client reads on; it is closed
            // with the stand-in, so that no reset overtakes the setup.
            if (::write(connection, m_setup.constData(), size_t(m_setup.size())) != m_setup.size())
                qWarning("the stand-in display could not give its setup");
            ::shutdown(connection, SHUT_WR);
            m_heldOpen.append(connection);
            hangUp();
            stopListening();
            return;
        }
        if (m_client >= 0 && m_later == Later::Unanswered) {
            m_heldOpen.append(connection);
            return;
        }
        if (m_client >= 0) {
            ::close(connection);
            return;
        }
        m_client = connection;
        m_server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        qstrncpy(address.sun_path, QFile::encodeName(m_xSocket).constData(),
                 sizeof address.sun_path);
        if (::connect(m_server, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
            qWarning("the stand-in display could not reach the X server at %s",
                     qPrintable(m_xSocket));
        m_forwarding.push_back(whenReadable(m_client, [this] { forward(m_client, m_server); }));
        m_forwarding.push_back(whenReadable(m_server, [this] { forward(m_server, m_client); }));
        if (m_later == Later::Refused)
            stopListening();
    }

    void stopListening()
    {
        m_listening.reset();
        ::close(m_listener);
        m_listener = -1;
    }

    // Forwards what \a from holds to \a to; the forwarded connection ends with either end.
    void forward(int from, int to)
    {
        char chunk[4096];
        const ssize_t size = ::read(from, chunk, sizeof chunk);
        if (size > 0 && from == m_server)
            keepSetup(QByteArrayView(chunk, size));
        if (size > 0 && ::write(to, chunk, size_t(size)) == size)
            return;
        hangUp();
    }

    // Keeps the server's setup, its first answer, out of \a answered: 8 bytes whose last two
    // count the 4-byte units that follow, in the client's byte order, which is this machine's.
    void keepSetup(QByteArrayView answered)
    {
        const auto setupSize = [this] {
            quint16 units = 0;
            std::memcpy(&units, m_setup.constData() + 6, sizeof units);
            return 8 + 4 * qsizetype(units);
        };
        if (m_setup.size() < 8 || m_setup.size() < setupSize())
            m_setup.append(answered);
        if (m_setup.size() >= 8)
            m_setup.truncate(setupSize());
    }

    const QString m_xSocket;
    const Later m_later;
    int m_number = 0;
    int m_listener = -1;
    int m_client = -1;
    int m_server = -1;
    std::unique_ptr<QSocketNotifier> m_listening;
    std::vector<std::unique_ptr<QSocketNotifier>> m_forwarding;
    QByteArray m_setup;
    QList<int> m_heldOpen;
};

// How \a started ran, for a failure's message: whether it still runs or how it ended, and what
// it printed, \a output.
QString howItRan(const QProcess &started, const QByteArray &output)
{
    QString ran = u"it still runs"_s;
    if (started.state() == QProcess::NotRunning && started.exitStatus() == QProcess::CrashExit)
        ran = u"signal %1 ended it"_s.arg(started.exitCode());
    else if (started.state() == QProcess::NotRunning)
        ran = u"it ended with status %1"_s.arg(started.exitCode());
    return ran
           + (output.isEmpty() ? u", printing nothing"_s
                               : u", printing: "_s + QString::fromLocal8Bit(output));
}

// Whether the process \a pid ignores SIGPIPE, as its /proc/<pid>/status tells; \a ignored gets
// the field that tells it.
bool isSigpipeIgnored(qint64 pid, QByteArray &ignored)
{
    QFile status(u"/proc/%1/status"_s.arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("SigIgn:"))
            ignored = line.mid(7).trimmed();
    }
    bool isNumber = false;
    const qulonglong mask = ignored.toULongLong(&isNumber, 16);
    return isNumber && (mask & (1ULL << (SIGPIPE - 1))) != 0;
}
} // namespace

// Lumis and NorvikAux built here, started as programs from a terminal of a Wayland session:
// on an X display of the test's own, where no X display answers, and losing their X display.
class TestXProgramStart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void startsOnX_data();
    void startsOnX();
    void saysWhenNoXDisplayAnswers_data();
    void saysWhenNoXDisplayAnswers();
    void saysWhenTheXDisplayRefuses_data();
    void saysWhenTheXDisplayRefuses();
    void saysWhenItsXDisplayGoesAsItStarts_data();
    void saysWhenItsXDisplayGoesAsItStarts();
    void leavesAFatalErrorOfAnotherCauseToQt_data();
    void leavesAFatalErrorOfAnotherCauseToQt();
    void saysWhenItsXDisplayGoesAsQtReadsIt_data();
    void saysWhenItsXDisplayGoesAsQtReadsIt();
    void endsWhenItsXDisplayGoes_data();
    void endsWhenItsXDisplayGoes();
    void ignoresSigpipe_data();
    void ignoresSigpipe();

private:
    QList<int> xConnectionCounts(qint64 pid);

    PrivateSessionBus m_bus;
    VirtualXServer m_xServer;
    QString m_display;
    // A server that takes only clients with its key, kept in the folder's file "key".
    VirtualXServer m_lockedXServer;
    QTemporaryDir m_keys;
    // What the X server told of its clients' connections so far.
    QByteArray m_xAudit;
};

void TestXProgramStart::initTestCase()
{
    QVERIFY(m_bus.start());
    // The server's audit tells which process opens and closes each connection.
    QVERIFY2(m_xServer.start({u"-audit"_s, u"4"_s, u"-screen"_s, u"0"_s, u"1280x1024x24"_s},
                             ProgramStartMs),
             qPrintable(m_xServer.errorString()));
    m_display = m_xServer.display();

    const QString key = m_keys.filePath(u"key"_s);
    QVERIFY(writeKeyFile(key, "0123456789abcdef"));
    QVERIFY(writeKeyFile(m_keys.filePath(u"wrong key"_s), "fedcba9876543210"));
    QVERIFY(QDir(m_keys.path()).mkdir(u"home"_s));
    QVERIFY2(m_lockedXServer.start({u"-auth"_s, key, u"-screen"_s, u"0"_s, u"640x480x24"_s},
                                   ProgramStartMs),
             qPrintable(m_lockedXServer.errorString()));
    // Its refusals below are for want of its key.
    QVERIFY(answersWithKey(m_lockedXServer.display(), key, Lumis::XDisplayAnswer::Accepted));
}

// How many connections to the test's X server the process \a pid held after each of its
// openings and closings so far, as the server's audit tells.
QList<int> TestXProgramStart::xConnectionCounts(qint64 pid)
{
    m_xAudit += m_xServer.process().readAllStandardError();
    static const QRegularExpression event(
            uR"(client (\d+) (connected from .*pid=(\d+)|disconnected))"_s);
    QHash<QString, qint64> openBy;
    QList<int> counts;
    for (auto match = event.globalMatch(QString::fromLocal8Bit(m_xAudit)); match.hasNext();) {
        const QRegularExpressionMatch connection = match.next();
        const qint64 by = connection.captured(3).isEmpty() ? openBy.take(connection.captured(1))
                                                           : connection.captured(3).toLongLong();
        if (!connection.captured(3).isEmpty())
            openBy.insert(connection.captured(1), by);
        if (by == pid)
            counts.append(int(openBy.values().count(pid)));
    }
    return counts;
}

void TestXProgramStart::startsOnX_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("desktop");    // XDG_CURRENT_DESKTOP; the caller's when empty
    QTest::addColumn<QByteArray>("warning"); // what Qt writes on the standard error as it starts
    QTest::newRow("Lumis, the session's platform")
            << LumisProgram << QString() << QStringList() << QString() << QByteArray();
    QTest::newRow("Lumis, the profile names wayland")
            << LumisProgram << u"wayland"_s << QStringList() << QString() << QByteArray();
    QTest::newRow("NorvikAux, the session's platform")
            << NorvikAuxProgram << QString() << QStringList() << QString() << QByteArray();
    QTest::newRow("NorvikAux, the profile names wayland")
            << NorvikAuxProgram << u"wayland"_s << QStringList() << QString() << QByteArray();
    // Qt warns of a style it has not once the display was checked: the standard error is back.
    // On GNOME, Qt loads its GTK theme, whose toolkit's own accessibility bridge stays out: it
    // would ask the bus for an accessibility bus that none gives, and warn, before Qt does.
    const QStringList unknownStyle{u"-style"_s, u"nosuchstyle"_s};
    const QByteArray styleWarning = "invalid style override 'nosuchstyle' passed, ignoring it.";
    for (const QString &desktop : {QString(), u"GNOME"_s}) {
        const char *on = desktop.isEmpty() ? "" : ", on GNOME";
        QTest::addRow("Lumis, Qt warns after the display check%s", on)
                << LumisProgram << QString() << unknownStyle << desktop << styleWarning;
        QTest::addRow("NorvikAux, Qt warns after the display check%s", on)
                << NorvikAuxProgram << QString() << unknownStyle << desktop << styleWarning;
    }
}

// The program comes up on the X display, which it holds once it is on its bus, says nothing of
// the platform it did not take, and what Qt writes on the standard error shows. As it starts, it
// never leaves the X server without a connection of its own: a server that has no other client then
// resets, and may refuse Qt's connection meanwhile (a fresh Xvfb, as scripts/run.sh starts, on a
// busy machine).
void TestXProgramStart::startsOnX()
{
    QFETCH(QString, program);
    QFETCH(QString, platform);
    QFETCH(QStringList, arguments);
    QFETCH(QString, desktop);
    QFETCH(QByteArray, warning);
    QProcess started;
    started.setProcessChannelMode(QProcess::MergedChannels);
    started.setProcessEnvironment(waylandSession(m_display, platform, desktop));
    endWithThisProcess(started);
    started.start(program, arguments);
    QVERIFY(started.waitForStarted());
    const qint64 pid = started.processId();
    QByteArray output;
    const auto isUpOnX = [&] {
        output += started.readAll();
        const QList<int> xConnections = xConnectionCounts(pid);
        return isOnTheBus(pid) && !xConnections.isEmpty() && xConnections.last() > 0;
    };
    const auto runs = [&] { return started.state() == QProcess::Running; };
    const bool cameUpOnX
            = QTest::qWaitFor([&] { return isUpOnX() || !runs(); }, ProgramStartMs) && runs();
    // Qt warns of the style as its application starts, around the time it joins its bus.
    const bool warned = cameUpOnX
                        && QTest::qWaitFor(
                                [&] {
                                    output += started.readAll();
                                    return output.contains(warning) || !runs();
                                },
                                StartMessagesMs)
                        && output.contains(warning);
    const QString ran = howItRan(started, output);
    const QList<int> xConnections = xConnectionCounts(pid);
    started.terminate();
    started.waitForFinished(ProgramEndMs);
    output += started.readAll();
    QVERIFY2(cameUpOnX, qPrintable(u"not on the X display and its bus within %1 s: "_s.arg(
                                           ProgramStartMs / 1000)
                                   + ran));
    QVERIFY2(warned, qPrintable(u"on the X display and its bus, but Qt's warning did not show "
                                "within %1 s: "_s.arg(StartMessagesMs / 1000)
                                + ran));
    QVERIFY2(!xConnections.contains(0), "it left the X server without a connection of its own");
    QVERIFY2(!output.contains("qt.qpa"), output.constData());
    // Nor does a library of the desktop's toolkit warn (GLib's warnings read "WARNING **").
    QVERIFY2(!output.contains("WARNING **"), output.constData());
}

void TestXProgramStart::saysWhenNoXDisplayAnswers_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QByteArray>("message");
    const QByteArray noDisplay = " needs an X display (X11 or XWayland): DISPLAY is not set.\n";
    QTest::newRow("Lumis, no XWayland") << LumisProgram << QString() << "Lumis" + noDisplay;
    QTest::newRow("NorvikAux, no XWayland")
            << NorvikAuxProgram << QString() << "NorvikAux" + noDisplay;
    const QString gone = displayWithoutServer();
    QTest::newRow("Lumis, the X display has gone")
            << LumisProgram << gone
            << "Lumis needs an X display (X11 or XWayland): none answers at \"" + gone.toUtf8()
                       + "\".\n";
}

// The program ends with one line that says why, and a status of failure, not Qt's abort.
void TestXProgramStart::saysWhenNoXDisplayAnswers()
{
    QFETCH(QString, program);
    QFETCH(QString, display);
    QProcess started;
    QVERIFY(startFromTerminal(started, program, waylandSession(display, u"wayland"_s)));
    QVERIFY(started.waitForFinished(ProgramStartMs));
    QTEST(started.readAll(), "message");
    QCOMPARE(started.exitStatus(), QProcess::NormalExit);
    QCOMPARE(started.exitCode(), 1);
}

void TestXProgramStart::saysWhenTheXDisplayRefuses_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("keyFile"); // XAUTHORITY; unset when empty, the home's file taken
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("lookedIn");
    const QString missing = m_keys.filePath(u"missing"_s);
    const QString wrong = m_keys.filePath(u"wrong key"_s);
    const QString inXAuthority = u"\" (XAUTHORITY)."_s;
    const QString home = m_keys.filePath(u"home/.Xauthority"_s);
    const QString noKey = u"Authorization required, but no authorization protocol specified"_s;
    const QString wrongKey = u"Invalid MIT-MAGIC-COOKIE-1 key"_s;
    // clang-format off
    QTest::newRow("Lumis, XAUTHORITY names no file") << LumisProgram     << missing   << noKey    << missing + inXAuthority;
    QTest::newRow("Lumis, a wrong key")              << LumisProgram     << wrong     << wrongKey << wrong + inXAuthority;
    QTest::newRow("NorvikAux, a wrong key")          << NorvikAuxProgram << wrong     << wrongKey << wrong + inXAuthority;
    QTest::newRow("Lumis, no key in the home")       << LumisProgram     << QString() << noKey    << home + u"\"."_s;
    // clang-format on
}

// The program ends with one line that says the display refused it, the reason the server gave
// and where its key was looked for, and a status of failure: libxcb's own report of the refusal
// does not show.
void TestXProgramStart::saysWhenTheXDisplayRefuses()
{
    QFETCH(QString, program);
    QFETCH(QString, keyFile);
    QFETCH(QString, reason);
    QFETCH(QString, lookedIn);
    QProcessEnvironment environment = waylandSession(m_lockedXServer.display(), u"wayland"_s);
    environment.remove(u"XAUTHORITY"_s);
    if (keyFile.isEmpty())
        environment.insert(u"HOME"_s, m_keys.filePath(u"home"_s));
    else
        environment.insert(u"XAUTHORITY"_s, keyFile);
    QProcess started;
    started.setProcessChannelMode(QProcess::MergedChannels);
    started.setProcessEnvironment(environment);
    endWithThisProcess(started);
    started.start(program, {});
    QVERIFY(started.waitForFinished(ProgramStartMs));
    QCOMPARE(QString::fromLocal8Bit(started.readAll()),
             (program == LumisProgram ? u"Lumis"_s : u"NorvikAux"_s)
                     + u" needs an X display (X11 or XWayland): the one at \""_s
                     + m_lockedXServer.display() + u"\" refused the connection, saying \""_s
                     + reason + u"\"; its key is looked for in \""_s + lookedIn + u'\n');
    QCOMPARE(started.exitStatus(), QProcess::NormalExit);
    QCOMPARE(started.exitCode(), 1);
}

void TestXProgramStart::saysWhenItsXDisplayGoesAsItStarts_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("later");          // what Qt's connection finds: StandInXDisplay::Later
    QTest::addColumn<bool>("fatalWarnings"); // QT_FATAL_WARNINGS=1
    using Later = StandInXDisplay::Later;
    for (const QString &program : {LumisProgram, NorvikAuxProgram}) {
        const QString name = QFileInfo(program).baseName();
        QTest::addRow("%s, the display is no longer there", qPrintable(name))
                << program << int(Later::Refused) << false;
        QTest::addRow("%s, the display hangs up", qPrintable(name))
                << program << int(Later::HungUp) << false;
        // Xlib, opening the display for Qt, asks the server before Qt can tell of its loss.
        QTest::addRow("%s, the display goes after its setup", qPrintable(name))
                << program << int(Later::GoesAfterSetup) << false;
    }
    // Qt warns that it could not connect before its fatal error: that warning ends the program.
    QTest::newRow("Lumis, the display hangs up, warnings fatal")
            << LumisProgram << int(Later::HungUp) << true;
}

// The display answers the program's own check, and is gone when Qt connects to it as it starts
// its X platform: the program ends with its own line and a status of failure, as when no display
// answered its check, not by Qt's abort with advice to reinstall it.
void TestXProgramStart::saysWhenItsXDisplayGoesAsItStarts()
{
    QFETCH(QString, program);
    QFETCH(int, later);
    QFETCH(bool, fatalWarnings);
    StandInXDisplay display(m_display, StandInXDisplay::Later(later));
    QVERIFY2(display.listen(), "no display from :4000 to :4099 was free for the stand-in");
    QProcessEnvironment session = waylandSession(display.display(), u"wayland"_s);
    session.remove(u"QT_FATAL_WARNINGS"_s);
    if (fatalWarnings)
        session.insert(u"QT_FATAL_WARNINGS"_s, u"1"_s);
    QProcess started;
    QVERIFY(startFromTerminal(started, program, session));
    // The stand-in display is served by this test's event loop, which the wait runs.
    const bool ended = QTest::qWaitFor([&] { return started.state() == QProcess::NotRunning; },
                                       ProgramStartMs);
    const QString output = QString::fromLocal8Bit(started.readAll());
    QVERIFY2(ended, qPrintable(u"still running after its display went as it started: "_s + output));
    QVERIFY2(started.exitStatus() == QProcess::NormalExit,
             qPrintable(u"signal %1 ended it as its display went while it started: %2"_s
                                .arg(started.exitCode())
                                .arg(output)));
    QCOMPARE(output, lostAsItStarted(QFileInfo(program).baseName(), display.display()));
    QCOMPARE(started.exitCode(), 1);
}

void TestXProgramStart::leavesAFatalErrorOfAnotherCauseToQt_data()
{
    QTest::addColumn<QString>("fatal"); // the variable that makes Qt's messages fatal; none
    QTest::addColumn<QByteArray>("told");
    const QByteArray warning = "told as the platform starts\n";
    const QByteArray critical = "told critically as the platform starts\n";
    QTest::newRow("a fatal error")
            << QString() << warning + critical + "a fatal error that is not the display's\n";
    QTest::newRow("warnings fatal") << u"QT_FATAL_WARNINGS"_s << warning;
    QTest::newRow("critical messages fatal") << u"QT_FATAL_CRITICALS"_s << warning + critical;
}

// A fatal error while the platform starts and the display still answers is not the display's:
// it stays Qt's, an abort after Qt's message, and what Qt told before it shows, in its order. So
// does a warning or a critical message that Qt makes fatal.
void TestXProgramStart::leavesAFatalErrorOfAnotherCauseToQt()
{
    QFETCH(QString, fatal);
    QFETCH(QByteArray, told);
    QProcessEnvironment session = waylandSession(m_display, u"wayland"_s);
    session.remove(u"QT_FATAL_WARNINGS"_s);
    session.remove(u"QT_FATAL_CRITICALS"_s);
    if (!fatal.isEmpty())
        session.insert(fatal, u"1"_s);
    QProcess started;
    QVERIFY(startFromTerminal(started, FatalStartStandIn, session));
    QVERIFY(started.waitForFinished(ProgramStartMs));
    const QByteArray output = started.readAll();
    QVERIFY2(started.exitStatus() == QProcess::CrashExit && started.exitCode() == SIGABRT,
             qPrintable(u"not Qt's abort (exit code %1): %2"_s.arg(started.exitCode())
                                .arg(QString::fromLocal8Bit(output))));
    QCOMPARE(output, told);
}

void TestXProgramStart::saysWhenItsXDisplayGoesAsQtReadsIt_data()
{
    QTest::addColumn<QString>("end"); // the stand-in's: "fault", or "broken" (Qt's and Xlib's end)
    QTest::addColumn<bool>("displayGoes");
    QTest::newRow("a fault, the display hung up") << u"fault"_s << true;
    QTest::newRow("a fault, the display still there") << u"fault"_s << false;
    QTest::newRow("a broken connection, the display hung up") << u"broken"_s << true;
}

// Qt, reading as it starts what a display that went never sent, can meet a segmentation fault
// before any fatal error, or find its Xlib connection broken, which Qt warns of and Xlib ends the
// program for: with the display gone that ends as the display's going does, with it still there a
// fault stays one.
void TestXProgramStart::saysWhenItsXDisplayGoesAsQtReadsIt()
{
    QFETCH(QString, end);
    QFETCH(bool, displayGoes);
    StandInXDisplay display(m_display, StandInXDisplay::Later::Refused);
    QVERIFY2(display.listen(), "no display from :4000 to :4099 was free for the stand-in");
    QProcess started;
    QVERIFY(startFromTerminal(started, FatalStartStandIn,
                              waylandSession(display.display(), u"wayland"_s), {end}));
    // The stand-in display is served by this test's event loop, which the waits run.
    // What it told, whether it told it in time or not, says which.
    std::ignore = QTest::qWaitFor([&] { return started.canReadLine(); }, ProgramStartMs);
    const QByteArray told = started.readLine();
    QVERIFY2(told == "checked\n", qPrintable(u"the stand-in never told its display check done: "_s
                                             + QString::fromLocal8Bit(told + started.readAll())));
    if (displayGoes)
        display.hangUp();
    started.write("end\n");
    QVERIFY2(QTest::qWaitFor([&] { return started.state() == QProcess::NotRunning; },
                             ProgramStartMs),
             "the stand-in still runs after its end");
    const QString output = QString::fromLocal8Bit(started.readAll());
    if (!displayGoes) {
        QVERIFY2(started.exitStatus() == QProcess::CrashExit && started.exitCode() == SIGSEGV,
                 qPrintable(u"a fault with the display still there did not end as one (exit code "
                            "%1): %2"_s.arg(started.exitCode())
                                    .arg(output)));
        return;
    }
    QVERIFY2(started.exitStatus() == QProcess::NormalExit,
             qPrintable(
                     u"signal %1 ended it as Qt read its gone display: %2"_s.arg(started.exitCode())
                             .arg(output)));
    QCOMPARE(output, lostAsItStarted(u"Stand-in"_s, display.display()));
    QCOMPARE(started.exitCode(), 1);
}

void TestXProgramStart::endsWhenItsXDisplayGoes_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QByteArray>("window"); // the title of the window it shows as it is up; none
    QTest::newRow("Lumis with its lookup database") << LumisProgram << QByteArray("Lumis");
    QTest::newRow("NorvikAux") << NorvikAuxProgram << QByteArray();
}

// When the X display goes while the program runs, Qt ends it with exit status 1 from inside its
// event loop, the application object still there: it ends so, whatever of it outlives main, and
// no signal ends it. One try rarely missed the fault this guards against; three do not.
void TestXProgramStart::endsWhenItsXDisplayGoes()
{
    QFETCH(QString, program);
    QFETCH(QByteArray, window);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment environment = waylandSession(QString(), QString());
    environment.insert(u"HOME"_s, home.path());
    environment.insert(u"XDG_DATA_HOME"_s, home.filePath(u"data"_s));
    environment.insert(u"XDG_CONFIG_HOME"_s, home.filePath(u"config"_s));
    if (program == LumisProgram) {
        QProcess setUp;
        setUp.setProcessChannelMode(QProcess::MergedChannels);
        setUp.setProcessEnvironment(environment);
        setUp.start(LookupSetupProgram, {QStringLiteral(LUMIS_LOOKUP_DATA)});
        QVERIFY(setUp.waitForFinished(ProgramStartMs));
        QVERIFY2(setUp.exitCode() == 0, setUp.readAll().constData());
    }
    for (int attempt = 1; attempt <= 3; ++attempt) {
        VirtualXServer xServer;
        QVERIFY2(xServer.start({u"-screen"_s, u"0"_s, u"1280x1024x24"_s}, ProgramStartMs),
                 qPrintable(xServer.errorString()));
        environment.insert(u"DISPLAY"_s, xServer.display());
        QProcess started;
        started.setProcessChannelMode(QProcess::MergedChannels);
        started.setProcessEnvironment(environment);
        endWithThisProcess(started);
        started.start(program, {});
        QVERIFY(started.waitForStarted());
        const qint64 pid = started.processId();
        const auto isUp = [&] {
            return isOnTheBus(pid)
                   && (window.isEmpty() || showsNormalWindowTitled(xServer.display(), window));
        };
        const bool cameUp
                = QTest::qWaitFor([&] { return isUp() || started.state() != QProcess::Running; },
                                  ProgramStartMs)
                  && started.state() == QProcess::Running;
        QByteArray output = started.readAll();
        QVERIFY2(cameUp, output.constData());
        // Up, it consults its lookup tables through its open lookup database.
        const QStringList lookupFiles = filesHeldOpen(pid, home.filePath(u"data/Lumis"_s));
        QVERIFY2(program != LumisProgram
                         || std::any_of(lookupFiles.begin(), lookupFiles.end(),
                                        [](const QString &file) {
                                            return file.endsWith(u"/databases/Sys.sqlite"_s);
                                        }),
                 qPrintable(u"Lumis runs without its lookup database open; it holds open: "_s
                            + filesHeldOpen(pid, home.path()).join(u", "_s)));
        xServer.process().terminate();
        QVERIFY(xServer.process().waitForFinished(ProgramEndMs));
        QVERIFY(started.waitForFinished(ProgramEndMs));
        output += started.readAll();
        QVERIFY2(started.exitStatus() == QProcess::NormalExit,
                 qPrintable(u"try %1: signal %2 ended it as its display went: %3"_s.arg(attempt)
                                    .arg(started.exitCode())
                                    .arg(QString::fromLocal8Bit(output))));
        QVERIFY2(started.exitCode() == 1, output.constData());
    }
}

void TestXProgramStart::ignoresSigpipe_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("Lumis") << LumisProgram;
    QTest::newRow("NorvikAux") << NorvikAuxProgram;
}

// The program ignores SIGPIPE from its start, as a terminal starts it, with SIGPIPE's default: a
// write to its X display after the display went fails, and the program ends with a line and
// status 1, where SIGPIPE would end it at once, without a word. It is looked at as it waits for
// Qt's connection to its display, before it is on its session bus, whose library ignores SIGPIPE
// once connected and would hide the fault from then on. (The session bus starts its services
// with SIGPIPE ignored already.)
void TestXProgramStart::ignoresSigpipe()
{
    QFETCH(QString, program);
    StandInXDisplay display(m_display, StandInXDisplay::Later::Unanswered);
    QVERIFY2(display.listen(), "no display from :4000 to :4099 was free for the stand-in");
    QProcess started;
    QVERIFY(startFromTerminal(started, program, waylandSession(display.display(), QString())));
    const bool waitsForQt = QTest::qWaitFor(
                                    [&] {
                                        return display.heldConnections() > 0
                                               || started.state() != QProcess::Running;
                                    },
                                    ProgramStartMs)
                            && started.state() == QProcess::Running;
    QByteArray ignored;
    const bool isIgnored = isSigpipeIgnored(started.processId(), ignored);
    started.kill();
    started.waitForFinished(ProgramEndMs);
    if (!waitsForQt)
        QFAIL(qPrintable(u"it did not wait for Qt's connection to its display: "_s
                         + QString::fromLocal8Bit(started.readAll())));
    QVERIFY2(isIgnored,
             qPrintable(u"%1 does not ignore SIGPIPE as it starts (SigIgn %2): a write to its X "
                        "display after the display went would end it at once, without a word"_s.arg(
                                QFileInfo(program).baseName(), QString::fromLatin1(ignored))));
}

QTEST_GUILESS_MAIN(TestXProgramStart)
#include "tst_xprogramstart.moc"
