#pragma once

#include "accessibility/CommandRefusal.h"

#include <QAccessibleInterface>
#include <QPointer>

class QAction;
class QWidget;

namespace Lumis {

/// What a screen reader reads of an item of a menu or menu bar (a QAction shown in a QMenu or a
/// QMenuBar): what Qt gives one (its role, its caption without the mnemonic mark, focused while
/// it is the menu's active item, disabled, checkable and checked, invisible with its menu; its
/// place, its menu as its parent and its own menu as its child, its key; "Press", or "ShowMenu"
/// for an item that opens a menu), but an item whose press would do nothing (disabled, or its
/// command refused now) offers no action. Qt's bridge answers every press it passes on True,
/// done or not, and only one not offered a failure: a voice-control tool that pressed "Sair" while
/// the program waited for the save question heard it done.
class MenuItemAccessible
    : public QAccessibleInterface
    , public QAccessibleActionInterface
{
public:
    explicit MenuItemAccessible(QAction *item);

    /// Makes Qt's accessibility give every item of a menu or menu bar this interface (once a
    /// run), each offering no press while isCommandRefused() answers true for its action. Call
    /// it before such items are read: Qt keeps the interface it first made for an item.
    static void install();

    /// Whether \a item stands in a menu or a menu bar.
    static bool serves(const QAction &item);

    bool isValid() const override;
    QObject *object() const override;
    QWindow *window() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;

    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text type, const QString &text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    /// The menu or menu bar that shows the item: the one on screen, else the first it was added
    /// to.
    QWidget *owner() const;
    /// Whether a press of the item would run its command: enabled, and not refused now.
    bool isPressable() const;
    /// Opens the item's menu in its owner, or closes it when open.
    void toggleMenu();

    QPointer<QAction> m_item;
};

} // namespace Lumis
