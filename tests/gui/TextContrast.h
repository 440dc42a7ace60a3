#pragma once

#include "colours/ReadableColour.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QPalette>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QWidget>

/// How far text stands out from its background as a window paints it, on the palettes of a
/// light, a dark and a high-contrast desktop. The palettes are built here, so no setting of the
/// caller's desktop reaches the verdict.
namespace TextContrast {

inline const QString Light = QStringLiteral("light");
inline const QString Dark = QStringLiteral("dark");
inline const QString HighContrast = QStringLiteral("high contrast");
inline const QStringList Desktops{Light, Dark, HighContrast};

/// The floor of the design's red text on the light desktop, which keeps the design: the red
/// stands 3.5:1 to 4:1 there, readable but under MinimumTextContrast.
inline constexpr double DesignRedFloor = 3;

/// A palette of \a window and \a base with \a text on both, \a highlight behind selected text.
inline QPalette desktopPalette(const QColor &window, const QColor &base, const QColor &button,
                               const QColor &text, const QColor &highlight,
                               const QColor &highlightedText)
{
    QPalette palette(button, window);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText})
        palette.setColor(role, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, base);
    palette.setColor(QPalette::ToolTipBase, window);
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, highlightedText);
    return palette;
}

/// The palette of the desktop named \a desktop: Qt's own light one, KDE's Breeze Dark, or a
/// high-contrast one of white on black.
inline QPalette desktopPalette(const QString &desktop)
{
    if (desktop == Dark)
        return desktopPalette(QColor(0x2A2E32), QColor(0x1B1E20), QColor(0x31363B),
                              QColor(0xFCFCFC), QColor(0x3DAEE9), QColor(0xFCFCFC));
    if (desktop == HighContrast)
        return desktopPalette(Qt::black, Qt::black, Qt::black, Qt::white, QColor(0x1AEBFF),
                              Qt::black);
    return desktopPalette(QColor(0xEFEFEF), Qt::white, QColor(0xEFEFEF), Qt::black,
                          QColor(0x308CC6), Qt::white);
}

/// The running row's \a column of desktop names.
inline QString rowDesktop(const char *column)
{
    return *static_cast<QString *>(QTest::qData(column, qMetaTypeId<QString>()));
}

/// Hands the application the palette of \a desktop, as Qt hands a running program the palette
/// of a desktop switched between light and dark, and lets its windows take it: Qt posts the
/// change to them.
inline void switchTo(const QString &desktop)
{
    QApplication::setPalette(desktopPalette(desktop));
    QCoreApplication::sendPostedEvents();
}

/// The application takes a desktop's palette while this lives, as a program started on that
/// desktop does: the windows made meanwhile take their colours from it. Made without a
/// desktop, it takes the row's.
class DesktopPalette
{
public:
    DesktopPalette()
        : DesktopPalette(rowDesktop("desktop"))
    { }
    explicit DesktopPalette(const QString &desktop)
        : m_saved(QApplication::palette())
    {
        switchTo(desktop);
    }
    ~DesktopPalette() { QApplication::setPalette(m_saved); }
    DesktopPalette(const DesktopPalette &) = delete;
    DesktopPalette &operator=(const DesktopPalette &) = delete;

private:
    QPalette m_saved;
};

/// The desktop a row's windows are made on, and the one they are read on: the same for a
/// desktop that never switches, another for one switched while the program runs.
struct Session
{
    QString madeOn;
    QString desktop;
};

/// The desktops as the program starts on them, then the switches from the light desktop to the
/// others and back.
// clang-format off
inline const QList<Session> Sessions{
    {Light, Light},
    {Dark, Dark},
    {HighContrast, HighContrast},
    {Light, Dark},
    {Dark, Light},
    {Light, HighContrast},
    {HighContrast, Light},
};
// clang-format on

/// The application takes the palette of the row's "madeOn" desktop while this lives;
/// switchToRowDesktop() then switches it to the row's "desktop".
class DesktopSession : public DesktopPalette
{
public:
    DesktopSession()
        : DesktopPalette(rowDesktop("madeOn"))
    { }
    static void switchToRowDesktop() { switchTo(rowDesktop("desktop")); }
};

/// Text as painted: its background is the commonest colour of the area, its ink the colour
/// there that stands out from that the most.
struct TextReading
{
    QColor background;
    QColor ink;
    double ratio = 1;
};

inline TextReading readText(const QImage &painted)
{
    const QImage area = painted.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x)
            ++counts[area.pixel(x, y)];
    }
    TextReading text;
    int commonest = 0;
    for (auto each = counts.cbegin(); each != counts.cend(); ++each) {
        if (each.value() > commonest) {
            commonest = each.value();
            text.background = QColor(each.key());
        }
    }
    text.ink = text.background;
    for (auto each = counts.cbegin(); each != counts.cend(); ++each) {
        const double ratio = Lumis::contrastRatio(QColor(each.key()), text.background);
        if (ratio > text.ratio) {
            text.ratio = ratio;
            text.ink = QColor(each.key());
        }
    }
    return text;
}

