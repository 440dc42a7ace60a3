#include "core/document/RecordKey.h"
#include "core/document/Windows1252.h"
#include "core/layouts/legacy/LegacyDialogFields.h"
#include "core/layouts/legacy/LegacyTestSupport.h"
#include "core/validators/FieldValidators.h"
#include "core/versions/LayoutVersions.h"

#include <QFile>
#include <QTest>

using namespace Lumis;
using namespace Qt::StringLiterals;

namespace {

// The fixture of \a version holding one valid line of each of its record types, in the folder
// its label names ("31/99": v31_99).
QStringList fixtureLines(const LayoutVersion &version)
{
    const QString folder = u'v' + version.label.toString().replace(u'/', u'_');
    QFile file(qEnvironmentVariable("LUMIS_TEST_DATA") + u'/' + folder
               + u"/all_record_types.txt"_s);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("fixture missing");
    QStringList lines = Windows1252::decode(file.readAll()).split(u"\r\n"_s);
    lines.removeLast(); // after the final line break
    return lines;
}

// The fixture line of record type \a key, with the period its header declares in force.
QString fixtureLine(LegacyVersion version, const QString &key)
{
    const QStringList lines = fixtureLines(layoutVersionOf(version));
    modGeneral::gDtInicial = QDate::fromString(lines.first().mid(107, 8), u"yyyyMMdd");
    modGeneral::gDtFinal = QDate::fromString(lines.first().mid(115, 8), u"yyyyMMdd");
    for (const QString &line : lines) {
        if (modConvenios::RetornaTipoTR(line) == key)
            return line;
    }
    qFatal("no fixture line");
}

const LegacyRecordFields &dialogOf(LegacyVersion version, const QString &key)
{
    const LegacyRecordFields *record
            = legacyDialogRecord(layoutVersionOf(version).legacy->dialogRecords(), key);
    if (!record)
        qFatal("no such record");
    return *record;
}

// The box at which \a record is refused when \a field holds \a text and every other box its text
// of \a boxes; empty when the record is accepted.
QString refusingBox(const LegacyRecordFields &record, BoxTexts boxes, const LegacyBoxField &field,
                    const QString &text)
{
    boxes.insert(field.box.toString(), text);
    const std::optional<FieldRefusal> refused = legacyFirstRefusal(record, boxes);
    return refused ? refused->box : QString();
}

} // namespace

/// The number fields of the 31/99 and 66/98 record dialogs take digits alone, blanks around them
/// allowed, as the dictionary versions' fields of format "N" do.
class TestLegacyNumberFields : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void unchangedUpdate_data();
    void unchangedUpdate();
    void everyNumberFieldRefusesText_data();
    void everyNumberFieldRefusesText();
};

void TestLegacyNumberFields::unchangedUpdate_data()
{
    QTest::addColumn<LegacyVersion>("version");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("text");  // what the line holds from column start on
    QTest::addColumn<QString>("box");   // refused box, empty when the update is accepted
    QTest::addColumn<QString>("shown"); // the refusal, or what the rebuilt line holds at start
    const QString total = u"Informe o Total do 1º Tipo"_s;
    for (const LayoutVersion &version : layoutVersions()) {
        if (!version.legacy)
            continue;
        const auto row = [&version](const char *name, const QString &key, int start,
                                    const QString &text, const QString &box, const QString &shown) {
            QTest::addRow("%s %s", qPrintable(version.label.toString()), name)
                    << version.legacy->version << key << start << text << box << shown;
        };
        // The first total of the totals record, characters 33-40.
        for (const QString &text : {u" +789052"_s, u"+789052 "_s, u"     1e5"_s, u"     1.5"_s,
                                    u"     1,5"_s, u"01811f34"_s, u"-0000005"_s, u"12 34567"_s})
            row(qPrintable(u"90 total \"" + text + u'"'), u"90"_s, 33, text, u"txtTotTipo1"_s,
                total);
        row("90 total 154", u"90"_s, 33, u"00000154"_s, {}, u"00000154"_s);
        row("90 total 154 after blanks", u"90"_s, 33, u"     154"_s, {}, u"00000154"_s);
        row("90 total 154 before blanks", u"90"_s, 33, u"154     "_s, {}, u"00000154"_s);
        row("90 type with a sign", u"90"_s, 31, u"+5"_s, u"txtTipo1"_s,
            u"Informe o Tipo do 1º Total"_s);

        // A field with checks of its own takes the message of its first check.
        row("10 CNPJ with a sign", u"10"_s, 3, u"+1222333000181"_s, u"txtCNPJ"_s,
            u"Informe o CNPJ/CPF."_s);
        row("10 initial date with a point", u"10"_s, 108, u"2.20E+07"_s, u"txtDtInicial"_s,
            u"Informe a data inicial das operações prestadas."_s);
        row("51 CFOP pasted 5X", u"51"_s, 51, u"5X "_s, u"txtCfop"_s, u"Informe o CFOP."_s);
        // One without a check of its own takes the invalid-content message the dictionary
        // versions give their fields.
        row("11 street number", u"11"_s, 37, u"12-A "_s, u"txtNumero"_s,
            u"Conteúdo do campo \"Número\" inválido."_s);

        // What the files hold stays accepted: zeros, and blanks in an optional number field.
        row("50 ICMS base zeros", u"50"_s, 70, u"0000000000000"_s, {}, u"0000000000000"_s);
        row("50 ICMS base blanks", u"50"_s, 70, QString(13, u' '), {}, u"0000000000000"_s);
    }
}

