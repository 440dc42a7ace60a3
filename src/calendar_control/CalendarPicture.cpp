#include "calendar_control/CalendarPicture.h"

#include "calendar_control/CalendarAccessibility.h"
#include "calendar_control/CalendarGrid.h"
#include "colours/FocusMark.h"
#include "core/common/Twips.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

namespace Diarix {

namespace {
constexpr int WidthTwips = 2445;
constexpr int HeightTwips = 1815;

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

CalendarPicture::CalendarPicture(QWidget *parent)
    : QWidget(parent)
{
    CalendarAccessibility::install();
    setObjectName(QStringLiteral("picCalendar"));
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(Lumis::twipsToPixels(QSize(WidthTwips, HeightTwips)));
    makeSurface();
}

void CalendarPicture::makeSurface()
{
    const qreal ratio = devicePixelRatioF();
    m_surface = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    m_surface.setDevicePixelRatio(ratio);
    m_surface.fill(palette().color(QPalette::Base));
}

void CalendarPicture::clearSurface()
{
    makeSurface();
    Q_EMIT surfaceCleared();
}

void CalendarPicture::setMonth(const Month &month)
{
    const bool moved = month.current != m_month.current;
    m_month = month;
    update();
    if (moved && hasFocus())
        tellReaderOfCurrentDay();
}

void CalendarPicture::tellReaderOfCurrentDay()
{
    if (!m_month.current.isValid() || !hasFocus())
        return;
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(CalendarGrid::cellOfDate(m_month.current));
    QAccessible::updateAccessibility(&event);
}

void CalendarPicture::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // Qt tells a reader of the focus on the area itself once this event has been handled, and a
    // reader reads what took the focus last: the day goes after it.
    QMetaObject::invokeMethod(this, &CalendarPicture::tellReaderOfCurrentDay, Qt::QueuedConnection);
}

void CalendarPicture::paintEvent(QPaintEvent *)
{
    // A window is built on the primary screen and placed afterwards, maybe on a screen of
    // another ratio: the image made for the first would show there magnified or shrunk.
    if (m_surface.devicePixelRatio() != devicePixelRatioF())
        clearSurface();
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_surface);
    if (hasFocus())
        paintFocusMark(painter);
}

// Drawn over the kept image, so the picture without the focus stays as it was drawn.
void CalendarPicture::paintFocusMark(QPainter &painter)
{
    if (!m_month.current.isValid())
        return;
    // The mark is the only sign of where the keys stand, however the focus came: a frame two
    // pixels wide along the inside of the day's cell.
    const QRect cell = Lumis::twipsToPixels(CalendarGrid::cellBox(
            CalendarGrid::cellOfDate(m_month.current), CalendarGrid::dayMetrics()));
    Lumis::paintFocusMark(painter, cell, palette());
}

void CalendarPicture::mousePressEvent(QMouseEvent *event)
{
    Q_EMIT mousePressed(event->button(), Lumis::pixelsToTwips(event->position().toPoint()));
}

void CalendarPicture::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const QDate moved = CalendarGrid::dayAfterKey(m_month.current, key);
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
    } else if (isEnter(key)) {
        Q_EMIT currentDayChosen();
    } else if (moved.isValid()) {
        Q_EMIT currentDayMoved(moved);
    } else {
        QWidget::keyPressEvent(event);
    }
}

void CalendarPicture::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange)
        clearSurface();
    QWidget::changeEvent(event);
}

} // namespace Diarix
