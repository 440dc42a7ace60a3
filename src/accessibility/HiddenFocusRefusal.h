#pragma once

class QApplication;

namespace Lumis {

/// Keeps a screen reader's request from giving the focus to a widget the user cannot see
/// (hidden, inside a hidden frame or page, in a minimised window), whatever interface answers for
/// the widget: the focus stays where it was, and the reader is told no focus. A window out of
/// sight gives the focus back where it would have as the user returns to it.
///
/// Lumis's own interfaces refuse such a focus themselves (ShownWidgetAccessible); Qt's own, for
/// buttons, check boxes and the like, hand it over, and answer the reader that they did: a
/// voice-control tool that focuses "Editar" by its name reaches a hidden record dialog's first,
/// and the keys that follow go there. Qt tells a reader the focus even of a widget it refused it
/// to (one hidden itself). A request that runs an event loop (a press that opens a dialog) is
/// watched up to the loop.
void refuseReadersFocusOnHiddenWidgets(QApplication &application);

} // namespace Lumis
