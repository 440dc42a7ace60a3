#pragma once

#include <QString>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

/// Ends the test (qFatal) with the first message \a verdict gives while this lives: a thread of
/// its own asks for one every tenth of a second, so the test fails with that message even when
/// its own thread blocks or its event loop never returns, instead of running into the test
/// runner's time limit without a word.
class TestWatchdog
{
public:
    explicit TestWatchdog(std::function<QString()> verdict)
        : m_thread([this, verdict = std::move(verdict)] { watch(verdict); })
    { }
    ~TestWatchdog()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_isEnded = true;
        }
        m_ended.notify_one();
        m_thread.join();
    }
    TestWatchdog(const TestWatchdog &) = delete;
    TestWatchdog &operator=(const TestWatchdog &) = delete;

    /// A watchdog that ends the test with \a message unless it goes within \a limit.
    static TestWatchdog deadline(std::chrono::milliseconds limit, const QString &message)
    {
        const auto end = std::chrono::steady_clock::now() + limit;
        return TestWatchdog([end, message] {
            return std::chrono::steady_clock::now() > end ? message : QString();
        });
    }

private:
    void watch(const std::function<QString()> &verdict)
    {
        std::unique_lock lock(m_mutex);
        while (!m_ended.wait_for(lock, std::chrono::milliseconds(100),
                                 [this] { return m_isEnded; })) {
            const QString message = verdict();
            if (!message.isEmpty())
                qFatal("%s", qUtf8Printable(message));
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_ended;
    bool m_isEnded = false;
    std::thread m_thread; // last: it starts once the members it uses are there
};
