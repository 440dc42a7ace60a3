/*
 * Checks the lookups over the program's open windows by name, and two combo box helpers: each test
 * builds TestWindow objects given a form's name, or a real combo box, calls the lookup and
 * compares what it finds, hides or unloads. Windows mostly live on the stack; the one a test
 * unloads is watched through a QPointer so its deletion can be seen.
 */
#include "gui/common/FormLookup.h"

#include "../TestWindow.h"
#include "gui/tables/frmLocalizar.h"

#include <QComboBox>
#include <QTest>

using namespace Lumis;
using namespace Qt::StringLiterals;

class TestFormLookup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void retornaFormIgnoresCase();
    void formVisivelNeedsALoadedVisibleWindow();
    void descarregaFormComparesTheNameExactly();
    void descarregaFormKeepsAWindowThatRefuses();
    void ocultaLocalizarHidesForAnotherTable();
    void retornaIndiceCombo();
    void textoNovoCombo_data();
    void textoNovoCombo();
};

void TestFormLookup::retornaFormIgnoresCase()
{
    TestWindow document(u"frmDocument"_s);
    // The lookup matches the first name in any case, so "frmtabnbmncm1" finds this window while
    // "frmTabNbmNcm0" finds none.
    TestWindow table(u"frmTabNbmNcm1"_s, u"frmTabNbmNcm"_s);
    QCOMPARE(modGeneral::RetornaForm(u"FRMDOCUMENT"_s), &document);
    QCOMPARE(modGeneral::RetornaForm(u"frmtabnbmncm1"_s), &table);
    QCOMPARE(modGeneral::RetornaForm(u"frmTabNbmNcm0"_s), nullptr);
}

void TestFormLookup::formVisivelNeedsALoadedVisibleWindow()
{
    TestWindow find(u"frmFind"_s);
    // A window that exists but was never shown does not count as visible.
    QVERIFY(!modGeneral::FormVisivel(u"frmFind"_s));
    find.show();
    QVERIFY(modGeneral::FormVisivel(u"FRMFIND"_s));
    QVERIFY(!modGeneral::FormVisivel(u"frmGoTo"_s));
}

void TestFormLookup::descarregaFormComparesTheNameExactly()
{
    auto *find = new TestWindow(u"frmFind"_s);
    QPointer<TestWindow> watch(find);

    // Unloading compares the name exactly, so the name in another case leaves the window loaded,
    // though RetornaForm still finds it.
    modGeneral::DescarregaForm(u"FRMFIND"_s);
    QCOMPARE(modGeneral::RetornaForm(u"frmFind"_s), find);

    modGeneral::DescarregaForm(u"frmFind"_s);
    QCOMPARE(modGeneral::RetornaForm(u"frmFind"_s), nullptr);
    // The window may be deleted only once events run, so the check waits for the pointer to clear.
    QTRY_VERIFY(watch.isNull());
}

void TestFormLookup::descarregaFormKeepsAWindowThatRefuses()
{
    TestWindow document(u"frmDocument"_s);
    document.refusesToClose = true;
    modGeneral::DescarregaForm(u"frmDocument"_s);
    QCOMPARE(modGeneral::RetornaForm(u"frmDocument"_s), &document);
}

void TestFormLookup::ocultaLocalizarHidesForAnotherTable()
{
    frmLocalizar localizar(nullptr);
    localizar.setSNomeFormPai(u"frmTabCFOP"_s);
    localizar.show();

    // Naming the table the search dialog serves leaves it shown; naming another table hides it
    // without unloading it.
    modGeneral::OcultaLocalizar(u"frmTabCFOP"_s);
    QVERIFY(localizar.isVisible());
    modGeneral::OcultaLocalizar(u"frmTabUFs"_s);
    QVERIFY(!localizar.isVisible());
    QCOMPARE(modGeneral::RetornaForm(u"frmLocalizar"_s), static_cast<QWidget *>(&localizar));

    localizar.show();
    modGeneral::OcultaLocalizar(u"frmLocalizar"_s);
    QVERIFY(!localizar.isVisible());
}

void TestFormLookup::retornaIndiceCombo()
{
    QComboBox combo;
    combo.addItem(u"a"_s, 10);
    combo.addItem(u"b"_s, 20);
    combo.addItem(u"c"_s, 20);
    // Two items carry 20; the first of them, at index 1, is returned, and a value no item carries
    // gives -1.
    QCOMPARE(modGeneral::RetornaIndiceCombo(&combo, 20), 1);
    QCOMPARE(modGeneral::RetornaIndiceCombo(&combo, 30), -1);
}

void TestFormLookup::textoNovoCombo_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("isNew");
    QTest::addColumn<int>("selected");

    // Typed text is trimmed and matched in any case, so "  cfop  " selects CFOP at index 1, while
    // blanks alone are neither new nor select anything.
    QTest::newRow("known entry in another case") << u"  cfop  "_s << false << 1;
    QTest::newRow("new text") << u"ncm"_s << true << -1;
    QTest::newRow("blanks only") << u"   "_s << false << -1;
}

void TestFormLookup::textoNovoCombo()
{
    QFETCH(QString, typed);
    QFETCH(bool, isNew);
    QFETCH(int, selected);

    QComboBox combo;
    combo.setEditable(true);
    combo.addItems({u"NBM"_s, u"CFOP"_s});
    combo.setCurrentIndex(-1);
    combo.setEditText(typed);
    QCOMPARE(modGeneral::TextoNovoCombo(&combo), isNew);
    QCOMPARE(combo.currentIndex(), selected);
}

QTEST_MAIN(TestFormLookup)
#include "tst_formlookup.moc"
