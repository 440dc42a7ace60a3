/*
 * Answers a reader for a QAction shown in a menu or menu bar, through an interface built on the
 * action rather than on a widget. owner() picks the menu or bar that places the item, and the
 * parent, window, screen rectangle and the focused, invisible and hot-tracked states all come from
 * it; an item with no such owner is invalid. The item's submenu, when it has one, is its single
 * child. A press is offered only while the action is enabled and the refusal set through
 * setCommandRefusal does not refuse it, and an item with a submenu offers opening that menu
 * instead.
 */
#include "accessibility/MenuItemAccessible.h"

#include "accessibility/InterfaceFactory.h"
#include "accessibility/MnemonicText.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QWindow>

#include <algorithm>

namespace Lumis {

namespace {

bool isMenuOrMenuBar(const QObject *object)
{
    return qobject_cast<const QMenu *>(object) || qobject_cast<const QMenuBar *>(object);
}

} // namespace

MenuItemAccessible::MenuItemAccessible(QAction *item)
    : m_item(item)
{ }

void MenuItemAccessible::install()
{
    installInterfaceFor<QAction, MenuItemAccessible>();
}

bool MenuItemAccessible::serves(const QAction &item)
{
    // The factory builds this interface only for an action added to at least one menu or bar; for
    // any other action it returns null.
    const QList<QObject *> shownIn = item.associatedObjects();
    return std::ranges::any_of(shownIn, isMenuOrMenuBar);
}

// A menu bar's extension keeps, hidden, the titles it showed once while the window was narrow,
// and the bars' menu, built anew at each opening, may hold the items of the one before, not gone
// yet: the menu on screen shows the item, else the first it was added to.
QWidget *MenuItemAccessible::owner() const
{
    if (!m_item)
        return nullptr;
    QWidget *first = nullptr;
    for (QObject *shownIn : m_item->associatedObjects()) {
        if (!isMenuOrMenuBar(shownIn))
            continue;
        auto *menu = static_cast<QWidget *>(shownIn);
        // A visible menu or bar wins at once; otherwise the first one in associatedObjects order
        // is kept, so with a hidden menu listed before a shown bar, the bar is returned.
        if (menu->isVisible())
            return menu;
        if (!first)
            first = menu;
    }
    return first;
}

bool MenuItemAccessible::isValid() const
{
    // Valid only while the action still sits in some menu or bar.
    return owner() != nullptr;
}

QObject *MenuItemAccessible::object() const
{
    return m_item;
}

QWindow *MenuItemAccessible::window() const
{
    const QWidget *menu = owner();
    if (!menu)
        return nullptr;
    if (QWindow *own = menu->windowHandle())
        return own;
    // A menu or bar without a native window of its own takes the window of its nearest native
    // ancestor.
    const QWidget *nativeParent = menu->nativeParentWidget();
    return nativeParent ? nativeParent->windowHandle() : nullptr;
}

void *MenuItemAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Only the action interface is offered; every other interface type answers null.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this)
                                                : nullptr;
}

QAccessibleInterface *MenuItemAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(owner());
}

QAccessibleInterface *MenuItemAccessible::child(int index) const
{
    // The submenu is child 0 and the only child: index 0 without a submenu, or any other index,
    // gives null.
    return index == 0 && m_item->menu() ? QAccessible::queryAccessibleInterface(m_item->menu())
                                        : nullptr;
}

int MenuItemAccessible::childCount() const
{
    return m_item->menu() ? 1 : 0;
}

int MenuItemAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // Matched by role and by object, so only the submenu's popup interface counts; any other
    // child, or null, answers -1.
    const bool isOwnMenu
            = child && child->role() == QAccessible::PopupMenu && child->object() == m_item->menu();
    return isOwnMenu ? 0 : -1;
}

QAccessibleInterface *MenuItemAccessible::childAt(int x, int y) const
{
    QAccessibleInterface *menu = child(0);
    // Only a point inside the submenu's rectangle finds a child; a point on the item itself
    // answers null.
    return menu && menu->rect().contains(x, y) ? menu : nullptr;
}

