#include "../gui/ScreenReader.h"
#include "../gui/ScreenLayouts.h"

#include "aux_program/AuxCallQueue.h"
#include "aux_program/AuxWindows.h"
#include "aux_program/ReaderSupport.h"
#include "aux_program/WindowPlacement.h"
#include "aux_program/WorkingScreen.h"
#include "aux_program/clsAux.h"
#include "aux_program/frmCalendario.h"
#include "aux_program/frmCalendarioDropDown.h"
#include "aux_program/frmMsg.h"
#include "calendar_control/CalendarGrid.h"
#include "calendar_control/kvCal.h"
#include "core/common/Twips.h"

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <limits>
#include <map>
#include <memory>

using namespace NorvikAux;
using namespace Qt::StringLiterals;

class TestAuxWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void breaksMessageIntoLines_data();
    void breaksMessageIntoLines();
    void sizesAndPlacesWaitWindow_data();
    void sizesAndPlacesWaitWindow();
    void placesLoadedWaitWindow();
    void placesDropDown_data();
    void placesDropDown();
    void placesWindowsOnThePrimary_data();
    void placesWindowsOnThePrimary();
    void dropDownGoesOnTheFieldsScreen_data();
    void dropDownGoesOnTheFieldsScreen();
    void placesWindowsOnTheWorkingScreen_data();
    void placesWindowsOnTheWorkingScreen();
    void objectsShareOneWaitWindow();
    void windowsStayWhileAnObjectShowingThemLives_data();
    void windowsStayWhileAnObjectShowingThemLives();
    void waitWindowShowsTheLatestRemainingMessage_data();
    void waitWindowShowsTheLatestRemainingMessage();
    void messageBoxHoldsItsWholeText();
    void showsTheTextAsSent_data();
    void showsTheTextAsSent();
    void longMessagesAreCutToTheScreen_data();
    void longMessagesAreCutToTheScreen();
    void everyLineEndBreaksAlike_data();
    void everyLineEndBreaksAlike();
    void updateWithoutShowLoadsWaitWindow();
    void showsCalendarWindow();
    void dropDownReportsPickedDayOnce();
    void dropDownClosesWithoutEvent_data();
    void dropDownClosesWithoutEvent();
    void secondDropDownMovesAndStartsOver();
    void windowClosedByItselfIsLoadedAnew_data();
    void windowClosedByItselfIsLoadedAnew();
    void dropDownGoesWithTheFocusInside();
    void calendarsChooseWithTheKeys_data();
    void calendarsChooseWithTheKeys();
    void waitWindowIsAnnounced();
    void calendarBoxesSayTheirValue_data();
    void calendarBoxesSayTheirValue();

private:
    static void processDeletions();
    static void addCalendarWindowRows();
    QWidget *showCalendar(clsAux &opener, bool dropDown);
    void verifyWindowsPlacedOn(const QRect &screen);
    std::unique_ptr<AuxWindows> m_windows;
    // What the desktop tells of where the user works: nothing, unless a test says.
    WorkingPlace m_workingPlace;
};

namespace {
// 100 twips per character; a text with line breaks measures its widest line.
int fakeWidth(const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(u"\r\n"_s))
        widest = std::max(widest, int(line.size()) * 100);
    return widest;
}

QString repeated(QChar character, int count)
{
    return QString(count, character);
}

// As much text as a client may send, made of \a unit repeated.
QString filled(const QString &unit)
{
    const qsizetype most = AuxCallQueue::MaxWaitingText;
    return unit.repeated(most / unit.size() + 1).left(most);
}

QPoint pixelOfCell(int cell)
{
    return Diarix::CalendarGrid::cellBox(cell, Diarix::CalendarGrid::dayMetrics()).center() / 15;
}
} // namespace

void TestAuxWindows::processDeletions()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestAuxWindows::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    m_windows = std::make_unique<AuxWindows>([this] { return m_workingPlace; });
}

void TestAuxWindows::cleanup()
{
    m_windows->unloadAll();
    processDeletions();
    m_workingPlace = {};
}

void TestAuxWindows::breaksMessageIntoLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("broken");
    const QString word20 = repeated(u'a', 19) + u' '; // 2000 twips with its blank
    const QString long60 = repeated(u'x', 60);        // 6000 twips: wider than a line
    // clang-format off
    QTest::newRow("fits")             << u"Gravando arquivo"_s
                                      << u"\r\nGravando arquivo"_s;
    QTest::newRow("exactly 5300")     << repeated(u'b', 53)
                                      << u"\r\n"_s + repeated(u'b', 53);
    QTest::newRow("break before word") << word20 + word20 + word20 + u"fim"_s
                                       << u"\r\n"_s + word20 + word20 + u"\r\n"_s + word20 + u"fim"_s;
    QTest::newRow("long first word")  << long60 + u" a b"_s
                                      << u"\r\n\r\n"_s + long60 + u" \r\na \r\nb"_s;
    QTest::newRow("client's break")   << word20 + word20 + u"x\r\n"_s + word20 + word20 + u"fim"_s
                                      << u"\r\n"_s + word20 + word20 + u"x\r\n"_s + word20 + word20 + u"fim"_s;
    QTest::newRow("break in long word") << word20 + word20 + repeated(u'y', 20) + u"\r\nz a"_s
                                        << u"\r\n"_s + word20 + word20 + u"\r\n"_s + repeated(u'y', 20) + u"\r\nz a"_s;
    // clang-format on
}

