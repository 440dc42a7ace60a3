// How long the wait window takes to lay out long messages, and how long other clients wait for
// the service meanwhile. Run on the offscreen platform under a session bus of its own
// (dbus-run-session): the service is measured in this process first, then as the program
// NorvikAux, started here for each run, with its peak memory (VmHWM):
//  - beside a message of the most text a client may send, in four forms: another client's
//    Create, ShowAguarde and HideAguarde, timed from the message's answer, and the program's
//    peak memory; the reference is the same after the message "Aguarde";
//  - under a flood of calls from 20 clients (programs of their own, started here) that stay
//    connected: the time five later clients, one after another, take to get an object and an
//    answer to ShowAguarde; the reference is the same without the flood.
// Figures of the program are medians of several runs.
//
// Usage: bench_auxwait [--runs N]

#include "aux_program/AuxCallQueue.h"
#include "aux_program/AuxInterface.h"
#include "aux_program/AuxNames.h"
#include "aux_program/AuxService.h"
#include "aux_program/AuxWindows.h"
#include "aux_program/FactoryInterface.h"
#include "aux_program/clsAux.h"

#include "BenchSupport.h"
#include "aux_program/AuxClient.h"
#include "testing/ChildProcess.h"

#include <QApplication>
#include <QDBusConnectionInterface>
#include <QElapsedTimer>
#include <QProcess>
#include <QSocketNotifier>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include <unistd.h>

using namespace NorvikAux;
using namespace Lumis::Bench;
using namespace Qt::StringLiterals;

