#pragma once

/// What a screen reader finds of the calendar's picture area: a table of six rows of seven
/// days, each cell named by its date, the selected day selected, today described as such, and
/// the day the keys stand on focused while the area has the focus.
namespace Diarix::CalendarAccessibility {

/// Makes the picture area known to Qt's accessibility as that table; once for the program.
void install();

} // namespace Diarix::CalendarAccessibility
