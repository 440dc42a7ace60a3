#include "gui/app/MainWindowLayout.h"

#include "core/common/Rounding.h"

namespace Lumis {

namespace {
constexpr double MinimumDocumentHeight = 850;
constexpr double SpaceBesideDialog = 1350;
constexpr double RightMargin = 150;
constexpr double WidestDesignedDialog = 11940;
constexpr double DialogHeight = 3825;
} // namespace

std::optional<StatusPanelWidths> resizedStatusPanels(double windowWidth,
                                                     const StatusPanelWidths &current)
{
    const double rest = double(roundHalfEven(windowWidth - current[0] - current[1] - current[2]));
    if (rest < 0)
        return std::nullopt;
    StatusPanelWidths widths = current;
    widths[3] = rest / 3 * 2;
    widths[4] = rest - widths[3];
    return widths;
}

DocumentLayout layOutDocument(double windowWidth, double windowHeight, const QRectF &dialogBefore)
{
    const double documentWidth
            = windowWidth - RightMargin < 0 ? windowWidth : windowWidth - RightMargin;
    const double documentHeight = std::max(
            windowHeight - (dialogBefore.height() + SpaceBesideDialog), MinimumDocumentHeight);
    const double dialogWidth = windowWidth - RightMargin >= WidestDesignedDialog
                                       ? windowWidth - RightMargin
                                       : dialogBefore.width();
    return {QRectF(0, 0, documentWidth, documentHeight),
            QRectF(0, documentHeight, dialogWidth, DialogHeight)};
}

double helpFrameWidth(double dialogWidth, double frameLeft)
{
    return dialogWidth - (frameLeft + 50);
}

double helpTextWidth(double frameWidth, double textLeft)
{
    return frameWidth - (textLeft + 90);
}

} // namespace Lumis
