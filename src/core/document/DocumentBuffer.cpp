#include "core/document/DocumentBuffer.h"

#include "core/common/InternalCheck.h"
#include "core/document/Windows1252.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cstring>
#include <utility>

#include <sys/mman.h>
#include <unistd.h>

namespace Lumis {

using namespace Qt::StringLiterals;

namespace {

constexpr char LineFeed = '\n';
constexpr char CarriageReturn = '\r';
constexpr qint64 WriteChunkSize = 1 << 20;

/// How much memory releaseMemory() gives back in one go.
constexpr quintptr ReleaseStepSize = 1 << 20;

/// Gives the whole pages of \a size bytes at \a data back to the system, a step at a time;
/// they read as zeros afterwards.
void discardPages(const void *data, qsizetype size)
{
    const auto pageSize = quintptr(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<quintptr>(data);
    const quintptr end = (start + quintptr(size)) & ~(pageSize - 1);
    for (quintptr page = (start + pageSize - 1) & ~(pageSize - 1); page < end;
         page += ReleaseStepSize)
        madvise(reinterpret_cast<void *>(page), std::min(ReleaseStepSize, end - page),
                MADV_DONTNEED);
}

QString failureText(const QFileDevice &file)
{
    return QString::number(int(file.error())) + u" - " + file.errorString();
}

/// Writes all of \a bytes. A write that stops short, as on a disk filling up, is tried again
/// for the rest, so that the call which fails leaves the system's reason in the device.
bool writeAll(QIODevice &device, QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const qint64 written = device.write(bytes.data(), bytes.size());
        if (written <= 0)
            return false;
        bytes = bytes.sliced(written);
    }
    return true;
}

} // namespace

DocumentBuffer::DocumentBuffer()
    : DocumentBuffer(QByteArray())
{ }

DocumentBuffer::DocumentBuffer(QByteArray bytes)
    : m_bytes(std::move(bytes))
{
    indexLines();
}

Result<DocumentBuffer> DocumentBuffer::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Result<DocumentBuffer>::failure(failureText(file));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return Result<DocumentBuffer>::failure(failureText(file));
    return DocumentBuffer(std::move(bytes));
}

void DocumentBuffer::indexLines()
{
    m_lines.clear();
    const char *const data = m_bytes.constData();
    const qint64 size = m_bytes.size();
    m_lines.reserve(size / 128 + 1);
    qint64 offset = 0;
    qint64 position = 0;
    for (;;) {
        const void *found = std::memchr(data + offset, LineFeed, std::size_t(size - offset));
        Line line;
        line.byteOffset = offset;
        line.position = position;
        if (!found) {
            line.length = qint32(size - offset);
            m_lines.push_back(line);
            break;
        }
        const qint64 lineFeed = static_cast<const char *>(found) - data;
        const bool hasCarriageReturn = lineFeed > offset && data[lineFeed - 1] == CarriageReturn;
        line.breakLength = hasCarriageReturn ? 2 : 1;
        line.length = qint32(lineFeed - offset - (hasCarriageReturn ? 1 : 0));
        m_lines.push_back(line);
        m_longestLineLength = std::max(m_longestLineLength, line.length);
        offset = lineFeed + 1;
        position += line.length + 1;
    }
    m_longestLineLength = std::max(m_longestLineLength, m_lines.back().length);
}

qint64 DocumentBuffer::lineStart(qint32 lineIndex) const
{
    if (lineIndex < 0 || lineIndex >= lineCount())
        return -1;
    return m_lines[lineIndex].position;
}

qint32 DocumentBuffer::lineLength(qint32 lineIndex) const
{
    if (lineIndex < 0 || lineIndex >= lineCount())
        return 0;
    return m_lines[lineIndex].length;
}

qint32 DocumentBuffer::lineFromPosition(qint64 position) const
{
    return std::max(lineFromPosition(position, 0, lineCount()), 0);
}

qint32 DocumentBuffer::lineFromPosition(qint64 position, qint32 first, qint32 end) const
{
    const auto after = std::upper_bound(
            m_lines.cbegin() + first, m_lines.cbegin() + end, position,
            [](qint64 value, const Line &line) { return value < line.position; });
    return qint32(after - m_lines.cbegin()) - 1;
}

