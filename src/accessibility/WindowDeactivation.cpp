#include "accessibility/WindowDeactivation.h"

#include <QApplication>
#include <QEvent>

namespace Lumis {

namespace {
class FocusLossFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    // A widget window does nothing else with its focus loss: the widgets learn of it from the
    // window's deactivation.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        return event->type() == QEvent::FocusOut && watched->isWindowType()
               && watched->inherits("QWidgetWindow");
    }
};
} // namespace

void tellReadersOnlyTheDeactivationOfWindowsLosingTheFocus(QApplication &application)
{
    application.installEventFilter(new FocusLossFilter(&application));
}

} // namespace Lumis
