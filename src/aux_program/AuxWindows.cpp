#include "aux_program/AuxWindows.h"

#include "aux_program/WindowPlacement.h"
#include "aux_program/frmCalendario.h"
#include "aux_program/frmCalendarioDropDown.h"
#include "aux_program/frmMsg.h"
#include "core/common/Twips.h"

#include <utility>

namespace NorvikAux {

namespace {
// Closing deletes the window later; it is gone for the program at once, whether the program or
// the user closed it.
template<typename Window>
Window *loaded(const QPointer<Window> &window)
{
    return window && window->isVisible() ? window.data() : nullptr;
}

template<typename Window>
void unload(QPointer<Window> &window)
{
    if (window)
        window->close();
    window.clear();
}
} // namespace

AuxWindows::AuxWindows(WorkingPlaceSource whereUserWorks)
    : m_whereUserWorks(std::move(whereUserWorks))
{ }

AuxWindows::~AuxWindows()
{
    unloadAll();
}

QScreen *AuxWindows::workingScreen() const
{
    return NorvikAux::workingScreen(m_whereUserWorks());
}

frmMsg *AuxWindows::waitWindow() const
{
    return loaded(m_waitWindow);
}

frmCalendario *AuxWindows::calendarWindow() const
{
    return loaded(m_calendarWindow);
}

frmCalendarioDropDown *AuxWindows::dropDown() const
{
    return loaded(m_dropDown);
}

void AuxWindows::showCalendar(const QString &title)
{
    if (!calendarWindow())
        m_calendarWindow = new frmCalendario(workingScreen());
    m_calendarWindow->setWindowTitle(title);
    m_calendarWindow->show();
    m_calendarWindow->raise();
}

quint64 AuxWindows::showDropDown(int left, int top, int height, const QString &date, clsAux *opener)
{
    if (!dropDown())
        m_dropDown = new frmCalendarioDropDown;
    return m_dropDown->Exibe(left, top, height, date, opener);
}

void AuxWindows::showWaitMessage(const QString &message)
{
    if (!waitWindow()) {
        m_waitWindow = new frmMsg(workingScreen());
        const QSize size = Lumis::pixelsToTwips(m_waitWindow->size());
        Module1::PosicionaJanela(m_waitWindow,
                                 Module1::waitWindowLoadPosition(size, m_waitWindow->screenSize()),
                                 m_waitWindow->homeScreen());
    }
    m_waitWindow->ExibeMsg(message);
    m_waitWindow->show();
}

void AuxWindows::hideWaitWindow()
{
    unload(m_waitWindow);
}

void AuxWindows::unloadAll()
{
    unload(m_waitWindow);
    unload(m_calendarWindow);
    unload(m_dropDown);
}

} // namespace NorvikAux
