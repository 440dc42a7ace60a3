#include "gui/common/MenuFirstItem.h"

#include "../ScreenReader.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <memory>

using namespace Lumis;
using namespace Qt::StringLiterals;

class TestMenuFirstItem : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void opensAtTheFirstEnabledItem_data();
    void opensAtTheFirstEnabledItem();
    void itemOfAMenuGoneIsToldInTheNext();
    void itemTheMouseReachedFirstStaysCurrent();
    void releaseOverTheFirstItemChoosesNothing();
    void opensAtAnItemOnlyFromAKey_data();
    void opensAtAnItemOnlyFromAKey();
    void focusIsToldBackOnlyAsEscClosesTheMenu_data();
    void focusIsToldBackOnlyAsEscClosesTheMenu();

private:
    QObject m_owner;
};

void TestMenuFirstItem::initTestCase()
{
    openEveryMenuAtItsFirstItem(&m_owner);
}

void TestMenuFirstItem::opensAtTheFirstEnabledItem_data()
{
    QTest::addColumn<QString>("items");
    QTest::addColumn<QString>("current");
    // "|" a separator, "-" before a name a disabled item, "~" a hidden one.
    QTest::newRow("the first item") << u"Copiar Localizar"_s << u"Copiar"_s;
    QTest::newRow("past a separator, a disabled and a hidden item")
            << u"| -Copiar ~Localizar Calendário"_s << u"Calendário"_s;
    QTest::newRow("none enabled") << u"-Copiar | -Localizar"_s << QString();
}

// A menu opens with its first item a user can choose current, which a reader is told focused.
void TestMenuFirstItem::opensAtTheFirstEnabledItem()
{
    QFETCH(QString, items);
    QFETCH(QString, current);
    QMenu menu;
    for (const QString &item : items.split(u' ')) {
        if (item == u"|") {
            menu.addSeparator();
            continue;
        }
        QAction *action = menu.addAction(item.mid(item.front().isLetter() ? 0 : 1));
        action->setEnabled(!item.startsWith(u'-'));
        action->setVisible(!item.startsWith(u'~'));
    }
    menu.popup(QPoint(40, 40));
    QVERIFY(menu.isVisible());
    // Once on screen: a menu with no item to make current is left as it opened.
    QCoreApplication::processEvents();
    QTRY_COMPARE(menu.activeAction() ? menu.activeAction()->text() : QString(), current);
}

// Qt's bars' menu is built anew at each opening, of the bars' own items: the accessible object an
// item kept from the menu before named that menu, gone, and a reader was told nothing of it.
void TestMenuFirstItem::itemOfAMenuGoneIsToldInTheNext()
{
    QAccessible::setActive(true);
    const auto inactive = qScopeGuard([] { QAccessible::setActive(false); });
    QAction shared(u"Barra de ferramentas"_s);
    for (int time = 1; time <= 2; ++time) {
        auto menu = std::make_unique<QMenu>();
        menu->addAction(&shared);
        menu->popup(QPoint(40, 40));
        QTRY_COMPARE(menu->activeAction(), &shared);
        // As a reader asks for it.
        QAccessibleInterface *item = QAccessible::queryAccessibleInterface(menu.get())->child(0);
        QVERIFY2(item && item->isValid(), qPrintable(u"the item is void, time %1"_s.arg(time)));
        QCOMPARE(item->parent() ? item->parent()->object() : nullptr, menu.get());
        QVERIFY(item->state().focused);
    }
}

// A menu the mouse opens at an item it points at keeps that item.
void TestMenuFirstItem::itemTheMouseReachedFirstStaysCurrent()
{
    QMenu menu;
    menu.addAction(u"Copiar"_s);
    QAction *pointed = menu.addAction(u"Localizar"_s);
    menu.popup(QPoint(40, 40));
    menu.setActiveAction(pointed);
    QCoreApplication::processEvents();
    QCOMPARE(menu.activeAction(), pointed);
}

// A right button pressed outside the menu opens it under the pointer, over its first item, now
// current; its release there chooses nothing.
void TestMenuFirstItem::releaseOverTheFirstItemChoosesNothing()
{
    QMenu menu;
    QAction *first = menu.addAction(u"Copiar"_s);
    const QSignalSpy chosen(first, &QAction::triggered);
    menu.popup(QPoint(40, 40));
    QTRY_COMPARE(menu.activeAction(), first);
    QTest::mouseRelease(&menu, Qt::RightButton, {}, menu.actionGeometry(first).center());
    QCOMPARE(chosen.count(), 0);
    QVERIFY(menu.isVisible());
}

