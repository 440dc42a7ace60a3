#include "../CloseBox.h"

#include "gui/common/BusyEventPass.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>

using namespace Lumis;

namespace {

/// Longer than the longest time the pass lets the events wait.
constexpr int LongWhileMs = 60;

void postClick(QWidget &widget)
{
    const QPointF centre = QRectF(widget.rect()).center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(
                &widget, new QMouseEvent(type, centre, widget.mapToGlobal(centre), Qt::LeftButton,
                                         Qt::LeftButton, Qt::NoModifier));
}

} // namespace

class TestBusyEventPass : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void letsEventsThroughButNotInput();
    void escapeStopsTheWork();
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
    pass.start();
    // Right after the start the work goes on without a pass.
    QVERIFY(pass.keepGoing());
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
