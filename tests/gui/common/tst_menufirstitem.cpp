#include "gui/common/MenuFirstItem.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>

using namespace Lumis;
using namespace Qt::StringLiterals;

class TestMenuFirstItem : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opensAtTheFirstEnabledItem_data();
    void opensAtTheFirstEnabledItem();
};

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
    popUpWithFirstItemCurrent(menu, QPoint(40, 40));
    QVERIFY(menu.isVisible());
    QCOMPARE(menu.activeAction() ? menu.activeAction()->text() : QString(), current);
}

QTEST_MAIN(TestMenuFirstItem)
#include "tst_menufirstitem.moc"
