/*
 * Binds the Localizar tool to the window RetornaForm returns for "frmFind", or a new frmFind under
 * the main window, then shows, raises and activates it.
 */
#include "gui/search/FindTool.h"

#include "gui/app/frmMDI.h"
#include "gui/common/FormLookup.h"
#include "gui/search/frmFind.h"

namespace Lumis {

void registerFindTool(frmMDI &mainWindow)
{
    mainWindow.setToolAction(QStringLiteral("Localizar"), [&mainWindow] {
        QWidget *window = modGeneral::RetornaForm(QStringLiteral("frmFind"));
        if (!window)
            window = new frmFind(&mainWindow);
        window->show();
        window->raise();
        window->activateWindow();
    });
}

} // namespace Lumis
