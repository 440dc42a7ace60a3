#pragma once

#include <QImage>
#include <QWidget>

namespace Diarix {

/// The picture area the calendar draws into. It keeps what was drawn in an image of its own and
/// repaints from it, so the grid is drawn again only when its content changes or the window moves
/// to a screen of another device-pixel ratio. Mouse presses are reported in twips of the area.
class CalendarPicture : public QWidget
{
    Q_OBJECT

public:
    explicit CalendarPicture(QWidget *parent = nullptr);

    /// The kept image, as large as the area in device pixels; draw into it, then update().
    QImage &surface() { return m_surface; }

Q_SIGNALS:
    void mousePressed(Qt::MouseButton button, QPoint twips);
    /// The kept image was made anew, blank, at the device-pixel ratio of the area's screen, as
    /// the area is painted there: draw into it again.
    void surfaceCleared();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void makeSurface();

    QImage m_surface;
};

} // namespace Diarix
