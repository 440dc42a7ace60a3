/*
 * Checks AuxProgram::create: it gives no object on a connection that was never made, and on the
 * session bus its object shows a calendar, then lets the auxiliary service leave the bus once
 * released.
 */
#include "gui/auxiliary/AuxProgram.h"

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

class TestAuxProgram : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void noBusMeansNoObject();
    void showsCalendarAndReleasesObject();
};

void TestAuxProgram::noBusMeansNoObject()
{
    QVERIFY(!AuxProgram::create(QDBusConnection(u"no bus"_s)));
}

void TestAuxProgram::showsCalendarAndReleasesObject()
{
    auto gcAux = AuxProgram::create(QDBusConnection::sessionBus());
    QVERIFY(gcAux);
    QVERIFY(auxiliaryProgramRuns());
    QVERIFY(gcAux->ExibeCalendario(u"LUMIS"_s));
    gcAux.reset();
    // Polled for up to 5000 ms, because the service leaves the bus only some time after the
    // release.
    QTRY_VERIFY_WITH_TIMEOUT(!auxiliaryProgramRuns(), 5000);
}

QTEST_MAIN(TestAuxProgram)
#include "tst_auxprogram.moc"
