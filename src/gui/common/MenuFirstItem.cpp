#include "gui/common/MenuFirstItem.h"

#include "accessibility/CurrentItemFocus.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include <algorithm>
#include <utility>

namespace Lumis {

namespace {

// As Qt does for a menu the menu bar opens by a key: a reader is told that item focused and says
// the menu with it. A menu opened with no current item is told nothing until an arrow reaches an
// item.
void makeFirstItemCurrent(QMenu &menu)
{
    const QList<QAction *> items = menu.actions();
    const auto first = std::find_if(items.cbegin(), items.cend(), [](const QAction *item) {
        return item->isVisible() && item->isEnabled() && !item->isSeparator();
    });
    if (first != items.cend())
        menu.setActiveAction(*first);
}

// An item that a menu built before also held (the bars' menu lists each bar's own action) keeps
// the accessible object made for it there, which names that menu, gone, as its owner: Qt's bridge
// drops whatever it is told of such an object, the focus of the item included.
void forgetItemsToldForOtherMenus(QMenu &menu)
{
    const QList<QAction *> items = menu.actions();
    for (QAction *item : items) {
        QAccessibleInterface *told = QAccessible::queryAccessibleInterface(item);
        const QAccessibleInterface *owner = told ? told->parent() : nullptr;
        if (told && (!owner || owner->object() != &menu))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(told));
    }
}

// A box one types in: a line edit, or a combo box that holds one and hands it its keys and menu.
bool isBox(const QObject *watched)
{
    const auto *combo = qobject_cast<const QComboBox *>(watched);
    return qobject_cast<const QLineEdit *>(watched) || (combo && combo->isEditable());
}

// Qt opens a box's menu for the Menu key only; Shift+F10, the other key for it, opens it too,
// where the keys are.
bool opensTheMenuOfABox(QObject *watched, const QKeyEvent &key)
{
    if (!isBox(watched) || key.key() != Qt::Key_F10 || key.modifiers() != Qt::ShiftModifier)
        return false;
    auto *box = static_cast<QWidget *>(watched);
    const QPoint at = box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, at, box->mapToGlobal(at));
    QCoreApplication::sendEvent(box, &request);
    return true;
}

// Qt gives the focus back to where it was as the last menu closes, telling a reader nothing: a
// reader hears the window come back and no more. The menu bar tells its own title. A menu left by
// a chosen item is not told back: what the item does (a dialog, a window) comes next. A table is
// told at its current cell, the row the user was on, as it tells the cell taking the focus.
void tellTheFocusBack()
{
    QWidget *focused = QApplication::focusWidget();
    if (!focused || QApplication::activePopupWidget() || qobject_cast<QMenuBar *>(focused))
        return;
    tellFocusAtCurrentItem(*focused);
}

enum class Input { None, Key, Mouse };

// What the user's input came from: a key (its shortcut override, its press, or the context menu
// it asks for), or the mouse (its buttons and moves the window system brings). Keys count
// however they come, as a screen reader's bridge hands them over again unmarked.
Input inputOf(const QEvent &event)
{
    switch (event.type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
        return Input::Key;
    case QEvent::ContextMenu:
        return static_cast<const QContextMenuEvent &>(event).reason() == QContextMenuEvent::Mouse
                       ? Input::Mouse
                       : Input::Key;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        return event.spontaneous() ? Input::Mouse : Input::None;
    default:
        return Input::None;
    }
}

// Whether no menu but \a menu is open: the last to close gives the focus back to its window.
bool isTheLastMenuOpen(const QWidget &menu)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::none_of(windows.cbegin(), windows.cend(), [&menu](const QWidget *window) {
        return window != &menu && window->isVisible() && window->windowType() == Qt::Popup;
    });
}

// Gives the focus back to \a widget where the command a menu item ran left it nowhere.
void giveTheFocusBack(QWidget *widget)
{
    if (widget && widget->isVisible() && !widget->window()->focusWidget())
        widget->setFocus(Qt::PopupFocusReason);
}

