#pragma once

#include "ScaledScreens.h"

#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTest>
#include <qpa/qplatformnativeinterface.h>
#include <qpa/qwindowsysteminterface.h>

/// Desktops of several screens whose primary does not begin at (0,0), as a laptop's panel beside
/// or below a larger monitor made primary gives (screen_layouts.json). A ScreenLayout turns the
/// offscreen platform's screens into one of them while it lives: the first screen of a layout is
/// the primary (the running primary screen, moved and resized, so that its ratio and name stay),
/// the others are added with their names (ScaledScreens::named). The caller's scaling
/// (QT_SCALE_FACTOR …) acts on top.
class ScreenLayout
{
public:
    /// The names of the layouts, for a test's rows.
    static QStringList names() { return layouts().keys(); }

    /// Adds the column "layout" and a data row per layout, named after it; a row named
    /// \a oneScreen, when given, comes first and keeps the screens the test started with.
    static void addRows(const char *oneScreen = nullptr)
    {
        QTest::addColumn<QString>("layout");
        if (oneScreen)
            QTest::newRow(oneScreen) << QString();
        for (const QString &layout : names())
            QTest::newRow(qPrintable(layout)) << layout;
    }

    /// Adds the columns "layout" and "screen" and a data row per screen of each layout, named
    /// "<layout>, <screen>": "primary" for its first screen, the others by their names. A row
    /// named \a oneScreen, when given, comes first and keeps the screens the test started with.
    static void addRowsPerScreen(const char *oneScreen = nullptr)
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("screen");
        if (oneScreen)
            QTest::newRow(oneScreen) << QString() << Primary;
        for (const QString &layout : names()) {
            for (const QJsonValue &screen : layouts().value(layout).toArray()) {
                const QString name
                        = screen.toObject().value(QLatin1String("name")).toString(Primary);
                QTest::addRow("%s, %s", qPrintable(layout), qPrintable(name)) << layout << name;
            }
        }
    }

    /// The screen of the layout set named \a name ("primary" for the primary); null for none.
    static QScreen *screenNamed(const QString &name)
    {
        return name == Primary ? QGuiApplication::primaryScreen() : ScaledScreens::named(name);
    }

    /// Puts the top-level \a window over the top-left quarter of the free area of the screen
    /// named \a name (screenNamed()), away from its centre, and answers that screen; null, and
    /// the window left alone, for none.
    static QScreen *putOnScreen(QWidget &window, const QString &name)
    {
        QScreen *screen = screenNamed(name);
        if (screen) {
            const QRect free = screen->availableGeometry();
            window.setGeometry(QRect(free.topLeft() + QPoint(8, 8), free.size() / 2));
        }
        return screen;
    }

    /// Whether the windows made while the layout is set get a frame, a 2-pixel one, as on a
    /// desktop with a window manager; without one, as with none.
    enum class Frames { Kept, None };

    /// Sets the layout named \a name; an empty name leaves the screens the test started with.
    explicit ScreenLayout(const QString &name, Frames frames = Frames::Kept)
    {
        if (name.isEmpty())
            return;
        QJsonArray screens = layouts().value(name).toArray();
        if (screens.isEmpty())
            qFatal("No screen layout \"%s\"", qPrintable(name));
        m_before = configuration();
        QJsonObject primary = m_before.value(QLatin1String("screens")).toArray().first().toObject();
        const QJsonObject place = screens.first().toObject();
        for (auto it = place.begin(); it != place.end(); ++it)
            primary.insert(it.key(), it.value());
        screens.replace(0, primary);
        QJsonObject changed = m_before;
        changed.insert(QLatin1String("screens"), screens);
        if (frames == Frames::None)
            changed.insert(QLatin1String("windowFrameMargins"), false);
        setConfiguration(changed);
    }

    ~ScreenLayout()
    {
        if (!m_before.isEmpty())
            setConfiguration(m_before);
    }

    ScreenLayout(const ScreenLayout &) = delete;
    ScreenLayout &operator=(const ScreenLayout &) = delete;

private:
    static inline const QString Primary = QStringLiteral("primary");

    static const QJsonObject &layouts()
    {
        static const QJsonObject read = [] {
            QFile file(QStringLiteral(LUMIS_SCREEN_LAYOUTS));
            if (!file.open(QIODevice::ReadOnly))
                qFatal("Cannot read %s", LUMIS_SCREEN_LAYOUTS);
            return QJsonDocument::fromJson(file.readAll()).object();
        }();
        return read;
    }

    // The offscreen platform's own means of changing its screens while a program runs.
    static QPlatformNativeInterface *offscreen()
    {
        QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
        if (QGuiApplication::platformName() != QLatin1String("offscreen") || !native)
            qFatal("Screen layouts need the offscreen platform");
        return native;
    }

    static QJsonObject configuration()
    {
        using Get = QJsonObject (*)(QPlatformNativeInterface *);
        QPlatformNativeInterface *native = offscreen();
        return reinterpret_cast<Get>(native->nativeResourceForIntegration("configuration"))(native);
    }

    static void setConfiguration(const QJsonObject &configuration)
    {
        using Set = void (*)(const QJsonObject &, QPlatformNativeInterface *);
        QPlatformNativeInterface *native = offscreen();
        reinterpret_cast<Set>(native->nativeResourceForIntegration("setConfiguration"))(
                configuration, native);
        // A screen's new geometry reaches Qt as a queued event.
        QWindowSystemInterface::flushWindowSystemEvents();
    }

    QJsonObject m_before;
};
