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
    makeSurface();
}

void CalendarPicture::makeSurface()
{
    const qreal ratio = devicePixelRatioF();
    m_surface = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    m_surface.setDevicePixelRatio(ratio);
    m_surface.fill(palette().color(QPalette::Base));
}

void CalendarPicture::paintEvent(QPaintEvent *)
{
    // A window is built on the primary screen and placed afterwards, maybe on a screen of
    // another ratio: the image made for the first would show there magnified or shrunk.
    if (m_surface.devicePixelRatio() != devicePixelRatioF()) {
        makeSurface();
        Q_EMIT surfaceCleared();
    }
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_surface);
}

void CalendarPicture::mousePressEvent(QMouseEvent *event)
{
    Q_EMIT mousePressed(event->button(), Lumis::pixelsToTwips(event->position().toPoint()));
}

} // namespace Diarix
