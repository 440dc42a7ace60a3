/*
 * Qt tests for DocumentBuffer, the Windows1252 codec and TextDocument's edits and undo. Each test
 * builds a buffer from bytes or a fixture file and edits it directly or through a TextDocument. It
 * then compares bytes, line starts and selection with fixed values or with a second document
 * edited another way. Positions count characters: a CR LF or bare LF break is one character, and a
 * lone CR is an ordinary character. Save tests write into a QTemporaryDir and provoke failures.
 * Memory tests read glibc heap figures and skip when the allocator does not report them.
 */
#include "core/document/DocumentBuffer.h"
#include "core/document/TextDocument.h"
#include "core/document/Windows1252.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <malloc.h>
#include <sys/resource.h>

#include <cerrno>
#include <csignal>

using namespace Lumis;
using namespace Qt::StringLiterals;

namespace {

QString fixturePath(const QString &name)
{
    // If LUMIS_TEST_DATA is unset, the path is rooted at "/document/", so fixture reads come back
    // empty and the callers' checks fail.
    return qEnvironmentVariable("LUMIS_TEST_DATA") + u"/document/"_s + name;
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    // An unreadable file yields an empty array rather than an error, so callers notice it by
    // comparison or an emptiness check.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // QVERIFY returns from this helper only: a failed open ends the helper and records a failure,
    // but the calling test goes on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

/// A device that fills up like a disk: it takes \a capacity bytes, the write that reaches the
/// end stops short, and the next one fails with the system's text for a full disk.
class FullDevice : public QIODevice
{
public:
    explicit FullDevice(qint64 capacity)
        : m_capacity(capacity)
    {
        // Opens itself write-only at once, so write() reaches writeData without the caller opening
        // the device.
        open(QIODevice::WriteOnly);
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    // With capacity 5 and a 16-byte write, the first call takes 5 bytes and leaves 0. The next
    // call finds 0 and fails with the ENOSPC text, like a disk that fills partway through a save.
    qint64 writeData(const char *, qint64 length) override
    {
        if (m_capacity == 0) {
            setErrorString(qt_error_string(ENOSPC));
            return -1;
        }
        const qint64 taken = std::min(length, m_capacity);
        m_capacity -= taken;
        return taken;
    }

private:
    qint64 m_capacity;
};

/// Limits the size of the files this process writes while it lives; the system then refuses
/// a write past the limit (EFBIG) as it refuses one on a full disk.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // SIGXFSZ would otherwise end the process when a write passes the limit; with it ignored,
        // the write fails with EFBIG instead.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        // Only the soft limit is lowered, so the destructor can raise it back to the saved value.
        rlimit limited = m_old;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_old); }

private:
    rlimit m_old{};
};

/// Bytes this thread's heap has handed out, mapped blocks included.
qint64 heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}

/// Whether heapInUse() sees allocations (an instrumented allocator may not report them).
bool heapReportsUse()
{
    const qint64 before = heapInUse();
    // A 1 MiB array is large enough to show in the count; if it does not show, the heap checks
    // would measure nothing.
    const QByteArray probe(1 << 20, 'x');
    return heapInUse() - before >= qint64(probe.size());
}

/// Replacements as the find window's replace-all makes them (one run), or as many single
/// replacements of the selection.
struct Operation
{
    std::vector<TextReplacement> replacements;
    // Tells apply() whether to hand the list to replaceEach; the comparison test always applies
    // the same list one by one on its other document.
    bool isRun = true;
};
using Script = std::vector<Operation>;

Operation inRun(std::vector<TextReplacement> replacements)
{
    return {std::move(replacements), true};
}

// A single replacement becomes a one-element operation, which apply() turns into one setSelection
// and replaceSelection pair.
Operation alone(qint64 start, qint64 length, const QString &text)
{
    return {{{start, length, text}}, false};
}

