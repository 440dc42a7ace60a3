#include "aux_program/frmCalendarioDropDown.h"

#include "aux_program/WindowPlacement.h"
#include "aux_program/clsAux.h"
#include "calendar_control/kvCal.h"
#include "core/common/Twips.h"

#include <QApplication>
#include <QFrame>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace NorvikAux {

namespace {
constexpr int BorderTwips = 45;          // each side of the fixed dialog border
constexpr QPoint LoadPosition(0, -5000); // pixels: shown, but above the screen until placed

// The area in twips of the screen that holds the client's field at \a fieldPixels, or of the
// primary screen when none does: the drop-down goes on that screen, whatever the others reach.
QRect screenOfField(QPoint fieldPixels)
{
    const QScreen *screen = QGuiApplication::screenAt(fieldPixels);
    const QRect pixels = (screen ? screen : QGuiApplication::primaryScreen())->geometry();
    return QRect(Lumis::pixelsToTwips(pixels.topLeft()), Lumis::pixelsToTwips(pixels.size()));
}

bool isInside(const QWidget *widget, const QWidget *window)
{
    for (; widget; widget = widget->parentWidget()) {
        if (widget == window)
            return true;
    }
    return false;
}
} // namespace

frmCalendarioDropDown::frmCalendarioDropDown()
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(u"frmCalendarioDropDown"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    auto *border = new QFrame(this);
    border->setFrameStyle(QFrame::Panel | QFrame::Raised);
    border->setLineWidth(Lumis::twipsToPixels(BorderTwips));
    replaceCalendar();
    const int border2 = Lumis::twipsToPixels(2 * BorderTwips);
    setFixedSize(m_calendar->size() + QSize(border2, border2));
    border->setGeometry(rect());

    Module1::closeOnEscape(this);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { closeWhenFocusLeaves(now); });
    // Stands in for watching the window's application switches: whether the program is left
    // for another one or comes back from it, the drop-down goes.
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (m_placed && state != Qt::ApplicationActive)
                    close();
            });
    Module1::PosicionaJanela(this, LoadPosition, QGuiApplication::primaryScreen());
}

// The calendar's deletion moves the focus out of it, after this window's own part is gone.
frmCalendarioDropDown::~frmCalendarioDropDown()
{
    disconnect(qApp, nullptr, this, nullptr);
}

void frmCalendarioDropDown::replaceCalendar()
{
    if (m_calendar) {
        setFocus(); // keep the focus inside while the old calendar goes
        delete m_calendar;
    }
    m_calendar = new Diarix::kvCal(this);
    m_calendar->setObjectName(u"kvCal1"_s);
    const int border = Lumis::twipsToPixels(BorderTwips);
    m_calendar->move(border, border);
    m_calendar->show();
    connect(m_calendar, &Diarix::kvCal::DataSelecionada, this, [this](QDate pData) {
        if (mcAux)
            mcAux->DisparaDataSelecionada(pData);
        close();
    });
}

void frmCalendarioDropDown::closeWhenFocusLeaves(QWidget *now)
{
    if (m_placed && !isInside(now, this))
        close();
}

quint64 frmCalendarioDropDown::Exibe(int pLeft, int pTop, int pHeight, const QString &pText,
                                     clsAux *pAux)
{
    const QPoint field(pLeft, pTop);
    const QPoint topLeft = Module1::dropDownPosition(field, pHeight, Lumis::pixelsToTwips(size()),
                                                     screenOfField(field));
    move(Lumis::twipsToPixels(topLeft));
    if (m_placed)
        replaceCalendar(); // shown already: start over from a fresh calendar
    m_calendar->SetData(pText);
    mcAux = pAux;
    m_placed = true;
    show();
    activateWindow();
    m_calendar->setFocus();
    return winId();
}

} // namespace NorvikAux
