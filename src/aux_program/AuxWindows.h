#pragma once

#include "aux_program/WorkingScreen.h"

#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>

#include <utility>

class QScreen;

namespace NorvikAux {

class clsAux;
class frmCalendario;
class frmCalendarioDropDown;
class frmMsg;

/// The three windows of the program, shared by every auxiliary object. Each is created on first
/// use and deleted when it closes, so the next use builds it anew. The calendar window and the
/// wait window are loaded on the screen the user works on then, as \a whereUserWorks tells it.
/// Each window is shown on behalf of the objects that showed it since it loaded (the drop-down
/// of its last opener alone, whom it reports to), and stays while one of them lives: the
/// objects of one program serve several clients, and one client's end must not close another's
/// windows. Nor may it leave its words to another client's user: once the object whose message
/// the wait window shows ends, the window shows the latest message of an object still holding
/// it.
class AuxWindows
{
public:
    explicit AuxWindows(WorkingPlaceSource whereUserWorks = desktopWorkingPlace);
    AuxWindows(const AuxWindows &) = delete;
    AuxWindows &operator=(const AuxWindows &) = delete;
    ~AuxWindows();

    /// The calendar window titled \a title, shown for \a object (loaded first when needed).
    void showCalendar(const QString &title, const clsAux *object);
    /// The drop-down calendar at a client's field, reporting to \a opener; answers its window id.
    quint64 showDropDown(int left, int top, int height, const QString &date, clsAux *opener);
    /// The wait window showing \a message for \a object (loaded, and so shown, first when
    /// needed).
    void showWaitMessage(const QString &message, const clsAux *object);
    /// Closes the wait window when it is loaded, whoever it was shown for.
    void hideWaitWindow();
    /// Closes, each when loaded, the wait window, the calendar window and the drop-down that
    /// were shown for \a object and for no other object still living: \a object ends. A wait
    /// window that stays shows the latest message of the objects it is still shown for.
    void releaseWindowsOf(const clsAux *object);
    /// Closes the wait window, the calendar window and the drop-down, each when loaded.
    void unloadAll();

    frmMsg *waitWindow() const;
    frmCalendario *calendarWindow() const;
    frmCalendarioDropDown *dropDown() const;

private:
    /// The objects the wait window was shown for, each with the last message it showed there,
    /// the latest last.
    class WaitMessages
    {
    public:
        void set(const clsAux *object, const QString &message);
        /// False when \a object was not among them.
        bool remove(const clsAux *object);
        bool isEmpty() const { return m_messages.isEmpty(); }
        /// Whether the latest message is \a object's.
        bool isLatestOf(const clsAux *object) const;
        QString latest() const;

    private:
        QList<std::pair<const clsAux *, QString>> m_messages;
    };

    /// A window and the objects it was shown for since it loaded.
    template<typename Window, typename Holders = QSet<const clsAux *>>
    struct SharedWindow
    {
        QPointer<Window> window;
        Holders shownFor;
    };

    QScreen *workingScreen() const;

    WorkingPlaceSource m_whereUserWorks;
    SharedWindow<frmMsg, WaitMessages> m_waitWindow;
    SharedWindow<frmCalendario> m_calendarWindow;
    SharedWindow<frmCalendarioDropDown> m_dropDown;
};

} // namespace NorvikAux