// Without asRun, each replacement selects its span against the text the earlier ones left. So a
// run's starts are read the same way, one after the other.
void apply(TextDocument &document, const Operation &operation, bool asRun)
{
    if (asRun) {
        document.replaceEach(operation.replacements);
        return;
    }
    for (const TextReplacement &replacement : operation.replacements) {
        document.setSelection(replacement.start, replacement.length);
        document.replaceSelection(replacement.text);
    }
}

/// Compares what a reader of the two documents sees: bytes, lines and selection.
void compareDocuments(const TextDocument &actual, const TextDocument &expected)
{
    QCOMPARE(actual.buffer().toBytes(), expected.buffer().toBytes());
    QCOMPARE(actual.lineCount(), expected.lineCount());
    // Line starts are compared one by one, so a wrong line index fails the test even when the
    // bytes agree.
    for (qint32 line = 0; line < expected.lineCount(); ++line)
        QCOMPARE(actual.lineStart(line), expected.lineStart(line));
    QCOMPARE(actual.selectionStart(), expected.selectionStart());
    QCOMPARE(actual.selectionLength(), expected.selectionLength());
}

} // namespace

// Registers Script with QMetaType so QTest::addColumn<Script> and QFETCH can carry it.
Q_DECLARE_METATYPE(Script)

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
    void undoAfterReplacingAcrossALineBreak();
    void editsThenUndoSaveTheOriginalBytes_data();
    void editsThenUndoSaveTheOriginalBytes();
    void carriageReturnInTextIsData();
    void runOfReplacementsInLinesActsAsOneAfterTheOther();
    void undoOfReplacementRunsMatchesSingleReplacements_data();
    void undoOfReplacementRunsMatchesSingleReplacements();
    void repeatedReplaceAllsHoldFewBytesPerReplacement();
    void copySharesTheTextUntilEitherSideChanges();
    void releasingMemoryKeepsACopysText();
    void saveKeepsPermissions();
    void failedSaveLeavesTheOldFileWhole();
    void saveToReadOnlyFolderFails();
    void fullDeviceReportsTheSystemsReason_data();
    void fullDeviceReportsTheSystemsReason();
    void writeRefusedBySystemReportsItsReason();
    void missingFileFailsToLoad();
};

// Every byte value decodes to exactly one character and encodes back to itself, including the
// bytes Windows-1252 leaves undefined.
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
    // U+0080 and an ideograph have no byte of their own, so each encodes as '?'; byte 0x80 decodes
    // to the euro sign instead.
    QCOMPARE(Windows1252::encode(u"\u0080\u4E2D"_s), QByteArray("??"));
}

// Each fixture holds a break style or byte range that a load followed by a save must not change.
void TestDocumentBuffer::openThenSaveIsByteIdentical_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::newRow("CR LF, final break") << u"crlf_final_break.txt"_s;
    QTest::newRow("CR LF, no final break") << u"crlf_no_final_break.txt"_s;
    QTest::newRow("bytes 0x00-0xFF") << u"high_bytes.txt"_s;
    QTest::newRow("short and long lines") << u"short_line.txt"_s;
    QTest::newRow("lone CR at line ends") << u"lone_cr_at_line_end.txt"_s;
    QTest::newRow("LF and CR LF mixed") << u"mixed_line_breaks.txt"_s;
}

void TestDocumentBuffer::openThenSaveIsByteIdentical()
{
    QFETCH(QString, fixture);
    const QByteArray original = readBytes(fixturePath(fixture));
    // An empty read means the fixture is missing; the test stops here rather than compare against
    // nothing.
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
    // An empty buffer still has one line, starting at 0.
    QTest::newRow("empty") << QByteArray() << 1 << 0 << QString();
    // With CR LF counted as one character, "ab", break, "cd", break puts the third, empty line at
    // 2+1+2+1 = 6.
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
    // The start of a line one past the last is -1, not the end of the text.
    QCOMPARE(buffer.lineStart(lineCount), qint64(-1));
    QCOMPARE(buffer.lineFromPosition(lastLineStart), lineCount - 1);
    QCOMPARE(buffer.toBytes(), bytes);
}

