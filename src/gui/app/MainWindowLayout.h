#pragma once

#include <QRectF>
#include <QSizeF>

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

/// Where the document window and the record dialog go (twips) in the main window's client area
/// \a client, the dialog standing at \a dialogBefore. The document fills the area's width above
/// the dialog (it keeps at least 850 twips of height); the dialog is widened to the area when
/// that is at least its designed width, never narrowed. The designed places allow 150 twips of
/// the window's width and 1350 of its height for the frame, menu, toolbar and status bar;
/// measuring the client area instead keeps a larger window manager's frame from pushing the
/// dialog out of view.
struct DocumentLayout
{
    QRectF document;
    QRectF dialog;
};

DocumentLayout layOutDocument(const QSizeF &client, const QRectF &dialogBefore);

/// Where the document window goes when no record dialog is shown: the place it takes above one.
QRectF layOutDocumentAlone(const QSizeF &client);

/// Width of a record dialog's help frame "Frame2" at \a frameLeft in a dialog \a dialogWidth
/// wide, and of its help box "txtMsg" at \a textLeft inside it: the box ends 90 twips short of
/// the frame's right edge (150 less than the frame for a box at the frame's usual left of 60).
double helpFrameWidth(double dialogWidth, double frameLeft);
double helpTextWidth(double frameWidth, double textLeft);

} // namespace Lumis
