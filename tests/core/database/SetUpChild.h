#pragma once

#include "FakeDatabaseServer.h"

#include "core/database/BuildingLock.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <chrono>
#include <functional>
#include <utility>

#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

// Set-ups run in a child process of the test, so that a wait that never ends or a file system of
// the child's own (full, read-only, or one it may not write as another user) stays the child's.
namespace Lumis::Testing {

using namespace Qt::StringLiterals;

// In a child of answerOfChild, its end of the pipe to the test.
inline int g_toTheTest = -1;

// Passes \a line on to the test at once, so that what a child said reaches the test however the
// child ends.
inline void tellTheTest(const QString &line)
{
    const QByteArray text = line.toUtf8() + '\n';
    if (::write(g_toTheTest, text.constData(), size_t(text.size())) != text.size())
        ::_exit(1);
}

// Makes the wait on \a clock, bounded by \a boundMilliseconds, end once it goes a played minute
// past its bound, which a bounded wait never does: \a stop is told so, and ends the test or its
// child.
inline void boundThePlayedWait(FakeWaitClock &clock, int boundMilliseconds,
                               std::function<void(const QString &why)> stop)
{
    clock.whileAsleep = [&clock, boundMilliseconds, stop = std::move(stop),
                         elsewhere = std::move(clock.whileAsleep)] {
        if (elsewhere)
            elsewhere();
        if (clock.now > boundMilliseconds + 60'000) {
            stop(u"the set-up's wait went on a played minute past its bound of "_s
                 + QString::number(boundMilliseconds) + u" ms: a wait that never runs out"_s);
        }
    };
}

// A wait on \a clock for at most \a boundMilliseconds that passes on what it tells, for a set-up
// in a child of answerOfChild. A wait that never runs out ends the child saying so.
inline BuildingLockWait playedWait(FakeWaitClock &clock, int boundMilliseconds)
{
    BuildingLockWait wait;
    wait.clock = &clock;
    wait.boundMilliseconds = boundMilliseconds;
    wait.tellWaiting = tellTheTest;
    boundThePlayedWait(clock, boundMilliseconds, [](const QString &why) {
        tellTheTest(why);
        ::_exit(1);
    });
    return wait;
}

// Runs \a work in a child process and answers the lines it told (tellTheTest), then those it
// answers. A child that has not ended within a minute (a set-up that waits for ever) is killed,
// and the answer says so.
inline QStringList answerOfChild(const std::function<QStringList()> &work)
{
    int answer[2];
    if (::pipe(answer) != 0)
        return {u"no pipe to the child"_s};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(answer[0]);
        g_toTheTest = answer[1];
        for (const QString &line : work())
            tellTheTest(line);
        ::_exit(0);
    }
    ::close(answer[1]);
    QByteArray text;
    char buffer[4096];
    const QDeadlineTimer deadline(std::chrono::minutes(1));
    pollfd reading{answer[0], POLLIN, 0};
    ssize_t size = 0;
    while (::poll(&reading, 1, int(deadline.remainingTime())) == 1
           && (size = ::read(answer[0], buffer, sizeof buffer)) > 0)
        text.append(buffer, size);
    ::close(answer[0]);
    const bool ended = size == 0;
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    QStringList lines = QString::fromUtf8(text).split(u'\n');
    lines.removeLast(); // after the last line's end
    if (!ended)
        lines << u"(the child had not ended after a minute)"_s;
    return lines;
}

// Makes \a serversFolder one that every user may read and search but none may write, root
// aside; the folder above it is opened to all for searching where it is not.
inline bool makeUnwritable(const QString &serversFolder)
{
    const QString parent = QFileInfo(serversFolder).path();
    const QFile::Permissions aboveIt = QFile::permissions(parent);
    return (aboveIt.testFlag(QFile::ExeOther)
            || QFile::setPermissions(parent, aboveIt | QFile::ExeOther))
           && QFile::setPermissions(serversFolder, QFile::ReadOwner | QFile::ExeOwner
                                                           | QFile::ReadGroup | QFile::ExeGroup
                                                           | QFile::ReadOther | QFile::ExeOther);
}

// For a test run by root, the child process goes on as user "nobody", whom a read-only folder
// binds.
inline bool dropRoot()
{
    return ::geteuid() != 0 || ::setuid(65534) == 0;
}

inline bool writeProcFile(const char *path, const QByteArray &text)
{
    QFile file(QString::fromLatin1(path));
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// Gives the calling process (a child of the test) a user and mount namespace of its own, in which
// it may mount. Answers why it could not; nothing when it did.
inline QString enterNamespacesOfItsOwn()
{
    const QByteArray uid = QByteArray::number(::getuid());
    const QByteArray gid = QByteArray::number(::getgid());
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0
        || !writeProcFile("/proc/self/setgroups", "deny")
        || !writeProcFile("/proc/self/uid_map", "0 " + uid + " 1")
        || !writeProcFile("/proc/self/gid_map", "0 " + gid + " 1")
        || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return u"no namespace of its own: "_s + QString::fromLocal8Bit(::strerror(errno));
    return {};
}

// Mounts \a folder read-only for the calling process (a child of the test) alone. Answers why it
// could not; nothing when it did.
inline QString mountReadOnly(const QString &folder)
{
    const QByteArray path = QFile::encodeName(folder);
    struct statvfs mounted
    { };
    if (::statvfs(path.constData(), &mounted) != 0)
        return u"no namespace of its own: "_s + QString::fromLocal8Bit(::strerror(errno));
    if (const QString refused = enterNamespacesOfItsOwn(); !refused.isEmpty())
        return refused;
    // A remount keeps the flags of the mount it copies, or is refused.
    unsigned long flags = MS_REMOUNT | MS_BIND | MS_RDONLY;
    for (const auto &[kept, flag] : {std::pair{ST_NOSUID, MS_NOSUID},
                                     {ST_NODEV, MS_NODEV},
                                     {ST_NOEXEC, MS_NOEXEC},
                                     {ST_NOATIME, MS_NOATIME},
                                     {ST_NODIRATIME, MS_NODIRATIME},
                                     {ST_RELATIME, MS_RELATIME}}) {
        if (mounted.f_flag & kept)
            flags |= flag;
    }
    if (::mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) != 0
        || ::mount(nullptr, path.constData(), nullptr, flags, nullptr) != 0)
        return u"no read-only mount: "_s + QString::fromLocal8Bit(::strerror(errno));
    return {};
}

// Mounts a small file system (64 KiB) over \a folder for the calling process (a child of the test)
// alone. Answers why it could not; nothing when it did.
inline QString mountSmall(const QString &folder)
{
    if (const QString refused = enterNamespacesOfItsOwn(); !refused.isEmpty())
        return refused;
    const QByteArray path = QFile::encodeName(folder);
    if (::mount("tmpfs", path.constData(), "tmpfs", 0, "size=64k") != 0)
        return u"no full file system: "_s + QString::fromLocal8Bit(::strerror(errno));
    return {};
}

// Mounts a small file system over \a folder for the calling process (a child of the test) alone,
// and fills it. Answers why it could not; nothing when it did.
inline QString mountFull(const QString &folder)
{
    if (const QString refused = mountSmall(folder); !refused.isEmpty())
        return refused;
    QFile filler(folder + u"/filler"_s);
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return u"no full file system: "_s + filler.errorString();
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size()) { }
    return {};
}

} // namespace Lumis::Testing
