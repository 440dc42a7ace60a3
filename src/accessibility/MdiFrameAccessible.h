#pragma once

#include "accessibility/ShownWidgetAccessible.h"

class QMdiSubWindow;

namespace Lumis {

/// What a screen reader reads of a frame of an MDI area (QMdiSubWindow): a window named by its
/// title, focused only while the frame itself holds the focus, as any widget. Qt's own interface
/// tells a frame focused while the focus is anywhere inside it: a reader that asks the window for
/// its focused object (as one does on a key pressed before it heard where the focus went) finds
/// the frame, which the frameless record dialogs and the document leave without a name, and
/// stays on it instead of the control that holds the focus.
class MdiFrameAccessible : public ShownWidgetAccessible
{
public:
    explicit MdiFrameAccessible(QMdiSubWindow *frame);

    /// Makes Qt's accessibility give every QMdiSubWindow this interface (once a run).
    static void install();

    QString text(QAccessible::Text type) const override;
};

} // namespace Lumis
