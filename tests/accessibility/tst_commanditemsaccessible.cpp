#include "accessibility/MenuItemAccessible.h"
#include "accessibility/ToolBarButtonAccessible.h"

#include <QAccessible>
#include <QAction>
#include <QHash>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <cstring>
#include <memory>

using namespace Lumis;
using namespace Qt::StringLiterals;

namespace {

/// What a reader reads of an item or button.
struct Reading
{
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QString accelerator;
    QString description;
    QByteArray state; ///< QAccessible::State's bits
    QStringList actions;
    QStringList pressKeys;
    QRect rect;
    QObject *parent = nullptr;
    int childCount = 0;
    QObject *firstChild = nullptr;
    QWindow *window = nullptr;
};

Reading readingOf(QAccessibleInterface &item)
{
    const QAccessible::State state = item.state();
    QAccessibleActionInterface *actions = item.actionInterface();
    QAccessibleInterface *firstChild = item.child(0);
    return Reading{item.role(),
                   item.text(QAccessible::Name),
                   item.text(QAccessible::Accelerator),
                   item.text(QAccessible::Description),
                   QByteArray(reinterpret_cast<const char *>(&state), sizeof state),
                   actions ? actions->actionNames() : QStringList{u"(no action interface)"_s},
                   actions ? actions->keyBindingsForAction(actions->pressAction()) : QStringList{},
                   item.rect(),
                   item.parent() ? item.parent()->object() : nullptr,
                   item.childCount(),
                   firstChild ? firstChild->object() : nullptr,
                   item.window()};
}

} // namespace

/// What a reader reads of the items that run commands, a menu's or menu bar's and a toolbar's
/// button, through MenuItemAccessible and ToolBarButtonAccessible: what Qt's own interfaces read,
/// but a press that would do nothing (the item disabled, or its command refused now) not offered,
/// so that Qt's bridge answers a reader's press a failure instead of True.
class TestCommandItemsAccessible : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void readsAsQtReads_data();
    void readsAsQtReads();
    void pressIsOfferedOnlyWhereItActs_data();
    void pressIsOfferedOnlyWhereItActs();

private:
    QObject *readObject(const QString &item) const;
    QAccessibleInterface *interfaceOf(const QString &item) const;

    std::unique_ptr<QMainWindow> m_window;
    QMenu *m_menu = nullptr;
    QToolBar *m_toolBar = nullptr;
    /// By item name: the action, for a button the action it shows.
    QHash<QString, QAction *> m_items;
    QHash<QString, Reading> m_qtReadings;
    QList<const QAction *> m_refused;
};

void TestCommandItemsAccessible::initTestCase()
{
    m_window = std::make_unique<QMainWindow>();
    m_menu = m_window->menuBar()->addMenu(u"&Arquivo"_s);
    m_items.insert(u"menu title"_s, m_menu->menuAction());
    // As a menu bar's extension keeps, hidden, the titles it showed in a narrow window.
    (new QMenu(m_window.get()))->addAction(m_menu->menuAction());
    m_items.insert(u"plain"_s, m_menu->addAction(u"Sai&r"_s));
    QAction *withKey = m_menu->addAction(u"a&b&&c&d"_s);
    withKey->setShortcut(QKeySequence(u"Ctrl+O"_s));
    m_items.insert(u"shortcut, doubled and second marks"_s, withKey);
    QAction *checked = m_menu->addAction(u"x&&y"_s);
    checked->setCheckable(true);
    checked->setChecked(true);
    m_items.insert(u"checked"_s, checked);
    QAction *disabled = m_menu->addAction(u"&Salvar"_s);
    disabled->setEnabled(false);
    m_items.insert(u"disabled"_s, disabled);
    m_items.insert(u"separator"_s, m_menu->addSeparator());
    QAction *hidden = m_menu->addAction(u"Oculto"_s);
    hidden->setVisible(false);
    m_items.insert(u"hidden"_s, hidden);
    QMenu *submenu = m_menu->addMenu(u"&Tabelas"_s);
    m_items.insert(u"submenu"_s, submenu->menuAction());
    m_items.insert(u"submenu's item"_s, submenu->addAction(u"C&FOP"_s));
    m_toolBar = m_window->addToolBar(u"Barra"_s);
    QAction *button = m_toolBar->addAction(u"&Calculadora"_s);
    button->setToolTip(u"Calculadora do sistema"_s);
    m_items.insert(u"button"_s, button);
    QAction *disabledButton = m_toolBar->addAction(u"Copiar"_s);
    disabledButton->setEnabled(false);
    m_items.insert(u"disabled button"_s, disabledButton);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_menu->popup(m_window->mapToGlobal(QPoint(20, 20)));
    QVERIFY(QTest::qWaitForWindowExposed(m_menu));
    m_menu->setActiveAction(m_items.value(u"plain"_s));

    // Qt's own interfaces first, then dropped once all are read (reading a menu's item makes
    // its siblings' again): Qt asks the factories again for what it holds none.
    for (const QString &item : m_items.keys()) {
        QAccessibleInterface *qts = interfaceOf(item);
        QVERIFY2(qts, qPrintable(item));
        m_qtReadings.insert(item, readingOf(*qts));
    }
    for (const QString &item : m_items.keys())
        QAccessible::deleteAccessibleInterface(
                QAccessible::uniqueId(QAccessible::queryAccessibleInterface(readObject(item))));
    setCommandRefusal([this](const QAction &action) { return m_refused.contains(&action); });
    MenuItemAccessible::install();
    ToolBarButtonAccessible::install();
}