// "Editar" then "Atualizar" with nothing changed: a number field that holds no number is
// refused with the field's own message; an accepted update writes a line that the next one
// accepts and writes unchanged.
void TestLegacyNumberFields::unchangedUpdate()
{
    QFETCH(LegacyVersion, version);
    QFETCH(QString, key);
    QFETCH(int, start);
    QFETCH(QString, text);
    QFETCH(QString, box);
    QFETCH(QString, shown);
    const LegacyRecordFields &record = dialogOf(version, key);
    const QString line = fixtureLine(version, key).replace(start - 1, text.size(), text);

    const std::optional<FieldRefusal> refused
            = legacyFirstRefusal(record, legacyBoxTexts(record, line));
    QCOMPARE(refused ? refused->box : QString(), box);
    if (refused) {
        QCOMPARE(refused->message, shown);
        return;
    }
    const QString rebuilt = legacyBuildLine(record, key, legacyBoxTexts(record, line)).line;
    QCOMPARE(rebuilt.mid(start - 1, shown.size()), shown);
    const BoxTexts again = legacyBoxTexts(record, rebuilt);
    const std::optional<FieldRefusal> refusedAgain = legacyFirstRefusal(record, again);
    QVERIFY2(!refusedAgain, refusedAgain ? qPrintable(refusedAgain->message) : "");
    QCOMPARE(legacyBuildLine(record, key, again).line, rebuilt);
}

void TestLegacyNumberFields::everyNumberFieldRefusesText_data()
{
    LegacyTestSupport::addRecordTypeRows();
}

// Each number field of a valid line in turn holds a sign: the record is refused at that field's
// own box, or where it is refused with a number there too (a check of another box that reads the
// field comes first: the totals record asks for a type's total before the type). Every record has
// number fields (dates, counts, values): one without any means the predicate lost them.
void TestLegacyNumberFields::everyNumberFieldRefusesText()
{
    QFETCH(LegacyVersion, version);
    QFETCH(QString, key);
    const LegacyRecordFields &record = dialogOf(version, key);
    const BoxTexts valid = legacyBoxTexts(record, fixtureLine(version, key));
    QVERIFY(!legacyFirstRefusal(record, valid));
    int numberFields = 0;
    for (const LegacyBoxField &field : record.fields) {
        if (!isLegacyNumberField(field))
            continue;
        ++numberFields;
        const QString own = field.box.toString();
        const QString refused = refusingBox(record, valid, field, u"-1"_s.left(field.width));
        const QString refusedANumber = refusingBox(record, valid, field, u"1"_s);
        QVERIFY2(refused == own || (!refused.isEmpty() && refused == refusedANumber),
                 qPrintable(own + u" refused at \""_s + refused + u'"'));
    }
    QVERIFY(numberFields > 0);
}

QTEST_GUILESS_MAIN(TestLegacyNumberFields)
#include "tst_legacynumberfields.moc"
