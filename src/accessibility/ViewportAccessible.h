#pragma once

#include <QAccessibleWidget>

namespace Lumis {

/// What a screen reader reads of a scroll area's viewport (the widget a text or a view draws
/// in): what Qt gives one, an unnamed filler, but never focused. The viewport hands its focus to
/// the area (its focus proxy), and Qt reports the area's focus as the viewport's too: a reader
/// that asks what lies under the mouse as the user clicks the text reaches the viewport, finds it
/// focused and turns to it, an unnamed filler, then to the text as it is told focused, reading it
/// twice.
class ViewportAccessible : public QAccessibleWidget
{
public:
    explicit ViewportAccessible(QWidget *viewport);

    /// Makes Qt's accessibility give every scroll area's viewport this interface (once a run).
    static void install();

    /// Whether \a widget is the viewport of a scroll area.
    static bool serves(const QWidget &widget);

    QAccessible::State state() const override;
};

} // namespace Lumis