void TestCommandItemsAccessible::cleanupTestCase()
{
    m_window.reset();
}

QObject *TestCommandItemsAccessible::readObject(const QString &item) const
{
    QAction *action = m_items.value(item);
    QWidget *button = m_toolBar->widgetForAction(action);
    return button ? static_cast<QObject *>(button) : action;
}

// As a reader reaches it: an item through its menu, a button as the widget it is.
QAccessibleInterface *TestCommandItemsAccessible::interfaceOf(const QString &item) const
{
    QObject *object = readObject(item);
    if (object != m_items.value(item))
        return QAccessible::queryAccessibleInterface(object);
    auto *action = static_cast<QAction *>(object);
    auto *shownIn = qobject_cast<QWidget *>(action->associatedObjects().value(0));
    QAccessibleInterface *menu = QAccessible::queryAccessibleInterface(shownIn);
    for (int index = 0; menu && index < menu->childCount(); ++index) {
        if (menu->child(index)->object() == action)
            return menu->child(index);
    }
    return nullptr;
}

void TestCommandItemsAccessible::readsAsQtReads_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("keepsQtsActions");
    for (const QString &item :
         {u"menu title"_s, u"plain"_s, u"shortcut, doubled and second marks"_s, u"checked"_s,
          u"separator"_s, u"submenu"_s, u"submenu's item"_s, u"button"_s, u"disabled button"_s})
        QTest::newRow(qPrintable(item)) << item << true;
    // Qt offers the press of a disabled item (a hidden one is disabled too), and does nothing
    // with it.
    QTest::newRow("disabled") << u"disabled"_s << false;
    QTest::newRow("hidden") << u"hidden"_s << false;
}

// Everything a reader reads is Qt's (the active item focused, the shown menu's items in sight):
// a reader hears the menus as before.
void TestCommandItemsAccessible::readsAsQtReads()
{
    QFETCH(QString, item);
    QFETCH(bool, keepsQtsActions);
    QAccessibleInterface *ours = interfaceOf(item);
    QVERIFY(ours);
    QVERIFY2(ours->object() == readObject(item), "not the item's interface");
    const bool isOurs = dynamic_cast<MenuItemAccessible *>(ours)
                        || dynamic_cast<ToolBarButtonAccessible *>(ours);
    QVERIFY2(isOurs, "Qt's own interface answers");
    const Reading read = readingOf(*ours);
    const Reading qts = m_qtReadings.value(item);
    QCOMPARE(read.role, qts.role);
    QCOMPARE(read.name, qts.name);
    QCOMPARE(read.accelerator, qts.accelerator);
    QCOMPARE(read.description, qts.description);
    QCOMPARE(read.state.toHex(), qts.state.toHex());
    QCOMPARE(read.actions, keepsQtsActions ? qts.actions : QStringList());
    QCOMPARE(read.pressKeys, qts.pressKeys);
    QCOMPARE(read.rect, qts.rect);
    QCOMPARE(read.parent, qts.parent);
    QCOMPARE(read.childCount, qts.childCount);
    QCOMPARE(read.firstChild, qts.firstChild);
    QCOMPARE(read.window, qts.window);
}

void TestCommandItemsAccessible::pressIsOfferedOnlyWhereItActs_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<bool>("acts");
    QTest::newRow("item") << u"plain"_s << false << true;
    QTest::newRow("item, refused") << u"plain"_s << true << false;
    QTest::newRow("disabled item") << u"disabled"_s << false << false;
    QTest::newRow("button") << u"button"_s << false << true;
    QTest::newRow("button, refused") << u"button"_s << true << false;
}

// Offered, a press runs the item's command; refused or disabled, the item offers none, and one
// made all the same does nothing.
void TestCommandItemsAccessible::pressIsOfferedOnlyWhereItActs()
{
    QFETCH(QString, item);
    QFETCH(bool, refused);
    QFETCH(bool, acts);
    QAction *action = m_items.value(item);
    if (refused)
        m_refused.append(action);
    const auto stopRefusing = qScopeGuard([this] { m_refused.clear(); });
    QAccessibleActionInterface *actions = interfaceOf(item)->actionInterface();
    QCOMPARE(actions->actionNames().contains(actions->pressAction()), acts);
    QSignalSpy triggered(action, &QAction::triggered);
    actions->doAction(actions->pressAction());
    QCOMPARE(triggered.size(), acts ? 1 : 0);
}

QTEST_MAIN(TestCommandItemsAccessible)
#include "tst_commanditemsaccessible.moc"
