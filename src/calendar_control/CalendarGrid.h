#pragma once

#include <QDate>
#include <QLine>
#include <QPoint>
#include <QRect>
#include <QString>

class QLocale;

/// The arithmetic of the month grid: which day stands in which cell, where a cell lies and which
/// cell a point hits. Everything is in twips of the picture area; nothing here draws.
namespace Diarix::CalendarGrid {

inline constexpr int Columns = 7; // Sunday to Saturday
inline constexpr int Rows = 6;
inline constexpr int CellCount = Columns * Rows;
inline constexpr int FirstYear = 1995;
inline constexpr int LastYear = 2030;

/// Cell size and origin of one row band of the grid, in twips.
struct Metrics
{
    int cellWidth;
    int cellHeight;
    int leftMargin;
    int gridTop;
};

/// The weekday header row: the boxes of cells 0 to 6, 80 twips from the top.
Metrics headerMetrics();
/// The six day rows, 100 twips below the header row.
Metrics dayMetrics();

/// Cell of day 1 of the month: its weekday counted from Sunday = 0.
int firstCell(int year, int month);
/// Number of days of the month.
int dayCount(int year, int month);
/// The day shown in \a cell of the month's grid; an invalid date for a blank cell.
QDate dateAtCell(int year, int month, int cell);
/// The cell that shows \a date in the grid of its own month.
int cellOfDate(QDate date);

/// The box of \a cell; neighbouring boxes share their border line.
QRect cellBox(int cell, const Metrics &metrics);
/// The cell under \a point, or -1 outside the grid. A point on a shared border belongs to the
/// cell to the right or below.
int cellAt(QPoint point, const Metrics &metrics);
/// The horizontal line drawn under the header row: its left and right ends.
QLine headerLine(const Metrics &header);

/// Full month name in Portuguese, first letter in capitals ("Março"), whatever the locale.
QString monthName(int month);
/// Weekday initial in Portuguese for a grid column ("D" for Sunday … "S" for Saturday).
QString weekdayInitial(int column);
/// Full weekday name in Portuguese for a grid column ("domingo" … "sábado").
QString weekdayName(int column);
/// A date written out in Portuguese, as a reader speaks it ("segunda-feira, 15 de junho de
/// 2026": the long date form of Brazil's locale).
QString spokenDate(QDate date);

/// A date typed as text, read with the conventions of \a locale (its short and long date
/// formats) or in ISO form (yyyy-MM-dd); an invalid date when the text is none of these.
QDate dateFromText(const QString &text, const QLocale &locale);
/// The day an arrow key moves to from \a from (a day left or right, a week up or down) or a page
/// key (a month back or on: the same day, or the month's last when it has fewer days), kept
/// within 1995 to 2030; an invalid date for any other key or from an invalid date.
QDate dayAfterKey(QDate from, int key);
/// Whether the year can be shown: 1995 to 2030.
bool isShownYear(int year);
/// The year the year chooser shows for \a year: itself inside 1995 to 2030, else the nearest.
int nearestShownYear(int year);

} // namespace Diarix::CalendarGrid
