#include "gui/common/DialogWindow.h"

#include <QFontMetrics>
#include <QWidget>

namespace Lumis {

namespace {
// The icon and the minimise, maximise and close boxes, each about a bar's height wide.
constexpr int TitleBarBoxes = 4;
} // namespace

int titleBarWidth(const QWidget &window, const QString &title)
{
    QFont titleFont = window.font();
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    const int boxWidth = 2 * metrics.height();
    return metrics.horizontalAdvance(title) + TitleBarBoxes * boxWidth;
}

} // namespace Lumis