qint32 DocumentBuffer::lineFromPositionAfter(qint64 position, qint32 lineIndex) const
{
    // Steps that double from the line until one passes the position, then a binary search
    // behind it: the nearby lines of a run in order are found in a few steps that stay in the
    // processor's cache, where a search of the whole index misses it at every step.
    qint32 step = 1;
    while (lineIndex + step < lineCount()
           && std::as_const(m_lines)[lineIndex + step].position <= position) {
        lineIndex += step;
        step *= 2;
    }
    return lineFromPosition(position, lineIndex, std::min(lineIndex + step, lineCount()));
}

QString DocumentBuffer::lineText(qint32 lineIndex) const
{
    if (lineIndex < 0 || lineIndex >= lineCount())
        return QString();
    return Windows1252::decode(lineBytes(m_lines[lineIndex]));
}

QByteArrayView DocumentBuffer::lineBytes(qint32 lineIndex) const
{
    if (lineIndex < 0 || lineIndex >= lineCount())
        return QByteArrayView();
    return lineBytes(m_lines[lineIndex]);
}

QByteArrayView DocumentBuffer::lineBreakBytes(qint32 lineIndex) const
{
    if (lineIndex < 0 || lineIndex >= lineCount())
        return QByteArrayView();
    return breakBytes(m_lines[lineIndex]);
}

qint64 DocumentBuffer::characterCount() const
{
    const Line &last = m_lines.back();
    return last.position + last.length;
}

qint32 DocumentBuffer::longestLineLength() const
{
    return m_longestLineLength;
}

QString DocumentBuffer::text(qint64 from, qint64 to) const
{
    from = std::clamp<qint64>(from, 0, characterCount());
    to = std::clamp<qint64>(to, from, characterCount());
    // Every character is one of the answer's: sized once and decoded in place, a reader's
    // request for the whole text of a large file holds no second copy of it.
    QString result(to - from, Qt::Uninitialized);
    QChar *out = result.data();
    for (qint32 index = lineFromPosition(from); index < lineCount(); ++index) {
        const Line &line = m_lines[index];
        if (line.position > to)
            break;
        if (line.position > from)
            *out++ = u'\n';
        const qint64 first = std::max(from, line.position) - line.position;
        const qint64 last = std::min<qint64>(to - line.position, line.length);
        if (last > first)
            out = Windows1252::decodeInto(lineBytes(line).sliced(first, last - first), out);
        if (line.position + line.length + 1 > to)
            break;
    }
    LUMIS_INTERNAL_CHECK(out == result.constData() + result.size());
    return result;
}

DocumentBuffer::Change DocumentBuffer::replace(qint64 start, qint64 length, const QString &text)
{
    start = std::clamp<qint64>(start, 0, characterCount());
    const qint64 end = std::clamp<qint64>(start + length, start, characterCount());
    const qint32 first = lineFromPosition(start);
    const qint32 last = lineFromPosition(end);
    const Line &firstLine = std::as_const(m_lines)[first];
    const Line &lastLine = std::as_const(m_lines)[last];

    // Copies, not views: the new lines are appended to m_editedBytes, which may move.
    const QByteArray before = lineBytes(firstLine).first(start - firstLine.position).toByteArray();
    const QByteArray after = lineBytes(lastLine).sliced(end - lastLine.position).toByteArray();
    const QList<QByteArray> pieces = Windows1252::encode(text).split(LineFeed);
    const quint8 newBreakLength = firstLine.breakLength != 0 ? firstLine.breakLength : 2;

    std::vector<Line> newLines;
    newLines.reserve(std::size_t(pieces.size()));
    for (qsizetype index = 0; index < pieces.size(); ++index) {
        const bool isLast = index == pieces.size() - 1;
        QByteArray content = index == 0 ? before : QByteArray();
        content.append(pieces[index]);
        if (isLast)
            content.append(after);
        newLines.push_back(
                appendEditedLine(content, isLast ? lastLine.breakLength : newBreakLength));
    }

    Change change;
    change.m_start = start;
    change.m_removedLength = end - start;
    change.m_firstLine = first;
    change.m_insertedLineCount = qint32(newLines.size());
    change.m_removedLines.assign(m_lines.cbegin() + first, m_lines.cbegin() + last + 1);
    m_isEdited = true;
    spliceLines(first, last - first + 1, newLines);
    return change;
}

