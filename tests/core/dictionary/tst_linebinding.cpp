/*
 * Tests the binding between a fixed-width 126-character record line and the text boxes of its
 * dialog. RetornaValoresSemEspacos splits a line into box texts keyed by box name. MontaLinha
 * builds the line back with each field padded by its format and returns the texts as the boxes
 * should then show them. MontaLinhaTR90 leaves empty numeric fields blank instead, and
 * PreencheNomes fills the help panel for one box.
 */
#include "core/dictionary/LineBinding.h"
#include "core/dictionary/TestRecordTypes.h"

#include <QTest>

using namespace Lumis;
using namespace Qt::StringLiterals;

namespace {

// Built once on the first call, and the reference stays valid for the whole run.
const clsTR &registro11()
{
    static const clsTR tr
            = recordTypeFromTable(u"11", u"frm14202_Tr11", TestRecordTypes::Registro11);
    return tr;
}

const clsTR &registro60M()
{
    static const clsTR tr
            = recordTypeFromTable(u"60M", u"frm14202_Tr60M", TestRecordTypes::Registro60M);
    return tr;
}

// A well-formed record 11 whose parts are 2, 34, 5, 22, 15, 8, 28 and 12 characters, 126 in all,
// with alphanumeric values blank-padded on the right.
QString linha11()
{
    return u"11"_s + u"RUA DAS FLORES"_s.leftJustified(34) + u"00150"_s
           + u"SALA 2"_s.leftJustified(22) + u"CENTRO"_s.leftJustified(15) + u"01310100"_s
           + u"MARIA"_s.leftJustified(28) + u"001133334444"_s;
}

} // namespace

class TestLineBinding : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void splitsWellFormedLine();
    void splitsShortLine();
    void splitThenRebuildGivesSameLine_data();
    void splitThenRebuildGivesSameLine();
    void rebuildFillsFields_data();
    void rebuildFillsFields();
    void rebuildOfEmptyBoxesHas126Characters();
    void totalsRebuildLeavesEmptyNumbersBlank();
    void helpPanel_data();
    void helpPanel();
    void helpPanelOfUnknownBox();
};

void TestLineBinding::splitsWellFormedLine()
{
    const BoxTexts boxes = modConvenios::RetornaValoresSemEspacos(registro11(), linha11());
    // Eight fields give seven boxes, because the key field has none. The texts come back without
    // their padding blanks.
    QCOMPARE(boxes.size(), 7);
    QCOMPARE(boxes.value(u"txtLogradouro"_s), u"RUA DAS FLORES"_s);
    QCOMPARE(boxes.value(u"txtNumero"_s), u"00150"_s);
    QCOMPARE(boxes.value(u"txtNome"_s), u"MARIA"_s);
    QCOMPARE(boxes.value(u"txtTelefone"_s), u"001133334444"_s);
}

void TestLineBinding::splitsShortLine()
{
    // Characters 1-40: the key, all of Logradouro, and 4 of the 5 characters of Número.
    const QString curta = linha11().left(40);
    const BoxTexts boxes = modConvenios::RetornaValoresSemEspacos(registro11(), curta);
    QCOMPARE(boxes.value(u"txtLogradouro"_s), u"RUA DAS FLORES"_s);
    QCOMPARE(boxes.value(u"txtNumero"_s), u"0015"_s);
    QCOMPARE(boxes.value(u"txtComplemento"_s), QString());
    // A field lying wholly past the end still gets an entry, and that entry is empty.
    QVERIFY(boxes.contains(u"txtTelefone"_s));
    QCOMPARE(boxes.value(u"txtTelefone"_s), QString());
}

void TestLineBinding::splitThenRebuildGivesSameLine_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("line");

    QTest::newRow("record 11") << u"11"_s << linha11();
    // Blank alphanumeric fields and all-zero numeric fields both survive the round trip.
    QTest::newRow("empty alphanumeric fields")
            << u"11"_s
            << u"11"_s + QString(34, u' ') + u"00000"_s + QString(37, u' ') + u"00000000"_s
                       + QString(28, u' ') + u"000000000000"_s;
    // 3 + 8 + 1 characters, then 114 for Brancos; the two blanks inside Brancos must come back.
    QTest::newRow("subtype letter")
            << u"60M"_s << u"60M20240131X"_s + u"inner  blanks"_s.leftJustified(114);
    // Situação is a blank and Brancos starts with a tab, which the round trip must put back in
    // place.
    QTest::newRow("tab kept inside a field")
            << u"60M"_s << u"60M20240131 \tTAB"_s.leftJustified(126);
}

void TestLineBinding::splitThenRebuildGivesSameLine()
{
    QFETCH(QString, tipo);
    QFETCH(QString, line);
    // Checks the row data first, so a row of the wrong width fails here rather than in the
    // comparison.
    QCOMPARE(line.size(), RecordLineWidth);
    const clsTR &tr = tipo == u"11" ? registro11() : registro60M();
    const BuiltLine built
            = modConvenios::MontaLinha(tr, modConvenios::RetornaValoresSemEspacos(tr, line));
    QCOMPARE(built.line, line);
}