QString MenuItemAccessible::text(QAccessible::Text type) const
{
    switch (type) {
    case QAccessible::Name:
        return withoutMnemonicMark(m_item->text());
    case QAccessible::Accelerator:
        // An item with a shortcut answers the shortcut's text, and one without answers the
        // mnemonic key taken from its text.
        return m_item->shortcut().isEmpty() ? mnemonicKey(m_item->text())
                                            : m_item->shortcut().toString();
    default:
        return QString();
    }
}

// A reader cannot rename an item: every text it writes is ignored.
void MenuItemAccessible::setText(QAccessible::Text, const QString &) { }

QRect MenuItemAccessible::rect() const
{
    QWidget *menu = owner();
    QRect place;
    if (const auto *bar = qobject_cast<const QMenuBar *>(menu))
        place = bar->actionGeometry(m_item);
    else if (const auto *popup = qobject_cast<const QMenu *>(menu))
        place = popup->actionGeometry(m_item);
    // actionGeometry is in the owner's coordinates and is moved to the screen by the owner's
    // origin; with no owner the rectangle stays empty.
    return menu ? place.translated(menu->mapToGlobal(QPoint(0, 0))) : place;
}

QAccessible::Role MenuItemAccessible::role() const
{
    return m_item->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
}

QAccessible::State MenuItemAccessible::state() const
{
    QAccessible::State state;
    const QWidget *menu = owner();
    // Invisible when the owner is not shown or the action is hidden; with no owner the item is
    // neither invisible nor focused.
    if (menu && (!menu->testAttribute(Qt::WA_WState_Visible) || !m_item->isVisible()))
        state.invisible = true;
    if (const auto *popup = qobject_cast<const QMenu *>(menu))
        state.focused = popup->activeAction() == m_item;
    else if (const auto *bar = qobject_cast<const QMenuBar *>(menu))
        state.focused = bar->activeAction() == m_item;
    if (menu && menu->style()->styleHint(QStyle::SH_Menu_MouseTracking, nullptr, menu))
        state.hotTracked = true;
    // A separator is always disabled.
    state.disabled = m_item->isSeparator() || !m_item->isEnabled();
    state.checked = m_item->isChecked();
    state.checkable = m_item->isCheckable();
    return state;
}

bool MenuItemAccessible::isPressable() const
{
    // With no refusal set, isCommandRefused answers false, and only whether the action is enabled
    // decides.
    return m_item->isEnabled() && !isCommandRefused(*m_item);
}

QStringList MenuItemAccessible::actionNames() const
{
    if (!m_item || m_item->isSeparator() || !m_item->isEnabled())
        return {};
    // An item with a submenu offers to show it without asking the refusal, since showing a menu
    // triggers no action.
    if (m_item->menu())
        return {showMenuAction()};
    return isPressable() ? QStringList{pressAction()} : QStringList{};
}

void MenuItemAccessible::doAction(const QString &actionName)
{
    // Each action repeats the check that offered it, because a reader may call an action by name
    // at any time.
    if (actionName == pressAction() && isPressable())
        m_item->trigger();
    else if (actionName == showMenuAction() && m_item->isEnabled())
        toggleMenu();
}

void MenuItemAccessible::toggleMenu()
{
    // Works as a toggle: an open submenu is hidden, and otherwise the item is made its owner's
    // active action.
    if (m_item->menu() && m_item->menu()->isVisible()) {
        m_item->menu()->hide();
        return;
    }
    if (auto *bar = qobject_cast<QMenuBar *>(owner()))
        bar->setActiveAction(m_item);
    else if (auto *popup = qobject_cast<QMenu *>(owner()))
        popup->setActiveAction(m_item);
}

QStringList MenuItemAccessible::keyBindingsForAction(const QString &) const
{
    // No key binding is reported for any action.
    return {};
}

} // namespace Lumis
