#include "aux_program/WindowPlacement.h"

#include "core/common/Rounding.h"
#include "core/common/Twips.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>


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
} // namespace

QString QuebraTexto(const QString &s, const TextWidth &widthOf)
{
    if (widthOf(s) <= LineWidth)
        return LineBreak + s;
    QString result;
    QString rest = s;
    for (;;) {
        const qsizetype blank = rest.indexOf(u' ');
        const QString word = blank < 0 ? rest : rest.left(blank + 1);
        result += widthOf(result + word) > LineWidth ? LineBreak + word : word;
        if (blank < 0)
            return LineBreak + result;
        rest = rest.mid(blank + 1);
    }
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

QPoint waitWindowLoadPosition(QSize windowSize, QSize screenSize)
{
    const double perPixel = Lumis::TwipsPerPixel;
    const int x = nearest((screenSize.width() - windowSize.width()) / (2 * perPixel));
    const int y = nearest((screenSize.height() - windowSize.height()) / (2 * perPixel));
    return QPoint(orFallback(x), orFallback(y - LoadLiftPixels));
}

QPoint dropDownPosition(QPoint fieldPixels, int fieldHeight, int windowHeight, int screenHeight)
{
    const QPoint field = Lumis::pixelsToTwips(fieldPixels);
    const bool fitsBelow = screenHeight >= field.y() + windowHeight + fieldHeight;
    return QPoint(field.x(), fitsBelow ? field.y() + fieldHeight : field.y() - windowHeight);
}

void PosicionaJanela(QWidget *window, QPoint pixels)
{
    if (!window->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        window->setWindowFlag(Qt::WindowStaysOnTopHint);
    window->move(pixels);
    window->show();
    window->raise();
}

void closeOnEscape(QWidget *window)
{
    new EscapeFilter(window);
}

} // namespace NorvikAux::Module1
