#include "calendar_control/CalendarPicture.h"

#include "core/common/Twips.h"

#include <QMouseEvent>
#include <QPainter>

namespace Diarix {

namespace {
constexpr int WidthTwips = 2445;
constexpr int HeightTwips = 1815;
} // namespace

CalendarPicture::CalendarPicture(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("picCalendar"));
    setFixedSize(Lumis::twipsToPixels(QSize(WidthTwips, HeightTwips)));
    const qreal ratio = devicePixelRatioF();
    m_surface = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    m_surface.setDevicePixelRatio(ratio);
    m_surface.fill(palette().color(QPalette::Base));
}

void CalendarPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_surface);
}

void CalendarPicture::mousePressEvent(QMouseEvent *event)
{
    Q_EMIT mousePressed(event->button(), Lumis::pixelsToTwips(event->position().toPoint()));
}

} // namespace Diarix
