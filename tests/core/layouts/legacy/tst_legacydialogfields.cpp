/*
 * Tests the dialog field helpers of the layouts laid out by fixed tables against a small record.
 * The record has three boxes after the two-character key: a zero-led CEP, a five-character name
 * and a filler, checked by three rules in order. Keys pass through legacyFilterKey. Box texts
 * become a 126-character line through legacyBuildLine and come back through legacyBoxTexts. The
 * rules run through legacyFirstRefusal, and legacyBoxFieldAt maps a 1-based column to its box.
 */
#include "core/layouts/legacy/LegacyDialogFields.h"

#include <QTest>

using namespace Lumis;
using namespace Qt::StringLiterals;

namespace {

using LegacyChecks::emptyText;
using LegacyChecks::leadsWithZero;

// A record of three boxes and two checks, the second one unable to run on "X".
LegacyCheck naoLegivel(QStringView texto, const BoxTexts &)
{
    // Any text but "X" passes, so this rule fails only in the "error" row of firstRefusal.
    return texto == u"X" ? LegacyCheck::Error : LegacyCheck::Passes;
}

// clang-format off
constexpr LegacyBoxField Campos[] = {
    {u"txtCEP",     3, 8,  LegacyFieldKind::Numeric, LegacyHelpType::Numeric,     LegacyKeyFilter::FiltraDigitos, u"Cep",     u"Código\r\npostal"},
    {u"txtNome",   11, 5,  LegacyFieldKind::Text,    LegacyHelpType::Alphanumeric, LegacyKeyFilter::Any,           u"Nome",    u"Nome"},
    {u"txtBrancos",16, 111, LegacyFieldKind::Blank,   LegacyHelpType::Alphanumeric, LegacyKeyFilter::FiltraBrancos, u"Brancos", u"Brancos"},
};
// Rules run in order and the first refusal wins. The last rule has no message of its own, so its
// Error is reported with an empty box and a message built from the dialog name.
constexpr LegacyRule Regras[] = {
    {u"txtCEP",  leadsWithZero,    u"Informe o CEP."},
    {u"txtNome", emptyText,      u"Informe o Contato."},
    {u"txtNome", naoLegivel, u""},
};
// clang-format on
constexpr LegacyRecordFields Registro{u"frmTr11_3199", false, Campos, Regras};

} // namespace

class tst_LegacyDialogFields : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void filterKey_data();
    void filterKey();
    void buildLine();
    void boxTextsAndHelp();
    void firstRefusal_data();
    void firstRefusal();
    void fieldAtColumn();
    void cfopIsReadAsANumberFirst();
};

void tst_LegacyDialogFields::filterKey_data()
{
    QTest::addColumn<LegacyKeyFilter>("filter");
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("inserted");
    // A result of 0 means the key is swallowed; any other result is the key the box receives.
    const auto row = [](const char *name, LegacyKeyFilter filter, int typed, int inserted) {
        QTest::newRow(name) << filter << typed << inserted;
    };
    using F = LegacyKeyFilter;
    row("numeros paste", F::FiltraNumeros, 22, 22);
    row("numeros letter", F::FiltraNumeros, 'a', 0);
    row("maiusculas small", F::FiltraMaiusculas, 'b', 'B');
    // 0xE7 is the small c with cedilla. FiltraMaiusculas drops it, while ConverteMaiusculas passes
    // it unchanged rather than raising it to a capital.
    row("maiusculas cedilla", F::FiltraMaiusculas, 0xE7, 0);
    row("digitos digit", F::FiltraDigitos, '7', '7');
    // 22 and 3 are the control codes of paste and copy, and 8 is backspace. FiltraDigitos keeps
    // backspace but refuses both clipboard keys, where FiltraNumeros lets paste through.
    row("digitos paste", F::FiltraDigitos, 22, 0);
    row("digitos copy", F::FiltraDigitos, 3, 0);
    row("digitos backspace", F::FiltraDigitos, 8, 8);
    row("converte small", F::ConverteMaiusculas, 'q', 'Q');
    row("converte cedilla", F::ConverteMaiusculas, 0xE7, 0xE7);
    row("converte punctuation", F::ConverteMaiusculas, '/', '/');
    row("letras small", F::FiltraLetras, 'u', 'U');
    row("letras digit", F::FiltraLetras, '1', 0);
    row("letras paste", F::FiltraLetras, 22, 0);
    row("letras cedilla", F::FiltraLetras, 0xE7, 0);
    row("brancos blank", F::FiltraBrancos, ' ', ' ');
    row("brancos digit", F::FiltraBrancos, '0', 0);
    row("aliquota blank", F::FiltraAliquota, ' ', 0);
    row("aliquota small", F::FiltraAliquota, 'f', 'F');
    row("aliquota digit", F::FiltraAliquota, '9', '9');
    row("any", F::Any, ' ', ' ');
}

void tst_LegacyDialogFields::filterKey()
{
    QFETCH(LegacyKeyFilter, filter);
    QFETCH(int, typed);
    QFETCH(int, inserted);
    QCOMPARE(legacyFilterKey(filter, typed), inserted);
}

