#pragma once

#include <QAccessibleWidget>

namespace Lumis {

/// What Qt's QAccessibleWidget answers a screen reader for a widget, but a widget the user cannot
/// see (hidden, inside a hidden frame or page, in a window not shown or minimised) refuses a
/// reader's focus: it offers no "SetFocus", so Qt's bridge answers a reader's GrabFocus false, and
/// one asked all the same moves nothing. Qt's own interface hands the focus to a hidden widget of
/// the active window: a voice-control tool that focuses a box by its name reaches a hidden record
/// dialog's first, the reader reads a dialog and a value no one sees, and the keys that follow go
/// there.
class ShownWidgetAccessible : public QAccessibleWidget
{
public:
    using QAccessibleWidget::QAccessibleWidget;

    /// Whether the user can see \a widget: shown, and in no minimised window (a minimised
    /// window's dialogs included), where a widget stays visible to Qt.
    static bool isInSight(const QWidget &widget);

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
};

} // namespace Lumis
