// Opens generated 142/02 files of 100,000, 1,000,000 and 5,000,000 lines (or the sizes given)
// through the program's own open command on the offscreen platform and prints, as medians of
// several runs, each next to a plain reference measured in the same run:
//  - the longest pause of the GUI thread's event loop during the first open of the run (a 1 ms
//    timer records the gaps), record dialogs built in the background included;
//  - the peak resident memory (VmHWM) while a second file of the same size replaces the first;
//  - the time from a click on a line to its record dialog shown and painted.
// The references are `wc -l` of the file and a byte scan of our own (the file read in 1 MB blocks
// and its line feeds counted). Every run is a process of its own, so each first open is a real
// first open; the runs use a private home, so no user setting is read or written.
//
// With --edits (5,000,000 lines unless sizes are given) it measures instead a document that is
// edited at length: after the open, five "Substituir tudo" of the find window over the UF of
// every record 50 (two lines in thirteen, "SP" to "RJ" and back), each with the resident memory
// after it as a multiple of the file and the longest event-loop stall while it ran; then "Salvar"
// and the open of a second file, each with its longest stall, and the peak memory of that open.
// Their references are `wc -l` and `grep -c -F SP` of the file.
//
// With --reader (1,000,000 lines unless sizes are given) it measures the edited document with a
// screen reader listening: the program runs on an X server (Xvfb) with a session bus of the
// benchmark's own and at-spi2-core's accessibility bus on it, where a listener of ours, a
// process of its own, asks the accessibility registry for the text-change events, as a reader
// does, so the program's events really leave it. One "Substituir tudo" ("SP" to "RJ") runs with
// the listener and without a reader at all: the longest event-loop stall and the processor
// time of each, their difference, the peak memory during the one with the listener, and the
// events and characters the listener got. Then the listener reads the whole text as a reader's
// flat review does (GetText(0, -1)): its time until the answer arrived, the program's longest
// stall and peak memory meanwhile. The references are again `wc -l` and `grep -c -F SP`.
//
// Usage: bench_open [lines ...] [--runs N] [--edits | --reader]

#include "core/document/DocumentState.h"
#include "core/document/TextDocument.h"
#include "gui/app/frmMDI.h"
#include "gui/commandbar/CommandBar.h"
#include "gui/common/FormLookup.h"
#include "gui/common/ModalSeam.h"
#include "gui/common/RunState.h"
#include "gui/document/DocumentTextView.h"
#include "gui/document/frmDocument.h"
#include "gui/search/frmFind.h"
#include "gui/versions/VersionRegistrations.h"

#include "BenchSupport.h"

#include "testing/ChildProcess.h"
#include "testing/PrivateSessionBus.h"
#include "testing/VirtualXServer.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QMdiArea>
#include <QProcess>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <tuple>

#include <time.h>
#include <unistd.h>
#include <vector>

using namespace Lumis;
using namespace Lumis::Bench;
using namespace Qt::StringLiterals;

namespace {

/// Record keys of the body lines, in turn: neighbouring lines show different record dialogs.
const char *const BodyKeys[] = {"50", "51", "53", "54", "55", "56", "60M", "61",
                                "70", "71", "74", "75", "76", "77", "90"};

QByteArray record(const QByteArray &start)
{
    return start.leftJustified(126, ' ');
}

QByteArray header()
{
    QByteArray line = record("1012345678000195ISENTO        EMPRESA EXEMPLO LTDA");
    line[123] = '2'; // the 142/02 structure code
    return line;
}

constexpr int ClickCount = 48;
/// 1-based columns clicked in turn.
constexpr int Columns[] = {1, 20, 35, 40, 45, 53, 60, 100, 125};
constexpr int SettleMilliseconds = 1500;

void print(const char *format, auto... values)
{
    std::printf(format, values...);
    std::fflush(stdout);
}

/// Record keys of the body lines of the edited document: record 50 two lines in thirteen.
const char *const EditedBodyKeys[]
        = {"50", "51", "53", "54", "50", "55", "56", "60M", "61", "70", "75", "76", "77"};
/// 1-based line and column of a record 50's UF in the edited document.
constexpr int EditedLine = 2;
constexpr int UfColumn = 39;
constexpr int ReplaceAllCount = 5;

QByteArray bodyRecord(const QByteArray &key, qint64 number)
{
    return record(key + "12345678000195" + QByteArray::number(number).rightJustified(20, '0'));
}

QByteArray bodyLine(qint64 number)
{
    return bodyRecord(BodyKeys[number % qint64(std::size(BodyKeys))], number);
}

const char *editedKey(qint64 number)
{
    return EditedBodyKeys[(number - 1) % qint64(std::size(EditedBodyKeys))];
}

/// Record 50 carries an exempt state registration, a date and the UF "SP" (columns 39-40).
QByteArray editedBodyLine(qint64 number)
{
    if (std::strcmp(editedKey(number), "50") == 0)
        return record("5012345678000195ISENTO        20020101SP");
    return bodyRecord(editedKey(number), number);
}

void generate(const QString &path, qint64 lines, QByteArray (*line)(qint64))
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    QByteArray chunk = header() + "\r\n";
    for (qint64 number = 1; number < lines; ++number) {
        chunk += line(number) + "\r\n";
        if (chunk.size() > (1 << 20)) {
            file.write(chunk);
            chunk.clear();
        }
    }
    file.write(chunk);
}

