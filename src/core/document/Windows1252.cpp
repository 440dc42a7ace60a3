/*
 * Converts between Windows-1252 bytes and Qt text, one character per byte. Bytes outside 0x80–0x9F
 * equal their character's code. That range goes through a 32-entry table, which decoding indexes
 * directly and encoding searches.
 */
#include "core/document/Windows1252.h"

#include <array>

namespace Lumis::Windows1252 {

namespace {

// Bytes 0x80 to 0x9F; the rest of the range is Latin-1. Undefined bytes keep their own value.
// clang-format off
constexpr std::array<char16_t, 32> HighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};
// clang-format on

constexpr unsigned char FirstHighControl = 0x80;
constexpr unsigned char LastHighControl = 0x9F;

char encodeCharacter(char16_t character)
{
    // Characters below 0x80 and from 0xA0 to 0xFF pass through unchanged; 0x80–0x9F and anything
    // above 0xFF fall to the table search.
    if (character < FirstHighControl || (character > LastHighControl && character <= 0xFF))
        return char(character);
    // The matching entry's index gives the byte, so index 3 encodes as 0x83.
    for (std::size_t index = 0; index < HighControlRange.size(); ++index) {
        if (HighControlRange[index] == character)
            return char(FirstHighControl + index);
    }
    return '?';
}

} // namespace

QString decode(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    // decodeInto writes every one of the bytes.size() slots, so the uninitialized buffer ends
    // fully set.
    decodeInto(bytes, text.data());
    return text;
}

QChar *decodeInto(QByteArrayView bytes, QChar *out)
{
    for (const char byte : bytes) {
        // The cast to unsigned char keeps bytes such as 0xE9 from turning negative when char is
        // signed.
        const auto value = static_cast<unsigned char>(byte);
        const bool isHighControl = value >= FirstHighControl && value <= LastHighControl;
        *out++ = QChar(isHighControl ? HighControlRange[value - FirstHighControl] : value);
    }
    return out;
}

QByteArray encode(QStringView text)
{
    // One byte per UTF-16 code unit, so a surrogate pair becomes two '?' bytes.
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char *out = bytes.data();
    for (const QChar character : text)
        *out++ = encodeCharacter(character.unicode());
    return bytes;
}

bool canEncode(QChar character)
{
    // '?' itself encodes to '?', so it is checked first to keep it from counting as unwritable.
    return character == u'?' || encodeCharacter(character.unicode()) != '?';
}

} // namespace Lumis::Windows1252
