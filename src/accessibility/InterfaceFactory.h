#pragma once

#include <QAccessible>

namespace Lumis {

/// Has every \a Widget answer a reader through \a Interface (made from the widget) rather than
/// through Qt's own interface. The first call installs the factory, once for the whole run; later
/// calls do nothing. A factory installed later than a widget's first interface would not reach
/// it: call this before such widgets are made.
template<typename Widget, typename Interface>
void installInterfaceFor()
{
    static const bool installed = [] {
        QAccessible::installFactory([](const QString &, QObject *object) -> QAccessibleInterface * {
            auto *widget = qobject_cast<Widget *>(object);
            return widget ? new Interface(widget) : nullptr;
        });
        return true;
    }();
    Q_UNUSED(installed)
}

} // namespace Lumis