void DocumentBuffer::replaceInLines(std::span<const TextReplacement> replacements, LineEdits &edits)
{
    edits.m_steps.reserve(edits.m_steps.size() + replacements.size());
    // Positions stay as they were until the end: the growth of the replacements before a start
    // takes it back to them.
    qint64 growth = 0;
    qint64 growthBeforeLine = 0;
    qint32 currentLine = -1;
    qint32 firstResized = lineCount();
    QString previousText;
    QByteArray encoded;
    for (std::size_t done = 0; done < replacements.size(); ++done) {
        const TextReplacement &replacement = replacements[done];
        const qint32 index
                = currentLine < 0 ? lineFromPosition(replacement.start - growth)
                                  : lineFromPositionAfter(replacement.start - growth, currentLine);
        if (index != currentLine) {
            currentLine = index;
            growthBeforeLine = growth;
        }
        Line &line = m_lines[index];
        const qint64 offset = replacement.start - line.position - growthBeforeLine;
        LUMIS_INTERNAL_CHECK(offset >= 0 && offset + replacement.length <= line.length);
        // A replace-all hands over one text many times: it is encoded once.
        if (encoded.isNull() || replacement.text != previousText) {
            previousText = replacement.text;
            encoded = Windows1252::encode(replacement.text);
        }
        const bool isInPlace = line.isEdited && encoded.size() == replacement.length;
        edits.m_steps.push_back({index, qint32(offset), qint32(replacement.length), isInPlace});
        if (isInPlace) {
            overwrite(line, offset, encoded, edits.m_overwrittenBytes);
            continue;
        }
        // Room for the rest of the run at once: the lines of a run are alike.
        if (edits.m_replacedLines.capacity() == edits.m_replacedLines.size())
            edits.m_replacedLines.reserve(edits.m_replacedLines.size() + replacements.size()
                                          - done);
        edits.m_replacedLines.push_back(line);
        const qint32 lengthChange = giveNewBytes(line, offset, replacement.length, encoded);
        if (lengthChange != 0)
            firstResized = std::min(firstResized, index);
        growth += lengthChange;
    }
    m_isEdited = m_isEdited || !replacements.empty();
    if (firstResized < lineCount())
        updatePositionsFrom(firstResized + 1);
}

void DocumentBuffer::overwrite(const Line &line, qint64 offset, QByteArrayView text,
                               QByteArray &overwritten)
{
    char *const at = m_editedBytes.data() + line.byteOffset + offset;
    overwritten.append(at, text.size());
    std::memcpy(at, text.data(), std::size_t(text.size()));
}

qint32 DocumentBuffer::giveNewBytes(Line &line, qint64 offset, qint64 length, QByteArrayView text)
{
    QByteArray content = lineBytes(line).toByteArray();
    content.replace(offset, length, text);
    const Line old = line;
    line = appendEditedLine(content, old.breakLength);
    line.position = old.position;
    return line.length - old.length;
}

DocumentBuffer::Line DocumentBuffer::appendEditedLine(const QByteArray &content, quint8 breakLength)
{
    Line line;
    line.isEdited = true;
    line.byteOffset = m_editedBytes.size();
    line.length = qint32(content.size());
    line.breakLength = breakLength;
    // Room is made here, where the system can grow the block in place; an append that runs out
    // of room copies every edited byte into new memory, a long wait at millions of lines.
    if (m_editedBytes.capacity() - m_editedBytes.size() < content.size())
        m_editedBytes.reserve(
                std::max(2 * m_editedBytes.capacity(), m_editedBytes.size() + content.size()));
    m_editedBytes += content;
    m_longestLineLength = std::max(m_longestLineLength, line.length);
    return line;
}

DocumentBuffer::Span DocumentBuffer::revert(const Change &change)
{
    spliceLines(change.m_firstLine, change.m_insertedLineCount, change.m_removedLines);
    return {change.m_start, change.m_removedLength};
}

DocumentBuffer::Span DocumentBuffer::revertLast(LineEdits &edits)
{
    Q_ASSERT(!edits.isEmpty());
    const LineEdits::Step step = edits.m_steps.back();
    edits.m_steps.pop_back();
    if (step.isInPlace) {
        const qsizetype kept = edits.m_overwrittenBytes.size() - step.removedLength;
        const Line &line = std::as_const(m_lines)[step.lineIndex];
        std::memcpy(m_editedBytes.data() + line.byteOffset + step.offset,
                    edits.m_overwrittenBytes.constData() + kept, std::size_t(step.removedLength));
        edits.m_overwrittenBytes.truncate(kept);
    } else {
        setLineRecord(step.lineIndex, edits.m_replacedLines.back());
        edits.m_replacedLines.pop_back();
    }
    // The step's line starts where it did before the step: only the lines after it moved.
    return {lineStart(step.lineIndex) + step.offset, step.removedLength};
}

