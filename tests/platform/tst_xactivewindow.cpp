#include "platform/XActiveWindow.h"
#include "testing/VirtualXServer.h"

#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

using namespace Lumis;
using namespace Qt::StringLiterals;

namespace {
constexpr int ServerStartMs = 120'000;
} // namespace

// The active window as the X desktop names it, read from an X server of the test's own with two
// X screens, on a connection of the test's, as a program reads it on Qt's.
class TestXActiveWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void readsTheActiveWindow_data();
    void readsTheActiveWindow();
    void takesTheRootOfDisplaysScreen_data();
    void takesTheRootOfDisplaysScreen();

private:
    xcb_window_t root(int screen) const;
    xcb_window_t createWindow(xcb_window_t parent, const QRect &geometry);
    xcb_atom_t atom(const char *name);
    void setActiveWindow(xcb_window_t root, xcb_atom_t type, xcb_window_t window);

    VirtualXServer m_server;
    xcb_connection_t *m_connection = nullptr;
};

void TestXActiveWindow::initTestCase()
{
    QVERIFY2(m_server.start({u"-screen"_s, u"0"_s, u"1280x1024x24"_s, u"-screen"_s, u"1"_s,
                             u"800x600x24"_s},
                            ServerStartMs),
             qPrintable(m_server.errorString()));
    m_connection = xcb_connect(m_server.display().toLatin1().constData(), nullptr);
    QCOMPARE(xcb_connection_has_error(m_connection), 0);
}

void TestXActiveWindow::cleanupTestCase()
{
    if (m_connection)
        xcb_disconnect(m_connection);
}

xcb_window_t TestXActiveWindow::root(int screen) const
{
    xcb_screen_iterator_t roots = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
    for (; screen > 0; --screen)
        xcb_screen_next(&roots);
    return roots.data->root;
}

xcb_window_t TestXActiveWindow::createWindow(xcb_window_t parent, const QRect &geometry)
{
    const xcb_window_t window = xcb_generate_id(m_connection);
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, window, parent, qint16(geometry.x()),
                      qint16(geometry.y()), quint16(geometry.width()), quint16(geometry.height()),
                      0, XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_map_window(m_connection, window);
    return window;
}

xcb_atom_t TestXActiveWindow::atom(const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, false, quint16(std::strlen(name)), name),
            nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// Names \a window active on \a root, as a window manager does, in a property of \a type.
void TestXActiveWindow::setActiveWindow(xcb_window_t root, xcb_atom_t type, xcb_window_t window)
{
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, root, atom("_NET_ACTIVE_WINDOW"), type,
                        32, 1, &window);
}

void TestXActiveWindow::readsTheActiveWindow_data()
{
    QTest::addColumn<QString>("named"); // what the root's property names
    QTest::addColumn<int>("screen");    // the X screen of the root and the window
    QTest::addColumn<QRect>("active");  // what is read; none when null
    // clang-format off
    QTest::newRow("a window on the root")       << u"window"_s           << 0 << QRect(300, 200, 640, 480);
    QTest::newRow("a window in a frame")        << u"framed window"_s    << 0 << QRect(110, 80, 640, 480);
    QTest::newRow("a window on the 2nd screen") << u"window"_s           << 1 << QRect(300, 200, 320, 240);
    QTest::newRow("no property")                << u"nothing"_s          << 0 << QRect();
    QTest::newRow("window 0")                   << u"window 0"_s         << 0 << QRect();
    QTest::newRow("a window that has gone")     << u"gone window"_s      << 0 << QRect();
    QTest::newRow("a number, not a window")     << u"cardinal"_s         << 0 << QRect();
    QTest::newRow("another screen's window")    << u"other root's"_s     << 0 << QRect();
    // clang-format on
}

// The active window's area without its frame, from the root's corner; none, without an X error
// left for the program's event queue, when no window is named or the one named is none of the
// root's windows.
void TestXActiveWindow::readsTheActiveWindow()
{
    QFETCH(QString, named);
    QFETCH(int, screen);
    QFETCH(QRect, active);
    const xcb_window_t home = root(screen);
    const QSize size = screen == 0 ? QSize(640, 480) : QSize(320, 240);
    xcb_window_t window = XCB_WINDOW_NONE;
    if (named == u"window"_s || named == u"cardinal"_s) {
        window = createWindow(home, QRect(QPoint(300, 200), size));
    } else if (named == u"framed window"_s) {
        // A window manager puts the window inside a frame of its own.
        const xcb_window_t frame = createWindow(home, QRect(100, 50, 660, 520));
        window = createWindow(frame, QRect(QPoint(10, 30), size));
    } else if (named == u"gone window"_s) {
        window = createWindow(home, QRect(QPoint(300, 200), size));
        xcb_destroy_window(m_connection, window);
    } else if (named == u"other root's"_s) {
        window = createWindow(root(1), QRect(QPoint(300, 200), size));
    }
    if (named == u"nothing"_s)
        xcb_delete_property(m_connection, home, atom("_NET_ACTIVE_WINDOW"));
    else
        setActiveWindow(home, named == u"cardinal"_s ? XCB_ATOM_CARDINAL : XCB_ATOM_WINDOW, window);

    const std::optional<QRect> read = activeXWindow(m_connection, home);
    QCOMPARE(read.value_or(QRect()), active);
    QCOMPARE(read.has_value(), !active.isNull());
    QCOMPARE(xcb_connection_has_error(m_connection), 0);
    xcb_generic_event_t *event = xcb_poll_for_event(m_connection);
    const int left = event ? event->response_type : -1;
    std::free(event);
    QCOMPARE(left, -1);
}

void TestXActiveWindow::takesTheRootOfDisplaysScreen_data()
{
    QTest::addColumn<QString>("display"); // after the server's display
    QTest::addColumn<int>("screen");
    QTest::newRow("no screen named") << QString() << 0;
    QTest::newRow("the second screen") << u".1"_s << 1;
    QTest::newRow("a screen the server lacks") << u".5"_s << 0;
}

void TestXActiveWindow::takesTheRootOfDisplaysScreen()
{
    QFETCH(QString, display);
    QFETCH(int, screen);
    qputenv("DISPLAY", (m_server.display() + display).toLatin1());
    const xcb_window_t taken = displayRoot(m_connection);
    qunsetenv("DISPLAY"); // as every test starts
    QCOMPARE(taken, root(screen));
}

QTEST_GUILESS_MAIN(TestXActiveWindow)
#include "tst_xactivewindow.moc"
