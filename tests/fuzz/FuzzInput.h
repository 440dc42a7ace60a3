#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>

namespace Lumis::Fuzz {

/// A fuzzer's input read from both ends: the choices of a run (numbers, short texts) from its
/// end, the data under test (a file's bytes, a line) from what is left at the front. A plain
/// file is thus a good input too: only its last few bytes turn into choices.
class FuzzInput
{
public:
    FuzzInput(const std::uint8_t *data, std::size_t size);

    /// A number from 0 to \a maximum; 0 once the input is used up.
    quint32 number(quint32 maximum);
    /// A text of up to \a maximumLength characters: mostly characters of Windows-1252 bytes,
    /// line breaks and blanks among them, at times one that no byte stands for.
    QString text(int maximumLength);
    /// The bytes at the front that no choice took.
    QByteArray rest() const;

private:
    const std::uint8_t *m_data;
    std::size_t m_size;
};

/// Reports a broken expectation of a fuzz target and aborts, so the fuzzer keeps the input.
[[noreturn]] void fail(const char *what);

/// Fails with \a what unless \a condition holds.
inline void expect(bool condition, const char *what)
{
    if (!condition)
        fail(what);
}

/// A file in a private temporary folder that the code under test reads by its path.
class ScratchFile
{
public:
    /// The path of the file, which now holds \a bytes.
    static QString write(const QByteArray &bytes);
};

} // namespace Lumis::Fuzz
