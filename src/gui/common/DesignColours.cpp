#include "gui/common/DesignColours.h"

#include "colours/ReadableColour.h"

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QWidget>

namespace Lumis {

QColor cellTextColor(QRgb text, QRgb background)
{
    if (!text && !background)
        return QColor();
    const QColor shownOn
            = background ? QColor(background) : QApplication::palette().color(QPalette::Base);
    return readableOn(QColor(text ? text : GreyBoxTextColor), shownOn);
}

QColor readableOnWindow(QRgb design)
{
    return readableOn(QColor(design), QApplication::palette().color(QPalette::Window));
}

void makeGreyBox(QWidget *box)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, QColor(GreyBoxColor));
    palette.setColor(QPalette::Text, QColor(GreyBoxTextColor));
    box->setPalette(palette);
}

} // namespace Lumis
