#pragma once

#include "gui/common/DesignColours.h"

#include <QString>

namespace Lumis {

class FlexGrid;

/// The band colour of alternate row groups.
inline constexpr QRgb GridBandColor = GreyBoxColor;
/// The text colour of the highlighted current row.
inline constexpr QRgb GridHighlightColor = HighlightTextColor;

} // namespace Lumis

/// The look and sort every grid of the program shares.
namespace Lumis::modGeneral {

/// Paints alternating bands of \a bandHeight rows (0 stands for 3) in the painting window of
/// 50 rows from \a startRow, continuing the bands around the view when it moves by at most 50
/// rows and clearing the rows that leave the window. Does nothing on a grid without data rows.
void FormataGrid(FlexGrid *grid, int startRow, int bandHeight);

/// Draws the current data row's text in dark red and returns row \a previousRow to the default
/// colour; \a previousRow becomes the current row. Nothing happens on a fixed row or on a row
/// already highlighted.
void DestacaLinhaGrid(FlexGrid *grid, int &previousRow);

/// Takes the highlight off the current data row.
void DesmarcaLinhaGrid(FlexGrid *grid);

/// Sorts the data rows on the current column (text columns without regard to case), then, with
/// \a backToTop, makes the first data row current and top and repaints the bands from there.
void ClassificaGrid(FlexGrid *grid, bool ascending, bool backToTop);

/// Sets up column \a column: alignment from \a alignmentCode ("E" left, "C" centre, "D" right,
/// any other keeps it), \a caption, \a width in twips (0 hides it), the column's further
/// \a value, and \a numberFormat unless it is empty.
void AlinhaColunasGrid(FlexGrid *grid, int column, const QString &caption,
                       const QString &alignmentCode, int width, int value,
                       const QString &numberFormat);

} // namespace Lumis::modGeneral