void TestLineBinding::rebuildFillsFields_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("shownAfter");

    // Número is "N" of width 5 at 37-41; Logradouro "X" of width 34 at 3-36.
    QTest::newRow("N zero-filled") << u"txtNumero"_s << u"12"_s << 37 << u"00012"_s << u"00012"_s;
    // Blanks around a number are dropped before zero-filling.
    QTest::newRow("N with blanks around")
            << u"txtNumero"_s << u" 12 "_s << 37 << u"00012"_s << u"00012"_s;
    // An overlong number loses its leftmost digits: 1234567 keeps 34567.
    QTest::newRow("N too long keeps the right")
            << u"txtNumero"_s << u"1234567"_s << 37 << u"34567"_s << u"34567"_s;
    // The line gets the padded field, but the box shows the text without the padding.
    QTest::newRow("X blank-filled keeps case")
            << u"txtLogradouro"_s << u"ab"_s << 3 << u"ab"_s.leftJustified(34) << u"ab"_s;
    // An overlong text is cut to its first 34 characters, so the trailing "!" never appears.
    QTest::newRow("X too long keeps the left") << u"txtLogradouro"_s << QString(40, u'z') + u"!"_s
                                               << 3 << QString(34, u'z') << QString(34, u'z');
}

void TestLineBinding::rebuildFillsFields()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(int, start);
    QFETCH(QString, written);
    // Starts from the well-formed line and changes only the one box.
    BoxTexts boxes = modConvenios::RetornaValoresSemEspacos(registro11(), linha11());
    boxes.insert(box, typed);

    const BuiltLine built = modConvenios::MontaLinha(registro11(), boxes);
    QCOMPARE(built.line.size(), RecordLineWidth);
    // start is a 1-based position, hence the -1 for mid.
    QCOMPARE(built.line.mid(start - 1, written.size()), written);
    QTEST(built.boxes.value(box), "shownAfter");
}

void TestLineBinding::rebuildOfEmptyBoxesHas126Characters()
{
    // With no box texts, every N field comes out as zeros and every X field as blanks, while the
    // key field still comes out as "11". The returned boxes show those zeros for N fields.
    const BuiltLine built = modConvenios::MontaLinha(registro11(), {});
    const QString expected = u"11"_s + QString(34, u' ') + u"00000"_s + QString(37, u' ')
                             + u"00000000"_s + QString(28, u' ') + u"000000000000"_s;
    QCOMPARE(built.line, expected);
    QCOMPARE(built.boxes.value(u"txtCEP"_s), u"00000000"_s);
    QCOMPARE(built.boxes.value(u"txtNome"_s), QString());

    // A field of another format than "N" is filled as alphanumeric.
    const BuiltLine sub = modConvenios::MontaLinha(registro60M(), {{u"txtSit"_s, u"7"_s}});
    // Key 60M, eight zeros for the empty date, 7 for Situação, then blanks up to 126.
    QCOMPARE(sub.line, u"60M000000007"_s.leftJustified(126));
}

void TestLineBinding::totalsRebuildLeavesEmptyNumbersBlank()
{
    BoxTexts boxes{{u"txtNumero"_s, u"7"_s}, {u"txtLogradouro"_s, u"RUA"_s}};
    const BuiltLine built = modConvenios::MontaLinhaTR90(registro11(), boxes);
    QCOMPARE(built.line.size(), RecordLineWidth);
    // Número, at positions 37-41, is still zero-filled when it has a value.
    QCOMPARE(built.line.mid(36, 5), u"00007"_s);
    QCOMPARE(built.line.mid(63, 8), QString(8, u' '));
    // An empty numeric box stays empty instead of becoming zeros.
    QCOMPARE(built.boxes.value(u"txtCEP"_s), QString());
    QCOMPARE(built.boxes.value(u"txtNumero"_s), u"00007"_s);
}

void TestLineBinding::helpPanel_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("tamanho");
    QTest::addColumn<QString>("msg");

    // The type label follows the format: "X" gives Alfanumérico and "N" Numérico. The size label
    // is the width in positions, and the message is the field's description with its line breaks
    // kept.
    QTest::newRow("alphanumeric") << u"txtLogradouro"_s << u"Logradouro"_s << u"Alfanumérico"_s
                                  << u"34 posições"_s << u"Logradouro do estabelecimento"_s;
    QTest::newRow("numeric, help of two lines") << u"txtNumero"_s << u"Número"_s << u"Numérico"_s
                                                << u"5 posições"_s << u"Número\r\ndo imóvel"_s;
}

void TestLineBinding::helpPanel()
{
    QFETCH(QString, box);
    const auto panel = modConvenios::PreencheNomes(box, registro11());
    QVERIFY(panel);
    QTEST(panel->lblCampo, "field");
    QTEST(panel->lblTipo.value_or(QString()), "tipo");
    QTEST(panel->lblTamanho, "tamanho");
    QTEST(panel->txtMsg, "msg");
}

void TestLineBinding::helpPanelOfUnknownBox()
{
    // Box names match case-sensitively, and an empty name gets no panel.
    QVERIFY(!modConvenios::PreencheNomes(u"txtnumero"_s, registro11()));
    QVERIFY(!modConvenios::PreencheNomes(QString(), registro11()));

    const auto outroFormato = modConvenios::PreencheNomes(u"txtSit"_s, registro60M());
    QVERIFY(outroFormato);
    // The "S" format of Situação gets no type label.
    QVERIFY(!outroFormato->lblTipo);
    QCOMPARE(outroFormato->lblTamanho, u"1 posição"_s);
    // The label is singular for widths 0 and 1 and plural from 2.
    QCOMPARE(modConvenios::widthInPositions(2), u"2 posições"_s);
    QCOMPARE(modConvenios::widthInPositions(0), u"0 posição"_s);
}

QTEST_GUILESS_MAIN(TestLineBinding)
#include "tst_linebinding.moc"
