#include "core/document/DocumentView.h"
#include "core/document/RecordKey.h"
#include "core/document/TextDocument.h"

#include <QTest>

using namespace Lumis;
using namespace Qt::StringLiterals;

namespace {

// Both records are 126 characters: two or three key characters, then filler.
const QString Record10 = u"10"_s + QString(124, u'1');
const QString Record60m = u"60m"_s + QString(123, u'2');

void load(TextDocument &document, const QByteArray &bytes)
{
    document.setBuffer(DocumentBuffer(bytes));
}

} // namespace

class TestLineProcedures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsLinesByNumber_data();
    void readsLinesByNumber();
    void countsTheLineAfterAFinalBreak();
    void caretLineAndColumn_data();
    void caretLineAndColumn();
    void firstThreeCharacters();
    void selectsTheLineWhereTheSelectionStarts();
    void recordKeys_data();
    void recordKeys();
};

void TestLineProcedures::readsLinesByNumber_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("expected");
    QTest::newRow("0") << 0 << QString();
    QTest::newRow("-1") << -1 << QString();
    QTest::newRow("first") << 1 << Record10;
    // An empty line comes back padded to 126 blanks, while a short line such as "11AB" comes back
    // as it is.
    QTest::newRow("empty line") << 2 << QString(126, u' ');
    QTest::newRow("short line") << 3 << u"11AB"_s;
    QTest::newRow("last") << 4 << Record60m;
    QTest::newRow("past the end") << 5 << QString();
}

void TestLineProcedures::readsLinesByNumber()
{
    QFETCH(int, line);
    QFETCH(QString, expected);
    TextDocument document;
    // Four lines: Record10, an empty line, "11AB" and Record60m with no final break.
    load(document, Record10.toLatin1() + "\r\n\r\n11AB\r\n" + Record60m.toLatin1());
    QCOMPARE(modGeneral::RetornaLinha(document, line), expected);
}

void TestLineProcedures::countsTheLineAfterAFinalBreak()
{
    TextDocument document;
    load(document, Record10.toLatin1() + "\r\n");
    // The break after the only record adds a second, empty line.
    QCOMPARE(modGeneral::RetornaTotalLinhas(document), 2);
    QCOMPARE(modGeneral::RetornaLinha(document, 2), QString(126, u' '));
    load(document, QByteArray());
    // An empty document still counts one line.
    QCOMPARE(modGeneral::RetornaTotalLinhas(document), 1);
    QCOMPARE(modGeneral::RetornaLinha(document, 1), QString(126, u' '));
}

void TestLineProcedures::caretLineAndColumn_data()
{
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("length");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("lineStart");
    QTest::newRow("start of text") << qint64(0) << qint64(0) << 1 << 1 << 0;
    QTest::newRow("after the 126th character") << qint64(126) << qint64(0) << 1 << 127 << 0;
    QTest::newRow("start of line 2") << qint64(127) << qint64(0) << 2 << 1 << 127;
    QTest::newRow("selection counts from its start") << qint64(130) << qint64(200) << 2 << 4 << 127;
}

void TestLineProcedures::caretLineAndColumn()
{
    QFETCH(qint64, start);
    QFETCH(qint64, length);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(int, lineStart);
    TextDocument document;
    load(document,
         Record10.toLatin1() + "\r\n" + Record60m.toLatin1() + "\r\n" + Record10.toLatin1());
    document.setSelection(start, length);
    QCOMPARE(modGeneral::RetornaLinhaAtual(document), line);
    QCOMPARE(int(modGeneral::RetornaColunaAtual(document)), column);
    QCOMPARE(modGeneral::RetornaInicioLinha(document), lineStart);
}

void TestLineProcedures::firstThreeCharacters()
{
    TextDocument document;
    load(document, Record60m.toLatin1() + "\r\n1\r\n" + Record10.toLatin1());
    QCOMPARE(modGeneral::RetornaTexto(document, 1), u"60m"_s);
    QCOMPARE(modGeneral::RetornaTexto(document, 2), u"1\n1"_s);
    QCOMPARE(modGeneral::RetornaTexto(document, 3), u"101"_s);
    QCOMPARE(modGeneral::RetornaTexto(document, 0), QString());
    QCOMPARE(modGeneral::RetornaTexto(document, 4), QString());
}

void TestLineProcedures::selectsTheLineWhereTheSelectionStarts()
{
    TextDocument document;
    load(document, Record10.toLatin1() + "\r\n" + Record60m.toLatin1() + "\r\n");
    document.setSelection(130, 100);
    // The call without a document works on the one set active here, which is cleared again
    // afterwards.
    setActiveDocument(&document);
    modGeneral::SelecionaLinhaAtual();
    setActiveDocument(nullptr);
    QCOMPARE(document.selectionStart(), qint64(127));
    QCOMPARE(document.selectionLength(), qint64(126));
    // The selected line's "60m" comes back as the upper-cased key.
    QCOMPARE(modGeneral::RetornaTRLinhaAtual(document), u"60M"_s);
}

void TestLineProcedures::recordKeys_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("key");
    // A third character m after 60 is kept and upper-cased, and so is r after 61. Other third
    // characters are dropped, blanks included and R after 90.
    QTest::newRow("60m") << u"60m123"_s << u"60M"_s;
    QTest::newRow("60X") << u"60X123"_s << u"60"_s;
    QTest::newRow("60 blank") << u"60 123"_s << u"60"_s;
    QTest::newRow("61r") << u"61r"_s << u"61R"_s;
    QTest::newRow("61A") << u"61A"_s << u"61"_s;
    QTest::newRow("90R") << u"90R"_s << u"90"_s;
    // A blank among the first two characters is kept as it stands.
    QTest::newRow("blank 1") << u" 1X"_s << u" 1"_s;
    // A line of two or fewer characters is returned whole, and an empty line gives an empty key.
    QTest::newRow("two characters") << u"60"_s << u"60"_s;
    QTest::newRow("empty") << QString() << QString();
}

void TestLineProcedures::recordKeys()
{
    QFETCH(QString, line);
    QFETCH(QString, key);
    QCOMPARE(modConvenios::RetornaTipoTR(line), key);
}

QTEST_GUILESS_MAIN(TestLineProcedures)
#include "tst_lineprocedures.moc"
