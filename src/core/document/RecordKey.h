#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>
#include <string_view>

namespace Lumis {

/// Characters 1-2 of a line: its record key when character 3 is no subtype.
inline constexpr qsizetype RecordKeyLength = 2;
/// A record key with its subtype, the longest a key runs.
inline constexpr qsizetype RecordKeyWithSubtypeLength = 3;

/// Whether a line starting with \a first and \a second keeps character 3, \a subtype in
/// capitals, in its record key: "60" with D, A, I, M or R and "61" with R. The characters come
/// as Latin-1, which Windows-1252 bytes match on all of these.
constexpr bool keepsSubtype(char first, char second, char subtype)
{
    if (first != '6')
        return false;
    const std::string_view subtypes = second == '0' ? "DAIMR" : second == '1' ? "R" : "";
    return subtypes.find(subtype) != std::string_view::npos;
}

} // namespace Lumis

namespace Lumis::modConvenios {

/// The record key of a line: characters 1-2 as they stand, followed by character 3 in
/// capitals for "60" with D, A, I, M or R and for "61" with R. Cannot fail.
QString RetornaTipoTR(const QString &line);

} // namespace Lumis::modConvenios

namespace Lumis {

/// A record key as the file's own Windows-1252 bytes, read from a line without decoding it.
/// Two keys are equal exactly when RetornaTipoTR gives equal texts for them.
class RecordKeyBytes
{
public:
    RecordKeyBytes() = default;
    /// The key of a line whose first bytes are \a head; at most three are read.
    static RecordKeyBytes of(QByteArrayView head);
    /// The key whose text is \a key; no value when no line can have that key (a text longer
    /// than a key, or one Windows-1252 cannot write).
    static std::optional<RecordKeyBytes> fromText(QStringView key);

    friend bool operator==(const RecordKeyBytes &, const RecordKeyBytes &) = default;

private:
    std::array<char, RecordKeyWithSubtypeLength> m_bytes{};
    qsizetype m_size = 0;
};

} // namespace Lumis
