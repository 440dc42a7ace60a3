#pragma once

namespace Lumis {

class frmMDI;

/// Makes the main window's file, copy, navigation and go-to tools act on the document.
void registerDocumentTools(frmMDI &mainWindow);

} // namespace Lumis