// ---- references -------------------------------------------------------------------------------

double byteScanMilliseconds(const QString &path)
{
    QElapsedTimer timer;
    timer.start();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    std::vector<char> block(1 << 20);
    qint64 lineFeeds = 0;
    for (qint64 read; (read = file.read(block.data(), qint64(block.size()))) > 0;) {
        for (const char *at = block.data(), *end = block.data() + read;
             (at = static_cast<const char *>(std::memchr(at, '\n', std::size_t(end - at)))); ++at)
            ++lineFeeds;
    }
    const double elapsed = double(timer.nsecsElapsed()) / 1e6;
    return lineFeeds > 0 ? elapsed : 0;
}

// ---- one run, in a process of its own ---------------------------------------------------------

/// Processor time of this thread, in nanoseconds.
qint64 threadCpuNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

/// The longest gap between the ticks of a 1 ms timer: how long the event loop was held up. On a
/// busy machine the scheduler adds gaps of its own, so the longest gap is also told by the
/// processor time the GUI thread spent in it.
class StallMeter
{
public:
    StallMeter()
    {
        m_ticker.setInterval(1);
        m_ticker.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_ticker, &QTimer::timeout, [this] { tick(); });
    }
    void start()
    {
        m_longest = m_longestBusy = 0;
        m_sinceTick.start();
        m_cpuAtTick = threadCpuNanoseconds();
        m_ticker.start();
    }
    /// The longest gap and the longest processor time within one gap, in milliseconds.
    std::pair<double, double> stop()
    {
        tick();
        m_ticker.stop();
        return {double(m_longest) / 1e6, double(m_longestBusy) / 1e6};
    }

private:
    void tick()
    {
        const qint64 cpu = threadCpuNanoseconds();
        const qint64 gap = m_sinceTick.nsecsElapsed();
        m_sinceTick.restart();
        m_longest = std::max(m_longest, gap);
        m_longestBusy = std::max(m_longestBusy, cpu - m_cpuAtTick);
        m_cpuAtTick = cpu;
    }

    QTimer m_ticker;
    QElapsedTimer m_sinceTick;
    qint64 m_cpuAtTick = 0;
    qint64 m_longest = 0;
    qint64 m_longestBusy = 0;
};

void answerFileDialog(const QString &path)
{
    ModalSeam::answerNext([path](QDialog &dialog) {
        static_cast<QFileDialog &>(dialog).selectFile(path);
        return int(QDialog::Accepted);
    });
}

void runEventsFor(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

int subWindowCount()
{
    return int(frmMDI::instance()->mdiArea()->subWindowList().size());
}

/// Runs \a command from inside the event loop and lets the events run until the background work
/// after it has ended. Answers the longest stall, the time the command took and the time until
/// the last record dialog was built.
struct CommandFigures
{
    double stall = 0;
    double busy = 0;
    double command = 0;
    double settled = 0;
    /// The GUI thread's processor time in the command, all of its passes together.
    double commandBusy = 0;
};

CommandFigures timedCommand(const std::function<void()> &command)
{
    CommandFigures figures;
    StallMeter meter;
    QElapsedTimer sinceStart;
    meter.start();
    sinceStart.start();
    QTimer::singleShot(0, [&] {
        const qint64 cpu = threadCpuNanoseconds();
        command();
        figures.command = double(sinceStart.nsecsElapsed()) / 1e6;
        figures.commandBusy = double(threadCpuNanoseconds() - cpu) / 1e6;
    });
    int windows = subWindowCount();
    QElapsedTimer quiet;
    quiet.start();
    while (quiet.elapsed() < SettleMilliseconds || figures.command == 0) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        if (subWindowCount() != windows) {
            windows = subWindowCount();
            figures.settled = double(sinceStart.nsecsElapsed()) / 1e6;
            quiet.restart();
        }
    }
    std::tie(figures.stall, figures.busy) = meter.stop();
    figures.settled = std::max(figures.settled, figures.command);
    return figures;
}

CommandFigures timedTool(QStringView toolName)
{
    QAction *tool = frmMDI::instance()->ActiveBar()->tool(u"mnuArquivo", toolName);
    return timedCommand([tool] { tool->trigger(); });
}

CommandFigures timedOpen(const QString &path)
{
    answerFileDialog(path);
    return timedTool(u"Abrir");
}

