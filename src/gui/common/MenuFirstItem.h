#pragma once

class QObject;

namespace Lumis {

/// While \a owner lives, every menu of the program that a key opens opens at its first enabled
/// item and is told a reader each time it opens: the program's own menus, the bars' menu built
/// anew at each opening and Qt's menus of a box alike. One the mouse opens has no item current,
/// as Qt's and GTK's menus do; a mouse button released over a menu chooses nothing it did not
/// press there. Shift+F10 in a box opens the box's menu, as the Menu key does. As the last menu
/// closes by Esc, the focus it gives back is told a reader again; closed otherwise (an item
/// chosen), it gives the focus back once the item's command has run, and only where the command
/// left it nowhere.
void openEveryMenuAtItsFirstItem(QObject *owner);

} // namespace Lumis