void DocumentBuffer::spliceLines(qint32 first, qint32 count, const std::vector<Line> &newLines)
{
    if (count == 1 && newLines.size() == 1) {
        setLineRecord(first, newLines.front());
        return;
    }
    m_lines.remove(first, count);
    m_lines.insert(first, qsizetype(newLines.size()), Line());
    std::copy(newLines.begin(), newLines.end(), m_lines.begin() + first);
    updatePositionsFrom(first);
}

void DocumentBuffer::setLineRecord(qint32 lineIndex, const Line &record)
{
    // A change inside one line keeps every line in its place: only the positions after it
    // move, and none when its length stays (as in a replace-all over a large file).
    Line &line = m_lines[lineIndex];
    const Line old = line;
    line = record;
    line.position = old.position;
    if (line.length != old.length)
        updatePositionsFrom(lineIndex + 1);
}

void DocumentBuffer::updatePositionsFrom(qint32 lineIndex)
{
    qint64 position = 0;
    if (lineIndex > 0) {
        const Line &previous = std::as_const(m_lines)[lineIndex - 1];
        position = previous.position + previous.length + 1;
    }
    for (auto line = m_lines.begin() + lineIndex; line != m_lines.end(); ++line) {
        line->position = position;
        position += line->length + 1;
    }
}

QByteArrayView DocumentBuffer::lineBytes(const Line &line) const
{
    const QByteArray &store = line.isEdited ? m_editedBytes : m_bytes;
    return QByteArrayView(store).sliced(line.byteOffset, line.length);
}

QByteArrayView DocumentBuffer::breakBytes(const Line &line)
{
    return QByteArrayView("\r\n").last(line.breakLength);
}

void DocumentBuffer::releaseMemory()
{
    // Only what no copy shares: a copy still reads its bytes.
    if (m_bytes.isDetached())
        discardPages(m_bytes.constData(), m_bytes.size());
    if (m_editedBytes.isDetached())
        discardPages(m_editedBytes.constData(), m_editedBytes.size());
    if (m_lines.isDetached())
        discardPages(m_lines.constData(), m_lines.size() * qsizetype(sizeof(Line)));
    *this = DocumentBuffer();
}

QByteArray DocumentBuffer::toBytes() const
{
    if (!m_isEdited)
        return m_bytes;
    QByteArray bytes;
    bytes.reserve(characterCount() + lineCount());
    for (const Line &line : m_lines)
        bytes.append(lineBytes(line)).append(breakBytes(line));
    return bytes;
}

Result<void> DocumentBuffer::writeTo(QIODevice &device) const
{
    bool written = true;
    if (!m_isEdited) {
        for (qint64 offset = 0; written && offset < m_bytes.size(); offset += WriteChunkSize)
            written = writeAll(device,
                               QByteArrayView(m_bytes).sliced(
                                       offset, std::min(WriteChunkSize, m_bytes.size() - offset)));
    } else {
        QByteArray chunk;
        for (auto line = m_lines.begin(); written && line != m_lines.end(); ++line) {
            chunk.append(lineBytes(*line)).append(breakBytes(*line));
            if (chunk.size() >= WriteChunkSize || line + 1 == m_lines.end()) {
                written = writeAll(device, chunk);
                chunk.clear();
            }
        }
    }
    if (written)
        return {};
    const auto *file = qobject_cast<const QFileDevice *>(&device);
    return Result<void>::failure(file ? failureText(*file) : u"0 - "_s + device.errorString());
}

Result<void> DocumentBuffer::save(const QString &path) const
{
    QSaveFile file(path);
    // Unbuffered, every write reaches the system at once and a failing one keeps the system's
    // reason; a buffer flushed while committing would lose it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Result<void>::failure(failureText(file));
    if (Result<void> written = writeTo(file); !written) {
        file.cancelWriting();
        return written;
    }
    if (!file.commit())
        return Result<void>::failure(failureText(file));
    return {};
}

} // namespace Lumis
