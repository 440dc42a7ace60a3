#include "core/document/RecordKey.h"

#include "core/document/Windows1252.h"

#include <algorithm>

namespace Lumis::modConvenios {

QString RetornaTipoTR(const QString &line)
{
    const QString key = line.left(2);
    if (line.size() < 3)
        return key;
    const QChar subtype = line.at(2).toUpper();
    const bool keepsSubtype = (key == u"60" && QStringView(u"DAIMR").contains(subtype))
                              || (key == u"61" && subtype == u'R');
    return keepsSubtype ? key + subtype : key;
}

} // namespace Lumis::modConvenios

namespace Lumis {

namespace {

constexpr qsizetype KeyLength = 2;
constexpr qsizetype KeyWithSubtypeLength = 3;

/// Only ASCII letters have capitals among D, A, I, M and R in Windows-1252.
char asciiUpper(char byte)
{
    return byte >= 'a' && byte <= 'z' ? char(byte - 'a' + 'A') : byte;
}

bool keepsSubtype(QByteArrayView head, char subtype)
{
    const QByteArrayView key = head.first(KeyLength);
    return (key == "60" && QByteArrayView("DAIMR").contains(subtype))
           || (key == "61" && subtype == 'R');
}

} // namespace

RecordKeyBytes RecordKeyBytes::of(QByteArrayView head)
{
    RecordKeyBytes key;
    key.m_size = std::min(head.size(), KeyLength);
    std::copy_n(head.data(), key.m_size, key.m_bytes.begin());
    if (head.size() >= KeyWithSubtypeLength) {
        const char subtype = asciiUpper(head.at(KeyLength));
        if (keepsSubtype(head, subtype)) {
            key.m_bytes[KeyLength] = subtype;
            key.m_size = KeyWithSubtypeLength;
        }
    }
    return key;
}

std::optional<RecordKeyBytes> RecordKeyBytes::fromText(QStringView key)
{
    if (key.size() > KeyWithSubtypeLength)
        return std::nullopt;
    const QByteArray bytes = Windows1252::encode(key);
    if (Windows1252::decode(bytes) != key)
        return std::nullopt;
    RecordKeyBytes result;
    result.m_size = bytes.size();
    std::copy_n(bytes.constData(), result.m_size, result.m_bytes.begin());
    return result;
}

} // namespace Lumis
