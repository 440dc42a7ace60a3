#pragma once

#include <QImage>
#include <QWidget>

namespace Diarix {

/// The picture area the calendar draws into. It keeps what was drawn in an image of its own and
/// repaints from it, so the grid is drawn again only when its content changes. Mouse presses are
/// reported in twips of the area.
class CalendarPicture : public QWidget
{
    Q_OBJECT

public:
    explicit CalendarPicture(QWidget *parent = nullptr);

    /// The kept image, as large as the area in device pixels; draw into it, then update().
    QImage &surface() { return m_surface; }

Q_SIGNALS:
    void mousePressed(Qt::MouseButton button, QPoint twips);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QImage m_surface;
};

} // namespace Diarix
