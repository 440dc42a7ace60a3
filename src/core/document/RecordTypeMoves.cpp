/*
 * Finds the line that a "previous type" or "next type" move lands on. Each move scans the keys
 * from the first line and numbers the lines from 1. A scan ends at the end of the text, at a "00"
 * line, or when continuar answers No. A result of 0 means no such line was found.
 */
#include "core/document/RecordTypeMoves.h"

#include "core/document/RecordKeyReader.h"

#include <optional>

namespace Lumis::RecordTypeMoves {

namespace {

/// The key of line \a line, read next; no value after the last line, at a line of key "00"
/// or when \a continuar says No.
std::optional<RecordKeyBytes> nextKey(RecordKeyReader &keys, qint32 line,
                                      const std::function<bool()> &continuar)
{
    if (continuar && line % RecordKeyReader::LinesBetweenQuestions == 0 && !continuar())
        return std::nullopt;
    const std::optional<RecordKeyBytes> key = keys.next();
    return key == RecordKeyReader::EndOfTextKey ? std::nullopt : key;
}

} // namespace

qint32 previousTypeLine(const DocumentView &document, const QString &current,
                        const std::function<bool()> &continuar)
{
    // A key that fromText rejects stays empty and never equals any line's key, so the scan runs to
    // its end.
    const std::optional<RecordKeyBytes> currentKey = RecordKeyBytes::fromText(current);
    RecordKeyReader keys(document);
    std::optional<RecordKeyBytes> previous;
    qint32 target = 0;
    for (qint32 line = 1;; ++line) {
        const std::optional<RecordKeyBytes> key = nextKey(keys, line, continuar);
        if (!key || key == currentKey)
            break;
        if (key != previous) {
            previous = key;
            target = line;
        }
    }
    // When the very first line already has the current key, no earlier run exists and the result
    // is 0.
    return previous ? target : 0;
}

qint32 nextTypeLine(const DocumentView &document, const QString &current,
                    const std::function<bool()> &continuar)
{
    const std::optional<RecordKeyBytes> currentKey = RecordKeyBytes::fromText(current);
    RecordKeyReader keys(document);
    bool metCurrent = false;
    for (qint32 line = 1;; ++line) {
        const std::optional<RecordKeyBytes> key = nextKey(keys, line, continuar);
        if (!key)
            return 0;
        if (key == currentKey)
            metCurrent = true;
        else if (metCurrent)
            return line;
    }
}

} // namespace Lumis::RecordTypeMoves