/// Clicks lines of changing record types. Answers the medians of the time from the click to the
/// record dialog filled and shown (the click handled) and to the window painted again, as wall
/// clock and as the GUI thread's processor time, and the longest time to painted.
struct ClickFigures
{
    double handled = 0;
    double handledBusy = 0;
    double painted = 0;
    double paintedBusy = 0;
    double longest = 0;
};

ClickFigures clickFigures()
{
    DocumentTextView *view = frmDocument::loaded()->rtfText();
    const int lineHeight = view->fontMetrics().height();
    const int characterWidth = view->fontMetrics().horizontalAdvance(u'0');
    std::map<QString, std::vector<double>> samples;
    for (int click = 0; click < ClickCount; ++click) {
        // 0-based; neighbours differ in record type and field, short and long help texts
        const int line = 1 + (click * 4) % 30;
        const int column
                = Columns[click % std::size(Columns)] * characterWidth - characterWidth / 2;
        QElapsedTimer timer;
        timer.start();
        const qint64 cpu = threadCpuNanoseconds();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          QPoint(column + 2, line * lineHeight + lineHeight / 2));
        samples[u"handled"_s].push_back(double(timer.nsecsElapsed()) / 1e6);
        samples[u"handledBusy"_s].push_back(double(threadCpuNanoseconds() - cpu) / 1e6);
        QApplication::processEvents();
        samples[u"painted"_s].push_back(double(timer.nsecsElapsed()) / 1e6);
        samples[u"paintedBusy"_s].push_back(double(threadCpuNanoseconds() - cpu) / 1e6);
        if (!modGeneral::gfrmTRAtual || !modGeneral::gfrmTRAtual->isVisible())
            qFatal("no record dialog shown after a click on line %d", line + 1);
    }
    const std::vector<double> &painted = samples[u"painted"_s];
    return {median(samples[u"handled"_s]), median(samples[u"handledBusy"_s]), median(painted),
            median(samples[u"paintedBusy"_s]), *std::max_element(painted.begin(), painted.end())};
}

void showMainWindow()
{
    QApplication::setOrganizationName(u"Lumis"_s);
    QApplication::setApplicationName(u"Lumis"_s);
    registerLayoutVersions();
    frmMDI *mainWindow = frmMDI::instance();
    mainWindow->resize(1280, 1000);
    mainWindow->show();
    runEventsFor(200);
}

int runOnce(const QString &first, const QString &second)
{
    const CommandFigures open = timedOpen(first);
    const ClickFigures click = clickFigures();

    runEventsFor(100);
    const qint64 before = statusKilobytes("VmRSS").value_or(0);
    resetPeakMemory();
    const CommandFigures again = timedOpen(second);
    const qint64 peak = statusKilobytes("VmHWM").value_or(0);
    const CommandFigures save = timedTool(u"Salvar");
    print("stall=%.2f busy=%.2f command=%.2f settled=%.2f click=%.3f clickbusy=%.3f painted=%.3f "
          "paintedbusy=%.3f clickmax=%.3f rss=%lld hwm=%lld stall2=%.2f busy2=%.2f "
          "savestall=%.2f savebusy=%.2f\n",
          open.stall, open.busy, open.command, open.settled, click.handled, click.handledBusy,
          click.painted, click.paintedBusy, click.longest, static_cast<long long>(before),
          static_cast<long long>(peak), again.stall, again.busy, save.stall, save.busy);
    return 0;
}

/// The find window on its replace tab, its criteria taken from the UF of a record 50, as a click
/// on that field and the find tool give them.
frmFind *replaceWindow()
{
    TextDocument &document = frmDocument::loaded()->documento();
    document.setSelection(document.lineStart(EditedLine - 1) + UfColumn - 1, 0);
    frmDocument::loaded()->rtfText_Click();
    frmMDI::instance()->ActiveBar()->tool(u"BarraFerramentas", u"Localizar")->trigger();
    auto *window = qobject_cast<frmFind *>(modGeneral::RetornaForm(u"frmFind"_s));
    if (!window)
        qFatal("the find window did not open");
    // It takes the caret's record type and field when it becomes active.
    QApplication::setActiveWindow(window);
    if (!QTest::qWaitForWindowActive(window))
        qFatal("the find window did not become active");
    window->findChild<QTabWidget *>(u"SSTab1"_s)->setCurrentIndex(1);
    return window;
}

/// "Substituir tudo" from \a from to \a to; the wrap question after the run is answered "Não".
CommandFigures timedReplaceAll(frmFind *window, const QString &from, const QString &to)
{
    window->findChild<QComboBox *>(u"cboFindS"_s)->setEditText(from);
    window->findChild<QComboBox *>(u"cboReplace"_s)->setEditText(to);
    ModalSeam::answerNext([](QDialog &dialog) {
        dialog.findChild<QPushButton *>(u"CmdNao"_s)->click();
        return dialog.result();
    });
    auto *button = window->findChild<QPushButton *>(u"cmdReplaceAll"_s);
    const CommandFigures figures = timedCommand([button] { button->click(); });
    if (ModalSeam::pendingAnswers() != 0)
        qFatal("the replace-all from %s to %s ended without its wrap question", qPrintable(from),
               qPrintable(to));
    return figures;
}

