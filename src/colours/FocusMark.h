#pragma once

#include <QColor>

class QPainter;
class QPalette;
class QRect;

namespace Lumis {

/// The colour of a focus mark drawn on \a palette's Base: the desktop's highlight where it
/// stands out MinimumGraphicContrast there, else the text's colour. A style's own focus frame is
/// a faint tint of the highlight, which stands under 3:1 on every desktop.
QColor focusMarkColour(const QPalette &palette);

/// Paints the focus mark, a frame two pixels wide along the inside of \a area, in the
/// focusMarkColour() of \a palette.
void paintFocusMark(QPainter &painter, const QRect &area, const QPalette &palette);

} // namespace Lumis
