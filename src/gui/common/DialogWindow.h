#pragma once

#include <Qt>

class QString;
class QWidget;

namespace Lumis {

/// The window flags of a fixed dialog: a title bar with a close box only, no minimise or
/// maximise box. Window managers that follow a window's hints show no other box; the fixed
/// size keeps the others from maximising it.
inline constexpr Qt::WindowFlags FixedDialogFlags
        = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
          | Qt::MSWindowsFixedSizeDialogHint;

/// The width \a window needs for a window manager's title bar to show \a title whole: the
/// title in bold beside the bar's icon and boxes.
int titleBarWidth(const QWidget &window, const QString &title);

} // namespace Lumis
