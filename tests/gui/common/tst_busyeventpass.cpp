#include "../CloseBox.h"
#include "../ScaledScreens.h"

#include "gui/common/BusyEventPass.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QtGui/private/qhighdpiscaling_p.h>

using namespace Lumis;

namespace {

/// Longer than the longest time the pass lets the events wait.
constexpr int LongWhileMs = 60;
/// Shorter than the shortest time the pass lets the events wait.
constexpr int ShortWhileMs = 20;

void postClick(QWidget &widget)
{
    const QPointF centre = QRectF(widget.rect()).center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(
                &widget, new QMouseEvent(type, centre, widget.mapToGlobal(centre), Qt::LeftButton,
                                         Qt::LeftButton, Qt::NoModifier));
}

/// Queues a click at \a point of \a window as the window system sends it, to the window: in the
/// screen's own pixels, which Qt scales to the program's.
void queueWindowSystemClick(QWidget &window, QPoint point)
{
    QWindow *handle = window.windowHandle();
    const QPointF local = QHighDpi::toNativeLocalPosition(QPointF(point), handle);
    const QPointF global
            = QHighDpi::toNativeGlobalPosition(window.mapToGlobal(QPointF(point)), handle);
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
            handle, local, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
            handle, local, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
}

} // namespace

class TestBusyEventPass : public QObject
{
    Q_OBJECT

public:
    static void initMain() { ScaledScreens::use(); }

private Q_SLOTS:
    void letsEventsThroughButNotInput();
    void escapeStopsTheWork();
    void stopButtonStopsTheWork_data();
    void stopButtonStopsTheWork();
    void closeBoxClosesOnceTheWorkHasEnded_data();
    void closeBoxClosesOnceTheWorkHasEnded();
};

void TestBusyEventPass::letsEventsThroughButNotInput()
{
    QPushButton button;
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    int clicks = 0;
    connect(&button, &QPushButton::clicked, this, [&clicks] { ++clicks; });
    bool timerRan = false;
    QTimer::singleShot(0, this, [&timerRan] { timerRan = true; });
    postClick(button);

    BusyEventPass pass;
    QElapsedTimer sinceStart;
    sinceStart.start();
    pass.start();
    // Right after the start the work goes on without a pass; a busy machine may hold the test up
    // for longer than that, and then tells nothing of it.
    QVERIFY(pass.keepGoing());
    if (sinceStart.elapsed() < ShortWhileMs)
        QVERIFY(!timerRan);
    QThread::msleep(LongWhileMs);
    QVERIFY(pass.keepGoing());
    QVERIFY(timerRan);
    QCOMPARE(clicks, 0);
    // Once the work is over the button answers again.
    postClick(button);
    QCoreApplication::processEvents();
    QCOMPARE(clicks, 1);
}

void TestBusyEventPass::escapeStopsTheWork()
{
    QPushButton button;
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    BusyEventPass pass;
    pass.start();
    QCoreApplication::postEvent(&button,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    QThread::msleep(LongWhileMs);
    QVERIFY(!pass.keepGoing());
    QVERIFY(!pass.keepGoing());
    pass.start();
    QVERIFY(pass.keepGoing());
}

void TestBusyEventPass::stopButtonStopsTheWork_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("onTheButton");
    for (const QString &screen : ScaledScreens::Names) {
        ScaledScreens::newRow("a click on the stop button", screen) << true;
        ScaledScreens::newRow("a click on another button", screen) << false;
    }
}

/// A click on the work's stop button stops it; neither it nor a click elsewhere reaches a
/// button.
void TestBusyEventPass::stopButtonStopsTheWork()
{
    QFETCH(QString, screen);
    QFETCH(bool, onTheButton);
    QWidget window;
    window.resize(300, 50);
    // The stop button lies further from the window's left edge than it is wide, the other
    // button beyond it: a click taken at another scale than the screen's misses the stop
    // button, or hits it from the other button.
    auto *stop = new QPushButton(&window);
    stop->setGeometry(100, 10, 80, 30);
    auto *other = new QPushButton(&window);
    other->setGeometry(200, 10, 80, 30);
    ScaledScreens::placeOn(window, screen);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.screen()->name(), screen);
    int clicks = 0;
    for (QPushButton *button : {stop, other})
        connect(button, &QPushButton::clicked, this, [&clicks] { ++clicks; });
    queueWindowSystemClick(window, (onTheButton ? stop : other)->geometry().center());

    BusyEventPass pass;
    pass.start(stop);
    QThread::msleep(LongWhileMs);
    QCOMPARE(pass.keepGoing(), !onTheButton);
    QCOMPARE(pass.stopAsked(), onTheButton);
    QCOMPARE(clicks, 0);
}

void TestBusyEventPass::closeBoxClosesOnceTheWorkHasEnded_data()
{
    QTest::addColumn<bool>("finished");
    QTest::newRow("work finished") << true;
    QTest::newRow("pass destroyed") << false;
}

void TestBusyEventPass::closeBoxClosesOnceTheWorkHasEnded()
{
    QFETCH(bool, finished);
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    bool clickedDuringTheWork = false;
    QTimer::singleShot(0, this, [&] {
        clickCloseBox(window);
        clickedDuringTheWork = true;
    });
    {
        BusyEventPass pass;
        pass.start();
        QThread::msleep(LongWhileMs);
        QVERIFY(pass.keepGoing());
        QVERIFY(clickedDuringTheWork);
        QVERIFY(window.isVisible());
        if (finished)
            pass.finish();
    }
    QCoreApplication::processEvents();
    QVERIFY(!window.isVisible());
}

QTEST_MAIN(TestBusyEventPass)
#include "tst_busyeventpass.moc"
