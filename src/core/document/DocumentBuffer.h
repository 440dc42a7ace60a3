#pragma once

#include "core/common/Result.h"
#include "core/document/TextReplacement.h"

#include <QByteArray>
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
/// or not it ends in a line break. Reading a line by number takes constant time.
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

    /// Replaces \a length characters at \a start by \a text. "\n" starts a new line, whose
    /// break copies the break of the line the change starts in; every other character, a CR
    /// included, is a character of its line. Answers what changed, for revert().
    Change replace(qint64 start, qint64 length, const QString &text);
    /// Makes each of \a replacements in turn as replace() would, each after the one before and
    /// inside one line; answers their changes in order. The lines' positions move once, at the
    /// end, so that a run over every line of a large file costs no more than reading it.
    std::vector<Change> replaceInLines(std::span<const TextReplacement> replacements);
    /// Takes back \a change, which must be the latest replacement not yet taken back: the
    /// lines it removed come back with their own bytes and their own line breaks.
    void revert(const Change &change);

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
    /// Stores \a content as the bytes of a new line with a break of \a breakLength bytes.
    Line appendEditedLine(const QByteArray &content, quint8 breakLength);
    /// Puts \a newLines in the place of \a count lines from \a first.
    void spliceLines(qint32 first, qint32 count, const std::vector<Line> &newLines);
    QByteArrayView lineBytes(const Line &line) const;
    static QByteArrayView breakBytes(const Line &line);
    void updatePositionsFrom(qint32 lineIndex);

    QByteArray m_bytes;
    QByteArray m_editedBytes;
    std::vector<Line> m_lines;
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

} // namespace Lumis