void TestDocumentBuffer::replacingALineKeepsTheOthersAndTheBreaks()
{
    DocumentBuffer buffer(QByteArray("10AAA\r\n50BBB\n90CCC"));
    buffer.replace(buffer.lineStart(1), buffer.lineLength(1), u"50ÇÇÇ"_s);
    QCOMPARE(buffer.toBytes(), QByteArray("10AAA\r\n50\xC7\xC7\xC7\n90CCC"));
    // The inserted "\n" is written as CR LF even though the break before this last line is a bare
    // LF, and the buffer gains a line.
    buffer.replace(buffer.lineStart(2), 2, u"91\n92"_s);
    QCOMPARE(buffer.toBytes(), QByteArray("10AAA\r\n50\xC7\xC7\xC7\n91\r\n92CCC"));
    QCOMPARE(buffer.lineCount(), 4);
    // text takes a start and an end position. 3 to 9 covers "AA", the break read as "\n" and
    // "50Ç": six characters.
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
    // The replacement holds no break, so the line count stays at 6.
    document.replaceSelection(QString(126, u'X'));
    QCOMPARE(document.lineText(2), QString(126, u'X'));
    QCOMPARE(document.lineCount(), 6);
    // One replacement is one undo step. After it nothing is left to undo, and the bytes match the
    // fixture exactly, high bytes included.
    document.undo();
    QVERIFY(!document.canUndo());
    QCOMPARE(document.buffer().toBytes(), original);
}

void TestDocumentBuffer::undoAfterReplacingAcrossALineBreak()
{
    // The undo appends a line after the edited one; the text kept from that line must not be
    // read from storage the append has moved.
    const QByteArray original("AAAAAAAAAA\r\nBBBBBBBBBB\r\n");
    TextDocument document;
    document.setBuffer(DocumentBuffer(original));
    // Positions 5 to 10 are the last five A's and the CR LF read as one character, so the
    // replacement joins the two lines.
    document.setSelection(5, 6);
    document.replaceSelection(u"x"_s);
    QCOMPARE(document.buffer().toBytes(), QByteArray("AAAAAxBBBBBBBBBB\r\n"));
    document.undo();
    QCOMPARE(document.buffer().toBytes(), original);
    // Undo selects the text it restored, with the break read as "\n".
    QCOMPARE(document.selectedText(), u"AAAAA\n"_s);
}

void TestDocumentBuffer::editsThenUndoSaveTheOriginalBytes_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("length");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QByteArray>("edited");
    // The edited bytes keep the breaks outside the replaced span in their original form, CR CR LF
    // and bare LF alike.
    QTest::newRow("lone CR, across a line end")
            << u"lone_cr_at_line_end.txt"_s << qint64(3) << qint64(5) << u"XY"_s
            << QByteArray("10aXYcd\r\r\n12ef\r\n13\r\r\n");
    QTest::newRow("lone CR, inside a line")
            << u"lone_cr_at_line_end.txt"_s << qint64(2) << qint64(1) << u"z"_s
            << QByteArray("10zb\r\r\n11cd\r\r\n12ef\r\n13\r\r\n");
    QTest::newRow("mixed breaks, across two line ends")
            << u"mixed_line_breaks.txt"_s << qint64(3) << qint64(9) << u"-"_s
            << QByteArray("10a-ef\n13gh\r\n14ij");
    // Here the inserted break is written as a bare LF, the same as the break ending the line it
    // splits.
    QTest::newRow("mixed breaks, a new line break")
            << u"mixed_line_breaks.txt"_s << qint64(12) << qint64(0) << u"\n15"_s
            << QByteArray("10ab\n11cd\r\n12\n15ef\n13gh\r\n14ij");
    // Editing the last line, which has no break, leaves it without one.
    QTest::newRow("mixed breaks, the last line")
            << u"mixed_line_breaks.txt"_s << qint64(18) << qint64(7) << u"Q"_s
            << QByteArray("10ab\n11cd\r\n12ef\n13gQ");
}

