#include "core/database/BuildingLock.h"

#include "core/database/WaitClock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryFile>

#include <optional>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace Lumis {

namespace {

QString buildingLockFileOf(const QString &serversFolder)
{
    return QDir(serversFolder).filePath(u".building.lock"_s);
}

// "stopped" or "ended" for a process of this machine that does not run; empty while it runs.
QString runStateOf(qint64 pid)
{
    QFile status(u"/proc/"_s + QString::number(pid) + u"/stat"_s);
    if (!status.open(QIODevice::ReadOnly))
        return u"ended"_s;
    // The state follows the program's name in parentheses, which may hold anything.
    const QByteArray fields = status.readAll();
    const qsizetype nameEnd = fields.lastIndexOf(')');
    const char state = nameEnd >= 0 && nameEnd + 2 < fields.size() ? fields.at(nameEnd + 2) : '?';
    if (state == 'T' || state == 't')
        return u"stopped"_s;
    if (state == 'Z' || state == 'X')
        return u"ended"_s;
    return {};
}

// The machine id a lock file names on its fourth line, after the host name; empty where it
// names none.
QByteArray machineIdIn(const QString &lockFile)
{
    QFile file(lockFile);
    return file.open(QIODevice::ReadOnly) ? file.readAll().split('\n').value(3) : QByteArray();
}

// A lock names this machine by its host name and, where it has one, by its machine id: cloned
// machines and containers left at a default name share a host name.
bool namesThisMachine(const QString &host, const QByteArray &machineId)
{
    return host == QSysInfo::machineHostName()
           && (machineId.isEmpty() || machineId == QSysInfo::machineUniqueId());
}

// Whom the building lock names: a process, its program and its host. None when the file names
// nobody (an empty file, or one that cannot be read).
struct LockHolder
{
    bool isNamed = false;
    qint64 pid = 0;
    QString program;
    QString host;
    bool isOfThisMachine = false;
    /// "stopped" or "ended" for a process of this machine that does not run; empty otherwise.
    QString runState;
};

LockHolder holderOf(const QLockFile &lock)
{
    LockHolder holder;
    holder.isNamed = lock.getLockInfo(&holder.pid, &holder.host, &holder.program);
    if (holder.isNamed && holder.host.isEmpty())
        holder.host = QSysInfo::machineHostName();
    holder.isOfThisMachine
            = holder.isNamed && namesThisMachine(holder.host, machineIdIn(lock.fileName()));
    if (holder.isOfThisMachine)
        holder.runState = runStateOf(holder.pid);
    return holder;
}

// Which process of which host a named holder is, and whether it runs.
QString describeHolder(const LockHolder &holder)
{
    QString process = u"process "_s + QString::number(holder.pid) + u" ("_s + holder.program;
    if (!holder.runState.isEmpty())
        process += u", "_s + holder.runState;
    const bool isNamesake = !holder.isOfThisMachine && holder.host == QSysInfo::machineHostName();
    return process + (isNamesake ? u") on another machine named "_s : u") on host "_s)
           + holder.host;
}

// What holds \a lockFile, for the user.
QString describeHolding(const LockHolder &holder, const QString &lockFile)
{
    if (!holder.isNamed)
        return lockFile + u" names no process"_s;
    return describeHolder(holder) + u" holds "_s + lockFile;
}

// Whether a process of this machine has \a file open.
bool isOpenInAnyProcess(const QString &file)
{
    struct stat wanted
    { };
    if (::stat(QFile::encodeName(file).constData(), &wanted) != 0)
        return false;
    const QStringList processes = QDir(u"/proc"_s).entryList({u"[0-9]*"_s}, QDir::Dirs);
    for (const QString &process : processes) {
        const QString fds = u"/proc/"_s + process + u"/fd"_s;
        for (const QString &fd :
             QDir(fds).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
            struct stat opened
            { };
            if (::stat(QFile::encodeName(fds + u'/' + fd).constData(), &opened) == 0
                && opened.st_dev == wanted.st_dev && opened.st_ino == wanted.st_ino)
                return true;
        }
    }
    return false;
}

// A set-up makes its lock file, then locks it and writes it: one that stays empty past
// \a graceMilliseconds was left by a set-up that ended in between, unless a set-up still has it
// open (stopped between the two steps).
bool isLeftEmpty(const QString &lockFile, int graceMilliseconds)
{
    const QFileInfo file(lockFile);
    return file.exists() && file.size() == 0
           && qAbs(file.lastModified().msecsTo(QDateTime::currentDateTime())) > graceMilliseconds
           && !isOpenInAnyProcess(lockFile);
}

// Whether no set-up holds \a lockFile any more: its holder has ended, or it never wrote the file.
bool isStale(const LockHolder &holder, const QString &lockFile, int graceMilliseconds)
{
    return holder.isNamed ? holder.runState == u"ended"_s
                          : isLeftEmpty(lockFile, graceMilliseconds);
}

// Who left a stale lock, for the user.
QString describeLeaver(const LockHolder &holder)
{
    return holder.isNamed ? u"left by "_s + describeHolder(holder) : u"left empty"_s;
}

bool isFolderWritable(const QString &file)
{
    return QFileInfo(QFileInfo(file).path()).isWritable();
}

// Why no file can be written beside \a file, as the system says (a full disk); empty when one can.
QString whyNothingCanBeWrittenBeside(const QString &file)
{
    QTemporaryFile probe(QFileInfo(file).path() + u"/.lock-probe-XXXXXX"_s);
    if (!probe.open())
        return probe.errorString();
    const QByteArray block(4096, '\n');
    if (probe.write(block) != block.size() || !probe.flush())
        return probe.errorString();
    return {};
}

// Why \a lock could not be made, other than another set-up holding it.
QString whyUnlockable(const QLockFile &lock)
{
    if (lock.error() == QLockFile::PermissionError)
        return u"Cannot lock "_s + lock.fileName() + u": no permission to write in its folder"_s;
    const QString reason = whyNothingCanBeWrittenBeside(lock.fileName());
    return u"Cannot lock "_s + lock.fileName() + (reason.isEmpty() ? QString() : u": "_s + reason);
}

QString seconds(qint64 milliseconds)
{
    return QString::number(milliseconds / 1000.0) + u" s"_s;
}

// Where a set-up that gave up on \a lockFile notes the lock it gave up on.
QString givenUpNoteOf(const QString &lockFile)
{
    return lockFile + u".given-up"_s;
}

// What tells one lock file from another that took its place: when it was written and what it says.
QByteArray identityOf(const QString &lockFile)
{
    QFile file(lockFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QByteArray::number(QFileInfo(file).lastModified().toMSecsSinceEpoch()) + '\n'
           + file.readAll();
}

// Notes that a set-up gave up on \a lockFile after \a waitedMilliseconds; where the note cannot
// be written, a later set-up waits again.
void noteGivingUp(const QString &lockFile, qint64 waitedMilliseconds)
{
    QFile note(givenUpNoteOf(lockFile));
    if (note.open(QIODevice::WriteOnly | QIODevice::Truncate))
        note.write(QByteArray::number(waitedMilliseconds) + '\n' + identityOf(lockFile));
}

// How long an earlier set-up waited in vain for \a lockFile as it stands now; none when no set-up
// gave up on it.
std::optional<qint64> waitedInVainFor(const QString &lockFile)
{
    QFile note(givenUpNoteOf(lockFile));
    if (!note.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray waited = note.readLine().trimmed();
    bool isNumber = false;
    const qint64 milliseconds = waited.toLongLong(&isNumber);
    if (!isNumber || note.readAll() != identityOf(lockFile))
        return std::nullopt;
    return milliseconds;
}

const QString MayBeRemoved = u". If no set-up runs, that file may be removed."_s;

// Whether \a holder is a set-up of this machine that runs: it builds still, and ends in its time.
bool runsHere(const LockHolder &holder)
{
    return holder.isOfThisMachine && holder.runState.isEmpty();
}

// The failure of a set-up that waited \a boundMilliseconds in vain for \a holder of \a lockFile.
// Only a lock that cannot be judged is noted, so that a later set-up gives up on it at once; one
// whose set-up still runs is waited for again.
Result<void> giveUpAfterTheBound(const QString &lockFile, const LockHolder &holder,
                                 int boundMilliseconds)
{
    const QString gaveUp = u"Gave up after "_s + seconds(boundMilliseconds)
                           + u" waiting for another set-up: "_s + describeHolding(holder, lockFile);
    if (runsHere(holder)) {
        QFile::remove(givenUpNoteOf(lockFile));
        return Result<void>::failure(gaveUp
                                     + u". That set-up still runs; try again once it has ended."_s);
    }
    noteGivingUp(lockFile, boundMilliseconds);
    return Result<void>::failure(gaveUp + MayBeRemoved);
}

// Takes \a lock, waiting for the set-up that holds it as \a wait says.
Result<void> takeWaiting(QLockFile &lock, const BuildingLockWait &wait)
{
    SystemWaitClock systemClock;
    WaitClock &clock = wait.clock ? *wait.clock : systemClock;
    const qint64 start = clock.currentMilliseconds();
    bool toldWaiting = false;
    while (!lock.tryLock(0)) {
        if (lock.error() != QLockFile::LockFailedError)
            return Result<void>::failure(whyUnlockable(lock));
        const LockHolder holder = holderOf(lock);
        if (isStale(holder, lock.fileName(), wait.emptyLockGraceMilliseconds)) {
            // Removing it refuses while a live set-up of this machine has it locked.
            if (lock.removeStaleLockFile())
                continue;
            // A read-only file system: no set-up can take the lock, nor build there.
            if (!isFolderWritable(lock.fileName())) {
                return Result<void>::failure(u"Cannot remove "_s + lock.fileName() + u", "_s
                                             + describeLeaver(holder)
                                             + u": its folder cannot be written"_s);
            }
        }
        const QString holding = describeHolding(holder, lock.fileName());
        const auto waited = runsHere(holder) ? std::nullopt : waitedInVainFor(lock.fileName());
        if (waited) {
            return Result<void>::failure(
                    u"Gave up at once on another set-up, as an earlier set-up did after "_s
                    + seconds(*waited) + u": "_s + holding + MayBeRemoved);
        }
        if (clock.currentMilliseconds() - start >= wait.boundMilliseconds)
            return giveUpAfterTheBound(lock.fileName(), holder, wait.boundMilliseconds);
        if (!toldWaiting && wait.tellWaiting) {
            wait.tellWaiting(u"Waiting up to "_s + seconds(wait.boundMilliseconds)
                             + u" for another set-up: "_s + holding + u'.');
        }
        toldWaiting = true;
        clock.sleep(wait.pollMilliseconds);
    }
    QFile::remove(givenUpNoteOf(lock.fileName()));
    return {};
}

} // namespace

BuildingLock::BuildingLock(const QString &serversFolder)
    : m_lock(buildingLockFileOf(serversFolder))
{
    m_lock.setStaleLockTime(0);
}

Result<void> BuildingLock::take(const BuildingLockWait &wait)
{
    return takeWaiting(m_lock, wait);
}

bool BuildingLock::tryTake()
{
    return m_lock.tryLock(0);
}

} // namespace Lumis