void TestAuxWindows::breaksMessageIntoLines()
{
    QFETCH(QString, text);
    QFETCH(QString, broken);
    QCOMPARE(Module1::QuebraTexto(text, fakeWidth), broken);
}

void TestAuxWindows::sizesAndPlacesWaitWindow_data()
{
    QTest::addColumn<QSize>("message");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QRect>("window");
    // clang-format off
    QTest::newRow("short message")       << QSize(2000, 450)  << QSize(12000, 9000) << QRect(3290, 2070, 5420, 1560);
    QTest::newRow("just below the grow") << QSize(4539, 450)  << QSize(12000, 9000) << QRect(3290, 2070, 5420, 1560);
    QTest::newRow("grows from 4540")     << QSize(4540, 450)  << QSize(12000, 9000) << QRect(3350, 2070, 5300, 1560);
    QTest::newRow("wide and tall")       << QSize(6000, 1500) << QSize(12000, 9000) << QRect(2620, 1850, 6760, 2000);
    QTest::newRow("small screen")        << QSize(2000, 450)  << QSize(4500, 3000)  << QRect(200, 200, 5420, 1560);
    QTest::newRow("half twips rounded")  << QSize(2000, 450)  << QSize(7995, 7995)  << QRect(1288, 1568, 5420, 1560);
    // clang-format on
}

void TestAuxWindows::sizesAndPlacesWaitWindow()
{
    QFETCH(QSize, message);
    QFETCH(QSize, screen);
    QFETCH(QRect, window);
    QCOMPARE(Module1::waitWindowBox(message, screen), window);
}

void TestAuxWindows::placesLoadedWaitWindow()
{
    QCOMPARE(Module1::waitWindowLoadPosition(QSize(5420, 1560), QSize(12000, 9000)),
             QPoint(219, 138));
    QCOMPARE(Module1::waitWindowLoadPosition(QSize(5420, 1560), QSize(5000, 3000)),
             QPoint(200, 200));
}

void TestAuxWindows::placesDropDown_data()
{
    QTest::addColumn<QPoint>("field");
    QTest::addColumn<int>("fieldHeight");
    QTest::addColumn<int>("screenHeight");
    QTest::addColumn<QPoint>("topLeft");
    constexpr int most = std::numeric_limits<int>::max();
    constexpr int least = std::numeric_limits<int>::min();
    // The drop-down measures 2535 × 2265 twips; the screen is 12000 wide.
    // clang-format off
    QTest::newRow("below the field")       << QPoint(100, 200)     << 285   << 9000 << QPoint(1500, 3285);
    QTest::newRow("just fits below")       << QPoint(100, 430)     << 285   << 9000 << QPoint(1500, 6735);
    QTest::newRow("above near the bottom") << QPoint(100, 431)     << 285   << 9000 << QPoint(1500, 4200);
    QTest::newRow("onto the right edge")   << QPoint(790, 200)     << 285   << 9000 << QPoint(9465, 3285);
    QTest::newRow("onto a short screen")   << QPoint(100, 10)      << 285   << 450  << QPoint(1500, 0);
    QTest::newRow("largest arguments")     << QPoint(most, most)   << most  << 9000 << QPoint(9465, 6735);
    QTest::newRow("smallest arguments")    << QPoint(least, least) << least << 9000 << QPoint(0, 0);
    // clang-format on
}

void TestAuxWindows::placesDropDown()
{
    QFETCH(QPoint, field);
    QFETCH(int, fieldHeight);
    QFETCH(int, screenHeight);
    QFETCH(QPoint, topLeft);
    QCOMPARE(Module1::dropDownPosition(field, fieldHeight, QSize(2535, 2265),
                                       QRect(0, 0, 12000, screenHeight)),
             topLeft);
}

void TestAuxWindows::placesWindowsOnThePrimary_data()
{
    ScreenLayout::addRows();
}

// A place on the screen is on the primary screen, counted from its corner, wherever the desktop
// puts that screen.
void TestAuxWindows::placesWindowsOnThePrimary()
{
    QFETCH(QString, layout);
    const ScreenLayout desktop(layout);
    verifyWindowsPlacedOn(QGuiApplication::primaryScreen()->geometry());
}