void TestDocumentBuffer::editsThenUndoSaveTheOriginalBytes()
{
    QFETCH(QString, fixture);
    QFETCH(qint64, start);
    QFETCH(qint64, length);
    QFETCH(QString, replacement);
    QFETCH(QByteArray, edited);
    const QByteArray original = readBytes(fixturePath(fixture));
    Result<DocumentBuffer> loaded = DocumentBuffer::load(fixturePath(fixture));
    QVERIFY(loaded.isOk());
    TextDocument document;
    document.setBuffer(std::move(loaded).value());

    document.setSelection(start, length);
    document.replaceSelection(replacement);
    QCOMPARE(document.buffer().toBytes(), edited);
    // A second edit over the first: undo takes both back, the last first.
    document.setSelection(0, 3);
    document.replaceSelection(u"9\n"_s);
    document.undo();
    QCOMPARE(document.buffer().toBytes(), edited);
    document.undo();

    QTemporaryDir folder;
    const QString savedPath = folder.filePath(u"saved.txt"_s);
    // After both undos the saved file must equal the fixture byte for byte, so undo restores the
    // original break bytes and not only the characters.
    QVERIFY(document.buffer().save(savedPath).isOk());
    QCOMPARE(readBytes(savedPath), original);
}

void TestDocumentBuffer::carriageReturnInTextIsData()
{
    DocumentBuffer buffer(QByteArray("ab\r\r\ncd\n"));
    // The lone CR before a CR LF is read as a character of its own, followed by the break as "\n".
    QCOMPARE(buffer.text(0, 4), u"ab\r\n"_s);
    // In the inserted text the CR stays a data byte and the "\n" becomes a CR LF, giving CR CR LF.
    // The lines are "x\r", "yb\r", "cd" and the empty one after the final LF: four.
    buffer.replace(0, 1, u"x\r\ny"_s);
    QCOMPARE(buffer.toBytes(), QByteArray("x\r\r\nyb\r\r\ncd\n"));
    QCOMPARE(buffer.lineCount(), 4);
}

void TestDocumentBuffer::runOfReplacementsInLinesActsAsOneAfterTheOther()
{
    // Mixed breaks, two replacements in one line, shorter and longer texts, accents.
    const QByteArray bytes = "50AAxAAyAA\r\n51xx\n\r\n52x\xC7x\r\n53";
    // Each start is read against the text the earlier replacements left, because the expected side
    // applies them in order with replace. The second replacement works on the line the first
    // already shortened.
    const std::vector<TextReplacement> run{
            {2, 2, u"B"_s}, {5, 2, u"\u00C7\u00C7\u00C7"_s}, {13, 1, QString()}, {20, 1, u"zz"_s}};
    DocumentBuffer oneByOne{QByteArray(bytes)};
    std::vector<DocumentBuffer::Change> expected;
    for (const TextReplacement &replacement : run)
        expected.push_back(
                oneByOne.replace(replacement.start, replacement.length, replacement.text));
    DocumentBuffer inOneRun{QByteArray(bytes)};
    DocumentBuffer::LineEdits edits;
    // edits collects one step per replacement, and revertLast takes the steps back from the last.
    inOneRun.replaceInLines(run, edits);
    QCOMPARE(inOneRun.toBytes(), oneByOne.toBytes());
    QCOMPARE(inOneRun.lineStart(3), oneByOne.lineStart(3));
    QCOMPARE(inOneRun.characterCount(), oneByOne.characterCount());
    QCOMPARE(edits.stepCount(), qsizetype(run.size()));
    // Each revert returns the span it restored. That span must match the start and removed length
    // replace reported for the same replacement, in reverse order.
    for (; !expected.empty(); expected.pop_back()) {
        const DocumentBuffer::Span restored = inOneRun.revertLast(edits);
        QCOMPARE(restored.start, expected.back().start());
        QCOMPARE(restored.length, expected.back().removedLength());
    }
    // Reverting every step empties edits and brings back the original bytes.
    QVERIFY(edits.isEmpty());
    QCOMPARE(inOneRun.toBytes(), bytes);
}

