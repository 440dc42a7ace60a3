/*
 * The real clock reads QDeadlineTimer's monotonic time in milliseconds and sleeps by blocking the
 * thread.
 */
#include "core/database/WaitClock.h"

#include <QDeadlineTimer>
#include <QThread>

namespace Lumis {

qint64 SystemWaitClock::currentMilliseconds()
{
    return QDeadlineTimer::current().deadline();
}

void SystemWaitClock::sleep(int milliseconds)
{
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}

} // namespace Lumis
