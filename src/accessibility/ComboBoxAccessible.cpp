#include "accessibility/ComboBoxAccessible.h"

#include "accessibility/InterfaceFactory.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QRect>

#include <algorithm>

namespace Lumis {

namespace {

ComboBoxAccessible::ValueSaying &valueSaying()
{
    static ComboBoxAccessible::ValueSaying saying;
    return saying;
}

// Once a box: Qt may ask for a box's interface again.
void sayValueChanges(QComboBox &box)
{
    static const char *const Told = "lumisValueChangesTold";
    if (box.property(Told).toBool())
        return;
    box.setProperty(Told, true);
    // The program fills and changes other boxes itself (the fields of a record type chosen):
    // only the one the user is on says its value. With its list open, the reader follows the
    // list's items.
    QObject::connect(&box, &QComboBox::currentIndexChanged, &box, [&box] {
        if (box.hasFocus() && !box.view()->isVisible() && valueSaying())
            valueSaying()(box.currentText());
    });
}

} // namespace

ComboBoxAccessible::ComboBoxAccessible(QComboBox *box)
    : ShownWidgetAccessible(box, QAccessible::ComboBox)
{
    sayValueChanges(*box);
}

void ComboBoxAccessible::install(ValueSaying sayValue)
{
    valueSaying() = std::move(sayValue);
    installInterfaceFor<QComboBox, ComboBoxAccessible>();
}

QComboBox *ComboBoxAccessible::comboBox() const
{
    return static_cast<QComboBox *>(widget());
}

QString ComboBoxAccessible::value() const
{
    return comboBox()->isEditable() ? comboBox()->lineEdit()->text() : comboBox()->currentText();
}

// A box typed in is read through its line edit, its child, as Qt has it.
void *ComboBoxAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface && !comboBox()->isEditable())
        return static_cast<QAccessibleTextInterface *>(this);
    return ShownWidgetAccessible::interface_cast(type);
}

QAccessible::State ComboBoxAccessible::state() const
{
    QAccessible::State state = ShownWidgetAccessible::state();
    state.expandable = true;
    state.expanded = comboBox()->view()->isVisible();
    state.editable = comboBox()->isEditable();
    return state;
}

// As Qt's own on this desktop: the label names the box through its relation, and the name is
// the value.
QString ComboBoxAccessible::text(QAccessible::Text type) const
{
    const QString shown
            = type == QAccessible::Name || type == QAccessible::Value ? value() : QString();
    return shown.isEmpty() ? ShownWidgetAccessible::text(type) : shown;
}

int ComboBoxAccessible::childCount() const
{
    return comboBox()->isEditable() ? 2 : 1;
}

QAccessibleInterface *ComboBoxAccessible::child(int index) const
{
    if (index == 0)
        return QAccessible::queryAccessibleInterface(comboBox()->view());
    if (index == 1 && comboBox()->isEditable())
        return QAccessible::queryAccessibleInterface(comboBox()->lineEdit());
    return nullptr;
}

int ComboBoxAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child)
        return -1;
    if (child->object() == comboBox()->view())
        return 0;
    if (comboBox()->isEditable() && child->object() == comboBox()->lineEdit())
        return 1;
    return -1;
}

// An editable box hands its focus to its line edit, which never holds it itself.
QAccessibleInterface *ComboBoxAccessible::focusChild() const
{
    return comboBox()->isEditable() ? child(1) : nullptr;
}

QStringList ComboBoxAccessible::actionNames() const
{
    return QStringList{showMenuAction(), pressAction()} + ShownWidgetAccessible::actionNames();
}

void ComboBoxAccessible::doAction(const QString &actionName)
{
    if (actionName != showMenuAction() && actionName != pressAction()) {
        ShownWidgetAccessible::doAction(actionName);
        return;
    }
    if (comboBox()->view()->isVisible())
        comboBox()->hidePopup();
    else
        comboBox()->showPopup();
}

// The value is read, not edited: no caret, no selection.
void ComboBoxAccessible::selection(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

int ComboBoxAccessible::selectionCount() const
{
    return 0;
}

void ComboBoxAccessible::addSelection(int, int) { }

void ComboBoxAccessible::removeSelection(int) { }

void ComboBoxAccessible::setSelection(int, int, int) { }

int ComboBoxAccessible::cursorPosition() const
{
    return 0;
}

void ComboBoxAccessible::setCursorPosition(int) { }

QString ComboBoxAccessible::text(int startOffset, int endOffset) const
{
    const QString whole = value();
    const int start = std::clamp(startOffset, 0, int(whole.size()));
    const int end
            = endOffset < 0 ? int(whole.size()) : std::clamp(endOffset, start, int(whole.size()));
    return whole.mid(start, end - start);
}

int ComboBoxAccessible::characterCount() const
{
    return int(value().size());
}

QRect ComboBoxAccessible::characterRect(int) const
{
    return QRect();
}

int ComboBoxAccessible::offsetAtPoint(const QPoint &) const
{
    return -1;
}

void ComboBoxAccessible::scrollToSubstring(int, int) { }

TextBoundaryInterface::Line ComboBoxAccessible::lineAt(int) const
{
    const QString whole = value();
    return Line{0, whole, int(whole.size())};
}

} // namespace Lumis
