#include "CalendarCommand.h"

#include <QTest>

#include <csignal>

using namespace Lumis;

// The main window with the auxiliary program on the test's own session bus.
class TestCalendarCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mainWindowKeepsItsObjectWhileItLives();
    void showsCalendarAfterItsProgramWasKilled();
};

void TestCalendarCommand::mainWindowKeepsItsObjectWhileItLives()
{
    QVERIFY(!auxiliaryProgramRuns());
    frmMDI *window = frmMDI::instance();
    QVERIFY(auxiliaryProgramRuns());
    QVERIFY(!calendarCommandWarns(*window));
    delete window;
    QTRY_VERIFY_WITH_TIMEOUT(!auxiliaryProgramRuns(), 5000);
}

// The bus starts the program anew for the next call; the object is created there again.
void TestCalendarCommand::showsCalendarAfterItsProgramWasKilled()
{
    frmMDI *window = frmMDI::instance();
    const uint pid
            = QDBusConnection::sessionBus().interface()->servicePid(NorvikAux::AuxNames::service());
    QVERIFY(pid != 0);
    ::kill(pid_t(pid), SIGKILL);
    QTRY_VERIFY_WITH_TIMEOUT(!auxiliaryProgramRuns(), 5000);

    QVERIFY(!calendarCommandWarns(*window));
    QVERIFY(auxiliaryProgramRuns());
    delete window;
    QTRY_VERIFY_WITH_TIMEOUT(!auxiliaryProgramRuns(), 5000);
}

QTEST_MAIN(TestCalendarCommand)
#include "tst_calendarcommand.moc"
