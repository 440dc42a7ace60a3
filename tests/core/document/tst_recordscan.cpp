/*
 * Checks the record scans of a text document against a plain line-by-line reading of the same
 * bytes. Small texts are built from record keys, each padded to 126 characters and ended with CR
 * LF. They fix version recognition by code, the first and last line of a record type, and the
 * previous and next type moves. A seeded random text with mixed line breaks, short lines and rare
 * "00" lines then compares modTRs::LocalizaLinhasTipo and RecordTypeMoves against keyOfNextLine
 * read line by line. Every case opens its own TextDocument over its bytes, so no state passes from
 * one case to the next.
 */
#include "core/document/RecordKey.h"
#include "core/document/RecordTypeMoves.h"
#include "core/document/TextDocument.h"
#include "core/document/Windows1252.h"
#include "core/document/modTRs.h"
#include "core/versions/LayoutVersions.h"

#include "../versions/VersionTestSupport.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QTest>

#include <memory>

using namespace Lumis;
using namespace Qt::StringLiterals;

namespace {

/// A text whose lines carry the given record keys, CR LF after each.
QByteArray fileOfKeys(const QStringList &keys)
{
    QByteArray bytes;
    for (const QString &key : keys)
        bytes += key.toLatin1().leftJustified(126, ' ') + "\r\n";
    return bytes;
}

/// The open text of \a bytes.
std::unique_ptr<TextDocument> documentOf(const QByteArray &bytes)
{
    auto document = std::make_unique<TextDocument>();
    document->setBuffer(DocumentBuffer(bytes));
    return document;
}

/// The record key of the next line of \a file read as a plain line-by-line reading does: the
/// line's first three characters, its line break included on a short line; "00" at the end.
QString keyOfNextLine(QIODevice &file)
{
    // The end of the text reads as a "00" line, so the callers' loops stop there just as they stop
    // at a real "00".
    if (file.atEnd())
        return u"00"_s;
    // Only the first RecordKeyWithSubtypeLength bytes are decoded, so on a line shorter than that
    // the CR or LF falls inside them and becomes part of the key.
    return modConvenios::RetornaTipoTR(
            Windows1252::decode(file.readLine().left(RecordKeyWithSubtypeLength)));
}

/// A text of some thousand lines with random keys and lengths: short lines, lines without CR,
/// keys in small letters, a "00" line now and then, at times no line break at the end.
QByteArray randomFile(QRandomGenerator &random)
{
    const QList<QByteArray> keys{"10", "50", "54", "60m", "60A", "60X", "61r", "90", "00", "5", ""};
    QByteArray bytes;
    while (bytes.size() < 3 * 1024 * 1024) {
        // bounded(size - 1) draws from the first ten keys and leaves out the empty one; only the
        // 1-in-50 redraw below can pick it.
        QByteArray line = keys.at(random.bounded(qsizetype(keys.size() - 1)));
        // One line in 50 is redrawn over all eleven keys, and that draw keeps any "00". Otherwise
        // 39 of 40 drawn "00" lines become "50", so the first "00" usually comes late and the scan
        // reaches deep into the text.
        if (random.bounded(50) == 0)
            line = keys.at(random.bounded(qsizetype(keys.size())));
        else if (line == "00" && random.bounded(40) > 0)
            line = "50";
        // Keys of one character and the empty key stay unpadded, giving short lines whose break
        // lands in the key. Longer keys are padded to 2 to 399 characters, and leftJustified never
        // cuts them.
        if (line.size() > 1)
            line = line.leftJustified(random.bounded(2, 400), ' ');
        bytes += line + (random.bounded(3) == 0 ? "\n" : "\r\n");
    }
    // Half the texts lose one or two final bytes. A CR LF end then leaves a lone CR or no break at
    // all, and an LF end also loses a character of the line.
    if (random.bounded(2) == 0)
        bytes.chop(random.bounded(1, 3));
    return bytes;
}

/// The 0-based lines of each record key up to the first "00", read line by line.
QMap<QString, QList<qint32>> linesByKey(QByteArray bytes)
{
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    QMap<QString, QList<qint32>> lines;
    // index counts from 0, as LocalizaLinhasTipo reports lines. The atEnd test keeps keyOfNextLine
    // from returning its end-of-text "00".
    for (qint32 index = 0; !file.atEnd(); ++index) {
        const QString key = keyOfNextLine(file);
        lines[key] << index;
        // The "00" line is recorded before the loop stops, so a scan for "00" finds its line while
        // keys after it are never listed.
        if (key == u"00")
            break;
    }
    return lines;
}

} // namespace

class TestRecordScan : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void recognisesVersions_data();
    void recognisesVersions();
    void findsFirstAndLastLineOfAType_data();
    void findsFirstAndLastLineOfAType();
    void movesBetweenRecordTypes_data();
    void movesBetweenRecordTypes();
    void scansAsLineByLineReading();
};