/// Whether \a pixel is \a ink laid over \a background, as the pixels of antialiased text are, at
/// least half covered: small text seldom has a pixel of its full colour.
inline bool isInkOver(const QColor &pixel, const QColor &ink, const QColor &background)
{
    const int pixels[] = {pixel.red(), pixel.green(), pixel.blue()};
    const int inks[] = {ink.red(), ink.green(), ink.blue()};
    const int backgrounds[] = {background.red(), background.green(), background.blue()};
    int widest = 0;
    for (int channel = 1; channel < 3; ++channel) {
        if (qAbs(inks[channel] - backgrounds[channel]) > qAbs(inks[widest] - backgrounds[widest]))
            widest = channel;
    }
    if (inks[widest] == backgrounds[widest])
        return false;
    const double coverage
            = double(pixels[widest] - backgrounds[widest]) / (inks[widest] - backgrounds[widest]);
    for (int channel = 0; channel < 3; ++channel) {
        const double laid
                = backgrounds[channel] + coverage * (inks[channel] - backgrounds[channel]);
        if (qAbs(laid - pixels[channel]) > 3)
            return false;
    }
    return coverage >= 0.5;
}

/// \a area of \a element, in its coordinates, as its window paints it: over whatever lies
/// behind the element.
inline QImage painted(QWidget *element, const QRect &area)
{
    QWidget *window = element->window();
    return window->grab(QRect(element->mapTo(window, area.topLeft()), area.size())).toImage();
}

/// Where \a box writes its title.
inline QRect titleArea(const QGroupBox *box)
{
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    return box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                        box);
}

/// Adds the columns every row of text on a desktop starts with: "desktop", the "ink" and the
/// "background" the design gives the text on the light desktop (an invalid colour: none of its
/// own) and the "floor" its contrast must reach.
inline void addColumns()
{
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<QColor>("ink");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<double>("floor");
}

/// Adds the row "\a element, <desktop>" of those columns.
inline QTestData &newRow(const char *element, const QString &desktop, const QColor &ink,
                         const QColor &background = QColor(),
                         double floor = Lumis::MinimumTextContrast)
{
    return QTest::addRow("%s, %s", element, qPrintable(desktop))
           << desktop << ink << background << floor;
}

/// addColumns() and "madeOn", for rows of Sessions.
inline void addSessionColumns()
{
    addColumns();
    QTest::addColumn<QString>("madeOn");
}

/// Adds the row "\a element, <desktop>", or "\a element, <made on> to <desktop>", of those
/// columns.
inline QTestData &newRow(const char *element, const Session &session, const QColor &ink,
                         const QColor &background = QColor(),
                         double floor = Lumis::MinimumTextContrast)
{
    const QString name = session.madeOn == session.desktop
                                 ? session.desktop
                                 : session.madeOn + QStringLiteral(" to ") + session.desktop;
    return QTest::addRow("%s, %s", element, qPrintable(name))
           << session.desktop << ink << background << floor << session.madeOn;
}

/// Fails the running test when the text in \a area of \a element stands out less than the
/// row's floor from its background, and, on the light desktop, when it is not painted in the
/// design's colours (its ink as antialiased text shows it).
inline void verifyText(QWidget *element, const QRect &area)
{
    QFETCH(QString, desktop);
    QFETCH(QColor, ink);
    QFETCH(QColor, background);
    QFETCH(double, floor);
    const TextReading text = readText(painted(element, area));
    QVERIFY2(text.ratio >= floor, qPrintable(QStringLiteral("%1 on %2 stands %3:1, under %4:1")
                                                     .arg(text.ink.name(), text.background.name())
                                                     .arg(text.ratio, 0, 'f', 2)
                                                     .arg(floor)));
    if (desktop != Light)
        return;
    if (background.isValid())
        QCOMPARE(text.background.name(), background.name());
    if (ink.isValid())
        QVERIFY2(isInkOver(text.ink, ink, text.background),
                 qPrintable(QStringLiteral("%1 on %2 is not the design's %3")
                                    .arg(text.ink.name(), text.background.name(), ink.name())));
}

/// verifyText() where \a element writes its text: a group box's title, a text box's viewport,
/// any other widget's whole area.
inline void verifyTextOf(QWidget *element)
{
    QVERIFY(element);
    if (const auto *frame = qobject_cast<QGroupBox *>(element))
        verifyText(element, titleArea(frame));
    else if (const auto *box = qobject_cast<QAbstractScrollArea *>(element))
        verifyText(box->viewport(), box->viewport()->rect());
    else
        verifyText(element, element->rect());
}

/// Fails the running test unless \a window, shown on the light desktop, looks the same to the
/// pixel once the desktop has switched to dark and back.
inline void verifyLightLooksTheSameAfterDark(QWidget *window)
{
    const QImage before = window->grab().toImage();
    switchTo(Dark);
    window->grab(); // painted on dark, as the user sees it
    switchTo(Light);
    const QImage after = window->grab().toImage().convertToFormat(before.format());
    QCOMPARE(after.size(), before.size());
    int differing = 0;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x)
            differing += before.pixel(x, y) != after.pixel(x, y);
    }
    QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 of %2 pixels differ")
                                                .arg(differing)
                                                .arg(before.width() * before.height())));
}

} // namespace TextContrast
