/*
 * Keeps at most one application override cursor, no override meaning the arrow.
 */
#include "gui/common/ScreenPointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace Lumis {

Qt::CursorShape ScreenPointer::shape()
{
    const QCursor *cursor = QGuiApplication::overrideCursor();
    return cursor ? cursor->shape() : Qt::ArrowCursor;
}

void ScreenPointer::set(Qt::CursorShape shape)
{
    // Pops every stacked override, even ones pushed elsewhere, so one set replaces them all.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    if (shape != Qt::ArrowCursor)
        QGuiApplication::setOverrideCursor(QCursor(shape));
}

} // namespace Lumis
