/*
 * Derives a line's record key in two forms: as text from a decoded line, and as raw Windows-1252
 * bytes. Both forms keep the third character only when keepsSubtype accepts it after upper-casing,
 * so the two agree. fromText turns a searched key into bytes that can be compared with the keys
 * read from lines.
 */
#include "core/document/RecordKey.h"

#include "core/document/Windows1252.h"

#include <algorithm>

namespace Lumis::modConvenios {

QString RetornaTipoTR(const QString &line)
{
    // A line shorter than two characters yields itself, so "6" gives the key "6".
    const QString key = line.left(RecordKeyLength);
    if (line.size() < RecordKeyWithSubtypeLength)
        return key;
    // A character beyond Latin-1 reads as 0 and keeps no subtype.
    const QChar subtype = line.at(RecordKeyLength).toUpper();
    // For example "60a…" gives "60A", while "61D…" gives "61".
    return keepsSubtype(line.at(0).toLatin1(), line.at(1).toLatin1(), subtype.toLatin1())
                   ? key + subtype
                   : key;
}

} // namespace Lumis::modConvenios

namespace Lumis {

namespace {

/// Only ASCII letters have capitals among D, A, I, M and R in Windows-1252.
char asciiUpper(char byte)
{
    return byte >= 'a' && byte <= 'z' ? char(byte - 'a' + 'A') : byte;
}

} // namespace

RecordKeyBytes RecordKeyBytes::of(QByteArrayView head)
{
    // The array starts zeroed and only m_size bytes are copied in, so the defaulted == never
    // compares leftover bytes.
    RecordKeyBytes key;
    // A head shorter than two bytes makes a shorter key, matching QString::left on a short line.
    key.m_size = std::min(head.size(), RecordKeyLength);
    std::copy_n(head.data(), key.m_size, key.m_bytes.begin());
    if (head.size() >= RecordKeyWithSubtypeLength) {
        const char subtype = asciiUpper(head.at(RecordKeyLength));
        if (keepsSubtype(head.at(0), head.at(1), subtype)) {
            key.m_bytes[RecordKeyLength] = subtype;
            key.m_size = RecordKeyWithSubtypeLength;
        }
    }
    return key;
}

std::optional<RecordKeyBytes> RecordKeyBytes::fromText(QStringView key)
{
    if (key.size() > RecordKeyWithSubtypeLength)
        return std::nullopt;
    const QByteArray bytes = Windows1252::encode(key);
    // A character Windows-1252 cannot write comes back as '?', so the round trip rejects it.
    if (Windows1252::decode(bytes) != key)
        return std::nullopt;
    RecordKeyBytes result;
    result.m_size = bytes.size();
    std::copy_n(bytes.constData(), result.m_size, result.m_bytes.begin());
    return result;
}

} // namespace Lumis