void TestDocumentBuffer::undoOfReplacementRunsMatchesSingleReplacements_data()
{
    // The text: "50AAAASPBBBB" (CR LF) at 0, "51CCCCSPDDDD" (LF) at 13, "50EEEESPFF\xC7F" (CR LF)
    // at 26, "90SPSP" without a break at 39.
    QTest::addColumn<Script>("script");
    // SP sits at 6, 19 and 32, six characters into each of the first three lines; RJ has the same
    // length, so no line moves.
    const Operation spToRj = inRun({{6, 2, u"RJ"_s}, {19, 2, u"RJ"_s}, {32, 2, u"RJ"_s}});
    const Operation rjToSp = inRun({{6, 2, u"SP"_s}, {19, 2, u"SP"_s}, {32, 2, u"SP"_s}});
    QTest::newRow("same length, lines never changed") << Script{spToRj};
    QTest::newRow("same length, again over the lines changed")
            << Script{spToRj, rjToSp, spToRj, rjToSp};
    // 41 and 43 are the two SP pairs of the last line, which has no break.
    QTest::newRow("two in one line, then in place over them")
            << Script{inRun({{41, 2, u"RJ"_s}, {43, 2, u"RJ"_s}}),
                      inRun({{41, 2, u"\u00C7\u00C7"_s}, {43, 1, u"x"_s}})};
    // Shorter, longer and empty texts move the lines after them, then texts of the same length
    // go over the lines they left.
    QTest::newRow("other lengths, then in place over them")
            << Script{inRun({{6, 2, u"R"_s}, {18, 2, u"RJX"_s}, {32, 2, QString()}}),
                      inRun({{6, 1, u"Q"_s}, {18, 3, u"XYZ"_s}, {39, 2, u"RJ"_s}})};
    // Single replacements change a line, split one and join three, between runs over them.
    QTest::newRow("mixed with single replacements")
            << Script{alone(0, 2, u"60"_s),  inRun({{6, 2, u"RJ"_s}, {19, 2, u"RJ"_s}}),
                      alone(14, 0, u"\n"_s), inRun({{20, 2, u"SP"_s}}),
                      alone(10, 6, u"x"_s),  inRun({{6, 2, u"SP"_s}, {14, 2, u"RJ"_s}})};
}

