#include "core/document/DocumentBuffer.h"
#include "core/document/TextDocument.h"
#include "core/document/Windows1252.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Lumis;
using namespace Qt::StringLiterals;

namespace {

QString fixturePath(const QString &name)
{
    return qEnvironmentVariable("LUMIS_TEST_DATA") + u"/document/"_s + name;
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

/// A device whose writes fail, as a full disk would.
class FailingDevice : public QIODevice
{
public:
    FailingDevice() { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64) override
    {
        setErrorString(u"No space left on device"_s);
        return -1;
    }
};

} // namespace

class TestDocumentBuffer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void codecRoundTripsEveryByte();
    void codecMapsWindows1252Characters();
    void openThenSaveIsByteIdentical_data();
    void openThenSaveIsByteIdentical();
    void countsLinesAndPositions_data();
    void countsLinesAndPositions();
    void replacingALineKeepsTheOthersAndTheBreaks();
    void undoBringsTheOldBytesBack();
    void saveKeepsPermissions();
    void failedSaveLeavesTheOldFileWhole();
    void saveToReadOnlyFolderFails();
    void failingDeviceReportsTheError();
    void missingFileFailsToLoad();
};

void TestDocumentBuffer::codecRoundTripsEveryByte()
{
    QByteArray everyByte;
    for (int value = 0; value < 256; ++value)
        everyByte.append(char(value));
    const QString text = Windows1252::decode(everyByte);
    QCOMPARE(text.size(), 256);
    QCOMPARE(Windows1252::encode(text), everyByte);
}

void TestDocumentBuffer::codecMapsWindows1252Characters()
{
    QCOMPARE(Windows1252::decode("\xC7\xC3\xC9\x80\xA0"), u"ÇÃÉ€\u00A0"_s);
    QCOMPARE(Windows1252::encode(u"ÇÃÉ€Œ"_s), QByteArray("\xC7\xC3\xC9\x80\x8C"));
    QCOMPARE(Windows1252::encode(u"\u0080\u4E2D"_s), QByteArray("??"));
}

void TestDocumentBuffer::openThenSaveIsByteIdentical_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::newRow("CR LF, final break") << u"crlf_final_break.txt"_s;
    QTest::newRow("CR LF, no final break") << u"crlf_no_final_break.txt"_s;
    QTest::newRow("bytes 0x00-0xFF") << u"high_bytes.txt"_s;
    QTest::newRow("short and long lines") << u"short_line.txt"_s;
}

void TestDocumentBuffer::openThenSaveIsByteIdentical()
{
    QFETCH(QString, fixture);
    const QByteArray original = readBytes(fixturePath(fixture));
    QVERIFY(!original.isEmpty());
    const Result<DocumentBuffer> loaded = DocumentBuffer::load(fixturePath(fixture));
    QVERIFY(loaded.isOk());

    QTemporaryDir folder;
    const QString savedPath = folder.filePath(u"saved.txt"_s);
    QVERIFY(loaded->save(savedPath).isOk());
    QCOMPARE(readBytes(savedPath), original);
}

void TestDocumentBuffer::countsLinesAndPositions_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<int>("lastLineStart");
    QTest::addColumn<QString>("lastLine");
    QTest::newRow("empty") << QByteArray() << 1 << 0 << QString();
    QTest::newRow("final break adds a line") << QByteArray("ab\r\ncd\r\n") << 3 << 6 << QString();
    QTest::newRow("no final break") << QByteArray("ab\r\ncd") << 2 << 3 << u"cd"_s;
    QTest::newRow("bare LF") << QByteArray("ab\ncde") << 2 << 3 << u"cde"_s;
    QTest::newRow("lone CR stays text") << QByteArray("a\rb\r\nc") << 2 << 4 << u"c"_s;
}

void TestDocumentBuffer::countsLinesAndPositions()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, lineCount);
    QFETCH(int, lastLineStart);
    QFETCH(QString, lastLine);
    const DocumentBuffer buffer(bytes);
    QCOMPARE(buffer.lineCount(), lineCount);
    QCOMPARE(buffer.lineStart(lineCount - 1), qint64(lastLineStart));
    QCOMPARE(buffer.lineText(lineCount - 1), lastLine);
    QCOMPARE(buffer.lineStart(lineCount), qint64(-1));
    QCOMPARE(buffer.lineFromPosition(lastLineStart), lineCount - 1);
    QCOMPARE(buffer.toBytes(), bytes);
}

