/*
 * Builds the calendar window with a fixed size taken from twips and a focused calendar, closes it
 * on Esc, and deletes it on close. PosicionaJanela then places it topmost at a fixed pixel offset
 * on the given screen and shows it, so constructing it displays it.
 */
#include "aux_program/frmCalendario.h"

#include "aux_program/WindowPlacement.h"
#include "calendar_control/kvCal.h"
#include "core/common/Twips.h"


using namespace Qt::StringLiterals;

namespace NorvikAux {

namespace {
constexpr QSize ClientSize(2460, 2190);
constexpr QPoint LoadPosition(200, 90); // pixels
} // namespace

frmCalendario::frmCalendario(QScreen *screen)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                               | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(u"frmCalendario"_s);
    setWindowTitle(u"NORVIK"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(Lumis::twipsToPixels(ClientSize));
    // The keys work on the calendar's days from the start.
    (new Diarix::kvCal(this))->setFocus();
    Module1::closeOnEscape(this);
    Module1::PosicionaJanela(this, LoadPosition, screen);
}

} // namespace NorvikAux
