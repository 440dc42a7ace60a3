#pragma once

#include <QRgb>

#include <functional>
#include <optional>

class QColor;
class QWidget;

/// The colours the design fixes, each with the text colour that goes with it. The design drew
/// them for a light desktop, where they stay as designed; on a dark or high-contrast desktop
/// the text colours are made readable on the background they meet (colours/ReadableColour.h).
namespace Lumis {

/// The light grey of the grids' bands and of the help boxes.
inline constexpr QRgb GreyBoxColor = 0xE0E0E0;
/// The black of text on GreyBoxColor, whatever the desktop's text colour: it is the design's
/// text colour on any background colour of its own.
inline constexpr QRgb GreyBoxTextColor = 0x000000;
/// The dark red of a highlighted row's text, in the grids and the problems list.
inline constexpr QRgb HighlightTextColor = 0x800000;
/// The navy of the record dialogs' frame captions and of the help panel's values.
inline constexpr QRgb CaptionColor = 0x000080;

/// The colour of a cell's text that the design gives the colour \a text on the background
/// \a background, none standing for the desktop's colour: invalid when both are the desktop's
/// (the view's own pair then); else \a text, or GreyBoxTextColor on a background of the
/// design's, as readable on that background.
QColor cellTextColor(std::optional<QRgb> text, std::optional<QRgb> background);

/// \a design, a text colour of the design, as readable on the desktop's window colour.
QColor readableOnWindow(QRgb design);

/// Calls \a derive, which gives \a widget and its children the colours derived from the
/// desktop's palette, now and again whenever the application's palette changes (a desktop
/// switched between light and dark while the program runs), for as long as \a widget lives.
/// Qt tells the application before its windows: \a derive reads the desktop's colours from
/// QApplication::palette(), not from a widget's palette.
void followDesktopPalette(QWidget *widget, std::function<void()> derive);

/// Gives the text box \a box the grey background of the help boxes, with its black text.
void makeGreyBox(QWidget *box);

} // namespace Lumis
