#include "aux_program/WindowPlacement.h"

#include "core/common/Rounding.h"
#include "core/common/Twips.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>


using namespace Qt::StringLiterals;

namespace NorvikAux::Module1 {

namespace {
constexpr int LineWidth = 5300;
constexpr int WaitWindowWidth = 5420;
constexpr int WaitWindowHeight = 1560;
constexpr int MessageMarginWidth = 760;
constexpr int MessageMarginHeight = 500;
constexpr int WaitWindowLift = 1650;
constexpr int LoadLiftPixels = 110;
constexpr int OffScreenFallback = 200;
const QString LineBreak = u"\r\n"_s;

int nearest(double value)
{
    return static_cast<int>(Lumis::roundHalfEven(value));
}

int orFallback(int coordinate)
{
    return coordinate <= 0 ? OffScreenFallback : coordinate;
}

// Sees every key press of the program first and takes Esc meant for its window.
class EscapeFilter : public QObject
{
public:
    explicit EscapeFilter(QWidget *window)
        : QObject(window)
        , m_window(window)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress
            || static_cast<QKeyEvent *>(event)->key() != Qt::Key_Escape || !watched->isWidgetType()
            || static_cast<QWidget *>(watched)->window() != m_window)
            return false;
        m_window->close();
        return true;
    }

private:
    QWidget *m_window;
};
// A window's edge at \a position, moved so that the window lies on a screen of \a screenLength
// starting at \a screenStart; a window longer than the screen starts with it.
int clampedOnto(qint64 position, int screenStart, int screenLength, int windowLength)
{
    const qint64 last = qint64(screenStart) + screenLength - windowLength;
    return int(std::clamp(position, qint64(screenStart), std::max(qint64(screenStart), last)));
}

// The lines of a message being broken, measured as they grow, so that each word is measured
// once: the widest line finished so far and the width of the line being built.
struct BuiltLines
{
    int widestFinished = 0;
    int last = 0;

    int widest() const { return std::max(widestFinished, last); }

    BuiltLines broken() const { return {widest(), 0}; }

    // These lines with a word appended whose own lines measure \a parts.
    BuiltLines joined(const QList<int> &parts) const
    {
        if (parts.size() == 1)
            return {widestFinished, last + parts.front()};
        BuiltLines lines = BuiltLines{widestFinished, last + parts.front()}.broken();
        for (qsizetype i = 1; i + 1 < parts.size(); ++i)
            lines.widestFinished = std::max(lines.widestFinished, parts.at(i));
        lines.last = parts.back();
        return lines;
    }
};

// The width of each line of \a word (one unless the client's message holds line breaks).
QList<int> widthsOfLines(const QString &word, const TextWidth &widthOf)
{
    QList<int> widths;
    for (const QString &line : word.split(LineBreak))
        widths.append(widthOf(line));
    return widths;
}
} // namespace

QString QuebraTexto(const QString &s, const TextWidth &widthOf)
{
    if (widthOf(s) <= LineWidth)
        return LineBreak + s;
    QString result;
    BuiltLines lines;
    for (qsizetype start = 0; start < s.size();) {
        const qsizetype blank = s.indexOf(u' ', start);
        const qsizetype end = blank < 0 ? s.size() : blank + 1;
        const QString word = s.sliced(start, end - start);
        const QList<int> parts = widthsOfLines(word, widthOf);
        if (lines.joined(parts).widest() > LineWidth) {
            result += LineBreak;
            lines = lines.broken();
        }
        result += word;
        lines = lines.joined(parts);
        start = end;
    }
    return LineBreak + result;
}

QRect waitWindowBox(QSize messageSize, QSize screenSize)
{
    const int width = messageSize.width() + MessageMarginWidth;
    const int height = messageSize.height() + MessageMarginHeight;
    const QSize window(width >= LineWidth ? width : WaitWindowWidth,
                       std::max(height, WaitWindowHeight));
    const int left = nearest((screenSize.width() - window.width()) / 2.0);
    const int top = nearest((screenSize.height() - window.height()) / 2.0) - WaitWindowLift;
    return QRect(QPoint(orFallback(left), orFallback(top)), window);
}

QSize waitMessageRoom(QSize screenSize)
{
    const QSize room = screenSize - QSize(MessageMarginWidth, MessageMarginHeight)
                       - QSize(OffScreenFallback, OffScreenFallback);
    return room.expandedTo(QSize(0, 0));
}

QPoint waitWindowLoadPosition(QSize windowSize, QSize screenSize)
{
    const double perPixel = Lumis::TwipsPerPixel;
    const int x = nearest((screenSize.width() - windowSize.width()) / (2 * perPixel));
    const int y = nearest((screenSize.height() - windowSize.height()) / (2 * perPixel));
    return QPoint(orFallback(x), orFallback(y - LoadLiftPixels));
}

QPoint dropDownPosition(QPoint fieldPixels, int fieldHeight, QSize windowSize, const QRect &screen)
{
    // In 64 bits: a client may pass any 32-bit position and height.
    const qint64 x = qint64(fieldPixels.x()) * Lumis::TwipsPerPixel;
    const qint64 y = qint64(fieldPixels.y()) * Lumis::TwipsPerPixel;
    const qint64 screenBottom = qint64(screen.y()) + screen.height();
    const bool fitsBelow = screenBottom >= y + windowSize.height() + fieldHeight;
    const qint64 top = fitsBelow ? y + fieldHeight : y - windowSize.height();
    return QPoint(clampedOnto(x, screen.x(), screen.width(), windowSize.width()),
                  clampedOnto(top, screen.y(), screen.height(), windowSize.height()));
}

QPoint onScreen(const QScreen *screen, QPoint pixels)
{
    return screen->geometry().topLeft() + pixels;
}

void PosicionaJanela(QWidget *window, QPoint pixels, QScreen *screen)
{
    if (!window->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        window->setWindowFlag(Qt::WindowStaysOnTopHint);
    // Made on its screen, the window has that screen's ratio from its first paint.
    window->setScreen(screen);
    window->move(onScreen(screen, pixels));
    window->show();
    window->raise();
}

void closeOnEscape(QWidget *window)
{
    new EscapeFilter(window);
}

} // namespace NorvikAux::Module1
