#pragma once

#include <QAccessible>

#include <algorithm>
#include <QtTest/qtestaccessible.h>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

/// While it lives, the program serves a screen reader, as when one joins it, and the events sent
/// to the reader are kept (QTestAccessibility::events()). These are Qt's events inside the
/// program, which Qt's AT-SPI bridge does not all carry to a reader (it drops Alert); what leaves
/// the program is heard on an accessibility bus (tests/accessibility/).
class ScreenReader
{
public:
    ScreenReader()
    {
        QTestAccessibility::initialize();
        clear();
        platform()->setActive(true);
    }

    ~ScreenReader()
    {
        platform()->setActive(false);
        clear();
    }

    ScreenReader(const ScreenReader &) = delete;
    ScreenReader &operator=(const ScreenReader &) = delete;

    /// Forgets the events kept so far. QTestAccessibility keeps copies, which its own
    /// clearEvents() leaves undeleted.
    static void clear()
    {
        const EventList kept = QTestAccessibility::events();
        QTestAccessibility::clearEvents();
        qDeleteAll(kept);
    }

    /// Whether an event of the type of \a event, for its object and child, was sent.
    static bool heard(QAccessibleEvent &&event)
    {
        return QTestAccessibility::containsEvent(&event);
    }

    /// How many events of \a type were sent.
    static qsizetype count(QAccessible::Event type)
    {
        const EventList kept = QTestAccessibility::events();
        return std::count_if(kept.cbegin(), kept.cend(), [type](const QAccessibleEvent *event) {
            return event->type() == type;
        });
    }

    /// The names of the objects announced as alerts so far, as a reader reads them.
    static QStringList alerts()
    {
        QStringList names;
        for (QAccessibleEvent *event : QTestAccessibility::events()) {
            if (event->type() == QAccessible::Alert && event->accessibleInterface())
                names << event->accessibleInterface()->text(QAccessible::Name);
        }
        return names;
    }

    /// The messages of the notifications shown so far, which a reader speaks as they show; each
    /// as its notification names it now.
    static QStringList notices()
    {
        QStringList messages;
        for (QAccessibleEvent *event : QTestAccessibility::events()) {
            QAccessibleInterface *object = event->accessibleInterface();
            if (event->type() == QAccessible::ObjectShow && object
                && object->role() == QAccessible::Notification)
                messages << object->text(QAccessible::Name);
        }
        return messages;
    }

    /// What the last focus event gave the focus, which a reader reads; none before one.
    static QAccessibleInterface *lastFocused()
    {
        const EventList kept = QTestAccessibility::events();
        const auto last
                = std::find_if(kept.crbegin(), kept.crend(), [](const QAccessibleEvent *event) {
                      return event->type() == QAccessible::Focus;
                  });
        return last == kept.crend() ? nullptr : (*last)->accessibleInterface();
    }

private:
    static QPlatformAccessibility *platform()
    {
        return QGuiApplicationPrivate::platformIntegration()->accessibility();
    }
};
