#include "core/document/RecordKeyReader.h"

#include <QIODevice>

#include <algorithm>
#include <cstring>

namespace Lumis {

namespace {

constexpr qsizetype BlockSize = 1 << 20;
constexpr char LineFeed = '\n';

} // namespace

RecordKeyReader::RecordKeyReader(QIODevice &file)
    : m_file(file)
{ }

bool RecordKeyReader::readBlock()
{
    m_block.resize(BlockSize);
    const qint64 read = m_file.read(m_block.data(), BlockSize);
    m_block.resize(std::max<qint64>(read, 0));
    m_position = 0;
    return !m_block.isEmpty();
}

std::optional<RecordKeyBytes> RecordKeyReader::next()
{
    // The head of a line that runs over the end of a block is gathered across blocks.
    char head[RecordKeyWithSubtypeLength];
    qsizetype headLength = 0;
    bool lineStarted = false;
    for (;;) {
        if (m_position == m_block.size() && !readBlock())
            break;
        lineStarted = true;
        const char *from = m_block.constData() + m_position;
        const qsizetype available = m_block.size() - m_position;
        const auto *lineFeed = static_cast<const char *>(std::memchr(from, LineFeed, available));
        const qsizetype lineRest = lineFeed ? lineFeed - from + 1 : available;
        const qsizetype taken = std::min(RecordKeyWithSubtypeLength - headLength, lineRest);
        std::copy_n(from, taken, head + headLength);
        headLength += taken;
        m_position += lineRest;
        if (lineFeed)
            break;
    }
    if (!lineStarted)
        return std::nullopt;
    return RecordKeyBytes::of(QByteArrayView(head, headLength));
}

} // namespace Lumis
