#pragma once

/// Xlib's end of a program whose connection to an X server broke. Xlib, which Qt's X platform
/// opens its display through, then calls its I/O error handler, one for the whole process: its own
/// reports the loss on the standard error ("X connection to :0 broken") and ends the program.
namespace Lumis {

/// Has \a beforeXlib run when Xlib finds a connection broken, before the handler it replaces
/// (Xlib's own, unless another was installed), which runs as \a beforeXlib returns. Holds until
/// another handler replaces it: Qt's X platform installs its own once its display is open.
void catchXlibConnectionLoss(void (*beforeXlib)());

/// Puts back the handler catchXlibConnectionLoss replaced, unless another has replaced it since.
void releaseXlibConnectionLoss();

} // namespace Lumis