class MenuOpening : public QObject
{
public:
    explicit MenuOpening(QObject *owner)
        : QObject(owner)
    {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
            if (now && !qobject_cast<QMenuBar *>(now) && now->window()->windowType() != Qt::Popup)
                m_focusBeforeMenus = now;
        });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (const Input input = inputOf(*event); input != Input::None)
            m_lastInput = input;
        if (auto *closing
            = event->type() == QEvent::Close ? qobject_cast<QMenu *>(watched) : nullptr;
            closing && !m_dismissed && isTheLastMenuOpen(*closing))
            holdTheFocusPastTheChosenCommand(*closing);
        if (event->type() == QEvent::KeyPress) {
            const auto &key = static_cast<const QKeyEvent &>(*event);
            if (key.key() == Qt::Key_Escape && qobject_cast<QMenu *>(watched))
                m_dismissed = true;
            return opensTheMenuOfABox(watched, key);
        }
        if (event->type() == QEvent::Hide && qobject_cast<QMenu *>(watched)) {
            if (std::exchange(m_dismissed, false))
                QMetaObject::invokeMethod(this, &tellTheFocusBack, Qt::QueuedConnection);
            return false;
        }
        auto *menu = event->type() == QEvent::Show ? qobject_cast<QMenu *>(watched) : nullptr;
        if (!menu)
            return false;
        forgetItemsToldForOtherMenus(*menu);
        // As Qt's and GTK's menus do, one the mouse opened has no item current until the mouse or
        // an arrow reaches one.
        if (m_lastInput == Input::Mouse)
            return false;
        // Once it is on screen: a reader drops the focus of an item of a menu not yet shown. A key
        // or the mouse that reached an item first keeps it.
        QMetaObject::invokeMethod(
                menu,
                [menu] {
                    if (menu->isVisible() && !menu->activeAction())
                        makeFirstItemCurrent(*menu);
                },
                Qt::QueuedConnection);
        return false;
    }

private:
    // Qt gives the focus back to its window as the last menu closes, before the chosen item's
    // command runs, and the menu bar that took the keys hands it on to the widget it took it from:
    // a reader is told that widget focused, which the command may then take away or unload (the
    // text "Fechar" closes, gone by the time a reader reads it). The window keeps no focus to give
    // back as the menu closes, and takes it back once the command has run, only where the command
    // left it nowhere. The focus goes to the closing menu first, which Qt tells no reader as it
    // tells none of a menu's: the window's widget is then cleared without the application's focus,
    // which tells no reader either.
    void holdTheFocusPastTheChosenCommand(QMenu &menu)
    {
        QWidget *window = QApplication::activeWindow();
        QWidget *windowFocus = window ? window->focusWidget() : nullptr;
        // A widget that kept the focus under the menu is given nothing back, nor told.
        const bool isBar = qobject_cast<QMenuBar *>(windowFocus);
        if (!windowFocus || (windowFocus->hasFocus() && !isBar))
            return;
        const QPointer<QWidget> back = isBar ? m_focusBeforeMenus.data() : windowFocus;
        if (!back || back->window() != window)
            return;
        menu.setFocus(Qt::PopupFocusReason);
        if (windowFocus->hasFocus())
            return;
        windowFocus->clearFocus();
        QMetaObject::invokeMethod(
                this, [back] { giveTheFocusBack(back); }, Qt::QueuedConnection);
    }

    // Esc reached a menu, which closes without a choice.
    bool m_dismissed = false;
    // What the menu shown next was opened by.
    Input m_lastInput = Input::None;
    // The widget focused last outside the menu bar and the menus.
    QPointer<QWidget> m_focusBeforeMenus;
};

} // namespace

void openEveryMenuAtItsFirstItem(QObject *owner)
{
    QCoreApplication::instance()->installEventFilter(new MenuOpening(owner));
}

} // namespace Lumis
