/*
 * Runs a data-driven Qt test of searchTextRefusal. Each row gives a text and whether it must be
 * refused. The test function checks that text both as the text to find and as the replacement. It
 * expects a refusal exactly when the row says so, and when refused, a message whose opening names
 * which of the two fields was rejected.
 */
#include "core/search/SearchTextCheck.h"

#include <QTest>

using namespace Lumis;
using namespace Qt::StringLiterals;

class TestSearchTextCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void refusesControlCharacters_data();
    void refusesControlCharacters();
};

void TestSearchTextCheck::refusesControlCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("refused");
    // Empty text holds no control character, so it passes; accented capitals and blanks pass too.
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("letters, blanks, accents") << u" AB ÇÃ 12 "_s << false;
    QTest::newRow("CR LF inside") << u"AB\r\nCD"_s << true;
    QTest::newRow("LF at the end") << u"AB\n"_s << true;
    QTest::newRow("lone CR") << u"\rAB"_s << true;
    QTest::newRow("tab") << u"A\tB"_s << true;
    QTest::newRow("NUL") << QString(QChar(0)) << true;
    // Every code below 0x20 tried here is refused, tab included, wherever it sits in the text.
    QTest::newRow("unit separator 0x1F") << u"A\u001F"_s << true;
}

void TestSearchTextCheck::refusesControlCharacters()
{
    QFETCH(QString, text);
    QFETCH(bool, refused);
    // Both kinds get the same text, so one expected flag covers both; only the message prefix
    // differs between them.
    const std::optional<QString> toFind = searchTextRefusal(text, SearchText::ToFind);
    const std::optional<QString> replacement = searchTextRefusal(text, SearchText::Replacement);
    QCOMPARE(toFind.has_value(), refused);
    QCOMPARE(replacement.has_value(), refused);
    if (refused) {
        QVERIFY(toFind->startsWith(u"O texto a ser localizado não pode conter"_s));
        QVERIFY(replacement->startsWith(u"O texto de substituição não pode conter"_s));
    }
}

QTEST_GUILESS_MAIN(TestSearchTextCheck)
#include "tst_searchtextcheck.moc"
