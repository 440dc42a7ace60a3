/*
 * Tests firstNonRecordCharacter and recordLineRefusal, which decide whether a line can be written
 * as a record. The first returns the index of the first character a record cannot hold, or -1. The
 * second returns a message only when such a character exists. Control characters and characters
 * outside Windows-1252 are refused. What comes before the refused character must survive a
 * Windows-1252 encode and decode unchanged.
 */
#include "core/document/RecordCharacters.h"
#include "core/document/Windows1252.h"

#include <QTest>

using namespace Lumis;
using namespace Qt::StringLiterals;

class TestRecordCharacters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void findsTheFirstCharacterNoRecordHolds_data();
    void findsTheFirstCharacterNoRecordHolds();
    void refusalNamesTheCharacterAndItsPosition_data();
    void refusalNamesTheCharacterAndItsPosition();
};

void TestRecordCharacters::findsTheFirstCharacterNoRecordHolds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("index");
    QTest::newRow("empty") << QString() << qsizetype(-1);
    QTest::newRow("letters, blanks, accents, ? and the euro sign")
            << u" AB ÇÃ 12 ?€Œÿ"_s << qsizetype(-1);
    // U+0081 is held, and the round trip below confirms it comes back unchanged.
    QTest::newRow("the byte Windows-1252 leaves undefined") << u"A\u0081"_s << qsizetype(-1);
    // Line breaks and other control characters are refused; for CR LF the index is that of the CR.
    QTest::newRow("CR LF") << u"AB\r\nCD"_s << qsizetype(2);
    QTest::newRow("tab") << u"A\tB"_s << qsizetype(1);
    QTest::newRow("NUL") << QString(QChar(0)) << qsizetype(0);
    QTest::newRow("unit separator 0x1F") << u"AB\u001F"_s << qsizetype(2);
    QTest::newRow("l with stroke") << u"ŁÓDŹ"_s << qsizetype(0);
    QTest::newRow("ideograph after accents") << u"ÁÉ中"_s << qsizetype(2);
    // U+0080 is refused, since byte 0x80 decodes to the euro sign, not to U+0080.
    QTest::newRow("U+0080, not the euro sign's byte") << u"1\u0080"_s << qsizetype(1);
    // A character outside the Basic Multilingual Plane is refused at its first UTF-16 unit.
    QTest::newRow("surrogate pair") << u"A\U0001F600"_s << qsizetype(1);
}

void TestRecordCharacters::findsTheFirstCharacterNoRecordHolds()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, index);
    QCOMPARE(firstNonRecordCharacter(text), index);
    // A refusal message exists exactly when an index was found.
    QCOMPARE(recordLineRefusal(text).has_value(), index >= 0);
    // What a record holds is written byte for byte.
    const QString held = index < 0 ? text : text.left(index);
    QCOMPARE(Windows1252::decode(Windows1252::encode(held)), held);
}

void TestRecordCharacters::refusalNamesTheCharacterAndItsPosition_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("message");
    const QString record = QString(126, u'A');
    // Positions in messages start at 1: index 40 is reported as 41, and index 2 as 3.
    QTest::newRow("line break") << QString(record).replace(40, 2, u"\r\n"_s)
                                << u"O registro não pode ser gravado porque contém uma quebra de "
                                   u"linha, tabulação ou outro caractere de controle na posição "
                                   u"41, que dividiria ou danificaria o registro."_s;
    QTest::newRow("character the files cannot hold")
            << QString(record).replace(2, 1, u"ł"_s)
            << u"O registro não pode ser gravado porque o caractere \"ł\" da posição 3 não "
               u"existe no padrão de caracteres dos arquivos (Windows-1252)."_s;
    // The surrogate pair at index 125 is quoted whole and reported at position 126.
    QTest::newRow("surrogate pair shown whole")
            << QString(record).replace(125, 1, u"\U0001F600"_s)
            << u"O registro não pode ser gravado porque o caractere \"\U0001F600\" da posição "
               u"126 não existe no padrão de caracteres dos arquivos (Windows-1252)."_s;
}

void TestRecordCharacters::refusalNamesTheCharacterAndItsPosition()
{
    QFETCH(QString, line);
    // QTEST compares with the row's "message" column; a line with no refusal would compare as an
    // empty string.
    QTEST(recordLineRefusal(line).value_or(QString()), "message");
}

QTEST_GUILESS_MAIN(TestRecordCharacters)
#include "tst_recordcharacters.moc"
