#pragma once

#include <QAccessible>

namespace Lumis {

/// Whether \a Interface answers for \a widget: every widget of its kind, unless the interface
/// tells otherwise through a static serves(widget).
template<typename Interface, typename Widget>
bool serves(const Widget &widget)
{
    if constexpr (requires { Interface::serves(widget); })
        return Interface::serves(widget);
    else
        return true;
}

/// Has every \a Widget (that the interface serves) answer a reader through \a Interface (made
/// from the widget) rather than through Qt's own interface. The first call installs the factory,
/// once for the whole run; later calls do nothing. A factory installed later than a widget's
/// first interface would not reach it: call this before such widgets are made.
template<typename Widget, typename Interface>
void installInterfaceFor()
{
    static const bool installed = [] {
        QAccessible::installFactory([](const QString &, QObject *object) -> QAccessibleInterface * {
            auto *widget = qobject_cast<Widget *>(object);
            return widget && serves<Interface>(*widget) ? new Interface(widget) : nullptr;
        });
        return true;
    }();
    Q_UNUSED(installed)
}

} // namespace Lumis
