/*
 * Paints the artwork in fixed proportions: a diagonal light-blue gradient, a rounded white sheet
 * ruled with six lines, a translucent lens over the sheet, and the bold title to its right. Every
 * size derives from one unit, so the picture scales with the area.
 */
#include "gui/app/Artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace Lumis {

namespace {

const QColor Ink(22, 58, 96);
const QColor Accent(38, 132, 186);

void paintSheet(QPainter &painter, const QRectF &sheet)
{
    painter.setPen(QPen(Ink, sheet.width() / 60));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(sheet, sheet.width() / 20, sheet.width() / 20);
    painter.setPen(QPen(Accent.lighter(140), sheet.width() / 40));
    const double margin = sheet.width() / 7;
    for (int row = 1; row <= 6; ++row) {
        const double y = sheet.top() + sheet.height() * row / 8;
        // Rows 3 and 6 stop two margins short, so the ruling reads like lines of text of uneven
        // length.
        const double end = sheet.right() - margin * (row % 3 == 0 ? 2 : 1);
        painter.drawLine(QPointF(sheet.left() + margin, y), QPointF(end, y));
    }
}

void paintLens(QPainter &painter, const QPointF &centre, double radius)
{
    painter.setPen(QPen(Ink, radius / 4, Qt::SolidLine, Qt::RoundCap));
    // The handle starts 0.72 radius along each axis, about 1.02 radius from the centre, just
    // outside the rim.
    const QPointF handle = centre + QPointF(radius * 0.72, radius * 0.72);
    painter.drawLine(handle, handle + QPointF(radius * 0.8, radius * 0.8));
    painter.setPen(QPen(Ink, radius / 7));
    // White at alpha 90 lets the sheet show through the lens.
    painter.setBrush(QColor(255, 255, 255, 90));
    painter.drawEllipse(centre, radius, radius);
}

} // namespace

void paintArtwork(QPainter &painter, const QRectF &area)
{
    // save and restore leave the caller's pen, brush, font and hints as they were.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient field(area.topLeft(), area.bottomRight());
    field.setColorAt(0, QColor(236, 244, 250));
    field.setColorAt(1, QColor(196, 222, 240));
    painter.fillRect(area, field);

    // The unit fits a 2:1 box, so a 400×150 area gives 150 and a 200×150 area gives 100.
    const double unit = std::min(area.width() / 2, area.height());
    const QRectF sheet(area.left() + unit * 0.12, area.top() + unit * 0.14, unit * 0.52,
                       unit * 0.7);
    paintSheet(painter, sheet);
    paintLens(painter, sheet.center() + QPointF(unit * 0.12, unit * 0.02), unit * 0.18);

    QFont title = painter.font();
    title.setBold(true);
    title.setPixelSize(int(unit * 0.22));
    painter.setFont(title);
    painter.setPen(Ink);
    // The title stays in the upper part, clear of the version text the splash puts under it.
    const QRectF titleArea(sheet.right() + unit * 0.22, area.top(),
                           area.right() - sheet.right() - unit * 0.22, area.height() * 0.4);
    painter.drawText(titleArea, Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("Lumis"));
    painter.restore();
}

} // namespace Lumis