// The calendar window and the wait window, loaded now, stand at their places on \a screen,
// counted from its corner.
void TestAuxWindows::verifyWindowsPlacedOn(const QRect &screen)
{
    clsAux object(*m_windows);
    object.ExibeCalendario(u"LUMIS"_s);
    QCOMPARE(m_windows->calendarWindow()->pos(), screen.topLeft() + QPoint(200, 90));

    object.ShowAguarde(u"Lendo o arquivo"_s);
    const QRect centred = m_windows->waitWindow()->geometry();
    QVERIFY2(qAbs(centred.center().x() - screen.center().x()) <= 1
                     && qAbs(centred.center().y() + 110 - screen.center().y()) <= 1,
             qPrintable(u"centre %1,%2"_s.arg(centred.center().x()).arg(centred.center().y())));
    // Too tall to centre 110 pixels above the centre: 200 twips below the screen's top.
    object.ShowAguarde(filled(u"W "_s));
    const QRect tall = m_windows->waitWindow()->geometry();
    QCOMPARE(tall.top(), screen.top() + 13);
    QVERIFY(screen.contains(tall));
}

void TestAuxWindows::dropDownGoesOnTheFieldsScreen_data()
{
    QTest::addColumn<QString>("layout"); // empty: the screen the test starts with
    QTest::addColumn<QString>("screen"); // the field's
    QTest::addColumn<bool>("nearBottom");
    const QString primary = u"primary"_s;
    QTest::newRow("near the top") << QString() << primary << false;
    QTest::newRow("near the bottom") << QString() << primary << true;
    for (const QString &layout : ScreenLayout::names()) {
        for (const QString &screen : {primary, u"panel"_s}) {
            for (const bool nearBottom : {false, true}) {
                QTest::addRow("%s, %s, near the %s", qPrintable(layout), qPrintable(screen),
                              nearBottom ? "bottom" : "top")
                        << layout << screen << nearBottom;
            }
        }
    }
    // (100, 20) lies left of the primary and above the panel.
    QTest::newRow("on no screen") << u"primary above the panel"_s << u"none"_s << false;
}

// The drop-down lies on the screen that holds its field, the primary when none does: below the
// field, or above it where that screen's bottom leaves no room, whatever the other screens reach.
void TestAuxWindows::dropDownGoesOnTheFieldsScreen()
{
    QFETCH(QString, layout);
    QFETCH(QString, screen);
    QFETCH(bool, nearBottom);
    const ScreenLayout desktop(layout);
    const QRect home = screen == u"panel"_s ? ScaledScreens::named(screen)->geometry()
                                            : QGuiApplication::primaryScreen()->geometry();
    const QPoint field
            = screen == u"none"_s
                      ? QPoint(100, 20)
                      : home.topLeft() + QPoint(100, nearBottom ? home.height() - 40 : 20);
    clsAux opener(*m_windows);
    opener.ExibeCalendarioDropDown(field.x(), field.y(), 285, QString());
    const QRect dropDown = m_windows->dropDown()->geometry();
    QVERIFY2(home.contains(dropDown),
             qPrintable(u"at %1,%2"_s.arg(dropDown.x()).arg(dropDown.y())));
    QCOMPARE(dropDown.left(), std::max(field.x(), home.left()));
    if (nearBottom)
        QCOMPARE(dropDown.bottom() + 1, field.y());
    else
        QCOMPARE(dropDown.top(), field.y() + 19);
}

void TestAuxWindows::placesWindowsOnTheWorkingScreen_data()
{
    QTest::addColumn<QString>("layout");  // empty: the screen the test starts with
    QTest::addColumn<QString>("active");  // the screen that holds the active window's centre
    QTest::addColumn<QString>("pointer"); // the screen that holds the pointer
    QTest::addColumn<QString>("screen");  // where the windows go
    // A screen: "primary", "panel", "none" (on no screen) or empty (not known).
    const QString primary = u"primary"_s;
    const QString panel = u"panel"_s;
    const QString none = u"none"_s;
    const QString unknown;
    struct Case
    {
        const char *name;
        QString active;
        QString pointer;
        QString screen;
    };
    // clang-format off
    const Case cases[] = {
        {"active window on the panel",                         panel,   unknown, panel},
        {"active window on the primary",                       primary, unknown, primary},
        {"pointer on the panel",                               unknown, panel,   panel},
        {"pointer on the primary",                             unknown, primary, primary},
        {"active window on the primary, pointer on the panel", primary, panel,   primary},
        {"active window on the panel, pointer on the primary", panel,   primary, panel},
        {"active window on no screen, pointer on the panel",   none,    panel,   panel},
        {"both on no screen",                                  none,    none,    primary},
        {"neither known",                                      unknown, unknown, primary},
    };
    // clang-format on
    for (const QString &layout : ScreenLayout::names()) {
        for (const Case &row : cases) {
            QTest::addRow("%s, %s", qPrintable(layout), row.name)
                    << layout << row.active << row.pointer << row.screen;
        }
    }
    QTest::newRow("one screen, active window on it") << QString() << primary << none << primary;
    QTest::newRow("one screen, both on no screen") << QString() << none << none << primary;
}

