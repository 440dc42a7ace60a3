#pragma once

#include "aux_program/AuxNames.h"
#include "gui/app/frmMDI.h"
#include "gui/commandbar/CommandBar.h"
#include "gui/common/ModalSeam.h"

#include <QAction>
#include <QDBusConnectionInterface>

/// Whether the auxiliary program runs on the session bus.
inline bool auxiliaryProgramRuns()
{
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(
            NorvikAux::AuxNames::service());
}

/// Whether "Calendário" of \a window says that the calendar is not available.
inline bool calendarCommandWarns(Lumis::frmMDI &window)
{
    bool warned = false;
    Lumis::ModalSeam::answerNext([&](QDialog &) {
        warned = true;
        return 0;
    });
    window.ActiveBar()->tool(u"BarraFerramentas", u"Calendario")->trigger();
    Lumis::ModalSeam::clearAnswers();
    return warned;
}
