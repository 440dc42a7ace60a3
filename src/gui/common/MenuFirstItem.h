#pragma once

class QMenu;
class QPoint;

namespace Lumis {

/// Makes the first enabled item of \a menu, open, its current item, as Qt does for a menu the
/// menu bar opens by a key: a reader is told that item focused and says the menu with it. A menu
/// opened with no current item is told nothing until an arrow reaches an item.
void makeFirstItemCurrent(QMenu &menu);

/// Opens \a menu at \a globalPlace, a point of the screen, its first enabled item current.
void popUpWithFirstItemCurrent(QMenu &menu, const QPoint &globalPlace);

} // namespace Lumis
