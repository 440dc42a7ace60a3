#include "gui/common/MenuFirstItem.h"

#include "../ScreenReader.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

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
