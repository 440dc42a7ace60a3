#include "aux_program/AuxInterface.h"
#include "aux_program/FactoryInterface.h"

#include <QDBusConnectionInterface>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
const QString Service = u"br.lumis.NorvikAux"_s;
const QString FactoryPath = u"/br/lumis/NorvikAux"_s;

bool serviceRuns()
{
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(Service);
}
} // namespace

// The program itself, started by the test's session bus from the service file of the build.
class TestAuxActivation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsOnFirstCallAndEndsAfterLastRelease();
    void endsWhenItsOnlyClientLeaves();
};

void TestAuxActivation::startsOnFirstCallAndEndsAfterLastRelease()
{
    QVERIFY(!serviceRuns());
    BrLumisNorvikAuxFactoryInterface factory(Service, FactoryPath, QDBusConnection::sessionBus());
    QDBusReply<QDBusObjectPath> created = factory.Create();
    QVERIFY2(created.isValid(), qPrintable(created.error().message()));
    QVERIFY(serviceRuns());

    BrLumisNorvikAuxAuxInterface aux(Service, created.value().path(),
                                     QDBusConnection::sessionBus());
    QDBusReply<void> shown = aux.ExibeCalendario(u"LUMIS"_s);
    QVERIFY2(shown.isValid(), qPrintable(shown.error().message()));

    auto stranger = QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"stranger"_s);
    BrLumisNorvikAuxAuxInterface foreign(Service, created.value().path(), stranger);
    QCOMPARE(QDBusReply<void>(foreign.ShowAguarde(u"Olá"_s)).error().type(),
             QDBusError::AccessDenied);
    QDBusConnection::disconnectFromBus(u"stranger"_s);

    QDBusReply<void> released = factory.Release(created.value());
    QVERIFY2(released.isValid(), qPrintable(released.error().message()));
    QTRY_VERIFY_WITH_TIMEOUT(!serviceRuns(), 5000);
}

void TestAuxActivation::endsWhenItsOnlyClientLeaves()
{
    {
        auto client = QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"client"_s);
        BrLumisNorvikAuxFactoryInterface factory(Service, FactoryPath, client);
        QDBusReply<QDBusObjectPath> created = factory.Create();
        QVERIFY(created.isValid());
        QVERIFY(serviceRuns());
    }
    QDBusConnection::disconnectFromBus(u"client"_s);
    QTRY_VERIFY_WITH_TIMEOUT(!serviceRuns(), 5000);
}

QTEST_GUILESS_MAIN(TestAuxActivation)
#include "tst_auxactivation.moc"
