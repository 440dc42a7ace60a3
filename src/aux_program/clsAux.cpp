/*
 * Forwards each client call to the shared AuxWindows, passing itself as the holder, so its
 * destructor releases only what it showed.
 */
#include "aux_program/clsAux.h"

#include "aux_program/AuxWindows.h"

namespace NorvikAux {

clsAux::clsAux(AuxWindows &windows, QObject *parent)
    : QObject(parent)
    , m_windows(windows)
{ }

clsAux::~clsAux()
{
    m_windows.releaseWindowsOf(this);
}

void clsAux::ExibeCalendario(const QString &pAppName)
{
    m_windows.showCalendar(pAppName, this);
}

quint64 clsAux::ExibeCalendarioDropDown(int pLeft, int pTop, int pHeight, const QString &pText)
{
    return m_windows.showDropDown(pLeft, pTop, pHeight, pText, this);
}

void clsAux::ShowAguarde(const QString &pMsg)
{
    m_windows.showWaitMessage(pMsg, this);
}

void clsAux::AtualizaMsgAguarde(const QString &pMsg)
{
    // Like ShowAguarde, this loads the wait window again if it was closed.
    m_windows.showWaitMessage(pMsg, this);
}

void clsAux::HideAguarde()
{
    // This closes the wait window for every holder, not just this object.
    m_windows.hideWaitWindow();
}

void clsAux::DisparaDataSelecionada(QDate pData)
{
    Q_EMIT DataSelecionada(pData);
}

} // namespace NorvikAux
