#pragma once

#include <QString>

#include <functional>

class QIODevice;

/// The record-type moves, found in the file as saved on disk: "previous" and "next" follow
/// the order in which record types first appear in the file. \a continuar, when given, is asked
/// every few thousand lines whether to go on; its No ends the scan, whose answer then means
/// nothing.
namespace Lumis::RecordTypeMoves {

/// The 1-based first line of the run of lines standing right before the first line of record
/// key \a current; 0 when \a current is the file's first record type.
qint32 previousTypeLine(QIODevice &savedFile, const QString &current,
                        const std::function<bool()> &continuar = {});

/// The 1-based first line after the first run of record key \a current; 0 when \a current is
/// the file's last record type.
qint32 nextTypeLine(QIODevice &savedFile, const QString &current,
                    const std::function<bool()> &continuar = {});

} // namespace Lumis::RecordTypeMoves
