#pragma once

class QPainter;
class QRectF;

namespace Lumis {

/// Paints the program's artwork into \a area: a light field with a ruled fiscal sheet under a
/// lens and the name "Lumis". Used by the splash and, smaller, by the About box.
void paintArtwork(QPainter &painter, const QRectF &area);

} // namespace Lumis
