#pragma once

#include <QDate>
#include <QImage>
#include <QWidget>

namespace Diarix {

/// The picture area the calendar draws into. It keeps what was drawn in an image of its own and
/// repaints from it, so the grid is drawn again only when its content changes, the window moves
/// to a screen of another device-pixel ratio or the palette changes. Mouse presses are reported
/// in twips of the area. It takes the keyboard focus: the arrow and page keys move the day the
/// keys stand on, Enter chooses it; with the focus, that day shows the style's focus mark.
class CalendarPicture : public QWidget
{
    Q_OBJECT

public:
    /// The month drawn and its days a reader and the keys need.
    struct Month
    {
        int year = 0;
        int month = 0;
        QDate selected; // invalid: none
        QDate current;  // the day the keys stand on
        QDate today;
    };

    explicit CalendarPicture(QWidget *parent = nullptr);

    /// The kept image, as large as the area in device pixels; draw into it, then update().
    QImage &surface() { return m_surface; }
    const Month &month() const { return m_month; }
    /// Tells what was drawn; repaints the focus mark and tells a reader of the day the keys
    /// moved to.
    void setMonth(const Month &month);

Q_SIGNALS:
    void mousePressed(Qt::MouseButton button, QPoint twips);
    /// An arrow or page key asks to make \a date the day the keys stand on, and the selected one.
    void currentDayMoved(QDate date);
    /// Enter asks to choose the day the keys stand on, as a click on it would.
    void currentDayChosen();
    /// The kept image was made anew, blank, at the device-pixel ratio of the area's screen and
    /// in the colours of its palette, as the area is painted there: draw into it again.
    void surfaceCleared();

protected:
    void paintEvent(QPaintEvent *event) override;
    /// Tells a reader the day the keys stand on, as an item view tells its current cell.
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void makeSurface();
    void clearSurface();
    void paintFocusMark(QPainter &painter);
    void tellReaderOfCurrentDay();

    QImage m_surface;
    Month m_month;
};

} // namespace Diarix
