#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace Lumis {

/// The texts of the find window that a check is about.
enum class SearchText { ToFind, Replacement };

/// Why \a text cannot be used as the text to find or the replacement text: the message for
/// the user when it holds a line break or another control character (below U+0020). A
/// fixed-width record never holds one, and a replacement holding a line break would split the
/// record in two. Nothing when the text can be used.
std::optional<QString> searchTextRefusal(QStringView text, SearchText role);

} // namespace Lumis
