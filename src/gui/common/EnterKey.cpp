#include "gui/common/EnterKey.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <qpa/qplatformtheme.h>
#include <private/qguiapplication_p.h>

namespace Lumis {

namespace {

// Return and the keypad's Enter press a button only where the desktop's theme says so; elsewhere
// the control takes them first, as a table cell's list box does to commit its choice.
bool themeMakesButtonKey(Qt::Key key)
{
    const QPlatformTheme *theme = QGuiApplicationPrivate::platformTheme();
    return theme
           && theme->themeHint(QPlatformTheme::ButtonPressKeys)
                      .value<QList<Qt::Key>>()
                      .contains(key);
}

bool isEnterPressingButtons(const QEvent &event)
{
    if (event.type() != QEvent::KeyPress)
        return false;
    const auto key = Qt::Key(static_cast<const QKeyEvent &>(event).key());
    return (key == Qt::Key_Return || key == Qt::Key_Enter) && themeMakesButtonKey(key);
}

// The controls that take Enter as a press of their own only where the desktop's theme makes it
// a button key: a list box opens its list then.
bool pressesOnButtonKeys(const QObject &control)
{
    if (const auto *list = qobject_cast<const QComboBox *>(&control))
        return !list->isEditable();
    return qobject_cast<const QGroupBox *>(&control) || qobject_cast<const QCheckBox *>(&control)
           || qobject_cast<const QRadioButton *>(&control);
}

} // namespace

void EnterReachesWindow::install(QObject *owner)
{
    QCoreApplication::instance()->installEventFilter(new EnterReachesWindow(owner));
}

bool EnterReachesWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (!isEnterPressingButtons(*event) || !pressesOnButtonKeys(*watched))
        return false;
    // Left unanswered, the application hands the key on to the control's parent.
    event->ignore();
    return true;
}

} // namespace Lumis
