#include "aux_program/AuxClient.h"
#include "testing/ChildProcess.h"
#include "testing/PrivateSessionBus.h"

#include <QDBusConnectionInterface>
#include <QTest>

using namespace NorvikAux;
using namespace Qt::StringLiterals;

namespace {
// The test bus's own limit on a program's start.
constexpr int ProgramStartMs = 120'000;

} // namespace

// The program on a session bus of the test's own, which the test ends as a crash would.
class TestAuxBusLost : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void programHoldingAnObjectEndsWithItsBus();
};

void TestAuxBusLost::programHoldingAnObjectEndsWithItsBus()
{
    PrivateSessionBus bus;
    QVERIFY(bus.start());
    QFile builtProgramService(QStringLiteral(LUMIS_TEST_AUX_SERVICE));
    QVERIFY(builtProgramService.open(QIODevice::ReadOnly));
    QVERIFY(bus.setService(AuxNames::service(), builtProgramService.readAll()));
    AuxClient client(u"client"_s, ProgramStartMs);
    QVERIFY2(client.error().isEmpty(), qPrintable(client.error()));
    const qint64 program
            = QDBusConnection::sessionBus().interface()->servicePid(AuxNames::service()).value();
    QVERIFY(program != 0);

    ::kill(pid_t(bus.daemonProcessId()), SIGKILL);
    QVERIFY(endsSoon(program));
}

QTEST_MAIN(TestAuxBusLost)
#include "tst_auxbuslost.moc"
