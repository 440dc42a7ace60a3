#pragma once

#include "calendar_control/clsDayInfoCol.h"

#include <QObject>
#include <QPointer>

class QComboBox;

namespace Diarix {

class CalendarPicture;

/// The state behind one calendar control: the month and year shown, the day data of that month
/// and the picture area it draws the weekday header and the 42 day cells into. A left click on
/// a day, or Enter on the day the keys stand on, makes it the only selected day, redraws and
/// raises DateClicked(). The keys stand on the selected day; when none is, on the same day of
/// the month shown (its last day when it has fewer).
class clsCalendar : public QObject
{
    Q_OBJECT

public:
    /// Starts on the month of \a today with no day selected; draws nothing until a picture
    /// area is bound.
    explicit clsCalendar(QDate today, QObject *parent = nullptr);

    int ShownMonth() const { return m_shownMonth; }
    /// Shows another month; its day data is rebuilt, so the selection goes.
    void setShownMonth(int iNewValue);
    int ShownYear() const { return m_shownYear; }
    /// Shows another year; its day data is rebuilt, so the selection goes.
    void setShownYear(int iNewValue);
    const clsDayInfoCol &MonthDataCol() const { return m_monthDataCol; }

    /// Binds the drawing surface; its mouse presses become the click handling.
    void setPictureBox(CalendarPicture *picAny);
    /// Draws header and all 42 cells into the bound surface (nothing when none is bound).
    void DesenhaCalendario();
    /// Rebuilds the day data of the shown month: every day unselected, in the text colour on the
    /// window colour (CalendarColours).
    void RefreshMonthData();
    /// Makes \a dtDate the only selected day, and the day the keys stand on, when it lies in the
    /// shown month; otherwise nothing changes. Does not draw.
    void SelectDay(QDate dtDate);
    /// The selected day; an invalid date when none is.
    QDate SelectedDay() const;
    /// Fills a year chooser with 1995 to 2030 and chooses the current year (the nearest one
    /// when today lies outside that range).
    void CarregaAnos(QComboBox *pCbo) const;
    /// Fills a month chooser with the twelve month names and chooses the current month.
    void CarregaMeses(QComboBox *pCbo) const;

Q_SIGNALS:
    /// A day was chosen: with the mouse \a Button, or with Enter (Qt::NoButton).
    void DateClicked(Qt::MouseButton Button, QDate dtDateClicked, int iPos);

private:
    void m_picContainer_MouseDown(Qt::MouseButton button, QPoint twips);
    void chooseDay(Qt::MouseButton button, QDate date);
    void keepCurrentDayInShownMonth();
    void redrawInNewColours();

    QDate m_today;
    int m_shownMonth;
    int m_shownYear;
    QDate m_currentDay;
    clsDayInfoCol m_monthDataCol;
    QPointer<CalendarPicture> m_picContainer;
};

} // namespace Diarix
