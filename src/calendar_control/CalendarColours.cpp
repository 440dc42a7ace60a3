/*
 * Takes each colour from the application palette when called; the selected day's red is made
 * readable on that window colour.
 */
#include "calendar_control/CalendarColours.h"

#include "colours/ReadableColour.h"

#include <QGuiApplication>
#include <QPalette>

namespace Diarix::CalendarColours {

QColor window()
{
    return QGuiApplication::palette().color(QPalette::Base);
}

QColor text()
{
    return QGuiApplication::palette().color(QPalette::Text);
}

QColor selectedDay()
{
    return Lumis::readableOn(Qt::red, window());
}

} // namespace Diarix::CalendarColours
