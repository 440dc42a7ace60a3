#include "SilentAuxStandIn.h"

#include "gui/app/frmMDI.h"
#include "gui/commandbar/CommandBar.h"
#include "gui/common/ModalSeam.h"
#include "testing/TestWatchdog.h"

#include <QAction>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <chrono>

using namespace Lumis;
using namespace Qt::StringLiterals;

namespace {
// The command waits 10 s at most for its object and 3 s for a call; one that has not ended long
// after that waits without a limit.
constexpr std::chrono::seconds CommandLimit{30};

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
    SilentAuxStandIn standIn;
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
    {
        const auto deadline = TestWatchdog::deadline(
                CommandLimit,
                u"The \"Calendário\" command did not end within %1 s of an unanswered call"_s.arg(
                        CommandLimit.count()));
        window->ActiveBar()->tool(u"BarraFerramentas", u"Calendario")->trigger();
    }
    painted.counting = false;
    QVERIFY(painted.paints > 0);
    QCOMPARE(warning, u"O calendário não está disponível."_s);
    qApp->removeEventFilter(&painted);
    delete window;
}

QTEST_MAIN(TestCalendarWait)
#include "tst_calendarwait.moc"
