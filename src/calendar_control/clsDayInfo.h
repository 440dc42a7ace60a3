#pragma once

#include <QColor>
#include <QDate>

namespace Diarix {

/// How one day of the shown month is drawn. Selecting a day also paints its number red;
/// taking the selection away paints it in the text colour again (CalendarColours).
class clsDayInfo
{
public:
    QDate DateTime() const { return m_dateTime; }
    void setDateTime(QDate dateTime) { m_dateTime = dateTime; }
    bool Bold() const { return m_bold; }
    void setBold(bool bold) { m_bold = bold; }
    bool Selected() const { return m_selected; }
    void setSelected(bool selected);
    QColor ForeColor() const { return m_foreColor; }
    void setForeColor(const QColor &colour) { m_foreColor = colour; }
    QColor BackColor() const { return m_backColor; }
    void setBackColor(const QColor &colour) { m_backColor = colour; }
    QColor RectColor() const { return m_rectColor; }
    void setRectColor(const QColor &colour) { m_rectColor = colour; }

private:
    QDate m_dateTime;
    bool m_selected = false;
    QColor m_backColor;
    QColor m_foreColor;
    QColor m_rectColor;
    bool m_bold = false;
};

} // namespace Diarix
