/*
 * Checks that an AuxObjectRegistry over one AuxWindows ties each object it creates to the peer
 * that asked for it. Only that peer may use or release it, and unknown names report UnknownObject.
 * Releasing all of a peer's objects returns their names in creation order and closes the windows
 * they showed, while other peers' objects stay.
 */
#include "aux_program/AuxObjectRegistry.h"
#include "aux_program/AuxWindows.h"
#include "aux_program/clsAux.h"

#include <QStringList>
#include <QTest>

using namespace NorvikAux;
using namespace Qt::StringLiterals;

class TestAuxRegistry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void onlyTheCreatorMayUseOrRelease();
    void leavingPeerLosesAllItsObjects();
};

void TestAuxRegistry::onlyTheCreatorMayUseOrRelease()
{
    AuxWindows windows;
    AuxObjectRegistry registry(windows);
    const QString first = registry.create(u":1.7"_s);
    const QString second = registry.create(u":1.8"_s);
    QVERIFY(first != second);
    QVERIFY(registry.object(first) && registry.object(second));
    QCOMPARE(registry.access(first, u":1.7"_s), AuxObjectRegistry::Access::Granted);
    QCOMPARE(registry.access(first, u":1.8"_s), AuxObjectRegistry::Access::Denied);
    QCOMPARE(registry.access(u"/nothing"_s, u":1.7"_s), AuxObjectRegistry::Access::UnknownObject);

    QCOMPARE(registry.release(first, u":1.8"_s), AuxObjectRegistry::Access::Denied);
    QVERIFY(registry.object(first));
    QCOMPARE(registry.release(first, u":1.7"_s), AuxObjectRegistry::Access::Granted);
    QVERIFY(!registry.object(first));
    // Once released, a name is forgotten, so a second release by its own creator finds nothing.
    QCOMPARE(registry.release(first, u":1.7"_s), AuxObjectRegistry::Access::UnknownObject);
    QVERIFY(!registry.isEmpty());
    QCOMPARE(registry.release(second, u":1.8"_s), AuxObjectRegistry::Access::Granted);
    QVERIFY(registry.isEmpty());
}

void TestAuxRegistry::leavingPeerLosesAllItsObjects()
{
    AuxWindows windows;
    AuxObjectRegistry registry(windows);
    const QString first = registry.create(u":1.7"_s);
    const QString kept = registry.create(u":1.8"_s);
    const QString second = registry.create(u":1.7"_s);
    // Only a :1.7 object shows the wait window, so releasing :1.7's objects alone must close it.
    registry.object(first)->ShowAguarde(u"Lendo"_s);
    QVERIFY(windows.waitWindow());

    // Both :1.7 objects come back in creation order; :1.8's object, created between them, is left
    // out.
    QCOMPARE(registry.releaseAllOf(u":1.7"_s), QStringList({first, second}));
    QVERIFY(!registry.ownsAny(u":1.7"_s));
    QVERIFY(registry.ownsAny(u":1.8"_s));
    QVERIFY(registry.object(kept));
    QVERIFY(!windows.waitWindow()); // the end of an object closes the shared windows
    QCOMPARE(registry.releaseAllOf(u":1.7"_s), QStringList());
}

QTEST_MAIN(TestAuxRegistry)
#include "tst_auxregistry.moc"
