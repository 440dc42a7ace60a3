#pragma once

#include <QList>
#include <QObject>

namespace Lumis {

/// Enter in a window's box presses the window's default button on every desktop.
///
/// Qt's GTK theme (a GNOME desktop, or QT_QPA_PLATFORMTHEME=gtk3) adds Return and Enter to the
/// keys that press a button, beside Space. Qt's group box then takes them as a press of its check
/// box, checkable or not, a check box or radio button toggles itself and a list box opens its
/// list: the key never reaches the window, so Enter typed in a box inside a frame, or on a check
/// box or a list box, does nothing. Installed once on the application, this hands those keys
/// past such controls to the window, as Qt does on every other desktop; push buttons keep them.
/// Where the theme leaves the keys alone, so does this: there a control takes Enter first (a
/// table cell's list box commits its choice) and leaves the window what it does not want. The
/// theme's button keys are learned once, as the filter is installed, from how a button takes them.
class EnterReachesWindow : public QObject
{
    Q_OBJECT

public:
    /// Installs the filter on the running application, owned by \a owner.
    static void install(QObject *owner);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    EnterReachesWindow(QObject *owner, QList<int> enterButtonKeys);

    /// Whether \a event presses Return or Enter where the theme makes that key a button key.
    bool isEnterPressingButtons(const QEvent &event) const;

    /// Return and Enter, where the theme makes them keys that press buttons.
    const QList<int> m_enterButtonKeys;
};

} // namespace Lumis
