#include "gui/app/frmMDI.h"
#include "gui/commandbar/CommandBar.h"
#include "gui/common/ModalSeam.h"

#include <QAction>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVirtualObject>
#include <QMessageBox>
#include <QTest>
#include <QThread>
#include <QTimer>

using namespace Lumis;
using namespace Qt::StringLiterals;

namespace {
const QString Service = u"br.lumis.NorvikAux"_s;
const QString FactoryPath = u"/br/lumis/NorvikAux"_s;

// Stands in for the auxiliary program, on a thread of its own: creates objects at once, but
// leaves every call on an object unanswered.
class SilentAuxProgram : public QDBusVirtualObject
{
public:
    QString introspect(const QString &) const override { return {}; }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        if (message.member() == u"Create"_s)
            connection.send(message.createReply(
                    QVariant::fromValue(QDBusObjectPath(FactoryPath + u"/Aux/1"_s))));
        return true;
    }
};

class StandIn
{
public:
    StandIn()
        : m_connection(QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"standin"_s))
    {
        m_thread.start();
        m_program.moveToThread(&m_thread);
    }
    ~StandIn()
    {
        QDBusConnection::disconnectFromBus(u"standin"_s);
        m_thread.quit();
        m_thread.wait();
    }

    // On the program's thread, which the bus glue's helpers must share.
    bool publish()
    {
        bool published = false;
        QMetaObject::invokeMethod(
                &m_program,
                [this] {
                    return m_connection.registerVirtualObject(FactoryPath, &m_program,
                                                              QDBusConnection::SubPath)
                           && m_connection.registerService(Service);
                },
                Qt::BlockingQueuedConnection, &published);
        return published;
    }

private:
    QDBusConnection m_connection;
    QThread m_thread;
    SilentAuxProgram m_program;
};

// Counts the paint events of every window while the flag is set.
class PaintCounter : public QObject
{
public:
    bool counting = false;
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (counting && event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

// The main window with an auxiliary program that stopped answering.
class TestCalendarWait : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void unansweredCalendarKeepsWindowPaintedAndSaysSo();
};

void TestCalendarWait::unansweredCalendarKeepsWindowPaintedAndSaysSo()
{
    StandIn standIn;
    QVERIFY(standIn.publish());
    frmMDI *window = frmMDI::instance();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    PaintCounter painted;
    qApp->installEventFilter(&painted);
    QString warning;
    ModalSeam::answerNext([&](QDialog &dialog) {
        warning = static_cast<QMessageBox &>(dialog).text();
        return int(QMessageBox::Ok);
    });

    QTimer::singleShot(100, window, [window] { window->update(); });
    painted.counting = true;
    window->ActiveBar()->tool(u"BarraFerramentas", u"Calendario")->trigger();
    painted.counting = false;
    QVERIFY(painted.paints > 0);
    QCOMPARE(warning, u"O calendário não está disponível."_s);
    qApp->removeEventFilter(&painted);
    delete window;
}

QTEST_MAIN(TestCalendarWait)
#include "tst_calendarwait.moc"
