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
    /// The key of the line LeTipoLinha reads at the end of a file (a line of "0"): a line of
    /// this key ends a scan of the file.
    static inline const RecordKeyBytes EndOfFileKey = RecordKeyBytes::of("00");
    /// How many lines a scan reads between two questions whether to go on.
    static constexpr qint32 LinesBetweenQuestions = 1 << 14;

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
