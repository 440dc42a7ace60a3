/*
 * Runs modGeneral::Main against a StartupEnvironment whose clock and database opening the tests
 * replace, and checks the outcome. The splash is held for three seconds and is shown and painted
 * while the database is reached. The main window is then shown, the table tools are enabled only
 * when the database gate allows, and a version message comes after the splash is gone. FakeClock
 * makes time predictable, splashWindow and SplashPaints observe the splash, and tableToolStates
 * reads the table tools across the command bar, while cleanup clears dialog answers and deletes
 * the main window between tests.
 */
#include "../TextContrast.h"

#include "gui/app/Startup.h"

#include "gui/app/frmMDI.h"
#include "gui/app/frmSplash.h"
#include "gui/commandbar/CommandBar.h"
#include "gui/common/FormLookup.h"
#include "gui/common/ModalSeam.h"
#include "gui/common/RunState.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMessageBox>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <stdexcept>

using namespace Lumis;
using namespace Qt::StringLiterals;

namespace {

/// A clock that moves on by a fixed step each time it is read, and jumps when told to.
class FakeClock
{
public:
    explicit FakeClock(qint64 stepMs)
        : m_stepMs(stepMs)
    { }

    QDateTime read()
    {
        // Returns the time before this read's step is added, so the first read gives the start
        // itself.
        ++m_reads;
        const QDateTime now = m_start.addMSecs(m_elapsedMs);
        m_elapsedMs += m_stepMs;
        return now;
    }
    void advance(qint64 ms) { m_elapsedMs += ms; }
    int reads() const { return m_reads; }
    qint64 elapsedMs() const { return m_elapsedMs; }

private:
    const QDateTime m_start = QDateTime(QDate(2026, 1, 5), QTime(9, 0));
    qint64 m_stepMs;
    qint64 m_elapsedMs = 0;
    int m_reads = 0;
};

// Searches only top-level widgets and returns null once the splash has closed.
QWidget *splashWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<frmSplash *>(widget))
            return widget;
    }
    return nullptr;
}

// Counts the paint events the splash receives.
class SplashPaints : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && qobject_cast<frmSplash *>(watched))
            ++count;
        // Returning false lets every event reach the splash as usual; the filter only counts.
        return false;
    }
};

// Object names matched by tableToolStates; std::ranges::count is nonzero when a tool's name is one
// of these.
constexpr QStringView tableTools[] = {u"TabCFOP", u"TabModelos", u"TabNBM", u"TabNCM", u"TabUFs"};

// The states of every copy of the table tools on the menus and toolbars, in band order.
QList<bool> tableToolStates()
{
    QList<bool> states;
    for (const CommandBand &band : frmMDI::instance()->ActiveBar()->bands()) {
        for (const QAction *tool : band.tools) {
            // Pop-up bands are left out, so only menu and toolbar copies count: five normally, six
            // after a user band adds TabCFOP.
            if (band.kind != BandKind::PopUp && std::ranges::count(tableTools, tool->objectName()))
                states << tool->isEnabled();
        }
    }
    return states;
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void splashStaysThreeSecondsWithoutADatabase();
    void slowStepsAddNoWait();
    void splashIsUpWhileTheDatabaseIsReached();
    void gateDecidesTheTableTools_data();
    void gateDecidesTheTableTools();
    void aFailureWhileStartingNeverStopsTheProgram();
    void oldVersionMessage();
    void splashShowsTheVersion();
    void splashTextStandsOutOnEveryDesktop_data();
    void splashTextStandsOutOnEveryDesktop();
};

void TestStartup::cleanup()
{
    // Drops answers no dialog used and the main window, so neither carries into the next test.
    ModalSeam::clearAnswers();
    delete frmMDI::instance();
}

