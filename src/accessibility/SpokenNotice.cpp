/*
 * Gives SpokenNotice the notification role through an accessibility factory installed as the first
 * notice is built, and speaks a message by showing the hidden widget with the message as its name.
 * Deferrals count up and down; messages said meanwhile wait and are shown in order as the last one
 * ends.
 */
#include "accessibility/SpokenNotice.h"

#include <QAccessibleWidget>

#include <utility>

namespace Lumis {

namespace {

QAccessibleInterface *noticeInterface(const QString &className, QObject *object)
{
    // Only a widget of SpokenNotice's class gets this interface; nullptr leaves every other object
    // to the other factories.
    if (className == QLatin1StringView(SpokenNotice::staticMetaObject.className()) && object
        && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    return nullptr;
}

void installNoticeInterface()
{
    // The static is initialised once a run, so the factory is installed once however many notices
    // are built.
    static const bool installed = [] {
        QAccessible::installFactory(noticeInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

SpokenNotice::SpokenNotice(QWidget *parent)
    : QWidget(parent)
{
    installNoticeInterface();
    // Without focus, clicks or room, and hidden until say() shows it, the notice neither takes a
    // key nor shows on screen.
    setObjectName(QStringLiteral("SpokenNotice"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

void SpokenNotice::say(const QString &message)
{
    if (m_deferrals > 0)
        m_waiting << message;
    else
        showMessage(message);
}

void SpokenNotice::showMessage(const QString &message)
{
    // A reader speaks a notification as it shows, and reads its name then: hidden first, the
    // notice shows again for a message said a second time.
    hide();
    setAccessibleName(message);
    show();
}

SpokenNotice::Deferral::Deferral(SpokenNotice &notice)
    : m_notice(notice)
{
    ++m_notice.m_deferrals;
}

SpokenNotice::Deferral::~Deferral()
{
    // Nested deferrals hold the messages until the outermost ends.
    if (--m_notice.m_deferrals > 0)
        return;
    // The list is emptied before the messages are shown, so it starts empty again.
    for (const QString &message : std::exchange(m_notice.m_waiting, {}))
        m_notice.showMessage(message);
}

} // namespace Lumis
