#include "core/document/DocumentBuffer.h"

#include "core/document/Windows1252.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cstring>

namespace Lumis {

using namespace Qt::StringLiterals;

namespace {

constexpr char LineFeed = '\n';
constexpr char CarriageReturn = '\r';
constexpr qint64 WriteChunkSize = 1 << 20;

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
    m_lines.reserve(std::size_t(size / 128 + 1));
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
    return m_lines[std::size_t(lineIndex)].position;
}

qint32 DocumentBuffer::lineLength(qint32 lineIndex) const
{
    if (lineIndex < 0 || lineIndex >= lineCount())
        return 0;
    return m_lines[std::size_t(lineIndex)].length;
}

qint32 DocumentBuffer::lineFromPosition(qint64 position) const
{
    const auto after = std::upper_bound(
            m_lines.begin(), m_lines.end(), position,
            [](qint64 value, const Line &line) { return value < line.position; });
    return std::max(qint32(after - m_lines.begin()) - 1, 0);
}

QString DocumentBuffer::lineText(qint32 lineIndex) const
{
    if (lineIndex < 0 || lineIndex >= lineCount())
        return QString();
    return Windows1252::decode(lineBytes(m_lines[std::size_t(lineIndex)]));
}

QByteArrayView DocumentBuffer::lineBytes(qint32 lineIndex) const
{
    if (lineIndex < 0 || lineIndex >= lineCount())
        return QByteArrayView();
    return lineBytes(m_lines[std::size_t(lineIndex)]);
}

QByteArrayView DocumentBuffer::lineBreakBytes(qint32 lineIndex) const
{
    if (lineIndex < 0 || lineIndex >= lineCount())
        return QByteArrayView();
    return breakBytes(m_lines[std::size_t(lineIndex)]);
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
    QString result;
    for (qint32 index = lineFromPosition(from); index < lineCount(); ++index) {
        const Line &line = m_lines[std::size_t(index)];
        if (line.position > to)
            break;
        if (line.position > from)
            result += u'\n';
        const qint64 first = std::max(from, line.position) - line.position;
        const qint64 last = std::min<qint64>(to - line.position, line.length);
        if (last > first)
            result += Windows1252::decode(lineBytes(line).sliced(first, last - first));
        if (line.position + line.length + 1 > to)
            break;
    }
    return result;
}

DocumentBuffer::Change DocumentBuffer::replace(qint64 start, qint64 length, const QString &text)
{
    start = std::clamp<qint64>(start, 0, characterCount());
    const qint64 end = std::clamp<qint64>(start + length, start, characterCount());
    const qint32 first = lineFromPosition(start);
    const qint32 last = lineFromPosition(end);
    const Line &firstLine = m_lines[std::size_t(first)];
    const Line &lastLine = m_lines[std::size_t(last)];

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
    change.m_removedLines.assign(m_lines.begin() + first, m_lines.begin() + last + 1);
    m_isEdited = true;
    spliceLines(first, last - first + 1, newLines);
    return change;
}

std::vector<DocumentBuffer::Change>
DocumentBuffer::replaceInLines(std::span<const TextReplacement> replacements)
{
    std::vector<Change> changes;
    changes.reserve(replacements.size());
    // Positions stay as they were until the end: the growth of the replacements before a start
    // takes it back to them.
    qint64 growth = 0;
    qint64 growthBeforeLine = 0;
    qint32 currentLine = -1;
    qint32 firstResized = lineCount();
    for (const TextReplacement &replacement : replacements) {
        const qint32 index = lineFromPosition(replacement.start - growth);
        if (index != currentLine) {
            currentLine = index;
            growthBeforeLine = growth;
        }
        Line &line = m_lines[std::size_t(index)];
        const qint64 offset = replacement.start - line.position - growthBeforeLine;
        Q_ASSERT(offset >= 0 && offset + replacement.length <= line.length);
        QByteArray content = lineBytes(line).toByteArray();
        content.replace(offset, replacement.length, Windows1252::encode(replacement.text));

        Change change;
        change.m_start = replacement.start;
        change.m_removedLength = replacement.length;
        change.m_firstLine = index;
        change.m_insertedLineCount = 1;
        change.m_removedLines.assign(1, line);
        changes.push_back(std::move(change));

        const Line edited = appendEditedLine(content, line.breakLength);
        if (edited.length != line.length)
            firstResized = std::min(firstResized, index);
        growth += edited.length - line.length;
        const qint64 position = line.position;
        line = edited;
        line.position = position;
    }
    m_isEdited = m_isEdited || !replacements.empty();
    if (firstResized < lineCount())
        updatePositionsFrom(firstResized + 1);
    return changes;
}

DocumentBuffer::Line DocumentBuffer::appendEditedLine(const QByteArray &content, quint8 breakLength)
{
    Line line;
    line.isEdited = true;
    line.byteOffset = m_editedBytes.size();
    line.length = qint32(content.size());
    line.breakLength = breakLength;
    m_editedBytes += content;
    m_longestLineLength = std::max(m_longestLineLength, line.length);
    return line;
}

void DocumentBuffer::revert(const Change &change)
{
    spliceLines(change.m_firstLine, change.m_insertedLineCount, change.m_removedLines);
}

void DocumentBuffer::spliceLines(qint32 first, qint32 count, const std::vector<Line> &newLines)
{
    if (count == 1 && newLines.size() == 1) {
        // A change inside one line keeps every line in its place: only the positions after it
        // move, and none when its length stays (as in a replace-all over a large file).
        Line &line = m_lines[std::size_t(first)];
        const Line old = line;
        line = newLines.front();
        line.position = old.position;
        if (line.length != old.length)
            updatePositionsFrom(first + 1);
        return;
    }
    m_lines.erase(m_lines.begin() + first, m_lines.begin() + first + count);
    m_lines.insert(m_lines.begin() + first, newLines.begin(), newLines.end());
    updatePositionsFrom(first);
}

void DocumentBuffer::updatePositionsFrom(qint32 lineIndex)
{
    qint64 position = 0;
    if (lineIndex > 0) {
        const Line &previous = m_lines[std::size_t(lineIndex - 1)];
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