int runEdits(const QString &first, const QString &second)
{
    timedOpen(first);
    print("openrss=%lld", static_cast<long long>(statusKilobytes("VmRSS").value_or(0)));
    frmFind *window = replaceWindow();
    for (int run = 1; run <= ReplaceAllCount; ++run) {
        const bool toRj = run % 2 == 1;
        const CommandFigures replaced
                = timedReplaceAll(window, toRj ? u"SP"_s : u"RJ"_s, toRj ? u"RJ"_s : u"SP"_s);
        print(" replace%dstall=%.2f replace%dbusy=%.2f replace%drss=%lld", run, replaced.stall, run,
              replaced.busy, run, static_cast<long long>(statusKilobytes("VmRSS").value_or(0)));
    }
    const CommandFigures save = timedTool(u"Salvar");
    resetPeakMemory();
    const CommandFigures again = timedOpen(second);
    print(" savestall=%.2f savebusy=%.2f againstall=%.2f againbusy=%.2f againhwm=%lld\n",
          save.stall, save.busy, again.stall, again.busy,
          static_cast<long long>(statusKilobytes("VmHWM").value_or(0)));
    return 0;
}

// ---- with a screen reader --------------------------------------------------------------------

/// What a reader does that matters here: it asks the registry for the text-change, caret-move
/// and value-change events and takes each, and reads the whole text of an object of the program
/// that sent them when told to ("read <path>" on its input; "count" tells what it got so far).
/// Answers on its output, a line each.
class ReaderListener : public QObject
{
    Q_OBJECT

public:
    explicit ReaderListener(const QDBusConnection &bus)
        : m_bus(bus)
    { }

    bool listen()
    {
        return listenFor(u"TextChanged"_s, SLOT(textChanged(QDBusMessage)),
                         u"object:text-changed"_s)
               && listenFor(u"TextCaretMoved"_s, SLOT(caretMoved()), u"object:text-caret-moved"_s)
               && listenFor(u"PropertyChange"_s, SLOT(propertyChanged(QDBusMessage)),
                            u"object:property-change:accessible-value"_s);
    }

    void command(QByteArrayView line)
    {
        if (line == "count")
            print("events=%lld chars=%lld carets=%lld values=%lld\n", m_events, m_characters,
                  m_carets, m_values);
        else if (line.startsWith("read "))
            readWholeText(QString::fromLatin1(line.sliced(5)));
    }

private Q_SLOTS:
    void textChanged(const QDBusMessage &message)
    {
        ++m_events;
        const QVariant told = message.arguments().value(3);
        m_characters += qvariant_cast<QDBusVariant>(told).variant().toString().size();
        m_sender = message.service();
    }

    void caretMoved() { ++m_carets; }

    void propertyChanged(const QDBusMessage &message)
    {
        if (message.arguments().value(0).toString() == u"accessible-value")
            ++m_values;
    }

private:
    void readWholeText(const QString &path)
    {
        QDBusMessage call = QDBusMessage::createMethodCall(m_sender, path, u"org.a11y.atspi.Text"_s,
                                                           u"GetText"_s);
        call << 0 << -1;
        QElapsedTimer timer;
        timer.start();
        const QDBusMessage reply = m_bus.call(call, QDBus::Block, 600'000);
        const double elapsed = double(timer.nsecsElapsed()) / 1e6;
        if (reply.type() != QDBusMessage::ReplyMessage)
            qFatal("the whole text was not read: %s", qPrintable(reply.errorMessage()));
        print("readms=%.1f readchars=%lld\n", elapsed,
              static_cast<long long>(reply.arguments().value(0).toString().size()));
    }

    /// Takes the program's \a member signals into \a slot, asking the registry for \a event.
    bool listenFor(const QString &member, const char *slot, const QString &event)
    {
        const bool connected = m_bus.connect(QString(), QString(), u"org.a11y.atspi.Event.Object"_s,
                                             member, this, slot);
        QDBusMessage registration = QDBusMessage::createMethodCall(
                u"org.a11y.atspi.Registry"_s, u"/org/a11y/atspi/registry"_s,
                u"org.a11y.atspi.Registry"_s, u"RegisterEvent"_s);
        registration << event << QStringList() << QString();
        return connected && m_bus.call(registration).type() == QDBusMessage::ReplyMessage;
    }

    QDBusConnection m_bus;
    long long m_events = 0;
    long long m_characters = 0;
    long long m_carets = 0;
    long long m_values = 0;
    QString m_sender;
};

/// The listener's process: on the accessibility bus the session bus's org.a11y.Bus names.
int runListener(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QDBusMessage address = QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
            u"org.a11y.Bus"_s, u"/org/a11y/bus"_s, u"org.a11y.Bus"_s, u"GetAddress"_s));
    const QDBusConnection bus
            = QDBusConnection::connectToBus(address.arguments().value(0).toString(), u"reader"_s);
    ReaderListener listener(bus);
    if (!bus.isConnected() || !listener.listen())
        qFatal("the listener could not join the accessibility bus");
    print("%s\n", "listening");
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char block[256];
        const ssize_t read = ::read(STDIN_FILENO, block, sizeof block);
        if (read <= 0)
            QCoreApplication::quit();
        pending.append(block, std::max<ssize_t>(read, 0));
        for (qsizetype end; (end = pending.indexOf('\n')) >= 0; pending.remove(0, end + 1))
            listener.command(QByteArrayView(pending).first(end));
    });
    return application.exec();
}

