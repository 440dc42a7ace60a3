/*
 * Gives Qt's accessibility a table for the calendar's picture area. A factory answers a Days table
 * for each CalendarPicture widget, and Days hands out one Day interface per grid cell. Cells keep
 * no date of their own: each asks its table for the month the picture shows now, so names,
 * selection and focus follow every setMonth. Cell interfaces are registered with Qt on first
 * request, and their ids are kept in the table, which deletes them when it is destroyed.
 */
#include "calendar_control/CalendarAccessibility.h"

#include "calendar_control/CalendarGrid.h"
#include "calendar_control/CalendarPicture.h"
#include "core/common/Twips.h"

#include <QAccessibleWidget>

#include <array>

using namespace Qt::StringLiterals;

namespace Diarix::CalendarAccessibility {

namespace {
using namespace CalendarGrid;

// The grid of days: cells numbered as the grid numbers them, row by row from Sunday.
class Days
    : public QAccessibleWidget
    , public QAccessibleTableInterface
{
public:
    // The table is the picture widget itself; its children are the 42 grid cells, not child
    // widgets.
    explicit Days(CalendarPicture *picture)
        : QAccessibleWidget(picture, QAccessible::Table)
    { }
    ~Days() override;
    // Not copyable: the registered cell ids belong to this one table, and its destructor deletes
    // them.
    Days(const Days &) = delete;
    Days &operator=(const Days &) = delete;

    // Read on each call, so a cell's answers follow the month the picture shows at that moment.
    const CalendarPicture::Month &month() const
    {
        return static_cast<const CalendarPicture *>(widget())->month();
    }
    // A month whose year is 0 counts as no month shown, and every cell is then blank.
    QDate dateAt(int cell) const
    {
        return month().year ? dateAtCell(month().year, month().month, cell) : QDate();
    }
    // Only the day the keys stand on is focused, and only while the picture holds the focus.
    bool isFocused(QDate date) const { return widget()->hasFocus() && date == month().current; }
    // The cell's box in twips from the grid arithmetic, turned into pixels and then into screen
    // coordinates, which readers expect.
    QRect screenBox(int cell) const
    {
        const QRect box = Lumis::twipsToPixels(cellBox(cell, dayMetrics()));
        return QRect(widget()->mapToGlobal(box.topLeft()), box.size());
    }
    // The date is placed by the first cell of its own month, so it should belong to the shown
    // month; an invalid date gives no cell.
    QAccessibleInterface *dayOf(QDate date) const
    {
        return date.isValid() ? child(cellOfDate(date)) : nullptr;
    }

    // Named after the shown month, such as "Junho de 2026"; with no month shown, the widget's own
    // name.
    QString text(QAccessible::Text which) const override
    {
        if (which == QAccessible::Name && month().year)
            return monthName(month().month) + u" de "_s + QString::number(month().year);
        return QAccessibleWidget::text(which);
    }
    // Always six rows of seven, blank cells included, so a child's index is its grid cell.
    int childCount() const override { return CellCount; }
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    // x and y are screen pixels: they are mapped into the widget, turned into twips and
    // hit-tested; a point outside the grid gives -1, which child turns into null.
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QPoint twips = Lumis::pixelsToTwips(widget()->mapFromGlobal(QPoint(x, y)));
        return child(CalendarGrid::cellAt(twips, dayMetrics()));
    }
    // Null when the picture lacks the focus, or when the current day is invalid.
    QAccessibleInterface *focusChild() const override
    {
        return widget()->hasFocus() ? dayOf(month().current) : nullptr;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    // A pair that lands outside cells 0 to 41 gives null.
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        return child(row * Columns + column);
    }
    int selectedCellCount() const override { return int(selectedCells().size()); }
    // At most one cell: the selected day's, while that date is valid.
    QList<QAccessibleInterface *> selectedCells() const override
    {
        QAccessibleInterface *selected = dayOf(month().selected);
        return selected ? QList{selected} : QList<QAccessibleInterface *>();
    }
    // Columns are headed by weekday names from Sunday; rows have no description.
    QString columnDescription(int column) const override { return weekdayName(column); }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return Columns; }
    int rowCount() const override { return Rows; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // A day is selected by the keys or the mouse, which tell the host; a reader only reads.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // The grid never changes shape, so model changes are ignored.
    void modelChange(QAccessibleTableModelChangeEvent *) override { }

private:
    // Made as a reader first asks for them, kept while the table lives: 0 for none yet.
    mutable std::array<QAccessible::Id, CellCount> m_days{};
};

// One cell of the grid; a blank cell has no name.
class Day
    : public QAccessibleInterface
    , public QAccessibleTableCellInterface
{
public:
    // A cell holds only its table and index; everything else is asked of the table at each call.
    Day(Days *days, int cell)
        : m_days(days)
        , m_cell(cell)
    { }

    QDate date() const { return m_days->dateAt(m_cell); }

    bool isValid() const override { return m_days->isValid(); }
    // No QObject of its own: a cell is painted on the picture, not a widget.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_days->window(); }
    QAccessibleInterface *parent() const override { return m_days; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    // A blank cell has an invalid date and so no name; today's cell is also described as "hoje".
    QString text(QAccessible::Text which) const override
    {
        const QDate day = date();
        if (which == QAccessible::Name && day.isValid())
            return spokenDate(day);
        if (which == QAccessible::Description && day == m_days->month().today)
            return u"hoje"_s;
        return {};
    }
    void setText(QAccessible::Text, const QString &) override { }
    QRect rect() const override { return m_days->screenBox(m_cell); }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    // Blank cells are neither selectable nor focusable.
    QAccessible::State state() const override
    {
        QAccessible::State state;
        const QDate day = date();
        state.selectable = day.isValid();
        state.focusable = day.isValid();
        state.selected = isSelected();
        state.focused = day.isValid() && m_days->isFocused(day);
        return state;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface *>(this);
        return nullptr;
    }

    int columnExtent() const override { return 1; }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    // Cell 17 lies in row 17 / 7 = 2, column 17 % 7 = 3.
    int columnIndex() const override { return m_cell % Columns; }
    int rowExtent() const override { return 1; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int rowIndex() const override { return m_cell / Columns; }
    bool isSelected() const override
    {
        return date().isValid() && date() == m_days->month().selected;
    }
    QAccessibleInterface *table() const override { return m_days; }

    // Lets indexOfChild answer a cell's position without searching.
    int cell() const { return m_cell; }

private:
    Days *m_days;
    int m_cell;
};

// Deletes every cell interface this table registered; a zero id is a cell nobody asked for.
Days::~Days()
{
    for (const QAccessible::Id id : m_days) {
        if (id)
            QAccessible::deleteAccessibleInterface(id);
    }
}

// Creates and registers a cell on first request and keeps its id, so a reader gets the same
// interface for a cell each time; out-of-range indices give null.
QAccessibleInterface *Days::child(int index) const
{
    if (index < 0 || index >= CellCount)
        return nullptr;
    QAccessible::Id &id = m_days.at(std::size_t(index));
    if (!id)
        id = QAccessible::registerAccessibleInterface(new Day(const_cast<Days *>(this), index));
    return QAccessible::accessibleInterface(id);
}

// Only a Day whose parent is this table has an index here; anything else gives -1.
int Days::indexOfChild(const QAccessibleInterface *child) const
{
    const auto *day = dynamic_cast<const Day *>(child);
    return day && day->parent() == this ? day->cell() : -1;
}

// Qt calls this with an object's class name; it answers a table only for a CalendarPicture widget,
// and null for any other object.
QAccessibleInterface *interfaceFor(const QString &className, QObject *object)
{
    if (className == QLatin1StringView(CalendarPicture::staticMetaObject.className()) && object
        && object->isWidgetType())
        return new Days(static_cast<CalendarPicture *>(object));
    return nullptr;
}
} // namespace

// The static initialiser installs the factory once, however many pictures call install.
void install()
{
    static const bool installed = [] {
        QAccessible::installFactory(interfaceFor);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace Diarix::CalendarAccessibility
