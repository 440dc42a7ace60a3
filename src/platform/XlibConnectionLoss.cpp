/*
 * Runs a callback ahead of Xlib's process-wide I/O error handler, then whichever handler was
 * installed before.
 */
#include "platform/XlibConnectionLoss.h"

#include <X11/Xlib.h>

namespace Lumis {

namespace {

void (*g_beforeXlib)() = nullptr;
XIOErrorHandler g_handlerBefore = nullptr;

int handleConnectionLoss(Display *display)
{
    g_beforeXlib();
    return g_handlerBefore(display);
}

} // namespace

void catchXlibConnectionLoss(void (*beforeXlib)())
{
    g_beforeXlib = beforeXlib;
    g_handlerBefore = XSetIOErrorHandler(handleConnectionLoss);
}

void releaseXlibConnectionLoss()
{
    const XIOErrorHandler current = XSetIOErrorHandler(g_handlerBefore);
    // Another handler replaced ours meanwhile: it is put back, so only our own is undone.
    if (current != handleConnectionLoss)
        XSetIOErrorHandler(current);
}

} // namespace Lumis
