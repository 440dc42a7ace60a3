#pragma once

#include "aux_program/WorkingScreen.h"

#include <QPointer>
#include <QString>

class QScreen;

namespace NorvikAux {

class clsAux;
class frmCalendario;
class frmCalendarioDropDown;
class frmMsg;

/// The three windows of the program, shared by every auxiliary object. Each is created on first
/// use and deleted when it closes, so the next use builds it anew. The calendar window and the
/// wait window are loaded on the screen the user works on then, as \a whereUserWorks tells it.
class AuxWindows
{
public:
    explicit AuxWindows(WorkingPlaceSource whereUserWorks = desktopWorkingPlace);
    AuxWindows(const AuxWindows &) = delete;
    AuxWindows &operator=(const AuxWindows &) = delete;
    ~AuxWindows();

    /// The calendar window titled \a title, shown (loaded first when needed).
    void showCalendar(const QString &title);
    /// The drop-down calendar at a client's field, reporting to \a opener; answers its window id.
    quint64 showDropDown(int left, int top, int height, const QString &date, clsAux *opener);
    /// The wait window showing \a message (loaded, and so shown, first when needed).
    void showWaitMessage(const QString &message);
    /// Closes the wait window when it is loaded.
    void hideWaitWindow();
    /// Closes the wait window, the calendar window and the drop-down, each when loaded.
    void unloadAll();

    frmMsg *waitWindow() const;
    frmCalendario *calendarWindow() const;
    frmCalendarioDropDown *dropDown() const;

private:
    QScreen *workingScreen() const;

    WorkingPlaceSource m_whereUserWorks;
    QPointer<frmMsg> m_waitWindow;
    QPointer<frmCalendario> m_calendarWindow;
    QPointer<frmCalendarioDropDown> m_dropDown;
};

} // namespace NorvikAux
