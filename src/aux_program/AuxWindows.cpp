/*
 * Each of the three windows is kept as a guarded pointer together with the objects it was shown
 * for. A window counts as loaded only while that pointer lives and the window is visible, so a
 * show call that finds none builds a new one and starts its holders afresh. Releasing an object
 * removes it from each holder set and closes a window once its set is empty. The wait window keeps
 * its holders in showing order, so the message of the latest one still holding it can take over.
 */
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
    // A closed window that is not yet deleted thus reads as unloaded, and the show methods replace
    // it instead of reusing it.
    return window && window->isVisible() ? window.data() : nullptr;
}

template<typename Window>
void unload(QPointer<Window> &window)
{
    if (window)
        window->close();
    // The holders are left as they are; the next show call finds no loaded window and resets them.
    window.clear();
}

// The object no longer holds the window open; the window closes once none does.
template<typename Shared>
void release(Shared &shared, const clsAux *object)
{
    // An object that never showed this window closes nothing. With holders {A, B}, releasing A
    // keeps the window for B; releasing B then closes it.
    if (shared.shownFor.remove(object) && shared.shownFor.isEmpty())
        unload(shared.window);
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
    return loaded(m_waitWindow.window);
}

frmCalendario *AuxWindows::calendarWindow() const
{
    return loaded(m_calendarWindow.window);
}

frmCalendarioDropDown *AuxWindows::dropDown() const
{
    return loaded(m_dropDown.window);
}

void AuxWindows::showCalendar(const QString &title, const clsAux *object)
{
    // Assigning the pair also empties the holders, so objects that showed an earlier calendar,
    // since closed, do not hold this one.
    if (!calendarWindow())
        m_calendarWindow = {new frmCalendario(workingScreen()), {}};
    m_calendarWindow.shownFor.insert(object);
    m_calendarWindow.window->setWindowTitle(title);
    m_calendarWindow.window->show();
    m_calendarWindow.window->raise();
}

quint64 AuxWindows::showDropDown(int left, int top, int height, const QString &date, clsAux *opener)
{
    if (!dropDown())
        m_dropDown.window = new frmCalendarioDropDown;
    // Only the latest opener holds the drop-down, so the end of an earlier opener leaves it open.
    m_dropDown.shownFor = {opener};
    return m_dropDown.window->Exibe(left, top, height, date, opener);
}

void AuxWindows::showWaitMessage(const QString &message, const clsAux *object)
{
    if (!waitWindow()) {
        auto *window = new frmMsg(workingScreen());
        m_waitWindow = {window, {}};
        // waitWindowLoadPosition takes both sizes in twips and answers pixels.
        const QSize size = Lumis::pixelsToTwips(window->size());
        Module1::PosicionaJanela(window,
                                 Module1::waitWindowLoadPosition(size, window->screenSize()),
                                 window->homeScreen());
    }
    // set moves the object to the end, so its message becomes the latest.
    m_waitWindow.shownFor.set(object, message);
    m_waitWindow.window->ExibeMsg(message);
    m_waitWindow.window->show();
}

void AuxWindows::hideWaitWindow()
{
    unload(m_waitWindow.window);
}

void AuxWindows::releaseWindowsOf(const clsAux *object)
{
    // This must be read before release removes the entry. If A's message is shown and B still
    // holds the window, A's end makes it show B's last message.
    const bool showsItsMessage = m_waitWindow.shownFor.isLatestOf(object);
    release(m_waitWindow, object);
    // waitWindow() is null here when the release closed the window because no holder was left.
    if (showsItsMessage && waitWindow())
        m_waitWindow.window->ExibeMsg(m_waitWindow.shownFor.latest());
    release(m_calendarWindow, object);
    release(m_dropDown, object);
}

void AuxWindows::WaitMessages::set(const clsAux *object, const QString &message)
{
    // Removing first keeps one entry per object and moves a repeated shower to the end.
    remove(object);
    m_messages.append({object, message});
}

bool AuxWindows::WaitMessages::remove(const clsAux *object)
{
    return m_messages.removeIf([object](const auto &entry) { return entry.first == object; }) > 0;
}

bool AuxWindows::WaitMessages::isLatestOf(const clsAux *object) const
{
    return !m_messages.isEmpty() && m_messages.last().first == object;
}

QString AuxWindows::WaitMessages::latest() const
{
    return m_messages.isEmpty() ? QString() : m_messages.last().second;
}

// Holders are not cleared; each window is rebuilt with fresh holders on its next use.
void AuxWindows::unloadAll()
{
    unload(m_waitWindow.window);
    unload(m_calendarWindow.window);
    unload(m_dropDown.window);
}

} // namespace NorvikAux
