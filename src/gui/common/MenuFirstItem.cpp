#include "gui/common/MenuFirstItem.h"

#include <QAction>
#include <QMenu>

#include <algorithm>

namespace Lumis {

void makeFirstItemCurrent(QMenu &menu)
{
    const QList<QAction *> items = menu.actions();
    const auto first = std::find_if(items.cbegin(), items.cend(), [](const QAction *item) {
        return item->isVisible() && item->isEnabled() && !item->isSeparator();
    });
    if (first != items.cend())
        menu.setActiveAction(*first);
}

void popUpWithFirstItemCurrent(QMenu &menu, const QPoint &globalPlace)
{
    menu.popup(globalPlace);
    makeFirstItemCurrent(menu);
}

} // namespace Lumis
