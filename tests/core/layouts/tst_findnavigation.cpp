/*
 * Checks the navigation lookups of modConvenios against the layouts modConv142_02 builds: the
 * record type list, the column list, field widths and indices by position, the field under a caret
 * column, and how a declared period sets the shared start and end dates. Most cases build layout
 * 10 directly with MontaTR_10. The type list and caret cases install the whole dictionary with
 * MontaConvenio first. The period case writes modGeneral's global dates, so it resets both to
 * zeroDate before its first call.
 */
#include "core/dictionary/modConvenios.h"
#include "core/layouts/FindSupport.h"
#include "core/layouts/Navigation.h"
#include "core/layouts/v142_02/modConv142_02.h"
#include "core/validators/FieldValidators.h"

#include <QTest>

using namespace Lumis;
using namespace Qt::StringLiterals;

class TestFindNavigation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void recordTypeList();
    void columnListOfRecord10();
    void widthByPositionOrIndex_data();
    void widthByPositionOrIndex();
    void indexOfSelection_data();
    void indexOfSelection();
    void fieldUnderCaret_data();
    void fieldUnderCaret();
    void periodTakesOnlyValidDates();
};

void TestFindNavigation::recordTypeList()
{
    // A null dictionary yields no keys. Clearing the installed dictionary then makes MontaConvenio
    // build a new one before the keys are read.
    QVERIFY(modConvenios::recordTypeKeys(nullptr).isEmpty());
    modConvenios::setGConvenio(nullptr);
    modConv142_02::MontaConvenio();
    const QStringList tipos = modConvenios::recordTypeKeys(modConvenios::gConvenio().get());
    QCOMPARE(tipos.size(), 21);
    QCOMPARE(tipos.first(), u"10");
    QCOMPARE(tipos.last(), u"90");
    // Entries 8 to 12 are the five 60 subtypes in the order the dictionary holds them, and no
    // plain 60 key appears.
    QCOMPARE(tipos.mid(8, 5), QStringList({u"60M"_s, u"60A"_s, u"60D"_s, u"60I"_s, u"60R"_s}));
}

void TestFindNavigation::columnListOfRecord10()
{
    const clsTR tr = modConv142_02::MontaTR_10();
    const QList<modConvenios::ColumnItem> itens = modConvenios::columnItems(&tr);
    // Thirteen items cover layout 10's twelve fields. Item 0 is a leading entry with empty text
    // and dado 0, and the items from 1 on follow the fields in line order; the Tipo field appears
    // as TR.
    QCOMPARE(itens.size(), 13);
    QCOMPARE(itens.at(0).texto, u"");
    QCOMPARE(itens.at(1).texto, u"TR");
    QCOMPARE(itens.at(2).texto, u"CGC/MF");
    QCOMPARE(itens.at(3).texto, u"Inscrição Estadual");
    QCOMPARE(itens.at(0).dado, 0);
    // Tipo spans columns 1 to 2 and gives 2. CGC/MF spans 3 to 16 and gives 16. Item 11, the
    // one-column field at 125, gives 125, while the last item gives 0.
    QCOMPARE(itens.at(1).dado, 2);
    QCOMPARE(itens.at(2).dado, 16);
    QCOMPARE(itens.at(11).dado, 125);
    QCOMPARE(itens.at(12).dado, 0);
    // With no layout, the list still keeps its single leading item.
    QCOMPARE(modConvenios::columnItems(nullptr).size(), 1);
}

void TestFindNavigation::widthByPositionOrIndex_data()
{
    QTest::addColumn<int>("numero");
    QTest::addColumn<bool>("porPosicao");
    QTest::addColumn<int>("largura");
    // Positions are 1-based columns: 3 is where the 14-wide CGC/MF starts, 126 is the one-column
    // last field, and 127 lies past the line, giving 0. Indices are 0-based: 0 is the 2-wide Tipo,
    // 11 is the last field and 12 is past the end.
    QTest::newRow("position 3") << 3 << true << 14;
    QTest::newRow("position 126") << 126 << true << 1;
    QTest::newRow("position 127") << 127 << true << 0;
    QTest::newRow("index 0") << 0 << false << 2;
    QTest::newRow("index 11") << 11 << false << 1;
    QTest::newRow("index 12") << 12 << false << 0;
}