/// Sends \a command to the listener and answers its line, the events running meanwhile (the
/// program answers the listener's calls from its event loop).
QByteArray askListener(QProcess &listener, const QByteArray &command)
{
    listener.write(command + '\n');
    while (!listener.canReadLine()) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        if (listener.state() != QProcess::Running && !listener.canReadLine())
            qFatal("the listener ended without answering %s", command.constData());
    }
    return listener.readLine().trimmed();
}

/// Where the document box is on the accessibility bus, as Qt's bridge names it.
QByteArray documentPath()
{
    QAccessibleInterface *document
            = QAccessible::queryAccessibleInterface(frmDocument::loaded()->rtfText());
    return "/org/a11y/atspi/accessible/" + QByteArray::number(QAccessible::uniqueId(document));
}

void startListener(QProcess &listener)
{
    endWithThisProcess(listener);
    listener.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    listener.start(QCoreApplication::applicationFilePath(), {u"--listen"_s});
    if (!listener.waitForReadyRead(60'000) || listener.readLine().trimmed() != "listening")
        qFatal("the listener did not start");
    // The program hears of the new listener from the registry and then sends it the events.
    runEventsFor(1000);
}

/// The events the listener got once no more arrive, then the whole-text read.
void readerFigures(QProcess &listener)
{
    QByteArray counted = askListener(listener, "count");
    for (QByteArray before; counted != before; counted = askListener(listener, "count")) {
        before = counted;
        runEventsFor(1000);
    }
    if (counted.startsWith("events=0 "))
        qFatal("no text event reached the listener");
    print(" %s", counted.constData());
    runEventsFor(100);
    resetPeakMemory();
    StallMeter meter;
    meter.start();
    const QByteArray read = askListener(listener, "read " + documentPath());
    const auto [stall, busy] = meter.stop();
    print(" %s readstall=%.2f readbusy=%.2f readhwm=%lld", read.constData(), stall, busy,
          static_cast<long long>(statusKilobytes("VmHWM").value_or(0)));
}

int runReader(const QString &path, bool withReader)
{
    timedOpen(path);
    QProcess listener;
    if (withReader)
        startListener(listener);
    frmFind *window = replaceWindow();
    runEventsFor(100);
    resetPeakMemory();
    const CommandFigures replaced = timedReplaceAll(window, u"SP"_s, u"RJ"_s);
    print("stall=%.2f busy=%.2f command=%.2f commandbusy=%.2f hwm=%lld rss=%lld", replaced.stall,
          replaced.busy, replaced.command, replaced.commandBusy,
          static_cast<long long>(statusKilobytes("VmHWM").value_or(0)),
          static_cast<long long>(statusKilobytes("VmRSS").value_or(0)));
    if (withReader) {
        readerFigures(listener);
        listener.closeWriteChannel();
        listener.waitForFinished();
    }
    print("%s\n", "");
    return 0;
}

// ---- the driver -------------------------------------------------------------------------------

using Samples = std::map<QString, std::vector<double>>;

/// The runs' environment: the offscreen platform, no session bus.
QProcessEnvironment offscreenEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    environment.remove(u"DBUS_SESSION_BUS_ADDRESS"_s);
    return environment;
}

std::map<QString, double> runChild(const QString &program, const QTemporaryDir &home,
                                   const QStringList &arguments, QProcessEnvironment environment)
{
    QProcess child;
    environment.insert(u"HOME"_s, home.path());
    environment.insert(u"XDG_CONFIG_HOME"_s, home.filePath(u"config"_s));
    environment.insert(u"XDG_DATA_HOME"_s, home.filePath(u"data"_s));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(program, arguments);
    child.waitForFinished(-1);
    std::map<QString, double> figures;
    for (const QByteArray &pair : child.readAllStandardOutput().trimmed().split(' ')) {
        const QList<QByteArray> parts = pair.split('=');
        if (parts.size() == 2)
            figures[QString::fromLatin1(parts[0])] = parts[1].toDouble();
    }
    if (child.exitCode() != 0 || figures.empty())
        qFatal("a run failed (exit code %d)", child.exitCode());
    return figures;
}

/// The medians of \a runs runs of the child \a arguments name, each in a process and a home of
/// its own, with the references \a measureReferences takes before each run.
std::map<QString, double>
medianFigures(const QString &program, const QStringList &arguments, int runs,
              const std::function<void(Samples &)> &measureReferences,
              const QProcessEnvironment &environment = offscreenEnvironment())
{
    Samples samples;
    for (int run = 0; run < runs; ++run) {
        measureReferences(samples);
        QTemporaryDir home;
        for (const auto &[key, value] : runChild(program, home, arguments, environment))
            samples[key].push_back(value);
    }
    std::map<QString, double> m;
    for (const auto &[key, values] : samples)
        m[key] = median(values);
    return m;
}

double megabytes(double kilobytes)
{
    return kilobytes * 1024 / 1e6;
}

void measure(const QString &program, const QTemporaryDir &folder, qint64 lines, int runs)
{
    const QString first = folder.filePath(u"first_%1.txt"_s.arg(lines));
    const QString second = folder.filePath(u"second_%1.txt"_s.arg(lines));
    generate(first, lines, &bodyLine);
    QFile::copy(first, second);
    const double fileMegabytes = double(QFile(first).size()) / 1e6;
    std::map<QString, double> m
            = medianFigures(program, {u"--once"_s, first, second}, runs, [&](Samples &samples) {
                  samples[u"wc"_s].push_back(timeProgram(u"wc"_s, {u"-l"_s, first}));
                  samples[u"scan"_s].push_back(byteScanMilliseconds(first));
              });
    const double peakMegabytes = megabytes(m[u"hwm"_s]);
    print("== %lld lines, %.1f MB, median of %d runs\n", static_cast<long long>(lines),
          fileMegabytes, runs);
    print("  references:  wc -l %.1f ms   byte scan %.1f ms\n", m[u"wc"_s], m[u"scan"_s]);
    print("  first open:  longest event-loop stall %.1f ms (%.2f x wc -l, %.2f x byte scan), "
          "longest processor time in one stall %.1f ms; open command %.1f ms; record dialogs "
          "all built after %.1f ms\n",
          m[u"stall"_s], m[u"stall"_s] / m[u"wc"_s], m[u"stall"_s] / m[u"scan"_s], m[u"busy"_s],
          m[u"command"_s], m[u"settled"_s]);
    print("  click:       record dialog filled and shown %.2f ms median (%.3f x wc -l, %.3f x "
          "byte scan; processor time %.2f ms); window painted again %.2f ms median (processor "
          "time %.2f ms), %.2f ms longest\n",
          m[u"click"_s], m[u"click"_s] / m[u"wc"_s], m[u"click"_s] / m[u"scan"_s],
          m[u"clickbusy"_s], m[u"painted"_s], m[u"paintedbusy"_s], m[u"clickmax"_s]);
    print("  second open: peak memory (VmHWM) %.1f MB = %.2f x the file (resident before %.1f "
          "MB)\n",
          peakMegabytes, peakMegabytes / fileMegabytes, megabytes(m[u"rss"_s]));
    print("  second open: longest event-loop stall %.1f ms (%.2f x wc -l; processor time %.1f "
          "ms)\n",
          m[u"stall2"_s], m[u"stall2"_s] / m[u"wc"_s], m[u"busy2"_s]);
    print("  save unchanged: longest event-loop stall %.1f ms (%.2f x wc -l; processor time %.1f "
          "ms)\n",
          m[u"savestall"_s], m[u"savestall"_s] / m[u"wc"_s], m[u"savebusy"_s]);
}

qint64 editedRecord50Count(qint64 lines)
{
    qint64 count = 0;
    for (qint64 number = 1; number < lines; ++number)
        count += std::strcmp(editedKey(number), "50") == 0 ? 1 : 0;
    return count;
}

void measureEdits(const QString &program, const QTemporaryDir &folder, qint64 lines, int runs)
{
    const QString first = folder.filePath(u"edited_%1.txt"_s.arg(lines));
    const QString second = folder.filePath(u"other_%1.txt"_s.arg(lines));
    generate(second, lines, &editedBodyLine);
    const double fileMegabytes = double(QFile(second).size()) / 1e6;
    std::map<QString, double> m = medianFigures(
            program, {u"--edits-once"_s, first, second}, runs, [&](Samples &samples) {
                // Each run saves its edits over the first file: it starts from a fresh copy.
                QFile::remove(first);
                QFile::copy(second, first);
                samples[u"wc"_s].push_back(timeProgram(u"wc"_s, {u"-l"_s, first}));
                samples[u"grep"_s].push_back(
                        timeProgram(u"grep"_s, {u"-c"_s, u"-F"_s, u"SP"_s, first}));
            });
    const double wc = m[u"wc"_s];
    const double grep = m[u"grep"_s];
    const auto stall = [&](const char *work, const QString &key) {
        print("  %-32s longest event-loop stall %7.1f ms (%5.2f x wc -l, %5.2f x grep -c; "
              "processor time %6.1f ms)  goal <= 100 ms\n",
              work, m[key + u"stall"_s], m[key + u"stall"_s] / wc, m[key + u"stall"_s] / grep,
              m[key + u"busy"_s]);
    };
    const auto memory = [&](const char *work, const QString &key) {
        print("  %-32s resident memory %7.1f MB = %.2f x the file  goal <= 2 x\n", work,
              megabytes(m[key]), megabytes(m[key]) / fileMegabytes);
    };
    print("== edits: %lld lines, %.1f MB, %lld records 50 with UF \"SP\", median of %d runs\n",
          static_cast<long long>(lines), fileMegabytes,
          static_cast<long long>(editedRecord50Count(lines)), runs);
    print("  references:  wc -l %.1f ms   grep -c -F SP %.1f ms\n", wc, grep);
    memory("after the open", u"openrss"_s);
    for (int run = 1; run <= ReplaceAllCount; ++run) {
        const QByteArray work = "replace-all " + QByteArray::number(run)
                                + (run % 2 == 1 ? " (SP to RJ)" : " (RJ to SP)");
        const QString key = u"replace%1"_s.arg(run);
        stall(work.constData(), key);
        memory(work.constData(), key + u"rss"_s);
    }
    stall("save after the edits", u"save"_s);
    stall("second open", u"again"_s);
    print("  %-32s peak memory (VmHWM) %.1f MB = %.2f x the file  goal <= 2 x\n", "second open",
          megabytes(m[u"againhwm"_s]), megabytes(m[u"againhwm"_s]) / fileMegabytes);
}

/// The environment of the runs: on \a display, the session bus of this process; a reader
/// listening or none.
QProcessEnvironment xEnvironment(const QString &display, bool withReader)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    environment.insert(u"DISPLAY"_s, display);
    environment.remove(u"QT_LINUX_ACCESSIBILITY_ALWAYS_ON"_s);
    if (withReader)
        environment.insert(u"QT_LINUX_ACCESSIBILITY_ALWAYS_ON"_s, u"1"_s);
    return environment;
}

