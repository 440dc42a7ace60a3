#pragma once

#include <QWidget>

namespace Lumis {

/// A message a screen reader speaks once as it is said, while the focus stays where it is: an
/// object of role notification, shown again for each message. Qt's AT-SPI bridge drops
/// QAccessible::Alert, but carries an object's showing, which readers speak for a notification
/// (a notification inside a status bar without its role's name). It takes no room and draws
/// nothing; its message is its accessible name.
class SpokenNotice : public QWidget
{
    Q_OBJECT

public:
    explicit SpokenNotice(QWidget *parent);

    /// Has a screen reader speak \a message, once the window holding the notice shows.
    void say(const QString &message);
};

} // namespace Lumis
