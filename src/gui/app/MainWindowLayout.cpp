/*
 * Computes main-window geometry from sizes alone: status-panel widths, and the split of the client
 * area between the document and a fixed-height dialog below it.
 */
#include "gui/app/MainWindowLayout.h"

#include "core/common/Rounding.h"

#include <algorithm>

namespace Lumis {

namespace {
constexpr double MinimumDocumentHeight = 850;
constexpr double WidestDesignedDialog = 11940;
constexpr double DialogHeight = 3825;
} // namespace

std::optional<StatusPanelWidths> resizedStatusPanels(double windowWidth,
                                                     const StatusPanelWidths &current)
{
    // The first three panels keep their widths, and the rounded remainder is split two thirds to
    // panel 3, the rest to panel 4 (900 gives 600 and 300). A negative remainder yields nothing.
    const double rest = double(roundHalfEven(windowWidth - current[0] - current[1] - current[2]));
    if (rest < 0)
        return std::nullopt;
    StatusPanelWidths widths = current;
    widths[3] = rest / 3 * 2;
    widths[4] = rest - widths[3];
    return widths;
}

DocumentLayout layOutDocument(const QSizeF &client, const QRectF &dialogBefore)
{
    // The document keeps at least 850 in height, even if the dialog then reaches past the client
    // area.
    const double documentHeight
            = std::max(client.height() - dialogBefore.height(), MinimumDocumentHeight);
    const double dialogWidth
            = client.width() >= WidestDesignedDialog ? client.width() : dialogBefore.width();
    return {QRectF(0, 0, client.width(), documentHeight),
            QRectF(0, documentHeight, dialogWidth, DialogHeight)};
}

QRectF layOutDocumentAlone(const QSizeF &client)
{
    return layOutDocument(client, QRectF(0, 0, 0, DialogHeight)).document;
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
