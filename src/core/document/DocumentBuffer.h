#pragma once

#include "core/common/Result.h"
#include "core/document/TextReplacement.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <span>
#include <vector>

class QIODevice;

namespace Lumis {

/// The text of a fiscal file, kept as the file's own bytes.
///
/// Lines end at LF; a CR right before it belongs to the line break. Every other byte, of any
/// value, is a character of its line (Windows-1252). Lines keep the break they had, so a file
/// opened and written back unchanged is byte-identical, whatever its line lengths and whether
/// or not it ends in a line break. Reading a line by number takes constant time. A copy costs
/// next to nothing: the bytes and the line index are shared until either side changes.
///
/// Positions count characters from the start of the text, each line break as one character.
class DocumentBuffer
{
public:
    DocumentBuffer();
    explicit DocumentBuffer(QByteArray bytes);

    /// Reads the whole file; fails with "<number> - <description>" when it cannot be read.
    static Result<DocumentBuffer> load(const QString &path);

    qint32 lineCount() const { return qint32(m_lines.size()); }
    /// -1 for a line that does not exist.
    qint64 lineStart(qint32 lineIndex) const;
    qint32 lineLength(qint32 lineIndex) const;
    qint32 lineFromPosition(qint64 position) const;
    QString lineText(qint32 lineIndex) const;
    /// The bytes of a line without its break, in place; empty when the line does not exist.
    QByteArrayView lineBytes(qint32 lineIndex) const;
    /// The break that ends a line: CR LF, LF, or nothing for the last line.
    QByteArrayView lineBreakBytes(qint32 lineIndex) const;
    /// Number of characters, line breaks included.
    qint64 characterCount() const;
    qint32 longestLineLength() const;
    /// Text between two positions (end exclusive), line breaks as "\n".
    QString text(qint64 from, qint64 to) const;

    class Change;
    class LineEdits;

    /// Characters of the text: \a length of them from position \a start.
    struct Span
    {
        qint64 start = 0;
        qint64 length = 0;
    };

    /// Replaces \a length characters at \a start by \a text. "\n" starts a new line, whose
    /// break copies the break of the line the change starts in; every other character, a CR
    /// included, is a character of its line. Answers what changed, for revert().
    Change replace(qint64 start, qint64 length, const QString &text);
    /// Makes each of \a replacements in turn as replace() would, each after the one before and
    /// inside one line, and adds each to \a edits as a step of its own for revertLast(). The
    /// lines' positions move once, at the end, so that a run over every line of a large file
    /// costs no more than reading it.
    void replaceInLines(std::span<const TextReplacement> replacements, LineEdits &edits);
    /// Takes back \a change, which must be the latest replacement not yet taken back: the
    /// lines it removed come back with their own bytes and their own line breaks. Answers the
    /// characters it brought back.
    Span revert(const Change &change);
    /// Takes back the last step of \a edits, which must be the latest replacement not yet taken
    /// back, and drops it from \a edits. Answers the characters it brought back.
    Span revertLast(LineEdits &edits);

    /// Empties the buffer. The memory that only it holds goes back to the system a few
    /// megabytes at a time: freeing a large file's at once holds the process's memory map so
    /// long that any other thread that maps memory meanwhile (a window opening a dialog or
    /// starting a thread) waits for all of it.
    void releaseMemory();

    QByteArray toBytes() const;
    /// Writes the bytes to \a device; fails with "<number> - <description>".
    Result<void> writeTo(QIODevice &device) const;
    /// Writes a temporary file in the target's folder and renames it over the target, which
    /// keeps its permissions; on failure the old file stays whole.
    Result<void> save(const QString &path) const;

private:
    struct Line
    {
        qint64 byteOffset = 0; // in m_bytes, or in m_editedBytes when isEdited
        qint64 position = 0;
        qint32 length = 0;
        quint8 breakLength = 0; // 0 (last line), 1 (LF) or 2 (CR LF)
        bool isEdited = false;
    };

    void indexLines();
    /// The line among those from \a first to \a end (exclusive) that holds \a position, or
    /// \a first - 1 when the position is before them.
    qint32 lineFromPosition(qint64 position, qint32 first, qint32 end) const;
    /// The line that holds \a position, which is not before line \a lineIndex.
    qint32 lineFromPositionAfter(qint64 position, qint32 lineIndex) const;
    /// Stores \a content as the bytes of a new line with a break of \a breakLength bytes.
    Line appendEditedLine(const QByteArray &content, quint8 breakLength);
    /// Puts \a newLines in the place of \a count lines from \a first.
    void spliceLines(qint32 first, qint32 count, const std::vector<Line> &newLines);
    /// Writes \a text over as many bytes of \a line, an edited line, from \a offset, and adds
    /// the bytes it overwrote to \a overwritten.
    void overwrite(const Line &line, qint64 offset, QByteArrayView text, QByteArray &overwritten);
    /// Gives \a line new bytes, its own with \a length of them from \a offset replaced by
    /// \a text, in the same place; answers how much longer the line became.
    qint32 giveNewBytes(Line &line, qint64 offset, qint64 length, QByteArrayView text);
    /// Gives line \a lineIndex the bytes and break of \a record, in the same place.
    void setLineRecord(qint32 lineIndex, const Line &record);
    QByteArrayView lineBytes(const Line &line) const;
    static QByteArrayView breakBytes(const Line &line);
    void updatePositionsFrom(qint32 lineIndex);

    QByteArray m_bytes;
    // The bytes of the lines changed since the load. Each stretch belongs either to one line of
    // the text or to one undo step that keeps a line taken out, never to both, so a
    // replacement that keeps its line's length may write over its line's own bytes.
    QByteArray m_editedBytes;
    QList<Line> m_lines;
    qint32 m_longestLineLength = 0;
    bool m_isEdited = false;
};

/// One replacement of a DocumentBuffer: the lines it removed (their bytes stay in the buffer,
/// which only ever appends) and how many lines took their place.
class DocumentBuffer::Change
{
public:
    /// Position where the change starts.
    qint64 start() const { return m_start; }
    /// Number of characters the change removed, line breaks included.
    qint64 removedLength() const { return m_removedLength; }

private:
    friend class DocumentBuffer;

    qint64 m_start = 0;
    qint64 m_removedLength = 0;
    qint32 m_firstLine = 0;
    qint32 m_insertedLineCount = 0;
    std::vector<Line> m_removedLines;
};

/// Replacements inside lines, each an undo step of its own, held compactly: a step keeps where
/// it replaced and what it overwrote, either the few bytes it replaced in place (same length,
/// in a line changed before) or the line's record before it (the line's first change, or a
/// change of its length, which gives the line new bytes).
class DocumentBuffer::LineEdits
{
public:
    bool isEmpty() const { return m_steps.empty(); }
    qsizetype stepCount() const { return qsizetype(m_steps.size()); }

private:
    friend class DocumentBuffer;

    struct Step
    {
        qint32 lineIndex = 0;
        qint32 offset = 0; // of the replaced characters in the line
        qint32 removedLength = 0;
        bool isInPlace = false;
    };

    std::vector<Step> m_steps;
    QByteArray m_overwrittenBytes;     // of the steps made in place, in step order
    std::vector<Line> m_replacedLines; // of the other steps, in step order
};

} // namespace Lumis
