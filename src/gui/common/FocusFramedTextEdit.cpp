#include "gui/common/FocusFramedTextEdit.h"

#include "colours/FocusMark.h"

#include <QPainter>

namespace Lumis {

namespace {
// Inside the style's frame, which may be a single pixel, the text stands back by this much, so
// the mark has its two pixels on the panel's own surface: its text is on a child, which would
// cover the mark's inner line.
constexpr int EdgeWidth = 1;
} // namespace

FocusFramedTextEdit::FocusFramedTextEdit(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setViewportMargins(EdgeWidth, EdgeWidth, EdgeWidth, EdgeWidth);
}

// The panel's own paint event draws its frame; its text is painted on its viewport.
bool FocusFramedTextEdit::event(QEvent *event)
{
    const bool handled = QPlainTextEdit::event(event);
    if (event->type() == QEvent::Paint)
        paintEdge();
    return handled;
}

void FocusFramedTextEdit::paintEdge()
{
    QPainter painter(this);
    if (hasFocus()) {
        paintFocusMark(painter, rect(), palette());
        return;
    }
    // Without the focus the edge is the text's background, as it was before the text stood back.
    painter.setPen(QPen(palette().color(QPalette::Base), EdgeWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(frameRect())
                             .adjusted(frameWidth() + 0.5, frameWidth() + 0.5, -frameWidth() - 0.5,
                                       -frameWidth() - 0.5));
}

} // namespace Lumis
