#pragma once

#include "core/document/RecordKey.h"

#include <QByteArray>

#include <optional>

class QIODevice;

namespace Lumis {

/// Reads the record key of each line of a file, as LeTipoLinha does line by line, but in large
/// blocks and without decoding anything: a file of a million lines is read at the speed of the
/// disk. A line ends at LF; its first bytes (the line break included, on a short line) make its
/// key. A read failure ends the file.
class RecordKeyReader
{
public:
    explicit RecordKeyReader(QIODevice &file);

    /// The key of the next line; no value at the end of the file.
    std::optional<RecordKeyBytes> next();

private:
    bool readBlock();

    QIODevice &m_file;
    QByteArray m_block;
    qsizetype m_position = 0;
};

} // namespace Lumis
