#include "../CloseBox.h"

#include "gui/common/CloseRequestHold.h"
#include "gui/common/ModalSeam.h"

#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

using namespace Lumis;
using namespace Qt::StringLiterals;

class TestCloseRequestHold : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void requestPendingWhenABoxComesIsHeldThroughIt();
    void boxAnswersItsOwnCloseBox();
    void boxInsideAPassTakesItsInputAndThePassDropsTheRest();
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

void TestCloseRequestHold::boxInsideAPassTakesItsInputAndThePassDropsTheRest()
{
    QLineEdit window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QString typedInTheBox;
    ModalSeam::answerNext([&](QDialog &box) {
        QLineEdit answer(&box);
        QTest::keyClick(&answer, Qt::Key_A);
        typedInTheBox = answer.text();
        return int(QDialog::Accepted);
    });
    // A box that an event of the pass opens, and the user's input that the pass meets after it.
    QTimer::singleShot(0, &window, [&] {
        QDialog box;
        ModalSeam::exec(box);
        QTest::keyClick(&window, Qt::Key_X);
    });

    CloseRequestHold hold;
    hold.holdDuring([&hold] { hold.letPendingEventsThrough(); });

    QCOMPARE(typedInTheBox, u"a"_s);
    QCOMPARE(window.text(), QString());
}

QTEST_MAIN(TestCloseRequestHold)
#include "tst_closerequesthold.moc"
