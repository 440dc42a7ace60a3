/*
 * Pure functions over the month grid, in twips. Metrics give each band's cell size and origin;
 * firstCell and dayCount place a month's days in cells 0 to 41, and cellAt inverts cellBox. Names
 * come from a fixed Brazilian Portuguese locale, and key moves come from a table of day and month
 * offsets, kept within 1995 to 2030.
 */
#include "calendar_control/CalendarGrid.h"

#include "core/common/Twips.h"

#include <QLine>
#include <QLocale>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace Diarix::CalendarGrid {

namespace {
constexpr int LeftMargin = 150;
constexpr int HeaderTop = 80;
constexpr int HeaderGap = 100;
// Cell sizes are given in whole pixels and turned into twips by headerMetrics.
constexpr int CellWidthPixels = 20;
constexpr int CellHeightPixels = 15;

// How far each key moves the day the keys stand on.
struct KeyMove
{
    int key;
    int days;
    int months;
};
// clang-format off
constexpr std::array KeyMoves{
    KeyMove{Qt::Key_Left,     -1,       0},
    KeyMove{Qt::Key_Right,    1,        0},
    KeyMove{Qt::Key_Up,       -Columns, 0},
    KeyMove{Qt::Key_Down,     Columns,  0},
    KeyMove{Qt::Key_PageUp,   0,        -1},
    KeyMove{Qt::Key_PageDown, 0,        1},
};
// clang-format on

const QLocale &portuguese()
{
    // Built once; names do not follow the system locale.
    static const QLocale locale(QLocale::Portuguese, QLocale::Brazil);
    return locale;
}
} // namespace

Metrics headerMetrics()
{
    return {Lumis::pixelsToTwips(CellWidthPixels), Lumis::pixelsToTwips(CellHeightPixels),
            LeftMargin, HeaderTop};
}

Metrics dayMetrics()
{
    Metrics metrics = headerMetrics();
    // Day rows start a header row plus a gap lower: at 80 + cellHeight + 100 twips.
    metrics.gridTop += metrics.cellHeight + HeaderGap;
    return metrics;
}

int firstCell(int year, int month)
{
    // Sunday's 7 wraps to 0, and Monday to Saturday keep 1 to 6: June 2026 starts on a Monday, so
    // day 1 is in cell 1.
    return QDate(year, month, 1).dayOfWeek() % Columns; // Qt counts Monday = 1 … Sunday = 7
}

int dayCount(int year, int month)
{
    return QDate(year, month, 1).daysInMonth();
}

QDate dateAtCell(int year, int month, int cell)
{
    // June 2026 (first cell 1, 30 days): cell 0 gives day 0, blank; cell 30 gives day 30; cell 31
    // gives day 31, blank.
    const int day = cell - firstCell(year, month) + 1;
    if (day < 1 || day > dayCount(year, month))
        return {};
    return QDate(year, month, day);
}

int cellOfDate(QDate date)
{
    // The inverse of dateAtCell: 15 June 2026 is in cell 1 + 15 - 1 = 15.
    return firstCell(date.year(), date.month()) + date.day() - 1;
}

QRect cellBox(int cell, const Metrics &metrics)
{
    const int left = (cell % Columns) * metrics.cellWidth + metrics.leftMargin;
    const int top = (cell / Columns) * metrics.cellHeight + metrics.gridTop;
    return QRect(left, top, metrics.cellWidth, metrics.cellHeight);
}

// Negative offsets are turned away before dividing, since integer division rounds towards zero and
// would put points left of or above the grid in row or column 0.
int cellAt(QPoint point, const Metrics &metrics)
{
    const int x = point.x() - metrics.leftMargin;
    const int y = point.y() - metrics.gridTop;
    if (x < 0 || y < 0)
        return -1;
    const int row = y / metrics.cellHeight;
    const int column = x / metrics.cellWidth;
    if (row >= Rows || column >= Columns)
        return -1;
    return row * Columns + column;
}

QLine headerLine(const Metrics &header)
{
    // One pixel below the header row's bottom edge.
    const int y = header.gridTop + header.cellHeight + Lumis::TwipsPerPixel;
    return QLine(header.leftMargin, y, header.leftMargin + Columns * header.cellWidth, y);
}

QString monthName(int month)
{
    const QString name = portuguese().standaloneMonthName(month, QLocale::LongFormat);
    // The locale's name is turned into one starting with a capital, such as "Março".
    return name.left(1).toUpper() + name.mid(1);
}

QString weekdayInitial(int column)
{
    static const std::array<QString, Columns> initials
            = {u"D"_s, u"S"_s, u"T"_s, u"Q"_s, u"Q"_s, u"S"_s, u"S"_s};
    return initials.at(static_cast<std::size_t>(column));
}

QString weekdayName(int column)
{
    // Column 0 is Sunday, which Qt numbers 7; columns 1 to 6 already match Qt's Monday to
    // Saturday.
    return portuguese().standaloneDayName(column == 0 ? Qt::Sunday : column, QLocale::LongFormat);
}

QString spokenDate(QDate date)
{
    return portuguese().toString(date, QLocale::LongFormat);
}

QDate dateFromText(const QString &text, const QLocale &locale)
{
    const QString trimmed = text.trimmed();
    // The locale's short form is tried first, then its long form, and ISO last; the first valid
    // date wins.
    for (const auto format : {QLocale::ShortFormat, QLocale::LongFormat}) {
        const QDate date = locale.toDate(trimmed, format);
        if (date.isValid())
            return date;
    }
    return QDate::fromString(trimmed, Qt::ISODate);
}

QDate dayAfterKey(QDate from, int key)
{
    const auto move = std::find_if(KeyMoves.begin(), KeyMoves.end(),
                                   [key](const KeyMove &each) { return each.key == key; });
    if (move == KeyMoves.end() || !from.isValid())
        return {};
    // Days are added before months, so PageDown from 31 January gives February's last day; Left
    // from 1 January 1995 stays on that day.
    const QDate moved = from.addDays(move->days).addMonths(move->months);
    return std::clamp(moved, QDate(FirstYear, 1, 1), QDate(LastYear, 12, 31));
}

bool isShownYear(int year)
{
    return year >= FirstYear && year <= LastYear;
}

int nearestShownYear(int year)
{
    return std::clamp(year, FirstYear, LastYear);
}

} // namespace Diarix::CalendarGrid