// The calendar window and the wait window go on the screen of the active window, else on the
// pointer's, else on the primary, and stand at their places counted from that screen's corner.
void TestAuxWindows::placesWindowsOnTheWorkingScreen()
{
    QFETCH(QString, layout);
    QFETCH(QString, active);
    QFETCH(QString, pointer);
    QFETCH(QString, screen);
    const ScreenLayout desktop(layout);
    const auto geometryOf
            = [](const QString &name) { return ScreenLayout::screenNamed(name)->geometry(); };
    // Off every screen: up and left of the desktop's corner. A window there reaches onto a
    // screen, but its centre lies on none.
    const QPoint outside
            = QGuiApplication::primaryScreen()->virtualGeometry().topLeft() - QPoint(100, 100);
    if (active == u"none"_s)
        m_workingPlace.activeWindow = QRect(outside - QPoint(300, 200), QSize(600, 400));
    else if (!active.isEmpty())
        m_workingPlace.activeWindow = geometryOf(active).adjusted(20, 20, -200, -200);
    if (pointer == u"none"_s)
        m_workingPlace.pointer = outside;
    else if (!pointer.isEmpty())
        m_workingPlace.pointer = geometryOf(pointer).center();
    verifyWindowsPlacedOn(geometryOf(screen));
}

void TestAuxWindows::objectsShareOneWaitWindow()
{
    auto first = std::make_unique<clsAux>(*m_windows);
    auto second = std::make_unique<clsAux>(*m_windows);
    first->ShowAguarde(u"  Lendo o arquivo  "_s);
    QPointer<frmMsg> window = m_windows->waitWindow();
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->findChild<QLabel *>(u"Label1"_s)->text(), u"Aguarde..."_s);
    QCOMPARE(window->findChild<QLabel *>(u"Text1"_s)->text(), u"\nLendo o arquivo"_s);
    QCOMPARE(window->size(), QSize(5420 / 15, 1560 / 15));
    // Where the placement rule puts the smallest window, in whole pixels.
    const QRect box = Module1::waitWindowBox(QSize(0, 0), window->screenSize());
    QCOMPARE(window->pos(), Lumis::twipsToPixels(box.topLeft()));

    second->ShowAguarde(u"Gravando"_s);
    QCOMPARE(m_windows->waitWindow(), window.data());
    QCOMPARE(window->findChild<QLabel *>(u"Text1"_s)->text(), u"\nGravando"_s);

    first.reset(); // the window still shows for the second, its message too
    QCOMPARE(m_windows->waitWindow(), window.data());
    QCOMPARE(window->findChild<QLabel *>(u"Text1"_s)->text(), u"\nGravando"_s);
    second->HideAguarde();
    QVERIFY(!m_windows->waitWindow());
    processDeletions();
    QVERIFY(!window);
    second->HideAguarde(); // not loaded: nothing happens
}

void TestAuxWindows::windowsStayWhileAnObjectShowingThemLives_data()
{
    // What each object shows, in turn ("first calendar": the first object shows the calendar
    // window), which object then ends, and the windows loaded after its end.
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QStringList>("loaded");
    const QString first = u"first"_s;
    const QString second = u"second"_s;
    const QStringList all{u"calendar"_s, u"wait"_s, u"drop-down"_s};
    const QStringList shownByFirst{u"first calendar"_s, u"first wait"_s, u"first drop-down"_s};
    QTest::newRow("another object's windows stay") << shownByFirst << second << all;
    QTest::newRow("its own windows close") << shownByFirst << first << QStringList();
    QTest::newRow("windows both showed stay")
            << QStringList{u"first calendar"_s, u"second calendar"_s, u"second wait"_s,
                           u"first wait"_s}
            << first << QStringList{u"calendar"_s, u"wait"_s};
    // The drop-down reports to its last opener only.
    QTest::newRow("a drop-down opened again stays")
            << QStringList{u"first drop-down"_s, u"second drop-down"_s} << first
            << QStringList{u"drop-down"_s};
    QTest::newRow("a drop-down goes with its last opener")
            << QStringList{u"first drop-down"_s, u"second drop-down"_s} << second << QStringList();
}

// One program serves the objects of several clients: one client's end leaves open the windows
// another client's object showed.
void TestAuxWindows::windowsStayWhileAnObjectShowingThemLives()
{
    QFETCH(QStringList, shown);
    QFETCH(QString, ending);
    QFETCH(QStringList, loaded);
    std::map<QString, std::unique_ptr<clsAux>> objects;
    for (const QString &name : {u"first"_s, u"second"_s})
        objects[name] = std::make_unique<clsAux>(*m_windows);
    for (const QString &step : shown) {
        clsAux &object = *objects.at(step.section(u' ', 0, 0));
        const QString window = step.section(u' ', 1);
        if (window == u"calendar"_s)
            object.ExibeCalendario(u"LUMIS"_s);
        else if (window == u"wait"_s)
            object.ShowAguarde(u"Aguarde"_s);
        else
            object.ExibeCalendarioDropDown(20, 20, 285, QString());
    }
    objects.erase(ending);
    QStringList stillLoaded;
    if (m_windows->calendarWindow())
        stillLoaded << u"calendar"_s;
    if (m_windows->waitWindow())
        stillLoaded << u"wait"_s;
    if (m_windows->dropDown())
        stillLoaded << u"drop-down"_s;
    QCOMPARE(stillLoaded, loaded);
}

