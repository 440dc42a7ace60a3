#pragma once

#include <QColor>

/// The calendar's colours. Its picture area is a text area: it takes the desktop's colour for
/// text areas and the text colour made for that, so the design's black on the system window
/// colour stays black on white on a light desktop and reads on a dark one too.
namespace Diarix::CalendarColours {

/// The fill and outline of the cells.
QColor window();
/// The day numbers, the weekday initials and the line under them.
QColor text();
/// The number of the selected day: the design's red, as readable on window().
QColor selectedDay();

} // namespace Diarix::CalendarColours