void TestDocumentBuffer::replacingALineKeepsTheOthersAndTheBreaks()
{
    DocumentBuffer buffer(QByteArray("10AAA\r\n50BBB\n90CCC"));
    buffer.replace(buffer.lineStart(1), buffer.lineLength(1), u"50ÇÇÇ"_s);
    QCOMPARE(buffer.toBytes(), QByteArray("10AAA\r\n50\xC7\xC7\xC7\n90CCC"));
    buffer.replace(buffer.lineStart(2), 2, u"91\n92"_s);
    QCOMPARE(buffer.toBytes(), QByteArray("10AAA\r\n50\xC7\xC7\xC7\n91\r\n92CCC"));
    QCOMPARE(buffer.lineCount(), 4);
    QCOMPARE(buffer.text(3, 9), u"AA\n50Ç"_s);
    // A shorter text inside one line moves the lines after it.
    buffer.replace(2, 3, u"A"_s);
    QCOMPARE(buffer.toBytes(), QByteArray("10A\r\n50\xC7\xC7\xC7\n91\r\n92CCC"));
    QCOMPARE(buffer.lineStart(1), qint64(4));
    QCOMPARE(buffer.lineStart(2), qint64(10));
    QCOMPARE(buffer.lineFromPosition(10), 2);
    QCOMPARE(buffer.text(0, 8), u"10A\n50ÇÇ"_s);
}

void TestDocumentBuffer::undoBringsTheOldBytesBack()
{
    const QByteArray original = readBytes(fixturePath(u"high_bytes.txt"_s));
    TextDocument document;
    document.setBuffer(DocumentBuffer(original));
    document.setSelection(document.lineStart(2) + 5, 0);
    modGeneral::SelecionaLinhaAtual(document);
    QCOMPARE(document.selectedText(), document.lineText(2));
    document.replaceSelection(QString(126, u'X'));
    QCOMPARE(document.lineText(2), QString(126, u'X'));
    QCOMPARE(document.lineCount(), 6);
    document.undo();
    QVERIFY(!document.canUndo());
    QCOMPARE(document.buffer().toBytes(), original);
}

void TestDocumentBuffer::saveKeepsPermissions()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"doc.txt"_s);
    writeBytes(path, "old");
    const auto permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner
                             | QFileDevice::ReadGroup | QFileDevice::ReadOther
                             | QFileDevice::ReadUser | QFileDevice::WriteUser;
    QVERIFY(QFile::setPermissions(path, permissions));
    QVERIFY(DocumentBuffer(QByteArray("new\r\n")).save(path).isOk());
    QCOMPARE(readBytes(path), QByteArray("new\r\n"));
    QCOMPARE(QFile::permissions(path), permissions);
}

void TestDocumentBuffer::failedSaveLeavesTheOldFileWhole()
{
    // The temporary file next to a target with the longest name a folder allows cannot be
    // created, so the save fails before it touches the target.
    QTemporaryDir folder;
    const QString path = folder.filePath(QString(255, u'a'));
    writeBytes(path, "old contents");
    const Result<void> saved = DocumentBuffer(QByteArray("new")).save(path);
    QVERIFY(!saved.isOk());
    QVERIFY(!saved.message().isEmpty());
    QCOMPARE(readBytes(path), QByteArray("old contents"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 1);
}

void TestDocumentBuffer::saveToReadOnlyFolderFails()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"doc.txt"_s);
    writeBytes(path, "old contents");
    QVERIFY(QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    QFile probe(folder.filePath(u"probe"_s));
    if (probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                     | QFileDevice::ExeOwner);
        QSKIP("This user writes into read-only folders");
    }
    const Result<void> saved = DocumentBuffer(QByteArray("new")).save(path);
    QFile::setPermissions(folder.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(!saved.isOk());
    QCOMPARE(readBytes(path), QByteArray("old contents"));
}

void TestDocumentBuffer::failingDeviceReportsTheError()
{
    FailingDevice device;
    const Result<void> unchanged = DocumentBuffer(QByteArray("10\r\n")).writeTo(device);
    QVERIFY(!unchanged.isOk());
    QVERIFY(unchanged.message().contains(u"No space left on device"_s));

    DocumentBuffer edited(QByteArray("10\r\n"));
    edited.replace(0, 2, u"11"_s);
    QVERIFY(!edited.writeTo(device).isOk());
}

void TestDocumentBuffer::missingFileFailsToLoad()
{
    const Result<DocumentBuffer> loaded = DocumentBuffer::load(fixturePath(u"missing.txt"_s));
    QVERIFY(!loaded.isOk());
    QVERIFY(loaded.message().contains(u" - "_s));
}

QTEST_GUILESS_MAIN(TestDocumentBuffer)
#include "tst_documentbuffer.moc"
