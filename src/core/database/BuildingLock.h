#pragma once

#include "core/common/Result.h"

#include <QLockFile>
#include <QString>

#include <functional>

namespace Lumis {

class WaitClock;

/// How a set-up waits for another that holds the building lock. Every wait is bounded. A lock
/// whose holder cannot be judged (another machine, a stopped process) is noted as given up on, and
/// a later set-up that finds it unchanged gives up at once; a set-up of this machine that still
/// runs is waited for again by each. A stale lock is removed, or fails the set-up at once where
/// its folder cannot be written.
struct BuildingLockWait
{
    /// How long a set-up waits for the lock before it fails. A set-up of the shipped data takes
    /// about a second, under 20 s at the lowest priority beside two busy loops a core; this
    /// leaves a slower or busier machine room to spare.
    int boundMilliseconds = 120'000;
    /// A set-up writes the lock file as it makes it: an empty one this much older was left by a
    /// set-up that ended before it wrote (the machine went down) and is taken for stale.
    int emptyLockGraceMilliseconds = 10'000;
    int pollMilliseconds = 250;
    /// Told once, as the set-up starts to wait, whom it waits for.
    std::function<void(const QString &text)> tellWaiting;
    /// The clock the wait runs on; the real one when null.
    WaitClock *clock = nullptr;
};

/// The lock file ".building.lock" of a folder of instances, under which one set-up at a time
/// builds there. It goes with its holder's process, never by age: a busy machine may build for
/// long. Held until this is destroyed.
class BuildingLock
{
public:
    explicit BuildingLock(const QString &serversFolder);

    /// Takes the lock, waiting for the set-up that holds it as \a wait says; fails naming the lock
    /// file when the wait runs out, or at once where the lock can be neither taken nor removed.
    Result<void> take(const BuildingLockWait &wait);

    /// Takes the lock when no set-up holds it, without waiting.
    bool tryTake();

private:
    QLockFile m_lock;
};

} // namespace Lumis