void TestAuxWindows::waitWindowShowsTheLatestRemainingMessage_data()
{
    // Who shows which message, in turn ("b Gravando": client b shows "Gravando"), which clients
    // then end, one by one, and the message the window shows after each end.
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("ending");
    QTest::addColumn<QStringList>("messages");
    const QStringList inTurn{u"a Lendo"_s, u"b Gravando"_s, u"c Conferindo"_s};
    QTest::newRow("the latest client leaves first")
            << inTurn << QStringList{u"c"_s, u"b"_s} << QStringList{u"Gravando"_s, u"Lendo"_s};
    QTest::newRow("the oldest client leaves first")
            << inTurn << QStringList{u"a"_s, u"b"_s}
            << QStringList{u"Conferindo"_s, u"Conferindo"_s};
    QTest::newRow("the middle client leaves first")
            << inTurn << QStringList{u"b"_s, u"c"_s} << QStringList{u"Conferindo"_s, u"Lendo"_s};
    QTest::newRow("a message shown again is the latest")
            << inTurn + QStringList{u"a Calculando"_s} << QStringList{u"a"_s, u"c"_s}
            << QStringList{u"Conferindo"_s, u"Gravando"_s};
}

// Three clients share the wait window: as they leave, it shows the latest message of those
// still holding it, never an older one's words.
void TestAuxWindows::waitWindowShowsTheLatestRemainingMessage()
{
    QFETCH(QStringList, shown);
    QFETCH(QStringList, ending);
    QFETCH(QStringList, messages);
    std::map<QString, std::unique_ptr<clsAux>> clients;
    for (const QString &name : {u"a"_s, u"b"_s, u"c"_s})
        clients[name] = std::make_unique<clsAux>(*m_windows);
    for (const QString &step : shown)
        clients.at(step.section(u' ', 0, 0))->ShowAguarde(step.section(u' ', 1));
    for (qsizetype i = 0; i < ending.size(); ++i) {
        clients.erase(ending[i]);
        QVERIFY(m_windows->waitWindow());
        const QString text = m_windows->waitWindow()->findChild<QLabel *>(u"Text1"_s)->text();
        QVERIFY2(text == u"\n"_s + messages[i],
                 qPrintable(u"after client %1 left, the wait window shows \"%2\", not the latest "
                            u"remaining client's message \"%3\""_s.arg(ending[i], text.trimmed(),
                                                                       messages[i])));
    }
}

void TestAuxWindows::messageBoxHoldsItsWholeText()
{
    clsAux object(*m_windows);
    object.ShowAguarde(u"O arquivo selecionado contém um número muito grande de registros e a "
                       "verificação completa de todos os campos pode levar vários minutos para "
                       "terminar; por favor aguarde até o fim."_s);
    const auto *text = m_windows->waitWindow()->findChild<QLabel *>(u"Text1"_s);
    QVERIFY(text->text().endsWith(u"aguarde até o fim."_s));
    QVERIFY2(text->contentsRect().contains(QRect(QPoint(), text->sizeHint())),
             qPrintable(u"%1x%2 shows %3x%4"_s.arg(text->width())
                                .arg(text->height())
                                .arg(text->sizeHint().width())
                                .arg(text->sizeHint().height())));
}

void TestAuxWindows::showsTheTextAsSent_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("tags") << u"<b>Arquivo</b> <i>exemplo</i>"_s;
    QTest::newRow("an escaped bracket") << u"Valor &lt; 10"_s;
}

// The box shows the characters the client sent, on the lines the window was measured for: tags and
// entities are text like any other.
void TestAuxWindows::showsTheTextAsSent()
{
    QFETCH(QString, text);
    clsAux object(*m_windows);
    object.ShowAguarde(text);
    const auto *box = m_windows->waitWindow()->findChild<QLabel *>(u"Text1"_s);
    const QString shown = u"\n"_s + text;
    QCOMPARE(box->text(), shown);
    QCOMPARE(box->sizeHint(), box->fontMetrics().boundingRect(QRect(), Qt::AlignTop, shown).size());
}

void TestAuxWindows::longMessagesAreCutToTheScreen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("family"); // of the application's font; empty for the default
    QTest::addColumn<bool>("cut");
    // Georgian, missing from Liberation Sans, is drawn in DejaVu Sans, whose lines are taller.
    // Tag characters take no room, so a line of them is never elided: the cut after so many
    // characters ends it, once between two surrogate pairs and once inside one.
    const QString tags = filled(QString::fromUcs4(U"\U000E0061"));
    // clang-format off
    QTest::newRow("\"W\\n\" repeated") << filled(u"W\n"_s)                               << QString()            << true;
    QTest::newRow("\"W\\r\" repeated") << filled(u"W\r"_s)                               << QString()            << true;
    QTest::newRow("plain newlines")    << filled(u"\n"_s)                                << QString()            << true;
    QTest::newRow("line separators")   << filled(u"W"_s + QChar::LineSeparator)          << QString()            << true;
    QTest::newRow("taller lines")      << filled(u"ქართული\r\n"_s)                       << u"Liberation Sans"_s << true;
    QTest::newRow("long words")        << filled(QString(999, u'x') + u' ')              << QString()            << true;
    QTest::newRow("one long word")     << filled(u"x"_s)                                 << QString()            << true;
    QTest::newRow("twenty lines")      << u"Registro lido\r\n"_s.repeated(19) + u"Fim"_s << QString()            << false;
    QTest::newRow("pairs cut, even")   << u"Aguarde\n"_s + tags                          << QString()            << true;
    QTest::newRow("pairs cut, odd")    << u"Aguarde!\n"_s + tags                         << QString()            << true;
    // clang-format on
}