namespace {

// A main window with the program's kinds of menus: the menu bar's, a pop-up of the central widget
// and a toolbar button's.
class MenusWindow : public QMainWindow
{
public:
    MenusWindow()
    {
        menuBar()->addMenu(u"&Arquivo"_s)->addAction(u"Abrir"_s);
        tables = menuBar()->addMenu(u"&Tabelas"_s);
        tables->addAction(u"CFOP"_s);
        tables->addAction(u"Modelos de Documentos Fiscais"_s);
        popUp.addAction(u"Copiar"_s);
        central.setContextMenuPolicy(Qt::CustomContextMenu);
        connect(&central, &QWidget::customContextMenuRequested, this,
                [this](const QPoint &at) { popUp.popup(central.mapToGlobal(at)); });
        setCentralWidget(&central);
        tools.addAction(u"Localizar"_s);
        QToolBar *bar = addToolBar(u"Ferramentas"_s);
        bar->addWidget(&toolButton);
        toolButton.setMenu(&tools);
        toolButton.setPopupMode(QToolButton::InstantPopup);
    }

    QLineEdit central;
    QMenu popUp;
    QMenu *tables = nullptr;
    QMenu tools;
    QToolButton toolButton;
};

// The central widget's pop-up, asked for by the Menu key, as the window system asks after it.
void pressMenuKey(QWidget &widget)
{
    QTest::keyClick(&widget, Qt::Key_Menu);
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(4, 4),
                              widget.mapToGlobal(QPoint(4, 4)));
    QCoreApplication::sendEvent(&widget, &request);
}

} // namespace

void TestMenuFirstItem::opensAtAnItemOnlyFromAKey_data()
{
    QTest::addColumn<QString>("opening");
    QTest::addColumn<QString>("current");
    // clang-format off
    QTest::newRow("menu bar title clicked") << u"click Tabelas"_s     << QString();
    QTest::newRow("Alt+T")                  << u"Alt+T"_s             << u"CFOP"_s;
    QTest::newRow("right click")            << u"right click"_s       << QString();
    QTest::newRow("Menu key")               << u"Menu key"_s          << u"Copiar"_s;
    QTest::newRow("toolbar menu clicked")   << u"click tool button"_s << QString();
    // clang-format on
}

// A menu the mouse opens opens with no item current, as Qt's and GTK's do: Down then reaches its
// first item. One a key opens opens at its first item, told a reader.
void TestMenuFirstItem::opensAtAnItemOnlyFromAKey()
{
    QFETCH(QString, opening);
    QFETCH(QString, current);
    MenusWindow window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.central.setFocus();
    // Read once the menu is on screen, a tick after it showed, and closed: a toolbar button runs
    // its menu's own loop.
    QString seen;
    bool read = false;
    int ticksShown = 0;
    QTimer reader;
    connect(&reader, &QTimer::timeout, this, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu || ++ticksShown < 2)
            return;
        seen = menu->activeAction() ? menu->activeAction()->text() : QString();
        read = true;
        reader.stop();
        menu->hide();
    });
    reader.start(20);
    if (opening == u"click Tabelas")
        QTest::mouseClick(window.menuBar(), Qt::LeftButton, {},
                          window.menuBar()->actionGeometry(window.tables->menuAction()).center());
    else if (opening == u"Alt+T")
        QTest::keyClick(&window.central, Qt::Key_T, Qt::AltModifier);
    else if (opening == u"right click") // as the window system brings it, which asks for the pop-up
        QTest::mouseClick(window.windowHandle(), Qt::RightButton, {},
                          window.central.mapTo(&window, QPoint(4, 4)));
    else if (opening == u"Menu key")
        pressMenuKey(window.central);
    else
        QTest::mouseClick(&window.toolButton, Qt::LeftButton);
    QTRY_VERIFY2(read, "no menu opened");
    QCOMPARE(seen, current);
}

void TestMenuFirstItem::focusIsToldBackOnlyAsEscClosesTheMenu_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("toldBack");
    QTest::newRow("Esc") << int(Qt::Key_Escape) << true;
    // The chosen item's own window is what a reader hears next.
    QTest::newRow("an item chosen") << int(Qt::Key_Return) << false;
}

// Qt gives the focus back to the box as the menu closes and tells a reader nothing of it.
void TestMenuFirstItem::focusIsToldBackOnlyAsEscClosesTheMenu()
{
    QFETCH(int, key);
    QFETCH(bool, toldBack);
    QLineEdit box;
    box.show();
    box.activateWindow();
    box.setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    const ScreenReader reader;
    QMenu menu;
    QAction *first = menu.addAction(u"Copiar"_s);
    const QSignalSpy chosen(first, &QAction::triggered);
    // The box's menu, asked for by its key.
    QTest::keyClick(&box, Qt::Key_Menu);
    menu.popup(box.mapToGlobal(QPoint(0, box.height())));
    QTRY_COMPARE(menu.activeAction(), first);
    ScreenReader::clear();
    QTest::keyClick(&menu, Qt::Key(key));
    QTRY_VERIFY(!menu.isVisible());
    QCOMPARE(chosen.count(), toldBack ? 0 : 1);
    // The telling is queued behind the menu's closing.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QVERIFY2(ScreenReader::heard(QAccessibleEvent(&box, QAccessible::Focus)) == toldBack,
             toldBack ? "Esc closed the menu and the box was not told focused again"
                      : "the box was told focused again as a chosen item closed the menu");
}

QTEST_MAIN(TestMenuFirstItem)
#include "tst_menufirstitem.moc"
