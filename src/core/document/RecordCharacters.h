#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace Lumis {

/// Whether a record may hold \a character. A record is one fixed-width line of Windows-1252
/// text: a line break or another control character (below U+0020) would split or damage it,
/// and a character Windows-1252 cannot write would be saved as '?'.
bool isRecordCharacter(QChar character);

/// Whether \a character is a line break or another control character (below U+0020).
bool isControlCharacter(QChar character);

/// The index of the first character of \a text that no record holds, or -1.
qsizetype firstNonRecordCharacter(QStringView text);

/// The character at \a index of \a text as the user sees it: both halves of a surrogate pair.
QStringView characterAt(QStringView text, qsizetype index);

/// Why the record line \a line cannot be written to the file: the message for the user, naming
/// the first character no record holds and its 1-based position. Nothing when it can.
std::optional<QString> recordLineRefusal(QStringView line);

} // namespace Lumis