// The window stays on the screen, showing its whole text box, whatever a client may send; a cut
// ends in an ellipsis, never after half a surrogate pair, and a message that fits is shown whole.
void TestAuxWindows::longMessagesAreCutToTheScreen()
{
    QFETCH(QString, text);
    QFETCH(QString, family);
    QFETCH(bool, cut);
    const QFont applicationFont = QApplication::font();
    const auto restoreFont = qScopeGuard([&] { QApplication::setFont(applicationFont); });
    if (!family.isEmpty()) {
        QFont font = applicationFont;
        font.setFamilies({family});
        QCOMPARE(QFontInfo(font).family(), family); // not a stand-in
        QApplication::setFont(font);
    }
    clsAux object(*m_windows);
    object.ShowAguarde(text);
    const frmMsg *window = m_windows->waitWindow();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(screen.contains(window->geometry()),
             qPrintable(u"%1x%2 at %3,%4"_s.arg(window->width())
                                .arg(window->height())
                                .arg(window->x())
                                .arg(window->y())));
    const auto *box = window->findChild<QLabel *>(u"Text1"_s);
    QVERIFY(box->contentsRect().contains(QRect(QPoint(), box->sizeHint())));
    QVERIFY(QStringView(box->text()).isValidUtf16());
    if (cut)
        QVERIFY(box->text().endsWith(u'…'));
    else
        QCOMPARE(box->text(), u"\n"_s + QString(text).replace(u"\r\n"_s, u"\n"_s));
}

void TestAuxWindows::everyLineEndBreaksAlike_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("lineEnd");
    const QString twoLines = u"Primeira linha da mensagem do programa cliente\r\n"
                             u"Segunda linha da mensagem do programa cliente"_s;
    const QString column = filled(u"W\r\n"_s);
    // clang-format off
    QTest::newRow("two lines, LF")        << twoLines << u"\n"_s;
    QTest::newRow("two lines, CR")        << twoLines << u"\r"_s;
    QTest::newRow("two lines, U+2028")    << twoLines << QString(QChar::LineSeparator);
    QTest::newRow("a column cut, LF")     << column   << u"\n"_s;
    QTest::newRow("a column cut, CR")     << column   << u"\r"_s;
    QTest::newRow("a column cut, U+2028") << column   << QString(QChar::LineSeparator);
    // clang-format on
}

// LF, CR and U+2028 end a line as CR LF does: the message is broken, measured and cut the same.
void TestAuxWindows::everyLineEndBreaksAlike()
{
    QFETCH(QString, text);
    QFETCH(QString, lineEnd);
    clsAux object(*m_windows);
    object.ShowAguarde(text);
    const frmMsg *window = m_windows->waitWindow();
    const auto *box = window->findChild<QLabel *>(u"Text1"_s);
    const QString shown = box->text();
    const QSize size = window->size();

    object.ShowAguarde(QString(text).replace(u"\r\n"_s, lineEnd));
    QCOMPARE(box->text(), shown);
    QCOMPARE(window->size(), size);
}

