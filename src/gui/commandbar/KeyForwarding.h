#pragma once

class QWidget;

namespace Lumis {

class CommandBar;

/// Lets the command bar's keyboard shortcuts work while \a window has the focus.
///
/// Widgets inside the main window, MDI subwindows included, need nothing: the tools' shortcuts
/// answer anywhere in the main window. A window of its own (a dialog owned by the main window,
/// a lookup-table window) calls this once after it is created; it then carries the tools that
/// answer keys, so a shortcut pressed in it clicks the same tool.
void forwardCommandBarKeys(QWidget *window, const CommandBar &commandBar);

} // namespace Lumis
