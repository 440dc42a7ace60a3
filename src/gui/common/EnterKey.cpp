#include "gui/common/EnterKey.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

namespace Lumis {

namespace {

// A push button that tells whether a key presses it: Qt's buttons go down on exactly the keys the
// desktop's theme makes button keys (Space everywhere; Return and Enter too in Qt's GTK theme).
// Never shown and in no window, it stays out of the focus and of what a screen reader sees, and
// the key goes to its own handler alone, past the application and its event filters.
class ButtonKeyProbe : public QPushButton
{
public:
    bool goesDownOn(Qt::Key key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        keyPressEvent(&press);
        return isDown();
    }
};

// Which of Return and the keypad's Enter the desktop's theme makes keys that press buttons.
QList<int> enterKeysPressingButtons()
{
    QList<int> keys;
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        if (ButtonKeyProbe().goesDownOn(key))
            keys.append(key);
    }
    return keys;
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
    QCoreApplication::instance()->installEventFilter(
            new EnterReachesWindow(owner, enterKeysPressingButtons()));
}

EnterReachesWindow::EnterReachesWindow(QObject *owner, QList<int> enterButtonKeys)
    : QObject(owner)
    , m_enterButtonKeys(std::move(enterButtonKeys))
{ }

bool EnterReachesWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (!isEnterPressingButtons(*event) || !pressesOnButtonKeys(*watched))
        return false;
    // Left unanswered, the application hands the key on to the control's parent.
    event->ignore();
    return true;
}

bool EnterReachesWindow::isEnterPressingButtons(const QEvent &event) const
{
    return event.type() == QEvent::KeyPress
           && m_enterButtonKeys.contains(static_cast<const QKeyEvent &>(event).key());
}

} // namespace Lumis