void TestAuxWindows::updateWithoutShowLoadsWaitWindow()
{
    clsAux object(*m_windows);
    object.AtualizaMsgAguarde(u"Conferindo"_s);
    QVERIFY(m_windows->waitWindow() && m_windows->waitWindow()->isVisible());
    QVERIFY(m_windows->waitWindow()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    object.HideAguarde();
    QVERIFY(!m_windows->waitWindow());
}

void TestAuxWindows::showsCalendarWindow()
{
    clsAux object(*m_windows);
    object.ExibeCalendario(u"LUMIS"_s);
    QPointer<frmCalendario> window = m_windows->calendarWindow();
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->windowTitle(), u"LUMIS"_s);
    QCOMPARE(window->pos(), QPoint(200, 90));
    QVERIFY(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    object.ExibeCalendario(u"OUTRO"_s);
    QCOMPARE(m_windows->calendarWindow(), window.data());
    QCOMPARE(window->windowTitle(), u"OUTRO"_s);

    QSignalSpy picked(window->findChild<Diarix::kvCal *>(), &Diarix::kvCal::DataSelecionada);
    QWidget *picture = window->findChild<QWidget *>(u"picCalendar"_s);
    QTest::mouseClick(picture, Qt::LeftButton, {}, pixelOfCell(20));
    QCOMPARE(picked.count(), 1); // selected in place; nobody is told
    QVERIFY(window->isVisible());

    window->findChild<QComboBox *>(u"cboMonth"_s)->setFocus();
    QTest::keyClick(window->findChild<QComboBox *>(u"cboMonth"_s), Qt::Key_Escape);
    processDeletions();
    QVERIFY(!window);
}

void TestAuxWindows::dropDownReportsPickedDayOnce()
{
    clsAux opener(*m_windows);
    QSignalSpy picked(&opener, &clsAux::DataSelecionada);
    const quint64 id = opener.ExibeCalendarioDropDown(100, 200, 285, u"01/08/2026"_s);
    QPointer<frmCalendarioDropDown> dropDown = m_windows->dropDown();
    QVERIFY(dropDown && dropDown->isVisible());
    QCOMPARE(id, quint64(dropDown->winId()));
    QCOMPARE(dropDown->pos(), QPoint(100, 219)); // 3285 twips
    QCOMPARE(dropDown->size(), QSize(2535 / 15, 2265 / 15));

    QTest::mouseClick(dropDown->findChild<QWidget *>(u"picCalendar"_s), Qt::LeftButton, {},
                      pixelOfCell(20));
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked.at(0).at(0).toDate(), QDate(2026, 8, 15));
    processDeletions();
    QVERIFY(!dropDown);
    QCOMPARE(picked.count(), 1);
}

void TestAuxWindows::dropDownClosesWithoutEvent_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Esc") << u"escape"_s;
    QTest::newRow("focus elsewhere") << u"focus"_s;
    QTest::newRow("application switch") << u"switch"_s;
}

void TestAuxWindows::dropDownClosesWithoutEvent()
{
    QFETCH(QString, how);
    clsAux opener(*m_windows);
    QSignalSpy picked(&opener, &clsAux::DataSelecionada);
    opener.ExibeCalendario(u"LUMIS"_s);
    opener.ExibeCalendarioDropDown(100, 200, 285, QString());
    QPointer<frmCalendarioDropDown> dropDown = m_windows->dropDown();
    QVERIFY(dropDown->isVisible());
    QWidget *picture = dropDown->findChild<QWidget *>(u"picCalendar"_s);
    if (how == u"escape"_s) {
        QTest::keyClick(picture, Qt::Key_Escape);
    } else if (how == u"focus"_s) {
        QWidget *elsewhere = m_windows->calendarWindow()->findChild<QComboBox *>(u"cboYear"_s);
        m_windows->calendarWindow()->activateWindow();
        elsewhere->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(!dropDown || !dropDown->isVisible(), 2000);
    } else {
        Q_EMIT qApp->applicationStateChanged(Qt::ApplicationInactive);
    }
    processDeletions();
    QVERIFY(!dropDown);
    QCOMPARE(picked.count(), 0);
}

void TestAuxWindows::secondDropDownMovesAndStartsOver()
{
    clsAux first(*m_windows);
    clsAux second(*m_windows);
    QSignalSpy firstPicked(&first, &clsAux::DataSelecionada);
    QSignalSpy secondPicked(&second, &clsAux::DataSelecionada);
    const quint64 id = first.ExibeCalendarioDropDown(100, 200, 285, u"10/03/2027"_s);
    QPointer<frmCalendarioDropDown> dropDown = m_windows->dropDown();
    // Near the corner, the drop-down fits below the field also on a screen of a few hundred
    // pixels, as a screen that Qt scales is.
    QCOMPARE(second.ExibeCalendarioDropDown(20, 20, 285, u"ontem"_s), id);
    QCOMPARE(m_windows->dropDown(), dropDown.data());
    QCOMPARE(dropDown->pos(), QPoint(20, 39));
    QVERIFY(dropDown->isVisible());
    const QDate today = QDate::currentDate();
    QCOMPARE(dropDown->findChild<QComboBox *>(u"cboYear"_s)->currentText(),
             QString::number(today.year()));
    QCOMPARE(dropDown->findChild<QComboBox *>(u"cboMonth"_s)->currentIndex(), today.month() - 1);

    const QDate firstOfMonth(today.year(), today.month(), 1);
    QTest::mouseClick(dropDown->findChild<QWidget *>(u"picCalendar"_s), Qt::LeftButton, {},
                      pixelOfCell(Diarix::CalendarGrid::cellOfDate(firstOfMonth)));
    QCOMPARE(firstPicked.count(), 0);
    QCOMPARE(secondPicked.count(), 1);
    QCOMPARE(secondPicked.at(0).at(0).toDate(), firstOfMonth);
}

void TestAuxWindows::addCalendarWindowRows()
{
    QTest::addColumn<bool>("dropDown");
    QTest::newRow("calendar") << false;
    QTest::newRow("drop-down") << true;
}

// Shows the calendar window, or the drop-down when \a dropDown, for \a opener.
QWidget *TestAuxWindows::showCalendar(clsAux &opener, bool dropDown)
{
    if (dropDown) {
        opener.ExibeCalendarioDropDown(100, 200, 285, QString());
        return m_windows->dropDown();
    }
    opener.ExibeCalendario(u"LUMIS"_s);
    return m_windows->calendarWindow();
}

