#pragma once

namespace Lumis {

class frmMDI;

/// Makes the main window's tool "Localizar" show the find window frmFind, modeless and owned by
/// the main window, creating it on first use.
void registerFindTool(frmMDI &mainWindow);

} // namespace Lumis
