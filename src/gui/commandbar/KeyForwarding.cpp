#include "gui/commandbar/KeyForwarding.h"

#include "gui/commandbar/CommandBar.h"

#include <QAction>
#include <QWidget>

namespace Lumis {

void forwardCommandBarKeys(QWidget *window, const CommandBar &commandBar)
{
    // A window-wide shortcut answers in every window that carries its action, so the tool's
    // own copy is added: a click runs the same command and its enabled state is shared.
    window->addActions(commandBar.keyboardTools());
}

} // namespace Lumis
