#pragma once

#include <QString>

namespace Lumis {

/// A caption as a reader reads it, as Qt reads a menu item's or a button's: its mnemonic mark
/// (the first "&" not doubled) dropped, and a doubled one read as one "&".
QString withoutMnemonicMark(const QString &caption);

/// The key that the mnemonic of \a caption gives, as Qt names it to a reader ("Alt+r" for
/// "Sai&r"); empty without a mnemonic.
QString mnemonicKey(const QString &caption);

} // namespace Lumis
