// How long the wait window takes to lay out long messages, and how long another client waits
// for the service meanwhile. Run on the offscreen platform; the second figure needs a session
// bus (for instance under dbus-run-session).

#include "aux_program/AuxService.h"
#include "aux_program/AuxWindows.h"
#include "aux_program/FactoryInterface.h"
#include "aux_program/AuxInterface.h"
#include "aux_program/clsAux.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

using namespace NorvikAux;
using namespace Qt::StringLiterals;

namespace {

QString message(int characters)
{
    QString text;
    while (text.size() < characters)
        text += u"ab "_s;
    return text.left(characters);
}

// The service answers on this thread: a client waits by running the event loop.
void waitFor(const QDBusPendingCall &call)
{
    QElapsedTimer timer;
    timer.start();
    while (!call.isFinished() && timer.elapsed() < 30'000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

// The best of five runs, so that a busy machine weighs less.
double secondsToShow(AuxWindows &windows, int characters)
{
    const QString text = message(characters);
    double best = 0;
    for (int run = 0; run < 5; ++run) {
        clsAux object(windows);
        QElapsedTimer timer;
        timer.start();
        object.ShowAguarde(text);
        const double seconds = timer.nsecsElapsed() / 1e9;
        best = run == 0 ? seconds : std::min(best, seconds);
    }
    return best;
}

// While one peer's long message is laid out, another peer asks for an object.
void measureSecondClient(AuxWindows &windows)
{
    auto service = QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"service"_s);
    if (!service.isConnected()) {
        std::printf("no session bus: second client not measured\n");
        return;
    }
    AuxService aux(service, windows);
    if (!aux.publish()) {
        std::printf("the service name is taken: second client not measured\n");
        return;
    }
    const QString serviceName = u"br.lumis.NorvikAux"_s;
    auto first = QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"first"_s);
    auto second = QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"second"_s);
    BrLumisNorvikAuxFactoryInterface firstFactory(serviceName, u"/br/lumis/NorvikAux"_s, first);
    BrLumisNorvikAuxFactoryInterface secondFactory(serviceName, u"/br/lumis/NorvikAux"_s, second);
    QDBusPendingReply<QDBusObjectPath> created = firstFactory.Create();
    waitFor(created);
    BrLumisNorvikAuxAuxInterface object(serviceName, created.value().path(), first);

    QElapsedTimer timer;
    timer.start();
    const QDBusPendingCall shown = object.ShowAguarde(message(40'000));
    QDBusPendingReply<QDBusObjectPath> other = secondFactory.Create();
    waitFor(other);
    std::printf("second client's Create during a 40000-character message: %.3f s (%s)\n",
                timer.nsecsElapsed() / 1e9, other.isValid() ? "answered" : "failed");
    waitFor(shown);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    AuxWindows windows;
    secondsToShow(windows, 100); // loads the window and the fonts
    double first = 0;
    for (const int characters : {5'000, 20'000, 40'000}) {
        const double seconds = secondsToShow(windows, characters);
        if (first == 0)
            first = seconds;
        std::printf("ShowAguarde with %5d characters: %.3f s (%.1f times the 5000)\n", characters,
                    seconds, seconds / first);
    }
    measureSecondClient(windows);
    return 0;
}
