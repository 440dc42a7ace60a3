#pragma once

#include <QString>

#include <functional>

namespace Lumis {
class DocumentView;
}

/// The record-type moves, found in the open text: "previous" and "next" follow the order in
/// which record types first appear in it. \a continuar, when given, is asked every few thousand
/// lines whether to go on; its No ends the scan, whose answer then means nothing.
namespace Lumis::RecordTypeMoves {

/// The 1-based first line of the run of lines standing right before the first line of record
/// key \a current; 0 when \a current is the text's first record type.
qint32 previousTypeLine(const DocumentView &document, const QString &current,
                        const std::function<bool()> &continuar = {});

/// The 1-based first line after the first run of record key \a current; 0 when \a current is
/// the text's last record type.
qint32 nextTypeLine(const DocumentView &document, const QString &current,
                    const std::function<bool()> &continuar = {});

} // namespace Lumis::RecordTypeMoves
