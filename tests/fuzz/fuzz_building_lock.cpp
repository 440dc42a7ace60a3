// Takes the building lock of a folder whose lock file holds the input, as a set-up that ended
// or a machine that shares the home may have left it, beside what an earlier set-up that gave
// up on it may have noted: the wait ends within its bound, says whom it waits for at most once,
// and either takes the lock, which then names this process, or fails naming the lock file.

#include "FuzzInput.h"

#include "../core/database/FakeDatabaseServer.h"

#include "core/database/BuildingLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QTemporaryDir>

using namespace Lumis;
using namespace Qt::StringLiterals;
using namespace Lumis::Fuzz;

namespace {

constexpr int BoundMilliseconds = 1000;

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fail("cannot write the lock folder");
}

QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The lock's bytes, with THIS-HOST standing for this machine's host name: a lock of a set-up
// here, which may run, have ended or be stopped, is judged by its process.
QByteArray namingThisMachine(QByteArray lock)
{
    return lock.replace("THIS-HOST", QSysInfo::machineHostName().toUtf8());
}

// What an earlier set-up that gave up on the lock may have left beside it.
struct GivenUpNote
{
    enum class Kind { None, Bytes, OfTheLock } kind = Kind::None;
    QByteArray bytes;
    quint32 waited = 0;

    explicit GivenUpNote(FuzzInput &input)
        : kind(Kind(input.number(2)))
        , bytes(input.text(40).toUtf8())
        , waited(input.number(200'000))
    { }

    // Nothing, bytes of the input, or a note of the lock as it stands: how long that set-up
    // waited, when the lock was written and what it says.
    void writeBeside(const QString &lockFile) const
    {
        if (kind == Kind::Bytes)
            write(lockFile + u".given-up"_s, bytes);
        if (kind == Kind::OfTheLock) {
            write(lockFile + u".given-up"_s,
                  QByteArray::number(waited) + '\n'
                          + QByteArray::number(
                                  QFileInfo(lockFile).lastModified().toMSecsSinceEpoch())
                          + '\n' + read(lockFile));
        }
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const int grace = input.number(1) == 1 ? 0 : 10'000;
    const GivenUpNote note(input);
    const QTemporaryDir servers;
    const QString lockFile = QDir(servers.path()).filePath(u".building.lock"_s);
    write(lockFile, namingThisMachine(input.rest()));
    note.writeBeside(lockFile);

    Testing::FakeWaitClock clock;
    int told = 0;
    BuildingLockWait wait;
    wait.boundMilliseconds = BoundMilliseconds;
    wait.emptyLockGraceMilliseconds = grace;
    wait.clock = &clock;
    wait.tellWaiting = [&told](const QString &) { ++told; };
    BuildingLock lock(servers.path());
    const Result<void> taken = lock.take(wait);

    expect(clock.now <= BoundMilliseconds + wait.pollMilliseconds, "the wait outlasted its bound");
    expect(told <= 1, "the wait said more than once whom it waits for");
    if (taken) {
        qint64 pid = 0;
        QString host;
        QString program;
        QLockFile held(lockFile);
        expect(held.getLockInfo(&pid, &host, &program) && pid == QCoreApplication::applicationPid(),
               "the lock taken does not name this process");
    } else {
        expect(taken.message().contains(lockFile), "a failed wait does not name the lock file");
    }
    return 0;
}
