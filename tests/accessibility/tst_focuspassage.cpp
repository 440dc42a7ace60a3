#include "gui/ScreenReader.h"

#include "accessibility/FocusPassage.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

using namespace Lumis;
using namespace Qt::StringLiterals;

namespace {

/// Ends the run with a message naming the loop unless the calling thread comes back (the watch
/// ends) within a wait a busy machine does not outlast: a passage that loops never comes back.
class LoopWatch
{
public:
    LoopWatch()
        : m_thread([this] {
            std::unique_lock lock(m_mutex);
            if (!m_ended.wait_for(lock, std::chrono::seconds(10), [this] { return m_done; }))
                qFatal("the focus passage looped: an event handed to it did not come back in 10 s");
        })
    { }

    ~LoopWatch()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_ended.notify_one();
        m_thread.join();
    }

    Q_DISABLE_COPY_MOVE(LoopWatch)

private:
    std::mutex m_mutex;
    std::condition_variable m_ended;
    bool m_done = false;
    std::thread m_thread;
};

/// The events that reached the handler installed before any passage, by type.
QList<QAccessible::Event> &reached()
{
    static QList<QAccessible::Event> events;
    return events;
}

void record(QAccessibleEvent *event)
{
    reached().append(event->type());
}

} // namespace

/// A passage inside another, which a slip in the program would make: it does nothing, says so,
/// and every event still reaches the reader once, none handed round for ever.
class TestFocusPassage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aPassageInsideAnotherNeitherLoopsNorKeepsWhatItMustNot();
};

void TestFocusPassage::aPassageInsideAnotherNeitherLoopsNorKeepsWhatItMustNot()
{
    const ScreenReader reader;
    QWidget window;
    QWidget other;
    auto *box = new QLineEdit(&other);
    const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler(&record);
    reached().clear();
    {
        const FocusPassage outer(&window);
        QTest::ignoreMessage(QtCriticalMsg, "A focus passage began inside another; the first "
                                            "tells where the focus ends");
        std::optional<FocusPassage> inner(std::in_place, &window);
        {
            const LoopWatch watch;
            QAccessibleEvent focus(box, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
            QAccessibleEvent name(box, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&name);
        }
        inner.reset();
        QAccessibleEvent after(box, QAccessible::Focus);
        QAccessible::updateAccessibility(&after);
    }
    const QAccessible::UpdateHandler left = QAccessible::installUpdateHandler(before);
    QCOMPARE(reached(), (QList<QAccessible::Event>{QAccessible::Focus, QAccessible::NameChanged,
                                                   QAccessible::Focus}));
    QVERIFY2(left == &record, "the passages did not leave the handler installed before them");
}

QTEST_MAIN(TestFocusPassage)
#include "tst_focuspassage.moc"
