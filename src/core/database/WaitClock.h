#pragma once

#include <QtGlobal>

namespace Lumis {

/// The clock and the sleep the service waits use, so that a test can play them.
class WaitClock
{
public:
    virtual ~WaitClock() = default;

    /// Milliseconds since some fixed moment; only differences matter.
    virtual qint64 currentMilliseconds() = 0;

    /// Blocks the calling thread for \a milliseconds.
    virtual void sleep(int milliseconds) = 0;
};

/// The real clock: a monotonic timer and a thread sleep.
class SystemWaitClock final : public WaitClock
{
public:
    qint64 currentMilliseconds() override;
    void sleep(int milliseconds) override;
};

} // namespace Lumis
