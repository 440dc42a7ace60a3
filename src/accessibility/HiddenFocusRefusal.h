#pragma once

class QApplication;

namespace Lumis {

/// Keeps a screen reader's request from giving the focus to a widget the user cannot see
/// (hidden, inside a hidden frame or page), whatever interface answers for the widget: the focus
/// stays where it was, and the reader is told no focus.
///
/// Lumis's own interfaces refuse such a focus themselves (ShownWidgetAccessible); Qt's own, for
/// buttons, check boxes and the like, hand it over, and answer the reader that they did: a
/// voice-control tool that focuses "Editar" by its name reaches a hidden record dialog's first,
/// and the keys that follow go there. Qt tells a reader the focus even of a widget it refused it
/// to (one hidden itself). A request that runs an event loop (a press that opens a dialog) is
/// watched up to the loop.
void refuseReadersFocusOnHiddenWidgets(QApplication &application);

} // namespace Lumis
