#pragma once

#include <QAccessible>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QtTest/qtestaccessible.h>

/// Records the accessibility events the program sends while this lives, as a screen reader gets
/// them. Qt sends them only while the platform's accessibility is active, as it is while a reader
/// runs; this makes it so, and ends it again.
class ReaderEvents
{
public:
    ReaderEvents()
    {
        QTestAccessibility::initialize();
        setActive(true);
    }
    ~ReaderEvents()
    {
        setActive(false);
        QTestAccessibility::cleanup();
    }
    ReaderEvents(const ReaderEvents &) = delete;
    ReaderEvents &operator=(const ReaderEvents &) = delete;

    static void clear() { QTestAccessibility::clearEvents(); }
    /// Whether an event of the type of \a event, for its object and child, was sent.
    static bool contain(QAccessibleEvent &&event)
    {
        return QTestAccessibility::containsEvent(&event);
    }

private:
    static void setActive(bool active)
    {
        if (QPlatformAccessibility *platform
            = QGuiApplicationPrivate::platformIntegration()->accessibility())
            platform->setActive(active);
    }
};