void TestStartup::splashStaysThreeSecondsWithoutADatabase()
{
    // Reads land at 0, 100, …, 3000 ms; the read returning 3000 leaves elapsedMs at 3100.
    FakeClock clock(100);
    StartupEnvironment environment;
    environment.now = [&] { return clock.read(); };
    modGeneral::Main(environment);

    // The last reading that ended the wait was the first one at or past the 3-second mark.
    QCOMPARE(clock.elapsedMs() - 100, 3000);
    QVERIFY(!splashWindow());
    QVERIFY(frmMDI::instance()->isVisible());
    // Without a database all five table tools stay disabled.
    QCOMPARE(tableToolStates(), QList<bool>(5, false));
    QVERIFY(!frmMDI::instance()->ActiveBar()->tool(u"mnuArquivo", u"Fechar")->isEnabled());
    QVERIFY(!frmMDI::instance()->ActiveBar()->tool(u"mnuEditar", u"Copiar")->isEnabled());
    QVERIFY(frmMDI::instance()->ActiveBar()->tool(u"mnuArquivo", u"Abrir")->isEnabled());
    QCOMPARE(modGeneral::glVersaoLayout, frmMDI::instance()->ActiveBar()->VersaoAtual());
    // A keyboard user starts from the empty document area, which a reader hears by its name.
    const QMdiArea *area = frmMDI::instance()->mdiArea();
    // Focus on the empty MDI area, whose accessible name a reader speaks, gives a keyboard user a
    // known starting point.
    QVERIFY2(frmMDI::instance()->focusWidget() == area,
             "the main window starts with its focus elsewhere than the empty document area");
    QCOMPARE(area->accessibleName(), u"Nenhum arquivo aberto"_s);
}

void TestStartup::slowStepsAddNoWait()
{
    // With a step of 0 only the database's 3000 ms moves the clock, so two reads mean the wait
    // added none after the slow step.
    FakeClock clock(0);
    StartupEnvironment environment;
    environment.now = [&] { return clock.read(); };
    environment.openDatabase = [&] {
        clock.advance(3000);
        return DatabaseGate{};
    };
    modGeneral::Main(environment);
    QCOMPARE(clock.reads(), 2);
    QVERIFY(frmMDI::instance()->isVisible());
}

void TestStartup::splashIsUpWhileTheDatabaseIsReached()
{
    bool splashShown = false;
    bool splashExposed = false;
    int splashPaints = 0;
    bool mainWindowLoaded = false;
    // Starts true so the check below fails if openDatabase is never called.
    bool mainWindowShown = true;
    SplashPaints paints;
    // Installed on the application, so paints of any widget pass through it; removed before paints
    // leaves scope.
    qApp->installEventFilter(&paints);
    StartupEnvironment environment;
    FakeClock clock(1000);
    environment.now = [&] { return clock.read(); };
    environment.openDatabase = [&] {
        // Recorded while the database is being reached: the splash must be visible, exposed and
        // painted, and the main window created but hidden.
        splashShown = splashWindow() && splashWindow()->isVisible();
        splashExposed = splashShown && splashWindow()->windowHandle()->isExposed();
        splashPaints = paints.count;
        mainWindowLoaded = modGeneral::RetornaForm(u"frmMDI"_s) != nullptr;
        mainWindowShown = frmMDI::instance()->isVisible();
        return DatabaseGate{};
    };
    modGeneral::Main(environment);
    qApp->removeEventFilter(&paints);
    QVERIFY(splashShown);
    QVERIFY(splashExposed);
    QVERIFY(splashPaints > 0);
    QVERIFY(mainWindowLoaded);
    QVERIFY(!mainWindowShown);
}

void TestStartup::gateDecidesTheTableTools_data()
{
    QTest::addColumn<bool>("open");
    QTest::addColumn<bool>("read");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<bool>("usable");
    QTest::addColumn<bool>("message");

    QTest::newRow("no database") << false << false << 0 << false << false;
    QTest::newRow("field missing reads 20000") << true << true << 20000 << true << false;
    QTest::newRow("minimum 0 passes") << true << true << 0 << true << false;
    QTest::newRow("minimum equal to the program")
            << true << true << ProgramVersion::current().number() << true << false;
    QTest::newRow("program older than the minimum") << true << true << 999999 << false << true;
    QTest::newRow("globals without a row") << true << false << 0 << false << false;
}

