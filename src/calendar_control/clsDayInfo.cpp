/*
 * Keeps a day's number colour in step with whether it is selected.
 */
#include "calendar_control/clsDayInfo.h"

#include "calendar_control/CalendarColours.h"

namespace Diarix {

void clsDayInfo::setSelected(bool selected)
{
    m_selected = selected;
    m_foreColor = selected ? CalendarColours::selectedDay() : CalendarColours::text();
}

} // namespace Diarix