void TestDocumentBuffer::undoOfReplacementRunsMatchesSingleReplacements()
{
    QFETCH(Script, script);
    // The literal is split after \xC7, because otherwise the F that follows would be read as part
    // of the hex escape.
    const QByteArray text = "50AAAASPBBBB\r\n51CCCCSPDDDD\n50EEEESPFF\xC7"
                            "F\r\n90SPSP";
    TextDocument runs;
    runs.setBuffer(DocumentBuffer(text));
    TextDocument singles;
    singles.setBuffer(DocumentBuffer(text));
    // Twice: the second time over the bytes the first round's edits left in the buffer.
    for (int round = 0; round < 2; ++round) {
        for (const Operation &operation : script) {
            // runs applies each operation as its kind says and singles always one replacement at a
            // time; after each operation both must read the same.
            apply(runs, operation, operation.isRun);
            apply(singles, operation, false);
            compareDocuments(runs, singles);
            // Stops at the first difference, so one divergence does not pile up failures in later
            // steps.
            if (QTest::currentTestFailed())
                return;
        }
        // Each replacement of a run is an undo step of its own.
        while (singles.canUndo()) {
            QVERIFY(runs.canUndo());
            runs.undo();
            singles.undo();
            compareDocuments(runs, singles);
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY(!runs.canUndo());
        // Undoing everything returns both documents to the starting bytes, which the second round
        // edits again.
        QCOMPARE(runs.buffer().toBytes(), text);
    }
}

void TestDocumentBuffer::repeatedReplaceAllsHoldFewBytesPerReplacement()
{
    // Without heap figures the per-replacement bound cannot be measured.
    if (!heapReportsUse())
        QSKIP("the allocator does not report its use");
    constexpr qint32 LineCount = 20000;
    QByteArray text;
    for (qint32 line = 0; line < LineCount; ++line)
        text += QByteArray("5012345678000195ISENTO        20020101SP").leftJustified(126, ' ')
                + "\r\n";
    TextDocument document;
    document.setBuffer(DocumentBuffer(text));
    const auto replaceAll = [&document](const QString &replacement) {
        std::vector<TextReplacement> run;
        for (qint32 line = 0; line < LineCount; ++line)
            run.push_back({document.lineStart(line) + 38, 2, replacement});
        document.replaceEach(run);
    };
    // The first change of a line gives it bytes of its own; the undo steps of the replace-alls
    // after it keep only what each replacement overwrote.
    replaceAll(u"RJ"_s);
    // The heap is measured after the first replace-all. That leaves out the bytes each line gets
    // on its first change and counts only the undo data of the four runs after it.
    const qint64 before = heapInUse();
    for (const QString &replacement : {u"SP"_s, u"RJ"_s, u"SP"_s, u"RJ"_s})
        replaceAll(replacement);
    // Growth over four runs of 20000 replacements must stay at 32 bytes or less each, well under
    // the 128 bytes a line takes with its CR LF.
    const qint64 perReplacement = (heapInUse() - before) / (4 * LineCount);
    QVERIFY2(perReplacement <= 32, qPrintable(u"%1 bytes"_s.arg(perReplacement)));
    // Five replace-alls of 20000 replacements make 100000 undo steps, one per replacement.
    for (qint32 step = 0; step < 5 * LineCount; ++step)
        document.undo();
    QVERIFY(!document.canUndo());
    QCOMPARE(document.buffer().toBytes(), text);
}

void TestDocumentBuffer::copySharesTheTextUntilEitherSideChanges()
{
    QByteArray text;
    // 20000 lines of five characters (four plus a CR LF) make a line index large enough that
    // copying it would show in the heap.
    for (int line = 0; line < 20000; ++line)
        text += "50SP\r\n";
    TextDocument document;
    document.setBuffer(DocumentBuffer(text));
    document.replaceEach(std::vector<TextReplacement>{{2, 2, u"RJ"_s}});
    const QByteArray edited = document.buffer().toBytes();
    // A save takes a copy on the caller's thread: it must not copy the line index.
    const qint64 before = heapInUse();
    // The copy must share storage; growth of 4096 bytes or more means the text or the line index
    // was duplicated.
    DocumentBuffer copy = document.buffer();
    if (heapReportsUse())
        QVERIFY2(heapInUse() - before < 4096, qPrintable(u"%1 bytes"_s.arg(heapInUse() - before)));
    // A change in place, one that gives a line new bytes, a new line and their undo stay on
    // their side; so does a change of the copy.
    document.replaceEach(std::vector<TextReplacement>{{2, 2, u"MG"_s}, {7, 2, u"PR"_s}});
    document.setSelection(10, 0);
    document.replaceSelection(u"\n"_s);
    QCOMPARE(document.buffer().toBytes().first(14), QByteArray("50MG\r\n50PR\r\n\r\n"));
    QCOMPARE(copy.toBytes(), edited);
    copy.replace(2, 2, u"BA"_s);
    // Three undo steps: the inserted break, then the run's two replacements, each a step of its
    // own.
    for (int step = 0; step < 3; ++step)
        document.undo();
    QCOMPARE(document.buffer().toBytes(), edited);
    QCOMPARE(copy.toBytes().first(12), QByteArray("50BA\r\n50SP\r\n"));
}

void TestDocumentBuffer::releasingMemoryKeepsACopysText()
{
    // Large enough that the released text gives whole pages back.
    QByteArray text;
    for (int line = 0; line < 20000; ++line)
        text += "50SP\r\n";
    // The replace leaves the buffer holding an edit before the copy shares its text.
    DocumentBuffer buffer(text);
    buffer.replace(2, 2, u"RJ"_s);
    const DocumentBuffer copy = buffer;
    // releaseMemory empties only this buffer; the copy sharing its text keeps all of it, line
    // index included.
    buffer.releaseMemory();
    QCOMPARE(buffer.toBytes(), QByteArray());
    QCOMPARE(copy.toBytes(), QByteArray(text).replace(2, 2, "RJ"));
    QCOMPARE(copy.lineStart(19999), qint64(19999 * 5));
    // The QByteArray the buffer was built from is untouched.
    QCOMPARE(text.first(6), QByteArray("50SP\r\n"));
}

void TestDocumentBuffer::saveKeepsPermissions()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"doc.txt"_s);
    writeBytes(path, "old");
    // Owner, group and other bits are mixed, so a save that recreated the file with default
    // permissions would fail the last comparison.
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
    // Only the original file remains, so the failed save left no temporary file.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 1);
}

