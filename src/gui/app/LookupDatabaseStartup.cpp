#include "gui/app/LookupDatabaseStartup.h"

#include "core/database/LookupQueries.h"
#include "core/database/LookupStartup.h"
#include "gui/app/frmSplash.h"
#include "gui/common/WarningBox.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QThread>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace Lumis {

namespace {

// Runs \a work on a thread of its own while this thread's events go on (the splash repaints, and
// the window manager's pings are answered), but not the user's input.
template<typename Work>
auto runWhileEventsGoOn(Work work)
{
    std::optional<decltype(work())> outcome;
    QEventLoop loop;
    const std::unique_ptr<QThread> thread(QThread::create([&] { outcome.emplace(work()); }));
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    thread->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    thread->wait();
    return std::move(*outcome);
}

// Logs \a text and shows it on the splash, from whatever thread tells it.
void tellWhatStartupWaitsFor(const QString &text)
{
    qInfo().noquote() << text;
    QMetaObject::invokeMethod(
            qApp, [text] { showOnTheSplash(text); }, Qt::QueuedConnection);
}

} // namespace

DatabaseGate openLookupDatabase()
{
    connectLookupDatabase([](const QString &text) { modGeneral::Mensagem(text); });
    DatabaseGate gate;
    gate.connectionOpen = modGeneral::isLookupConnectionOpen();
    if (const auto minimum = readMinimumProgramVersion()) {
        gate.minimumVersionRead = true;
        gate.minimumVersion = *minimum;
    }
    return gate;
}

DatabaseGate openInstalledLookupDatabase(const QString &installedData, BuildingLockWait wait)
{
    wait.tellWaiting = tellWhatStartupWaitsFor;
    const auto setUp
            = runWhileEventsGoOn([&] { return setUpOwnLookupInstance(installedData, wait); });
    if (!setUp)
        qWarning().noquote() << "The lookup database could not be created:" << setUp.message();
    DatabaseGate gate = openLookupDatabase();
    if (!setUp)
        gate.unavailableNotice = u"The lookup tables are not available. "_s + setUp.message();
    return gate;
}

} // namespace Lumis
