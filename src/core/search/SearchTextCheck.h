#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace Lumis {

/// The texts of the find window that a check is about.
enum class SearchText { ToFind, Replacement };

/// Why \a text cannot be used as the text to find or the replacement text: the message for
/// the user when it holds a character no record holds (`isRecordCharacter`): a line break or
/// another control character, which would split or damage a record, or a character
/// Windows-1252 cannot write, which would be saved as '?'; the latter is named. Nothing when
/// the text can be used.
std::optional<QString> searchTextRefusal(QStringView text, SearchText role);

} // namespace Lumis