namespace {

constexpr int CallTimeoutMs = 120'000; // a slow answer is a figure, not a failure
constexpr int Flooders = 20;
constexpr int FloodCalls = 300;
constexpr qsizetype FloodText = 1'000'000;
constexpr int LaterClients = 5;
constexpr double LaterClientGoalMs = 10'000;
constexpr double NeverServed = std::numeric_limits<double>::infinity();

// \a unit repeated up to \a characters characters.
QString filledWith(const QString &unit, qsizetype characters)
{
    QString text;
    text.reserve(characters + unit.size());
    while (text.size() < characters)
        text += unit;
    return text.left(characters);
}

QString message(int characters)
{
    return filledWith(u"ab "_s, characters);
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
    auto first = QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"first"_s);
    auto second = QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"second"_s);
    BrLumisNorvikAuxFactoryInterface firstFactory(AuxNames::service(), AuxNames::factoryPath(),
                                                  first);
    BrLumisNorvikAuxFactoryInterface secondFactory(AuxNames::service(), AuxNames::factoryPath(),
                                                   second);
    QDBusPendingReply<QDBusObjectPath> created = firstFactory.Create();
    waitFor(created);
    BrLumisNorvikAuxAuxInterface object(AuxNames::service(), created.value().path(), first);

    QElapsedTimer timer;
    timer.start();
    const QDBusPendingCall shown = object.ShowAguarde(message(40'000));
    QDBusPendingReply<QDBusObjectPath> other = secondFactory.Create();
    waitFor(other);
    std::printf("second client's Create during a 40000-character message: %.3f s (%s)\n",
                timer.nsecsElapsed() / 1e9, other.isValid() ? "answered" : "failed");
    waitFor(shown);
}

// ---- the program NorvikAux ---------------------------------------------------------------------

// The error of \a call once it is answered; empty when it succeeded.
QString errorOf(const QDBusPendingCall &call)
{
    QDBusPendingCall waiting = call;
    waiting.waitForFinished();
    return waiting.isError() ? waiting.error().message() : QString();
}

// Stops the benchmark on an \a error of \a what: a figure beside a failed call would mean
// nothing.
void require(const QString &error, const char *what)
{
    if (!error.isEmpty())
        qFatal("%s: %s", what, qPrintable(error));
}

// A client of the program, its calls waiting long for answers: a slow answer is a figure.
class BusClient : public AuxClient
{
public:
    explicit BusClient(const QString &name)
        : AuxClient(name, CallTimeoutMs)
    { }

    void waitForTheBus() const { busHasEveryCall(CallTimeoutMs); }
};

// NorvikAux started for one run on the session bus, on the offscreen platform; it ends when its
// last object is released, or with the benchmark.
class NorvikAuxProcess
{
public:
    NorvikAuxProcess()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedChannels);
        endWithThisProcess(m_process);
        m_process.start(QString::fromUtf8(NORVIKAUX_PROGRAM));
        QElapsedTimer timer;
        timer.start();
        while (QDBusConnection::sessionBus().interface()->servicePid(AuxNames::service()).value()
               != m_process.processId()) {
            if (timer.elapsed() > 10'000 || m_process.state() == QProcess::NotRunning)
                qFatal("NorvikAux did not take the service name");
            QThread::msleep(20);
        }
    }
    ~NorvikAuxProcess()
    {
        if (!m_process.waitForFinished(30'000)) {
            std::printf("NorvikAux did not end with its last object: killed\n");
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    double peakMegabytes() const
    {
        return double(statusKilobytes(m_process.processId(), "VmHWM").value_or(-1)) / 1024;
    }

private:
    QProcess m_process;
};

struct BesideFigures
{
    double otherClientMs;
    double peakMegabytes;
};

// Another client's calls once \a text has been shown, and the program's peak memory.
BesideFigures serveBeside(const QString &text)
{
    NorvikAuxProcess program;
    BusClient first(u"first"_s);
    require(first.error(), "Create");
    require(errorOf(first.object().ShowAguarde(text)), "ShowAguarde");
    QElapsedTimer timer;
    timer.start();
    {
        BusClient other(u"other"_s);
        require(other.error(), "Create");
        require(errorOf(other.object().ShowAguarde(u"Aguarde"_s)), "ShowAguarde");
        require(errorOf(other.object().HideAguarde()), "HideAguarde");
    }
    const double otherClientMs = double(timer.nsecsElapsed()) / 1e6;
    return {otherClientMs, program.peakMegabytes()};
}

struct Sample
{
    std::vector<double> times;
    std::vector<double> peaks;
};

void measureBeside(int runs)
{
    const qsizetype most = AuxCallQueue::MaxWaitingText;
    struct Text
    {
        const char *name;
        QString text;
    };
    const Text texts[] = {
            {"\"W\\n\" repeated", filledWith(u"W\n"_s, most)},
            {"plain newlines", filledWith(u"\n"_s, most)},
            {"words of 1000 characters", filledWith(QString(999, u'x') + u' ', most)},
            {"one long word", filledWith(u"x"_s, most)},
    };
    Sample reference;
    std::vector<Sample> samples(std::size(texts));
    for (int run = 0; run < runs; ++run) {
        const BesideFigures quiet = serveBeside(u"Aguarde"_s);
        reference.times.push_back(quiet.otherClientMs);
        reference.peaks.push_back(quiet.peakMegabytes);
        for (size_t index = 0; index < std::size(texts); ++index) {
            const BesideFigures figures = serveBeside(texts[index].text);
            samples[index].times.push_back(figures.otherClientMs);
            samples[index].peaks.push_back(figures.peakMegabytes);
        }
    }
    const double referenceMs = median(reference.times);
    const double referencePeak = median(reference.peaks);
    std::printf("== NorvikAux beside a message of %lld characters, medians of %d runs; reference: "
                "the same beside \"Aguarde\"\n",
                static_cast<long long>(most), runs);
    for (size_t index = 0; index < std::size(texts); ++index) {
        const double ms = median(samples[index].times);
        const double peak = median(samples[index].peaks);
        std::printf("  %-26s other client %8.1f ms  reference %6.1f ms  ratio %7.1f  goal <= "
                    "1000 ms   peak memory %7.1f MB  reference %5.1f MB  ratio %5.2f  goal < 200 "
                    "MB\n",
                    texts[index].name, ms, referenceMs, ms / referenceMs, peak, referencePeak,
                    peak / referencePeak);
    }
    std::fflush(stdout);
}

// One flooding client, a program of its own: its calls, made without waiting for their answers,
// then it stays connected until its input ends.
int flood()
{
    BusClient client(u"flooder"_s);
    require(client.error(), "Create");
    const QString large = filledWith(u"Processando registros "_s, FloodText);
    for (int call = 0; call < FloodCalls; ++call) {
        const QString &text = call % 4 == 0 ? large : u"Aguarde"_s;
        if (call % 2 == 0)
            client.object().ShowAguarde(text);
        else
            client.object().AtualizaMsgAguarde(text);
    }
    client.waitForTheBus();
    std::printf("sent\n");
    std::fflush(stdout);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, qApp, &QCoreApplication::quit);
    return QCoreApplication::exec();
}

// The time each later client takes to get an object and an answer to ShowAguarde, one after
// another, with the flooders' calls sent first when \a flooded; a client the program or the bus
// refused is never served.
std::vector<double> serveLaterClients(bool flooded)
{
    NorvikAuxProcess program;
    BusClient holder(u"holder"_s); // as Lumis holds its object while flooders come and go
    require(holder.error(), "Create");
    std::vector<std::unique_ptr<QProcess>> flooders;
    for (int index = 0; flooded && index < Flooders; ++index) {
        flooders.push_back(std::make_unique<QProcess>());
        flooders.back()->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        flooders.back()->start(QCoreApplication::applicationFilePath(), {u"--flood"_s});
    }
    for (const auto &flooder : flooders) {
        if (!flooder->waitForReadyRead(CallTimeoutMs))
            qFatal("a flooder did not send its calls");
    }
    std::vector<double> times;
    for (int index = 0; index < LaterClients; ++index) {
        QElapsedTimer timer;
        timer.start();
        BusClient later(u"later%1"_s.arg(index));
        QString error = later.error();
        if (error.isEmpty())
            error = errorOf(later.object().ShowAguarde(u"Aguarde"_s));
        if (!error.isEmpty())
            std::printf("  later client %d not served: %s\n", index + 1, qPrintable(error));
        times.push_back(error.isEmpty() ? double(timer.nsecsElapsed()) / 1e6 : NeverServed);
    }
    for (const auto &flooder : flooders) {
        flooder->closeWriteChannel();
        flooder->waitForFinished(-1);
    }
    return times;
}

void measureFlood(int runs)
{
    std::vector<std::vector<double>> flooded(LaterClients);
    std::vector<std::vector<double>> quiet(LaterClients);
    for (int run = 0; run < runs; ++run) {
        const std::vector<double> reference = serveLaterClients(false);
        const std::vector<double> times = serveLaterClients(true);
        for (int index = 0; index < LaterClients; ++index) {
            quiet[index].push_back(reference[index]);
            flooded[index].push_back(times[index]);
        }
    }
    std::printf("== later clients under %d flooding clients (%d calls each, %lld characters a "
                "quarter of the time), medians of %d runs; reference: the same without the flood\n",
                Flooders, FloodCalls, static_cast<long long>(FloodText), runs);
    for (int index = 0; index < LaterClients; ++index) {
        const double ms = median(flooded[index]);
        const double referenceMs = median(quiet[index]);
        const auto withinGoal = std::ranges::count_if(
                flooded[index], [](double time) { return time <= LaterClientGoalMs; });
        std::printf(
                "  client %d served %9.1f ms  reference %6.1f ms  ratio %8.1f  goal <= %.0f ms, "
                "met in %lld of %d runs\n",
                index + 1, ms, referenceMs, ms / referenceMs, LaterClientGoalMs,
                static_cast<long long>(withinGoal), runs);
    }
    std::fflush(stdout);
}

int runsOf(int argc, char *argv[])
{
    for (int index = 1; index + 1 < argc; ++index)
        if (std::strcmp(argv[index], "--runs") == 0)
            return std::max(1, std::atoi(argv[index + 1]));
    return 3;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 2 && std::strcmp(argv[1], "--flood") == 0) {
        QCoreApplication application(argc, argv);
        return flood();
    }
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
    if (!QDBusConnection::sessionBus().isConnected()) {
        std::printf("no session bus: the program NorvikAux not measured\n");
        return 0;
    }
    const int runs = runsOf(argc, argv);
    measureBeside(runs);
    measureFlood(runs);
    measureSecondClient(windows);
    return 0;
}
