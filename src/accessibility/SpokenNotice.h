#pragma once

#include <QStringList>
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

    /// While one lives, the notice's messages wait and are said in turn as it ends, so that a
    /// reader hears them after what it is told meanwhile (where a caret lands).
    class Deferral
    {
    public:
        explicit Deferral(SpokenNotice &notice);
        ~Deferral();
        Deferral(const Deferral &) = delete;
        Deferral &operator=(const Deferral &) = delete;

    private:
        SpokenNotice &m_notice;
    };

private:
    void showMessage(const QString &message);

    int m_deferrals = 0;
    QStringList m_waiting;
};

} // namespace Lumis
