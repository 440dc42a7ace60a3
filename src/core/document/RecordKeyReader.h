#pragma once

#include "core/document/RecordKey.h"

#include <QtGlobal>

#include <optional>

namespace Lumis {

class DocumentView;

/// Reads the record key of each line of the open text, in order, as a line-by-line read of the
/// same text saved to a file gives them, without decoding anything: a line's first bytes, its
/// line break included on a short line, make its key. The empty line after a final line break
/// is no line. Each line is read in place, in constant time.
class RecordKeyReader
{
public:
    /// The key of a line of "0": a line of this key ends a scan, as the end of the text does.
    static inline const RecordKeyBytes EndOfTextKey = RecordKeyBytes::of("00");
    /// How many lines a scan reads between two questions whether to go on.
    static constexpr qint32 LinesBetweenQuestions = 1 << 14;

    /// Reads \a document, which must not change while the reader is in use.
    explicit RecordKeyReader(const DocumentView &document);

    /// The key of the next line; no value after the last line.
    std::optional<RecordKeyBytes> next();

private:
    const DocumentView &m_document;
    qint32 m_lineCount;
    qint32 m_line = 0;
};

} // namespace Lumis
