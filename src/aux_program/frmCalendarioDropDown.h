#pragma once

#include <QPointer>
#include <QWidget>

namespace Diarix {
class kvCal;
}

namespace NorvikAux {

class clsAux;

/// The drop-down calendar a client opens at one of its fields. The day the user clicks goes back
/// to the opening object, then the window closes; it also closes on Esc, when the calendar loses
/// the focus and when the program stops being the active application.
class frmCalendarioDropDown : public QWidget
{
    Q_OBJECT

public:
    frmCalendarioDropDown();
    ~frmCalendarioDropDown() override;

    /// Places the window at the client's field (\a pLeft, \a pTop: its top-left corner in screen
    /// pixels; \a pHeight: its height in twips), on the screen that holds that corner (the
    /// primary when none does), shows the date written in \a pText (today when it is no date
    /// from 1995 to 2030) and shows the window; answers its window id. A further call while shown
    /// moves it, starts a fresh calendar and reports to the new \a pAux.
    quint64 Exibe(int pLeft, int pTop, int pHeight, const QString &pText, clsAux *pAux);

private:
    void replaceCalendar();
    void closeWhenFocusLeaves(QWidget *now);

    Diarix::kvCal *m_calendar = nullptr;
    bool m_placed = false;
    QPointer<clsAux> mcAux;
};

} // namespace NorvikAux
