#include "core/common/EventWait.h"

#include <QElapsedTimer>
#include <QTest>

#include <chrono>
#include <thread>

using namespace Lumis;
using namespace std::chrono_literals;

namespace {
// Long enough for Qt to treat a timer of this interval as coarse unless told otherwise.
constexpr int LimitMs = 2000;
// When what the wait is for comes: so long after the limit that no delay of a busy machine brings
// the two together, so a wait that ends before it ended by its limit.
constexpr int FinishedMs = 30'000;

// Sleeps until the monotonic clock is \a phase into its second: a coarse timer's end is moved
// to a round time, earlier or later depending on when it starts.
void startAt(std::chrono::milliseconds phase)
{
    using namespace std::chrono;
    const auto intoSecond
            = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()) % 1s;
    std::this_thread::sleep_for((phase - intoSecond + 1s) % 1s);
}
} // namespace

class TestEventWait : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void limitedWaitEndsNoSoonerThanItsLimit_data();
    void limitedWaitEndsNoSoonerThanItsLimit();
};

// A wait for what comes too late gives up at its limit, not before: the limits the program
// states (3 s for a call of NorvikAux, 10 s for its start) hold whenever the wait starts.
void TestEventWait::limitedWaitEndsNoSoonerThanItsLimit_data()
{
    QTest::addColumn<int>("phaseMs");
    for (int phase = 0; phase < 1000; phase += 200)
        QTest::addRow("started %d ms into a second", phase) << phase;
}

void TestEventWait::limitedWaitEndsNoSoonerThanItsLimit()
{
    QFETCH(int, phaseMs);
    QTimer finishesLate;
    finishesLate.setSingleShot(true);
    startAt(std::chrono::milliseconds(phaseMs));
    QElapsedTimer waited;
    waited.start();
    finishesLate.start(FinishedMs);
    waitHandlingEvents(&finishesLate, &QTimer::timeout, {}, LimitMs);
    QCOMPARE_GE(waited.elapsed(), LimitMs);
    QVERIFY2(finishesLate.isActive(), "The wait did not give up at its limit");
}

QTEST_GUILESS_MAIN(TestEventWait)
#include "tst_eventwait.moc"
