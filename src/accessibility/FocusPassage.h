#pragma once

#include <QAccessible>
#include <QPointer>
#include <QWidget>

namespace Lumis {

/// Tells a screen reader where the focus ends in a window, not where it passes on the way. While
/// it lives, no widget of the window is told focused; as it ends, the widget of the window that
/// holds the focus then is told focused, once, if a focus was kept from the reader meanwhile.
/// Other windows (a box the work shows) are told as ever.
///
/// A window that takes the focus back as a dialog ends gives it to the widget that held it before
/// the dialog, or to the first that takes it; a frame of an MDI area shown takes it for the
/// widget inside. A reader turns to each and reads it as it gets there: a widget renamed or gone
/// by then (the empty document area a file replaces, the frame of the document a new one
/// replaces) leaves it with nothing to say, and a common reader may stay there. Unlike a
/// QuietPanelChange, a passage may span an event loop (the wait for a file read). One lives at a
/// time: one begun inside another does nothing, and says so as a critical message, as does a
/// passage handed back an event it passes on, which it drops rather than pass on for ever.
class FocusPassage
{
public:
    explicit FocusPassage(QWidget *window);
    ~FocusPassage();
    Q_DISABLE_COPY_MOVE(FocusPassage)

private:
    static void filter(QAccessibleEvent *event);
    static void pass(QAccessibleEvent *event);

    QPointer<QWidget> m_window;
    QAccessible::UpdateHandler m_previous = nullptr;
    bool m_focusKept = false;
};

} // namespace Lumis
