#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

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
    std::array<char, 3> m_bytes{};
    qsizetype m_size = 0;
};

} // namespace Lumis