void TestFindNavigation::widthByPositionOrIndex()
{
    QFETCH(int, numero);
    QFETCH(bool, porPosicao);
    QFETCH(int, largura);
    const clsTR tr = modConv142_02::MontaTR_10();
    QCOMPARE(modConvenios::Find_LargurasTR(&tr, numero, porPosicao), largura);
}

void TestFindNavigation::indexOfSelection_data()
{
    QTest::addColumn<int>("posicao");
    QTest::addColumn<int>("indice");
    // The third argument of Find_IndiceTR is where the line starts. So 1002 is offset 2, the
    // 0-based start of CGC/MF at column 3, giving index 1, and 1095 is offset 95, UF at column 96,
    // giving index 5. Offset 5 lies inside CGC/MF and gives 0, the same as the line start.
    QTest::newRow("line start") << 1000 << 0;
    QTest::newRow("start of CGC/MF") << 1002 << 1;
    QTest::newRow("start of UF") << 1095 << 5;
    QTest::newRow("inside a field") << 1005 << 0;
}

void TestFindNavigation::indexOfSelection()
{
    QFETCH(int, posicao);
    QFETCH(int, indice);
    const clsTR tr = modConv142_02::MontaTR_10();
    QCOMPARE(modConvenios::Find_IndiceTR(&tr, posicao, 1000), indice);
}

void TestFindNavigation::fieldUnderCaret_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<int>("coluna");
    QTest::addColumn<bool>("esquerda");
    QTest::addColumn<QString>("field"); // empty: no field

    // Columns 1 and 2 both fall in the two-column Tipo, and 127 is past the line. With esquerda
    // set, column 17, where Inscrição Estadual starts, yields CGC/MF, which ends at 16, and column
    // 1 has nothing to its left.
    QTest::newRow("column 1") << u"10"_s << 1 << false << u"Tipo"_s;
    QTest::newRow("column 2") << u"10"_s << 2 << false << u"Tipo"_s;
    QTest::newRow("column 126") << u"10"_s << 126 << false << u"Código da Finalidade"_s;
    QTest::newRow("column 127") << u"10"_s << 127 << false << u""_s;
    QTest::newRow("left at 17") << u"10"_s << 17 << true << u"CGC/MF"_s;
    QTest::newRow("left at 1") << u"10"_s << 1 << true << u""_s;
    QTest::newRow("60M subtype") << u"60M"_s << 3 << false << u"Subtipo"_s;
}

void TestFindNavigation::fieldUnderCaret()
{
    QFETCH(QString, tipo);
    QFETCH(int, coluna);
    QFETCH(bool, esquerda);
    QFETCH(QString, field);
    modConv142_02::MontaConvenio();
    const auto tr = modConvenios::gConvenio()->Retorna_TR_Tipo(tipo);
    const clsCampo *achado = modConvenios::fieldUnderColumn(*tr, coluna, esquerda);
    // A null result compares as an empty QString, which matches the rows whose expected field is
    // empty.
    QCOMPARE(achado ? achado->DenominacaoCampo : QString(), field);
}

void TestFindNavigation::periodTakesOnlyValidDates()
{
    modGeneral::gDtInicial = modGeneral::gDtFinal = modGeneral::zeroDate();
    // Month 13 makes the start date invalid, so gDtInicial keeps zeroDate, while the valid end
    // date is still taken.
    modConvenios::setDeclaredPeriod(u"20241301"_s, u"20240131"_s);
    QCOMPARE(modGeneral::gDtInicial, modGeneral::zeroDate());
    QCOMPARE(modGeneral::gDtFinal, QDate(2024, 1, 31));
    // An empty end date leaves gDtFinal at the value the previous call set.
    modConvenios::setDeclaredPeriod(u"20240101"_s, u""_s);
    QCOMPARE(modGeneral::gDtInicial, QDate(2024, 1, 1));
    QCOMPARE(modGeneral::gDtFinal, QDate(2024, 1, 31));
    // A date the field check accepts with blanks around it is the date the period takes.
    modConvenios::setDeclaredPeriod(u" 20230215"_s, u"20230331 "_s);
    QCOMPARE(modGeneral::gDtInicial, QDate(2023, 2, 15));
    QCOMPARE(modGeneral::gDtFinal, QDate(2023, 3, 31));
}

QTEST_GUILESS_MAIN(TestFindNavigation)
#include "tst_findnavigation.moc"