/// Starts at-spi2-core's accessibility bus for the session bus of this process, its socket and
/// settings in \a home.
void startAccessibilityBus(QProcess &launcher, const QString &display, const QTemporaryDir &home)
{
    if (QStringLiteral(LUMIS_AT_SPI_BUS_LAUNCHER).isEmpty())
        qFatal("at-spi2-core's at-spi-bus-launcher is not installed (Debian package at-spi2-core)");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // It notes the bus on the root window of its display: ours, not the caller's.
    environment.insert(u"DISPLAY"_s, display);
    for (const QString &variable :
         {u"HOME"_s, u"XDG_RUNTIME_DIR"_s, u"XDG_CACHE_HOME"_s, u"XDG_CONFIG_HOME"_s})
        environment.insert(variable, home.path());
    launcher.setProcessEnvironment(environment);
    endWithThisProcess(launcher);
    launcher.start(QStringLiteral(LUMIS_AT_SPI_BUS_LAUNCHER), {u"--launch-immediately"_s});
    const bool answers = QTest::qWaitFor(
            [] {
                return QDBusConnection::sessionBus()
                        .interface()
                        ->isServiceRegistered(u"org.a11y.Bus"_s)
                        .value();
            },
            60'000);
    if (!answers)
        qFatal("the accessibility bus did not start");
}

void measureReader(const QString &program, const QTemporaryDir &folder, qint64 lines, int runs)
{
    const QString path = folder.filePath(u"read_%1.txt"_s.arg(lines));
    generate(path, lines, &editedBodyLine);
    const double fileMegabytes = double(QFile(path).size()) / 1e6;
    VirtualXServer display;
    if (!display.start({u"-screen"_s, u"0"_s, u"1280x1024x24"_s}, 60'000))
        qFatal("no X server: %s", qPrintable(display.errorString()));
    PrivateSessionBus bus;
    if (!bus.start())
        qFatal("no session bus");
    const QTemporaryDir accessibilityHome;
    QProcess launcher;
    startAccessibilityBus(launcher, display.display(), accessibilityHome);
    const auto references = [&](Samples &samples) {
        samples[u"wc"_s].push_back(timeProgram(u"wc"_s, {u"-l"_s, path}));
        samples[u"grep"_s].push_back(timeProgram(u"grep"_s, {u"-c"_s, u"-F"_s, u"SP"_s, path}));
    };
    std::map<QString, double> plain
            = medianFigures(program, {u"--reader-once"_s, path, u"0"_s}, runs, references,
                            xEnvironment(display.display(), false));
    std::map<QString, double> m = medianFigures(program, {u"--reader-once"_s, path, u"1"_s}, runs,
                                                references, xEnvironment(display.display(), true));
    const double wc = m[u"wc"_s];
    const double grep = m[u"grep"_s];
    print("== with a reader: %lld lines, %.1f MB, %lld records 50 with UF \"SP\", median of %d "
          "runs\n",
          static_cast<long long>(lines), fileMegabytes,
          static_cast<long long>(editedRecord50Count(lines)), runs);
    print("  references:  wc -l %.1f ms   grep -c -F SP %.1f ms\n", wc, grep);
    for (const auto &[name, figures] :
         {std::pair{"without a reader", &plain}, std::pair{"with the listener", &m}}) {
        const std::map<QString, double> &f = *figures;
        print("  replace-all %-18s processor time %7.1f ms (%5.2f x grep -c), longest "
              "event-loop stall %7.1f ms, command %7.1f ms\n",
              name, f.at(u"commandbusy"_s), f.at(u"commandbusy"_s) / grep, f.at(u"stall"_s),
              f.at(u"command"_s));
    }
    print("  replace-all, the reader's cost: processor time %+.1f ms, command %+.1f ms  goal <= "
          "100 ms\n",
          m[u"commandbusy"_s] - plain[u"commandbusy"_s], m[u"command"_s] - plain[u"command"_s]);
    print("  replace-all with the listener: peak memory (VmHWM) %.1f MB = %.2f x the file, "
          "resident after %.1f MB  goal <= 2 x (without a reader: peak %.2f x)\n",
          megabytes(m[u"hwm"_s]), megabytes(m[u"hwm"_s]) / fileMegabytes, megabytes(m[u"rss"_s]),
          megabytes(plain[u"hwm"_s]) / fileMegabytes);
    print("  events the listener got: %.0f text changes, %.0f characters, %.0f caret moves, %.0f "
          "value changes\n",
          m[u"events"_s], m[u"chars"_s], m[u"carets"_s], m[u"values"_s]);
    print("  whole-text read (GetText 0, -1): %.0f characters in %.1f ms (%.2f x wc -l), the "
          "program's longest stall %.1f ms (processor time %.1f ms), peak memory %.1f MB = %.2f "
          "x the file\n",
          m[u"readchars"_s], m[u"readms"_s], m[u"readms"_s] / wc, m[u"readstall"_s],
          m[u"readbusy"_s], megabytes(m[u"readhwm"_s]), megabytes(m[u"readhwm"_s]) / fileMegabytes);
    // Ended by SIGTERM, the launcher ends the accessibility bus it started.
    launcher.terminate();
    launcher.waitForFinished();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 2 && std::strcmp(argv[1], "--listen") == 0)
        return runListener(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "--reader-once") == 0) {
        int applicationArgc = 1;
        QApplication application(applicationArgc, argv);
        showMainWindow();
        return runReader(QString::fromLocal8Bit(argv[2]), std::strcmp(argv[3], "1") == 0);
    }
    const bool isRun = argc == 4 && std::strcmp(argv[1], "--once") == 0;
    if (isRun || (argc == 4 && std::strcmp(argv[1], "--edits-once") == 0)) {
        int applicationArgc = 1;
        QApplication application(applicationArgc, argv);
        showMainWindow();
        const QString first = QString::fromLocal8Bit(argv[2]);
        const QString second = QString::fromLocal8Bit(argv[3]);
        return isRun ? runOnce(first, second) : runEdits(first, second);
    }

    QCoreApplication application(argc, argv);
    std::vector<qint64> sizes;
    int runs = 5;
    bool edits = false;
    bool reader = false;
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    for (qsizetype index = 0; index < arguments.size(); ++index) {
        if (arguments[index] == u"--runs" && index + 1 < arguments.size())
            runs = std::max(arguments[++index].toInt(), 1);
        else if (arguments[index] == u"--edits")
            edits = true;
        else if (arguments[index] == u"--reader")
            reader = true;
        else
            sizes.push_back(arguments[index].toLongLong());
    }
    if (sizes.empty() && edits)
        sizes = {5'000'000};
    else if (sizes.empty() && reader)
        sizes = {1'000'000};
    else if (sizes.empty())
        sizes = {100'000, 1'000'000, 5'000'000};
    QTemporaryDir folder;
    const auto measurement = reader ? measureReader : edits ? measureEdits : measure;
    for (const qint64 lines : sizes)
        measurement(QCoreApplication::applicationFilePath(), folder, lines, runs);
    return 0;
}

#include "bench_open.moc"
