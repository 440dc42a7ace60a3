#pragma once

#include <QRectF>

#include <array>
#include <optional>

namespace Lumis {

/// Design widths in twips of the main window's five status panels.
using StatusPanelWidths = std::array<double, 5>;

inline constexpr StatusPanelWidths DesignStatusPanelWidths = {1440, 700, 1440, 1440, 1440};

/// Panels 4 and 5 share what panels 1 to 3 leave of \a windowWidth (twips), two thirds and one
/// third; nullopt when panels 1 to 3 are already wider than the window.
std::optional<StatusPanelWidths> resizedStatusPanels(double windowWidth,
                                                     const StatusPanelWidths &current);

/// Where the document window and the record dialog go (twips) in a main window of outer size
/// \a windowWidth × \a windowHeight, the dialog standing at \a dialogBefore.
struct DocumentLayout
{
    QRectF document;
    QRectF dialog;
};

DocumentLayout layOutDocument(double windowWidth, double windowHeight, const QRectF &dialogBefore);

/// Width of a record dialog's help frame "Frame2" at \a frameLeft in a dialog \a dialogWidth
/// wide, and of its help box "txtMsg" at \a textLeft inside it: the box ends 90 twips short of
/// the frame's right edge (150 less than the frame for a box at the frame's usual left of 60).
double helpFrameWidth(double dialogWidth, double frameLeft);
double helpTextWidth(double frameWidth, double textLeft);

} // namespace Lumis
