/*
 * Picks a focus-mark colour that stands out on the palette's Base, and paints the mark inside a
 * rectangle.
 */
#include "colours/FocusMark.h"

#include "colours/ReadableColour.h"

#include <QPainter>
#include <QPalette>
#include <QPen>

namespace Lumis {

QColor focusMarkColour(const QPalette &palette)
{
    const QColor base = palette.color(QPalette::Base);
    const QColor highlight = palette.color(QPalette::Highlight);
    return contrastRatio(highlight, base) >= MinimumGraphicContrast ? highlight
                                                                    : palette.color(QPalette::Text);
}

void paintFocusMark(QPainter &painter, const QRect &area, const QPalette &palette)
{
    constexpr int MarkWidth = 2;
    QPen pen(focusMarkColour(palette), MarkWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // A pen straddles its path, so an inset of half its width keeps the 2-pixel stroke inside
    // area: an edge at 0 gets its path at 1 and paints 0 to 2.
    const qreal inset = MarkWidth / 2.0;
    painter.drawRect(QRectF(area).adjusted(inset, inset, -inset, -inset));
}

} // namespace Lumis