void TestDocumentBuffer::saveToReadOnlyFolderFails()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"doc.txt"_s);
    writeBytes(path, "old contents");
    // The owner may list and enter the folder but not create files in it.
    QVERIFY(QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    QFile probe(folder.filePath(u"probe"_s));
    // Some users, root for example, can still create files here; the folder is made writable again
    // and the test is skipped.
    if (probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                     | QFileDevice::ExeOwner);
        QSKIP("This user writes into read-only folders");
    }
    const Result<void> saved = DocumentBuffer(QByteArray("new")).save(path);
    // Permissions are restored before the checks so QTemporaryDir can remove the folder even if a
    // check fails.
    QFile::setPermissions(folder.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(!saved.isOk());
    QCOMPARE(readBytes(path), QByteArray("old contents"));
}

void TestDocumentBuffer::fullDeviceReportsTheSystemsReason_data()
{
    QTest::addColumn<bool>("edited");
    QTest::addColumn<qint64>("capacity");
    // Capacity 0 fails on the first write; capacity 5 lets one write go short before the next one
    // fails.
    QTest::newRow("as read, full at once") << false << qint64(0);
    QTest::newRow("as read, fills up") << false << qint64(5);
    QTest::newRow("edited, fills up") << true << qint64(5);
}

void TestDocumentBuffer::fullDeviceReportsTheSystemsReason()
{
    QFETCH(bool, edited);
    QFETCH(qint64, capacity);
    DocumentBuffer buffer(QByteArray("10AAAA\r\n20BBBB\r\n"));
    // The edited row checks the same failure once the buffer holds a change.
    if (edited)
        buffer.replace(0, 2, u"11"_s);
    FullDevice device(capacity);
    const Result<void> written = buffer.writeTo(device);
    QVERIFY(!written.isOk());
    // The message is "0 - " followed by the system's ENOSPC text, whatever the capacity.
    QCOMPARE(written.message(), u"0 - "_s + qt_error_string(ENOSPC));
}

void TestDocumentBuffer::writeRefusedBySystemReportsItsReason()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"doc.txt"_s);
    writeBytes(path, "old contents");
    // 3000 bytes with one edit, three times the 1000-byte limit set below, so the save runs into
    // EFBIG.
    DocumentBuffer edited(QByteArray(3000, 'x'));
    edited.replace(0, 1, u"y"_s);
    Result<void> saved;
    {
        const FileSizeLimit limit(1000);
        saved = edited.save(path);
    }
    QVERIFY(!saved.isOk());
    // The message ends with " - " and the system's EFBIG text, and is printed when it does not.
    QVERIFY2(saved.message().endsWith(u" - "_s + qt_error_string(EFBIG)),
             qPrintable(saved.message()));
    QCOMPARE(readBytes(path), QByteArray("old contents"));
    // The old file is intact and no temporary file is left in the folder.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 1);
}

void TestDocumentBuffer::missingFileFailsToLoad()
{
    const Result<DocumentBuffer> loaded = DocumentBuffer::load(fixturePath(u"missing.txt"_s));
    QVERIFY(!loaded.isOk());
    // The failure message holds the same " - " separator the save failures carry.
    QVERIFY(loaded.message().contains(u" - "_s));
}

QTEST_GUILESS_MAIN(TestDocumentBuffer)
#include "tst_documentbuffer.moc"
