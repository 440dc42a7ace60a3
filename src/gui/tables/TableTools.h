#pragma once

namespace Lumis {

class frmMDI;

/// Wires the main window's table tools TabCFOP, TabModelos, TabNBM, TabNCM and TabUFs: each
/// shows its lookup-table window, owned by the main window, creating and filling it on first
/// use and bringing it forward on later uses.
void registerTableTools(frmMDI &mainWindow);

} // namespace Lumis
