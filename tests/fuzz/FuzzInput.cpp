/*
 * Reads choices from the back of the fuzzer's bytes as numbers and Windows-1252 text, and leaves
 * the front for rest(). fail aborts the run, and ScratchFile rewrites one file in a process-wide
 * temporary folder.
 */
#include "FuzzInput.h"

#include "core/document/Windows1252.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace Lumis::Fuzz {

namespace {

/// Characters that no Windows-1252 byte stands for, and a lone surrogate.
constexpr char16_t Foreign[] = {u'\u4E2D', u'\u0100', u'\uFFFD', char16_t(0xD800)};

} // namespace

FuzzInput::FuzzInput(const std::uint8_t *data, std::size_t size)
    : m_data(data)
    , m_size(size)
{ }

quint32 FuzzInput::number(quint32 maximum)
{
    quint32 value = 0;
    // One byte is taken per 8 bits the range needs, last byte first. For maximum 1000 the range
    // 1001 takes two bytes before shifting to 0. If the bytes run out, the value keeps what was
    // read so far.
    for (quint64 range = quint64(maximum) + 1; range > 1 && m_size > 0; range >>= 8)
        value = (value << 8) | m_data[--m_size];
    // At UINT32_MAX, maximum + 1 wraps to 0, so the modulo is skipped.
    return maximum == UINT32_MAX ? value : value % (maximum + 1);
}

QString FuzzInput::text(int maximumLength)
{
    QString result;
    for (int length = int(number(quint32(maximumLength))); length > 0; --length) {
        // Choices 0 to 255 are single bytes decoded as Windows-1252; the rest index Foreign.
        const quint32 choice = number(255 + std::size(Foreign));
        if (choice < 256)
            result += Windows1252::decode(QByteArray(1, char(choice)));
        else
            result += QChar(Foreign[choice - 256]);
    }
    return result;
}

QByteArray FuzzInput::rest() const
{
    return QByteArray(reinterpret_cast<const char *>(m_data), qsizetype(m_size));
}

void fail(const char *what)
{
    std::fprintf(stderr, "Fuzz expectation broken: %s\n", what);
    std::abort();
}

QString ScratchFile::write(const QByteArray &bytes)
{
    // The folder is static, so every call rewrites the same saved.txt, and earlier paths then hold
    // the new bytes.
    static const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("saved.txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fail("cannot write the scratch file");
    return path;
}

} // namespace Lumis::Fuzz
