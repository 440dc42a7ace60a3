#pragma once

#include <QAccessible>

#include <algorithm>
#include <QtTest/qtestaccessible.h>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

/// While it lives, the program serves a screen reader, as when one joins it, and the events sent
/// to the reader are kept (QTestAccessibility::events()).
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

private:
    static QPlatformAccessibility *platform()
    {
        return QGuiApplicationPrivate::platformIntegration()->accessibility();
    }
};