void tst_LegacyDialogFields::buildLine()
{
    // Empty N is zeros, X is cut to its first characters, a filler is blanks whatever it holds.
    const BuiltLine built = legacyBuildLine(
            Registro, u"11", {{u"txtNome"_s, u"  MARIANA "_s}, {u"txtBrancos"_s, u"x"_s}});
    // The line is "11", then eight zeros for the missing CEP, then the name trimmed and cut to
    // five, then 111 blanks: 2 + 8 + 5 + 111 = 126.
    QCOMPARE(built.line, u"1100000000MARIA"_s + QString(111, u' '));
    QCOMPARE(built.boxes.value(u"txtCEP"_s), u"00000000");
    QCOMPARE(built.boxes.value(u"txtNome"_s), u"MARIA");
    // The filler's box shows no text, even though "x" was given for it.
    QCOMPARE(built.boxes.value(u"txtBrancos"_s), QString());
    // A longer number keeps its last digits.
    QCOMPARE(legacyBuildLine(Registro, u"11", {{u"txtCEP"_s, u"1234567890"_s}}).line.mid(2, 8),
             u"34567890");
}

void tst_LegacyDialogFields::boxTextsAndHelp()
{
    // The line is only 15 characters long. Columns 3 to 10 give the CEP with its leading zero,
    // columns 11 to 15 give " ANA " trimmed, and the filler lies past the end, so it reads as
    // empty.
    const BoxTexts texts = legacyBoxTexts(Registro, u"1101310100 ANA ");
    QCOMPARE(texts.value(u"txtCEP"_s), u"01310100");
    QCOMPARE(texts.value(u"txtNome"_s), u"ANA");
    QCOMPARE(texts.value(u"txtBrancos"_s), u"");

    const HelpPanel cep = legacyHelpPanel(Campos[0]);
    QCOMPARE(cep.lblCampo, u"Cep");
    // The help panel names the type from the field's help type, Numeric as "Numérico" and
    // Alphanumeric as "AlfaNumérico", and gives the width in positions.
    QCOMPARE(cep.lblTipo, u"Numérico"_s);
    QCOMPARE(cep.lblTamanho, u"8 posições");
    QCOMPARE(cep.txtMsg, u"Código\r\npostal");
    QCOMPARE(legacyHelpPanel(Campos[2]).lblTipo, u"AlfaNumérico"_s);
}

void tst_LegacyDialogFields::firstRefusal_data()
{
    QTest::addColumn<QString>("cep");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("message");
    // In "zeros" the empty name would also be refused, but only the CEP's refusal is reported. An
    // empty CEP is refused as well.
    QTest::newRow("zeros") << u"0000"_s << u""_s << u"txtCEP"_s << u"Informe o CEP."_s;
    QTest::newRow("first only") << u""_s << u"ANA"_s << u"txtCEP"_s << u"Informe o CEP."_s;
    QTest::newRow("blank name") << u"1"_s << u"  "_s << u"txtNome"_s << u"Informe o Contato."_s;
    // A rule that cannot run reports no box and a message naming the dialog; the text holds a
    // single backslash.
    QTest::newRow("error") << u"1"_s << u"X"_s << u""_s << u"Erro: frmTr11_3199\\ValidaCampos"_s;
    QTest::newRow("passes") << u"1"_s << u"ANA"_s << u""_s << u""_s;
}

void tst_LegacyDialogFields::firstRefusal()
{
    QFETCH(QString, cep);
    QFETCH(QString, nome);
    QFETCH(QString, box);
    QFETCH(QString, message);
    const std::optional<FieldRefusal> refused
            = legacyFirstRefusal(Registro, {{u"txtCEP"_s, cep}, {u"txtNome"_s, nome}});
    // An empty expected message marks the row where every rule passes and nothing is returned.
    QCOMPARE(refused.has_value(), !message.isEmpty());
    if (refused) {
        QCOMPARE(refused->box, box);
        QCOMPARE(refused->message, message);
    }
}

void tst_LegacyDialogFields::fieldAtColumn()
{
    // Columns are 1-based like the table's starts: 3 and 10 are the CEP's edges, 126 is the
    // filler's last column, and 127 lies past the line.
    QVERIFY(!legacyBoxFieldAt(Registro, 2)); // the record key has no box
    QCOMPARE(legacyBoxFieldAt(Registro, 3)->box, u"txtCEP");
    QCOMPARE(legacyBoxFieldAt(Registro, 10)->box, u"txtCEP");
    QCOMPARE(legacyBoxFieldAt(Registro, 11)->box, u"txtNome");
    QCOMPARE(legacyBoxFieldAt(Registro, 126)->box, u"txtBrancos");
    QVERIFY(!legacyBoxFieldAt(Registro, 127));
}

// Without a lookup database every CFOP passes, but a pasted text that is no number cannot be
// read as a code at all.
void tst_LegacyDialogFields::cfopIsReadAsANumberFirst()
{
    // "999" is read as a number and passes with no lookup set. "5X" cannot be read as a number, so
    // the check reports Error rather than Passes.
    QCOMPARE(LegacyChecks::unknownCfop(u"999", {}), LegacyCheck::Passes);
    QCOMPARE(LegacyChecks::unknownCfop(u"5X", {}), LegacyCheck::Error);
}

QTEST_GUILESS_MAIN(tst_LegacyDialogFields)
#include "tst_legacydialogfields.moc"
