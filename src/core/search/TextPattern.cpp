/*
 * Turns a text to find into byte classes so it can be matched directly against the document's
 * Windows-1252 line bytes. Two 256-entry class tables, exact and case-folded, are built once on
 * first use. Each maps a byte to the first byte that decodes or folds to the same character, so
 * matching compares classes instead of characters. The constructor splits the text at line breaks
 * into pieces of classes. nextInLine then finds a single-piece text anywhere in a line, or a
 * multi-piece text that ends one line, fills whole lines and starts its last.
 */
#include "core/search/TextPattern.h"

#include "core/document/DocumentView.h"
#include "core/document/Windows1252.h"

#include <algorithm>
#include <array>
#include <optional>

namespace Lumis {

namespace {

using ByteClasses = std::array<unsigned char, 256>;

constexpr int ByteCount = 256;

/// The characters the bytes stand for, case folded when \a folded.
QString charactersOfBytes(bool folded)
{
    QByteArray bytes(ByteCount, Qt::Uninitialized);
    for (int byte = 0; byte < ByteCount; ++byte)
        bytes[byte] = char(byte);
    // Index k holds the character byte k decodes to, so indexOf can turn a character back into its
    // byte.
    QString characters = Windows1252::decode(bytes);
    // One character at a time, as Qt's case-insensitive comparisons fold them.
    if (folded)
        for (QChar &character : characters)
            character = character.toCaseFolded();
    return characters;
}

const QString &characters(bool folded)
{
    static const QString exact = charactersOfBytes(false);
    static const QString caseFolded = charactersOfBytes(true);
    return folded ? caseFolded : exact;
}

ByteClasses makeClasses(bool folded)
{
    ByteClasses classes{};
    for (int byte = 0; byte < ByteCount; ++byte)
        classes[byte] = static_cast<unsigned char>(
                characters(folded).indexOf(characters(folded).at(byte)));
    return classes;
}

const ByteClasses &byteClasses(bool folded)
{
    static const ByteClasses exact = makeClasses(false);
    static const ByteClasses caseFolded = makeClasses(true);
    return folded ? caseFolded : exact;
}

/// The class of the bytes that match \a character; no value when none does.
std::optional<unsigned char> classOf(QChar character, bool folded)
{
    const qsizetype byte
            = characters(folded).indexOf(folded ? character.toCaseFolded() : character);
    // A character that no byte stands for can never occur in the document.
    if (byte < 0)
        return std::nullopt;
    return byteClasses(folded)[byte];
}

} // namespace

TextPattern::TextPattern(QStringView texto, bool caseSensitive)
    : m_classes(byteClasses(!caseSensitive).data())
    , m_length(texto.size())
    , m_canOccur(!texto.isEmpty())
{
    for (const QStringView line : texto.tokenize(u'\n')) {
        QByteArray piece;
        piece.reserve(line.size());
        for (const QChar character : line) {
            const std::optional<unsigned char> byteClass = classOf(character, !caseSensitive);
            // A missing class clears m_canOccur for good; the 0 only keeps the piece's length, and
            // it is never compared because indexIn and nextInLine return first.
            m_canOccur = m_canOccur && byteClass.has_value();
            piece.append(char(byteClass.value_or(0)));
        }
        m_pieces.append(piece);
    }
}

bool TextPattern::matchesAt(QByteArrayView content, qsizetype offset, QByteArrayView piece) const
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(content.data()) + offset;
    for (qsizetype index = 0; index < piece.size(); ++index)
        if (m_classes[bytes[index]] != static_cast<unsigned char>(piece[index]))
            return false;
    return true;
}

qsizetype TextPattern::indexIn(QByteArrayView content, qsizetype from) const
{
    if (!m_canOccur)
        return -1;
    const QByteArrayView piece = m_pieces.constFirst();
    const qsizetype last = content.size() - piece.size();
    const auto *bytes = reinterpret_cast<const unsigned char *>(content.data());
    const auto first = static_cast<unsigned char>(piece.front());
    for (qsizetype offset = from; offset <= last; ++offset)
        if (m_classes[bytes[offset]] == first && matchesAt(content, offset, piece))
            return offset;
    return -1;
}

qsizetype TextPattern::nextInLine(const DocumentView &document, qint32 line, qsizetype from,
                                  qsizetype lastStart) const
{
    if (!m_canOccur || lastStart < from)
        return -1;
    const QByteArrayView content = document.lineBytes(line);
    if (!spansLines()) {
        // The bytes where an occurrence that starts by lastStart can lie.
        const qsizetype pieceSize = m_pieces.constFirst().size();
        // Cutting the line at lastStart + pieceSize keeps indexIn from reporting a later start:
        // with lastStart 10, a 3-byte piece and a 20-byte line, only 13 bytes are searched, so the
        // last start tried is 10.
        return indexIn(lastStart < content.size() - pieceSize ? content.first(lastStart + pieceSize)
                                                              : content,
                       from);
    }
    // The first piece ends the line, the middle ones are whole lines, the last one starts a line.
    const qsizetype offset = content.size() - m_pieces.constFirst().size();
    // The first piece must end the line, so its start is fixed; the occurrence's last line must
    // also exist before any later line is read.
    if (offset < from || offset < 0 || offset > lastStart || lastLine(line) >= document.lineCount()
        || !matchesAt(content, offset, m_pieces.constFirst()))
        return -1;
    for (qsizetype index = 1; index < m_pieces.size(); ++index) {
        const QByteArrayView piece = m_pieces.at(index);
        const QByteArrayView next = document.lineBytes(line + qint32(index));
        // Middle pieces must match a whole line of exactly their length; the last piece only needs
        // to be a prefix of its line.
        const bool whole = index + 1 < m_pieces.size();
        if ((whole ? next.size() != piece.size() : next.size() < piece.size())
            || !matchesAt(next, 0, piece))
            return -1;
    }
    return offset;
}

qsizetype TextPattern::endOffset(qsizetype offset) const
{
    // A multi-line occurrence ends in its last line at the last piece's length, counted from that
    // line's start.
    return spansLines() ? m_pieces.constLast().size() : offset + m_pieces.constFirst().size();
}

} // namespace Lumis
