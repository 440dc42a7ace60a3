#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

class QScreen;
class QWidget;

/// Where the auxiliary program's windows go and how the wait window breaks its message. Lengths
/// are in twips unless a name says pixels; nothing here touches a window except
/// PosicionaJanela().
namespace NorvikAux::Module1 {

/// Width of a text in twips; for a text with line breaks, the width of its widest line.
using TextWidth = std::function<int(const QString &text)>;

/// Breaks \a s into lines no wider than 5300 twips, before the word that would cross that width;
/// only blanks separate words and the blank stays at the end of its line. The answer always
/// begins with CR LF, so the message shows below an empty first line.
QString QuebraTexto(const QString &s, const TextWidth &widthOf);

/// The wait window's box for a message of the given measured size on a screen: at least
/// 5420 × 1560, centred horizontally, 1650 above the vertical centre; 200 instead of a left or
/// top at or below zero.
QRect waitWindowBox(QSize messageSize, QSize screenSize);

/// The largest message size whose box, as waitWindowBox places it, lies on a screen of
/// \a screenSize: the screen less the window's margins and the 200 a window too large to centre
/// is moved to (none on a smaller screen).
QSize waitMessageRoom(QSize screenSize);

/// Where a newly loaded wait window of \a windowSize goes, in pixels: centred, 110 pixels above
/// the centre, 200 instead of a coordinate at or below zero.
QPoint waitWindowLoadPosition(QSize windowSize, QSize screenSize);

/// The top-left corner of the drop-down calendar of \a windowSize for a client field whose
/// top-left corner is at \a fieldPixels (screen pixels) and whose height is \a fieldHeight:
/// below the field, or above it when the window does not fit below the field on \a screen; then
/// moved as little as needed to lie on \a screen (any 32-bit arguments give a place there).
QPoint dropDownPosition(QPoint fieldPixels, int fieldHeight, QSize windowSize, const QRect &screen);

/// Where a place on \a screen lies on the desktop: \a pixels from the screen's top-left corner,
/// which need not be the desktop's origin.
QPoint onScreen(const QScreen *screen, QPoint pixels);

/// Places a window topmost at the place \a pixels on \a screen (onScreen()) and shows it,
/// keeping its size.
void PosicionaJanela(QWidget *window, QPoint pixels, QScreen *screen);

/// Closes \a window when Esc is pressed anywhere inside it, before the focused control sees
/// the key.
void closeOnEscape(QWidget *window);

} // namespace NorvikAux::Module1