void TestStartup::gateDecidesTheTableTools()
{
    QFETCH(bool, open);
    QFETCH(bool, read);
    QFETCH(int, minimum);
    QFETCH(bool, usable);
    QFETCH(bool, message);

    bool shownAfterMainWindow = false;
    QString text;
    // Queues one answer for the next modal dialog, recording when it appears and its text.
    ModalSeam::answerNext([&](QDialog &dialog) {
        shownAfterMainWindow = frmMDI::instance()->isVisible() && !splashWindow();
        text = static_cast<QMessageBox &>(dialog).text();
        return int(QMessageBox::Ok);
    });
    FakeClock clock(1000);
    StartupEnvironment environment;
    environment.now = [&] { return clock.read(); };
    environment.openDatabase = [&] { return DatabaseGate{open, read, minimum, {}}; };
    CommandBar *bar = frmMDI::instance()->ActiveBar();
    // Adds a sixth copy of TabCFOP, so the gate must reach user bands too.
    bar->addToolToBand(bar->addUserBand(u"Minha barra"_s), u"TabCFOP");
    modGeneral::Main(environment);

    QCOMPARE(tableToolStates(), QList<bool>(6, usable));
    // The queued answer is used only when the outdated-version message was shown.
    QCOMPARE(ModalSeam::pendingAnswers(), message ? 0 : 1);
    if (message) {
        QVERIFY(shownAfterMainWindow);
        QCOMPARE(text, modGeneral::outdatedVersionMessage(ProgramVersion::current(), minimum));
    }
}

void TestStartup::aFailureWhileStartingNeverStopsTheProgram()
{
    FakeClock clock(1000);
    StartupEnvironment environment;
    environment.now = [&] { return clock.read(); };
    // The throw must not escape Main: the window still shows, with the table tools off.
    environment.openDatabase = []() -> DatabaseGate { throw std::runtime_error("no server"); };
    modGeneral::Main(environment);
    QVERIFY(frmMDI::instance()->isVisible());
    QCOMPARE(tableToolStates(), QList<bool>(5, false));
}

void TestStartup::oldVersionMessage()
{
    // 20800 appears as 2.08.00, and labelText pads the minor and patch numbers to two digits, as
    // 12.10.03 shows.
    QCOMPARE(modGeneral::outdatedVersionMessage(ProgramVersion{2, 7, 0}, 20800),
             u"O banco de dados contido neste servidor não é mais compatível com esta versão do "
             u"sistema ( 2.07.00 ). Para ter acesso, instale a versão 2.08.00 ou maior do "
             u"programa Lumis."_s);
    QCOMPARE((ProgramVersion{2, 7, 0}).labelText(), u"Versão 2.07.00"_s);
    QCOMPARE((ProgramVersion{12, 10, 3}).labelText(), u"Versão 12.10.03"_s);
}

void TestStartup::splashShowsTheVersion()
{
    frmSplash splash;
    QCOMPARE(splash.findChild<QLabel *>(u"lblVersao"_s)->text(),
             ProgramVersion::current().labelText());
    QVERIFY(splash.findChild<QLabel *>(u"lblVersao"_s)->font().bold());
    for (const QLabel *label : splash.findChildren<QLabel *>()) {
        // Each label is at least as wide as its size hint and lies wholly inside the splash.
        QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->objectName()));
        QVERIFY(splash.rect().contains(label->geometry()));
    }
}

void TestStartup::splashTextStandsOutOnEveryDesktop_data()
{
    TextContrast::addColumns();
    QTest::addColumn<QString>("label");
    // One row per desktop for each of the two splash labels.
    for (const QString &desktop : TextContrast::Desktops) {
        TextContrast::newRow("version", desktop, Qt::black) << u"lblVersao"_s;
        TextContrast::newRow("notice", desktop, Qt::black) << u"lblCopyright"_s;
    }
}

// The labels stand on the artwork.
void TestStartup::splashTextStandsOutOnEveryDesktop()
{
    QFETCH(QString, label);
    // Declared before the splash, so it exists while the splash is built and checked.
    TextContrast::DesktopPalette palette;
    frmSplash splash;
    TextContrast::verifyTextOf(splash.findChild<QLabel *>(label));
}

// Expands to a main that builds the application and runs the slots in order, calling cleanup after
// each.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
