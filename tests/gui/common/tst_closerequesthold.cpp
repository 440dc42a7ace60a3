#include "../CloseBox.h"

#include "gui/common/CloseRequestHold.h"
#include "gui/common/ModalSeam.h"

#include <QDialog>
#include <QTest>
#include <QTimer>

using namespace Lumis;

class TestCloseRequestHold : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void requestPendingWhenABoxComesIsHeldThroughIt();
    void boxAnswersItsOwnCloseBox();
};

void TestCloseRequestHold::requestPendingWhenABoxComesIsHeldThroughIt()
{
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    bool requested = false;
    bool heldWhenAnswered = false;
    // A request still waiting in the event queue when the box comes, as one the window system
    // queued after the work last let the events through.
    QTimer::singleShot(0, &window, [&] {
        clickCloseBox(window);
        requested = true;
    });
    // No modal loop here: a shown box would have blocked the window and dropped its request.
    ModalSeam::answerNext([&](QDialog &) {
        heldWhenAnswered = requested && window.isVisible();
        return int(QDialog::Accepted);
    });

    CloseRequestHold().holdDuring([] {
        QDialog box;
        ModalSeam::exec(box);
    });

    QVERIFY(heldWhenAnswered);
    QTRY_VERIFY(!window.isVisible());
}

void TestCloseRequestHold::boxAnswersItsOwnCloseBox()
{
    QDialog box;
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    bool closedAtOnce = false;

    CloseRequestHold().holdDuring([&] {
        clickCloseBox(box);
        closedAtOnce = !box.isVisible();
    });

    QVERIFY(closedAtOnce);
}

QTEST_MAIN(TestCloseRequestHold)
#include "tst_closerequesthold.moc"
