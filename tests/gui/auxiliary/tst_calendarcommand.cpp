#include "gui/app/frmMDI.h"
#include "gui/commandbar/CommandBar.h"
#include "gui/common/ModalSeam.h"

#include <QAction>
#include <QDBusConnectionInterface>
#include <QTest>

using namespace Lumis;
using namespace Qt::StringLiterals;

namespace {
bool auxiliaryProgramRuns()
{
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(u"br.lumis.NorvikAux"_s);
}
} // namespace

// The main window with the auxiliary program on the test's own session bus.
class TestCalendarCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mainWindowKeepsItsObjectWhileItLives();
};

void TestCalendarCommand::mainWindowKeepsItsObjectWhileItLives()
{
    QVERIFY(!auxiliaryProgramRuns());
    frmMDI *window = frmMDI::instance();
    QVERIFY(auxiliaryProgramRuns());
    bool warned = false;
    ModalSeam::answerNext([&](QDialog &) {
        warned = true;
        return 0;
    });
    window->ActiveBar()->tool(u"BarraFerramentas", u"Calendario")->trigger();
    QVERIFY(!warned);
    ModalSeam::clearAnswers();
    delete window;
    QTRY_VERIFY_WITH_TIMEOUT(!auxiliaryProgramRuns(), 5000);
}

QTEST_MAIN(TestCalendarCommand)
#include "tst_calendarcommand.moc"
