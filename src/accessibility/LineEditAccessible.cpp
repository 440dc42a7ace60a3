#include "accessibility/LineEditAccessible.h"

#include "accessibility/InterfaceFactory.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace Lumis {

namespace {

/// Has a read-only line edit that Tab, Backtab or a shortcut gives the focus take it as any other
/// focus, which leaves its text unselected.
class ReadOnlyEnteredUnselected : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::FocusIn)
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        const bool byKeyboard = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
                                || reason == Qt::ShortcutFocusReason;
        const auto *box = qobject_cast<QLineEdit *>(watched);
        if (!box || !box->isReadOnly() || !byKeyboard)
            return false;
        QFocusEvent unselecting(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(watched, &unselecting);
        return true;
    }
};

/// The first x of \a box, on the line at \a y, where Qt's line edit puts the caret after the
/// character at \a offset: the middle of that character, as Qt lays the text out (aligned,
/// scrolled). The box's width where the character stands past its right edge.
int middleOfCharacter(QLineEdit &box, int offset, int y)
{
    int low = 0;
    int high = box.width();
    while (low < high) {
        const int x = low + (high - low) / 2;
        if (box.cursorPositionAt(QPoint(x, y)) > offset)
            high = x;
        else
            low = x + 1;
    }
    return low;
}

} // namespace

LineEditAccessible::LineEditAccessible(QLineEdit *box)
    : EditableTextAccessible(box)
{
    // As Qt relates a line edit to what its signals reach.
    addControllingSignal(u"textChanged(const QString&)"_s);
    addControllingSignal(u"returnPressed()"_s);
}

void LineEditAccessible::install()
{
    installInterfaceFor<QLineEdit, LineEditAccessible>();
    static const bool filtering = [] {
        if (qApp)
            qApp->installEventFilter(new ReadOnlyEnteredUnselected(qApp));
        return qApp != nullptr;
    }();
    Q_UNUSED(filtering)
}

bool LineEditAccessible::serves(const QLineEdit &box)
{
    return !qobject_cast<const QAbstractSpinBox *>(box.parentWidget());
}

QLineEdit *LineEditAccessible::lineEdit() const
{
    return static_cast<QLineEdit *>(widget());
}

QString LineEditAccessible::readableText() const
{
    return lineEdit()->echoMode() == QLineEdit::Normal ? lineEdit()->text()
                                                       : lineEdit()->displayText();
}

// Editable text whose editing a read-only box refuses, as Qt tells of a line edit.
QAccessible::State LineEditAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.readOnly = lineEdit()->isReadOnly();
    state.selectableText = true;
    state.passwordEdit = lineEdit()->echoMode() != QLineEdit::Normal;
    return state;
}

QString LineEditAccessible::text(QAccessible::Text type) const
{
    const QString value = readableText();
    if (type == QAccessible::Value && !value.isEmpty())
        return value;
    return QAccessibleWidget::text(type);
}

void LineEditAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0)
        return;
    // Without a selection, -1 for both, which Qt's bridge answers with the caret's offset.
    *startOffset = lineEdit()->selectionStart();
    *endOffset = *startOffset + int(lineEdit()->selectedText().size());
}

int LineEditAccessible::selectionCount() const
{
    return lineEdit()->hasSelectedText() ? 1 : 0;
}

void LineEditAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        lineEdit()->deselect();
}

void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        lineEdit()->setSelection(startOffset, endOffset - startOffset);
}

int LineEditAccessible::cursorPosition() const
{
    return lineEdit()->cursorPosition();
}

void LineEditAccessible::setCursorPosition(int position)
{
    lineEdit()->setCursorPosition(position);
}

QString LineEditAccessible::text(int startOffset, int endOffset) const
{
    if (startOffset > endOffset)
        return QString();
    return readableText().mid(startOffset, endOffset - startOffset);
}

int LineEditAccessible::characterCount() const
{
    return int(readableText().size());
}

TextBoundaryInterface::Line LineEditAccessible::lineAt(int) const
{
    const QString value = readableText();
    return {0, value, int(value.size())};
}

// Where Qt's own placing of the caret puts it either side of the character, in the box's font,
// centred in its height; an empty rectangle where no character stands in sight.
QRect LineEditAccessible::characterRect(int offset) const
{
    QLineEdit &box = *lineEdit();
    const QString value = readableText();
    if (offset < 0 || offset >= value.size())
        return QRect();
    const QFontMetricsF metrics(box.font());
    const int middle = middleOfCharacter(box, offset, box.height() / 2);
    if (middle <= 0 || middle >= box.width())
        return QRect();
    const qreal width = metrics.horizontalAdvance(value.at(offset));
    const qreal top = qFloor((box.height() - metrics.height() + 1) / 2);
    const QRect place = QRectF(middle - width / 2, top, width, metrics.height()).toAlignedRect();
    return QRect(box.mapToGlobal(place.topLeft()), place.size());
}

int LineEditAccessible::offsetAtPoint(const QPoint &point) const
{
    return lineEdit()->cursorPositionAt(lineEdit()->mapFromGlobal(point));
}

void LineEditAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    lineEdit()->setCursorPosition(endIndex);
    lineEdit()->setCursorPosition(startIndex);
}

void LineEditAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    if (lineEdit()->isReadOnly())
        return;
    const auto [start, end] = clamped(startOffset, endOffset);
    lineEdit()->setText(lineEdit()->text().replace(start, end - start, text));
}

} // namespace Lumis