void TestRecordScan::recognisesVersions_data()
{
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<QString>("nome");
    for (const LayoutVersion &version : layoutVersions())
        QTest::newRow(qPrintable(version.label.toString()))
                << QString(QChar(version.code)) << version.name.toString();
    // Blanks around a code still let it name a version, here "14202".
    QTest::newRow("blanks around") << u" 2 "_s << u"14202"_s;
    // The code VersionTestSupport reports as unused, a letter, a blank and no text at all each
    // give an empty name.
    QTest::newRow("unused code") << QString(QChar(VersionTestSupport::unusedStructureCode()))
                                 << QString();
    QTest::newRow("letter") << u"A"_s << QString();
    QTest::newRow("blank") << u" "_s << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TestRecordScan::recognisesVersions()
{
    QFETCH(QString, codigo);
    QFETCH(QString, nome);
    QCOMPARE(modTRs::IdentificaConvenio(codigo), nome);
}

void TestRecordScan::findsFirstAndLastLineOfAType_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<int>("primeira");
    QTest::addColumn<int>("ultima");
    // An absent type gives -1 and -2, so first stays above last.
    QTest::newRow("absent") << u"70"_s << -1 << -2;
    QTest::newRow("one line") << u"10"_s << 0 << 0;
    QTest::newRow("several lines") << u"50"_s << 1 << 4;
    QTest::newRow("subtype in lower case") << u"60A"_s << 2 << 2;
    QTest::newRow("other subtype reads as 60") << u"60"_s << 3 << 3;
    QTest::newRow("00 ends the scan") << u"90"_s << -1 << -2;
    QTest::newRow("00 is found") << u"00"_s << 5 << 5;
}

void TestRecordScan::findsFirstAndLastLineOfAType()
{
    QFETCH(QString, tipo);
    QFETCH(int, primeira);
    QFETCH(int, ultima);
    const auto document = documentOf(
            fileOfKeys({u"10"_s, u"50"_s, u"60a"_s, u"60X"_s, u"50"_s, u"00"_s, u"90"_s}));
    qint32 first = 0;
    qint32 last = 0;
    modTRs::LocalizaLinhasTipo(*document, tipo, first, last);
    QCOMPARE(first, primeira);
    QCOMPARE(last, ultima);
}

void TestRecordScan::movesBetweenRecordTypes_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("current");
    QTest::addColumn<int>("previous");
    QTest::addColumn<int>("next");
    const QStringList sample = {u"10"_s, u"11"_s, u"50"_s, u"50"_s, u"51"_s, u"51"_s, u"53"_s};
    QTest::newRow("51") << sample << u"51"_s << 3 << 7;
    // No type comes before the first one and none after the last; both cases read as 0.
    QTest::newRow("first type") << sample << u"10"_s << 0 << 2;
    QTest::newRow("last type") << sample << u"53"_s << 5 << 0;
    QTest::newRow("two runs") << QStringList{u"50"_s, u"51"_s, u"50"_s, u"51"_s} << u"51"_s << 1
                              << 3;
    QTest::newRow("key not in the file") << sample << u"70"_s << 7 << 0;
    QTest::newRow("subtypes are keys")
            << QStringList{u"60M"_s, u"60A"_s, u"60A"_s, u"60D"_s} << u"60D"_s << 2 << 0;
}

void TestRecordScan::movesBetweenRecordTypes()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, current);
    QFETCH(int, previous);
    QFETCH(int, next);
    const auto document = documentOf(fileOfKeys(keys));
    QCOMPARE(RecordTypeMoves::previousTypeLine(*document, current), previous);
    QCOMPARE(RecordTypeMoves::nextTypeLine(*document, current), next);
}

void TestRecordScan::scansAsLineByLineReading()
{
    // The fixed seed draws the same four texts on every run, so a failure can be replayed.
    QRandomGenerator random(7);
    for (int trial = 0; trial < 4; ++trial) {
        QByteArray bytes = randomFile(random);
        const auto document = documentOf(bytes);
        const QMap<QString, QList<qint32>> expected = linesByKey(bytes);
        // The keys cover subtypes in both cases, the bare "60", keys that short lines leave with
        // their breaks, "00", and the absent "70".
        for (const QString &tipo : {u"10"_s, u"50"_s, u"60M"_s, u"60A"_s, u"60"_s, u"61R"_s,
                                    u"5\r"_s, u"5\n"_s, u"\r\n"_s, u"00"_s, u"70"_s}) {
            qint32 first = 0;
            qint32 last = 0;
            modTRs::LocalizaLinhasTipo(*document, tipo, first, last);
            const QList<qint32> lines = expected.value(tipo);
            // A key missing from the map gives an empty list, and LocalizaLinhasTipo must then
            // give -1 and -2, as in the fixed table.
            QCOMPARE(first, lines.isEmpty() ? -1 : lines.first());
            QCOMPARE(last, lines.isEmpty() ? -2 : lines.last());

            // The moves by the keys of a line-by-line reading, as they come.
            QBuffer file(&bytes);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QString previousKey;
            qint32 previous = 0;
            qint32 next = 0;
            bool metCurrent = false;
            bool previousDone = false;
            // Lines count from 1 here, unlike linesByKey, because the moves report 1-based lines.
            // The loop ends at a "00" line or at the end of the text.
            for (qint32 line = 1;; ++line) {
                const QString key = keyOfNextLine(file);
                if (key == u"00")
                    break;
                // Once the first tipo line is met, previous stops moving. It then holds the first
                // line of the last run of another key before it, or 0 when tipo starts the text.
                previousDone = previousDone || key == tipo;
                if (!previousDone && key != previousKey) {
                    previousKey = key;
                    previous = line;
                }
                // next is the first line after the first tipo line whose key differs, and it stays
                // 0 if no such line comes.
                if (metCurrent && key != tipo && next == 0)
                    next = line;
                metCurrent = metCurrent || key == tipo;
            }
            QCOMPARE(RecordTypeMoves::previousTypeLine(*document, tipo), previous);
            QCOMPARE(RecordTypeMoves::nextTypeLine(*document, tipo), next);
        }
    }
}

QTEST_GUILESS_MAIN(TestRecordScan)
#include "tst_recordscan.moc"
