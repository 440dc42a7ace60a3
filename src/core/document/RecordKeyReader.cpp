#include "core/document/RecordKeyReader.h"

#include "core/document/DocumentView.h"

#include <algorithm>

namespace Lumis {

namespace {

/// The number of lines a file of \a document's text holds: the empty line after a final line
/// break (or of an empty text) has no line of its own there.
qint32 linesInFile(const DocumentView &document)
{
    const qint32 last = document.lineCount() - 1;
    return document.lineLength(last) == 0 ? last : last + 1;
}

} // namespace

RecordKeyReader::RecordKeyReader(const DocumentView &document)
    : m_document(document)
    , m_lineCount(linesInFile(document))
{ }

std::optional<RecordKeyBytes> RecordKeyReader::next()
{
    if (m_line == m_lineCount)
        return std::nullopt;
    const qint32 line = m_line++;
    const QByteArrayView bytes = m_document.lineBytes(line);
    if (bytes.size() >= RecordKeyWithSubtypeLength)
        return RecordKeyBytes::of(bytes);
    // A short line's break stands among its first bytes.
    char head[RecordKeyWithSubtypeLength];
    const QByteArrayView lineBreak = m_document.lineBreakBytes(line);
    const qsizetype fromBreak
            = std::min(RecordKeyWithSubtypeLength - bytes.size(), lineBreak.size());
    std::copy_n(bytes.data(), bytes.size(), head);
    std::copy_n(lineBreak.data(), fromBreak, head + bytes.size());
    return RecordKeyBytes::of(QByteArrayView(head, bytes.size() + fromBreak));
}

} // namespace Lumis