void TestAuxWindows::windowClosedByItselfIsLoadedAnew_data()
{
    addCalendarWindowRows();
}

// A window the user closed goes only when the event loop next runs; a call coming first must not
// show that window again, only to see it go.
void TestAuxWindows::windowClosedByItselfIsLoadedAnew()
{
    QFETCH(bool, dropDown);
    clsAux opener(*m_windows);
    QPointer<QWidget> closed = showCalendar(opener, dropDown);
    QTest::keyClick(closed->findChild<QComboBox *>(u"cboMonth"_s), Qt::Key_Escape);
    QPointer<QWidget> shown = showCalendar(opener, dropDown);
    processDeletions();
    QVERIFY(shown && shown->isVisible());
}

// A window's deletion moves the focus out of it; the window must not hear of that any more.
void TestAuxWindows::dropDownGoesWithTheFocusInside()
{
    clsAux opener(*m_windows);
    opener.ExibeCalendarioDropDown(100, 200, 285, QString());
    QWidget *dropDown = m_windows->dropDown();
    QVERIFY(QTest::qWaitForWindowActive(dropDown));
    dropDown->findChild<QComboBox *>(u"cboMonth"_s)->setFocus();
    QVERIFY(dropDown->isAncestorOf(QApplication::focusWidget()));
    delete dropDown;
    QVERIFY(!m_windows->dropDown());
}

void TestAuxWindows::calendarsChooseWithTheKeys_data()
{
    addCalendarWindowRows();
}

// The calendar takes the focus as its window opens; the keys pick a day as a click does: the
// drop-down reports it and closes, the calendar window only selects it.
void TestAuxWindows::calendarsChooseWithTheKeys()
{
    QFETCH(bool, dropDown);
    clsAux opener(*m_windows);
    QSignalSpy reported(&opener, &clsAux::DataSelecionada);
    QPointer<QWidget> window = showCalendar(opener, dropDown);
    window->findChild<Diarix::kvCal *>()->SetData(u"01/08/2026"_s);
    QVERIFY(QTest::qWaitForWindowActive(window));
    QWidget *picture = window->findChild<QWidget *>(u"picCalendar"_s);
    QCOMPARE(QApplication::focusWidget(), picture);
    QSignalSpy picked(window->findChild<Diarix::kvCal *>(), &Diarix::kvCal::DataSelecionada);
    QTest::keyClick(picture, Qt::Key_Right);
    QTest::keyClick(picture, Qt::Key_Return);
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked.at(0).at(0).toDate(), QDate(2026, 8, 2));
    processDeletions();
    QCOMPARE(bool(window), !dropDown);
    QCOMPARE(reported.count(), dropDown ? 1 : 0);
}

// A reader reads the wait window with its message as it shows, and hears each new message once.
void TestAuxWindows::waitWindowIsAnnounced()
{
    const ScreenReader screenReader;
    clsAux object(*m_windows);
    object.ShowAguarde(u"Gravando arquivo"_s);
    frmMsg *window = m_windows->waitWindow();
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(window);
    QCOMPARE(reader->text(QAccessible::Name), u"Aguarde..."_s);
    QCOMPARE(reader->text(QAccessible::Description), u"Gravando arquivo"_s);
    QCOMPARE(screenReader.notices(), QStringList());
    object.AtualizaMsgAguarde(u"Conferindo registros"_s);
    object.AtualizaMsgAguarde(u"Conferindo registros"_s);
    QCOMPARE(screenReader.notices(), QStringList{u"Conferindo registros"_s});
    QCOMPARE(reader->text(QAccessible::Description), u"Conferindo registros"_s);
}

void TestAuxWindows::calendarBoxesSayTheirValue_data()
{
    addCalendarWindowRows();
}

// The month box reads with its value as a text, where a reader takes a box's value from, and
// says the month the keys give it, once.
void TestAuxWindows::calendarBoxesSayTheirValue()
{
    QFETCH(bool, dropDown);
    readBoxesWithTheirValue();
    const ScreenReader screenReader;
    clsAux opener(*m_windows);
    QPointer<QWidget> window = showCalendar(opener, dropDown);
    window->findChild<Diarix::kvCal *>()->SetData(u"01/08/2026"_s);
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto *month = window->findChild<QComboBox *>(u"cboMonth"_s);
    month->setFocus();
    QAccessibleTextInterface *value = QAccessible::queryAccessibleInterface(month)->textInterface();
    QVERIFY2(value, "the month box has no text to read");
    QCOMPARE(value->text(0, value->characterCount()), month->itemText(7));

    QTest::keyClick(month, Qt::Key_Down);
    QCOMPARE(month->currentIndex(), 8);
    QCOMPARE(screenReader.notices(), QStringList{month->itemText(8)});
}

QTEST_MAIN(TestAuxWindows)
#include "tst_auxwindows.moc"
