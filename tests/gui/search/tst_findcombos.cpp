/*
 * Checks the search window's combo fillers against the 142/02 layout: the record-type list
 * replaces whatever the combo held, and the column list of record 10 keeps, in each item's data,
 * the start of the column listed after it.
 */
#include "core/dictionary/modConvenios.h"
#include "core/layouts/v142_02/modConv142_02.h"
#include "gui/search/FindCombos.h"

#include <QComboBox>
#include <QTest>

using namespace Lumis;
using namespace Qt::StringLiterals;

class TestFindCombos : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void recordTypesReplaceTheList();
    void columnsCarryTheNextStart();
};

void TestFindCombos::recordTypesReplaceTheList()
{
    QComboBox combo;
    combo.addItem(u"old"_s);
    // With no convention the combo ends empty, so the old item goes even when nothing is added.
    modConvenios::Find_MontaCboTRs(nullptr, combo);
    QCOMPARE(combo.count(), 0);
    // Runs before gConvenio() is read, as the record types come from it.
    modConv142_02::MontaConvenio();
    modConvenios::Find_MontaCboTRs(modConvenios::gConvenio().get(), combo);
    QCOMPARE(combo.count(), 21);
    QCOMPARE(combo.itemText(8), u"60M");
}

void TestFindCombos::columnsCarryTheNextStart()
{
    const clsTR tr = modConv142_02::MontaTR_10();
    QComboBox combo;
    modConvenios::Find_MontaCboCampos(&tr, combo);
    QCOMPARE(combo.count(), 13);
    QCOMPARE(combo.itemText(1), u"TR");
    // The start of the column chosen at index L is the data at L - 1.
    QCOMPARE(combo.itemData(2 - 1).toInt(), 2);
    QCOMPARE(combo.itemData(3 - 1).toInt(), 16);
}

QTEST_MAIN(TestFindCombos)
#include "tst_findcombos.moc"
