/*
 * Draws the calendar into a bound CalendarPicture's surface and turns its presses and Enter into a
 * chosen day. The shown month's days live in m_monthDataCol, which RefreshMonthData rebuilds
 * unselected whenever the month, year, colours or choice changes. SelectDay then marks one day and
 * moves m_currentDay, and DesenhaCalendario paints the header, the blank cells and the day cells.
 * A choice runs rebuild, select, draw, then DateClicked, so receivers of the signal find the new
 * day already drawn.
 */
#include "calendar_control/clsCalendar.h"

#include "calendar_control/CalendarColours.h"
#include "calendar_control/CalendarGrid.h"
#include "calendar_control/CalendarPicture.h"
#include "core/common/Twips.h"

#include <QComboBox>
#include <QPainter>

#include <algorithm>

namespace Diarix {

using namespace CalendarGrid;

namespace {
// The colours and weight of one cell: a day's come from its clsDayInfo, the header's and blank
// cells' from CalendarColours.
struct CellLook
{
    QColor foreColor;
    QColor backColor;
    QColor rectColor;
    bool bold;
};

void paintCell(QPainter &painter, const QRect &twipsBox, const QString &text, const CellLook &look)
{
    // Fill first, outline over it, text last, so the number stays on top; the painter keeps the
    // font set here, so each call sets bold afresh.
    const QRect box = Lumis::twipsToPixels(twipsBox);
    painter.fillRect(box, look.backColor);
    painter.setPen(look.rectColor);
    painter.drawRect(box);
    QFont font = painter.font();
    font.setBold(look.bold);
    painter.setFont(font);
    painter.setPen(look.foreColor);
    painter.drawText(box, Qt::AlignCenter, text);
}

void DesenhaCabecalho(QPainter &painter)
{
    const Metrics header = headerMetrics();
    const QLine line = headerLine(header);
    painter.setPen(CalendarColours::text());
    painter.drawLine(Lumis::twipsToPixels(line.p1()), Lumis::twipsToPixels(line.p2()));
    // The outline is in the window colour, as the fill is, so header cells show no frame.
    const CellLook look{CalendarColours::text(), CalendarColours::window(),
                        CalendarColours::window(), true};
    for (int column = 0; column < Columns; ++column)
        paintCell(painter, cellBox(column, header), weekdayInitial(column), look);
}

void DesenhaDia(QPainter &painter, int cell, const QString &text, const CellLook &look)
{
    paintCell(painter, cellBox(cell, dayMetrics()), text, look);
}
} // namespace

clsCalendar::clsCalendar(QDate today, QObject *parent)
    : QObject(parent)
    , m_today(today)
    , m_shownMonth(today.month())
    , m_shownYear(today.year())
    , m_currentDay(today)
{
    RefreshMonthData();
}

void clsCalendar::setShownMonth(int iNewValue)
{
    m_shownMonth = iNewValue;
    keepCurrentDayInShownMonth();
    RefreshMonthData();
}

void clsCalendar::setShownYear(int iNewValue)
{
    m_shownYear = iNewValue;
    keepCurrentDayInShownMonth();
    RefreshMonthData();
}

void clsCalendar::keepCurrentDayInShownMonth()
{
    // This clamps the day to the new month: with 31 January current and dayCount giving 29 for
    // February 2024, the keys move to 29 February.
    const int day = std::min(m_currentDay.day(), dayCount(m_shownYear, m_shownMonth));
    m_currentDay = QDate(m_shownYear, m_shownMonth, day);
}

void clsCalendar::setPictureBox(CalendarPicture *picAny)
{
    // Only this object's connections from the old picture are cut, so it no longer drives clicks
    // here.
    if (m_picContainer)
        disconnect(m_picContainer, nullptr, this, nullptr);
    m_picContainer = picAny;
    connect(picAny, &CalendarPicture::mousePressed, this, &clsCalendar::m_picContainer_MouseDown);
    // Enter takes the same path as a click, with Qt::NoButton.
    connect(picAny, &CalendarPicture::currentDayChosen, this,
            [this] { chooseDay(Qt::NoButton, m_currentDay); });
    connect(picAny, &CalendarPicture::surfaceCleared, this, &clsCalendar::redrawInNewColours);
}

// The surface is made anew for another ratio or palette: every colour is taken again.
void clsCalendar::redrawInNewColours()
{
    // RefreshMonthData drops the selection, so it is kept and restored; with none, the invalid
    // date's month 0 matches no shown month and SelectDay changes nothing.
    const QDate selected = SelectedDay();
    RefreshMonthData();
    SelectDay(selected);
    DesenhaCalendario();
}

void clsCalendar::RefreshMonthData()
{
    const QDate first(m_shownYear, m_shownMonth, 1);
    const QColor window = CalendarColours::window();
    const QColor text = CalendarColours::text();
    m_monthDataCol.Clear();
    for (int i = 0; i < first.daysInMonth(); ++i)
        m_monthDataCol.Add(first.addDays(i), false, window, text, window, false);
}

void clsCalendar::SelectDay(QDate dtDate)
{
    if (dtDate.month() != m_shownMonth || dtDate.year() != m_shownYear)
        return;
    for (const auto &day : m_monthDataCol)
        day->setSelected(false);
    // Keys are unique per date, and RefreshMonthData holds every day of the shown month, so the
    // key finds the one day.
    m_monthDataCol.Item(clsDayInfoCol::FormatKey(dtDate))->setSelected(true);
    m_currentDay = dtDate;
}

QDate clsCalendar::SelectedDay() const
{
    for (const auto &day : m_monthDataCol) {
        if (day->Selected())
            return day->DateTime();
    }
    return {};
}

void clsCalendar::DesenhaCalendario()
{
    if (!m_picContainer)
        return;
    QPainter painter(&m_picContainer->surface());
    // A painter on an image starts with the default font, not the widget's.
    painter.setFont(m_picContainer->font());
    DesenhaCabecalho(painter);

    const CellLook blank{CalendarColours::text(), CalendarColours::window(),
                         CalendarColours::window(), false};
    // Cells with no date are blanked, since the kept image may still hold an earlier month's
    // numbers there.
    for (int cell = 0; cell < CellCount; ++cell) {
        if (!dateAtCell(m_shownYear, m_shownMonth, cell).isValid())
            DesenhaDia(painter, cell, QString(), blank);
    }
    for (const auto &day : m_monthDataCol) {
        DesenhaDia(painter, cellOfDate(day->DateTime()), QString::number(day->DateTime().day()),
                   {day->ForeColor(), day->BackColor(), day->RectColor(), day->Bold()});
    }
    m_picContainer->setMonth({m_shownYear, m_shownMonth, SelectedDay(), m_currentDay, m_today});
}

void clsCalendar::m_picContainer_MouseDown(Qt::MouseButton button, QPoint twips)
{
    const int cell = cellAt(twips, dayMetrics());
    // Presses outside the day cells give a negative cell; any button but the left is ignored.
    if (button != Qt::LeftButton || cell < 0)
        return;
    const QDate clicked = dateAtCell(m_shownYear, m_shownMonth, cell);
    if (clicked.isValid())
        chooseDay(button, clicked);
}

void clsCalendar::chooseDay(Qt::MouseButton button, QDate date)
{
    // Rebuilding first clears the earlier selection and colours, so only the chosen day ends
    // selected.
    RefreshMonthData();
    SelectDay(date);
    DesenhaCalendario();
    Q_EMIT DateClicked(button, date, cellOfDate(date));
}

void clsCalendar::CarregaAnos(QComboBox *pCbo) const
{
    for (int year = FirstYear; year <= LastYear; ++year)
        pCbo->addItem(QString::number(year));
    // Items run from FirstYear in order, so the index is the year's offset: with 1995 first and
    // today in 2024, index 29.
    pCbo->setCurrentIndex(nearestShownYear(m_today.year()) - FirstYear);
}

void clsCalendar::CarregaMeses(QComboBox *pCbo) const
{
    for (int month = 1; month <= 12; ++month)
        pCbo->addItem(monthName(month));
    pCbo->setCurrentIndex(m_today.month() - 1);
}

} // namespace Diarix
