/*
 * Reads a fixture of 21 record lines, builds the 142/02 convention table, and for each line looks
 * up its record type, splits the line into box texts, validates them and rebuilds the line. The
 * rebuilt text must match the fixture line exactly, and the 21 record types must all be distinct.
 */
#include "core/dictionary/LineBinding.h"
#include "core/dictionary/modConvenios.h"
#include "core/document/RecordKey.h"
#include "core/layouts/FieldRuleDispatch.h"
#include "core/layouts/Navigation.h"
#include "core/layouts/v142_02/modConv142_02.h"

#include <QFile>
#include <QTest>

using namespace Lumis;
using namespace Qt::StringLiterals;

// Every line of a well-formed file holding all 21 record types passes the rules and rebuilds
// to itself, as "Editar" then "Atualizar" in each record dialog does.
class TestRoundTrip142_02 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyRecordTypeRebuildsToItself();
};

void TestRoundTrip142_02::everyRecordTypeRebuildsToItself()
{
    QFile file(qEnvironmentVariable("LUMIS_TEST_DATA") + u"/v142_02/all_record_types.txt"_s);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file is split on CRLF with empty parts skipped, so a trailing CRLF adds no line, while a
    // file using bare LF would come out as one line and fail the count below.
    const QStringList lines
            = QString::fromLatin1(file.readAll()).split(u"\r\n"_s, Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 21);

    // The convention is a process-wide global: it is cleared, built by MontaConvenio, then read
    // back as the table every line is checked against.
    modConvenios::setGConvenio(nullptr);
    modConv142_02::MontaConvenio();
    const auto convenio = modConvenios::gConvenio();
    QSet<QString> tipos;
    for (const QString &line : lines) {
        const auto tr = convenio->Retorna_TR_Tipo(modConvenios::RetornaTipoTR(line));
        QVERIFY2(tr, qPrintable(line));
        tipos << tr->sTipo;
        const BoxTexts boxes = modConvenios::RetornaValoresSemEspacos(*tr, line);
        // Only the type 10 line supplies the period, and it is set as soon as that line is read,
        // so any rule reading the period sees it only for lines after the header.
        if (tr->sTipo == u"10")
            modConvenios::setDeclaredPeriod(boxes.value(u"txtDtInicial"_s),
                                            boxes.value(u"txtDtFinal"_s));
        const auto refusal = modConvenios::ValidaCampos(*tr, boxes);
        // value_or keeps the message expression from dereferencing an empty optional.
        QVERIFY2(!refusal,
                 qPrintable(tr->sTipo + u": "_s + refusal.value_or(FieldRefusal{}).message));
        // Type 90 lines have their own builder; every other type goes through MontaLinha.
        const BuiltLine built = tr->sTipo == u"90" ? modConvenios::MontaLinhaTR90(*tr, boxes)
                                                   : modConvenios::MontaLinha(*tr, boxes);
        QCOMPARE(built.line, line);
    }
    // Twenty-one lines with 21 distinct types means each record type appears exactly once.
    QCOMPARE(tipos.size(), 21);
}

QTEST_GUILESS_MAIN(TestRoundTrip142_02)
#include "tst_roundtrip142_02.moc"
