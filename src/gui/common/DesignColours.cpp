/*
 * Derives readable text colours from the design's fixed colours against the application's palette,
 * and reruns colour derivations whenever that palette changes. One lazily made PaletteWatch, owned
 * by the application and filtering its events, turns each application palette change into
 * changed(), which every followDesktopPalette() connection hears.
 */
#include "gui/common/DesignColours.h"

#include "colours/ReadableColour.h"

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QPointer>
#include <QWidget>

namespace Lumis {

namespace {

/// Tells of every change of the application's palette: one watch on the application for all
/// the widgets that follow it.
class PaletteWatch : public QObject
{
    Q_OBJECT

public:
    static PaletteWatch *instance()
    {
        // A QPointer turns null if the watch is destroyed, so a later call makes and installs a
        // new one instead of using a dangling pointer.
        static QPointer<PaletteWatch> watch;
        if (!watch) {
            watch = new PaletteWatch(qApp);
            qApp->installEventFilter(watch);
        }
        return watch;
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange)
            Q_EMIT changed();
        // Returns false so that the palette change still reaches the application and everything
        // else watching it.
        return false;
    }

Q_SIGNALS:
    void changed();

private:
    using QObject::QObject;
};

} // namespace

QColor cellTextColor(std::optional<QRgb> text, std::optional<QRgb> background)
{
    if (!text && !background)
        return QColor();
    const QColor shownOn
            = background ? QColor(*background) : QApplication::palette().color(QPalette::Base);
    return readableOn(QColor(text.value_or(GreyBoxTextColor)), shownOn);
}

QColor readableOnWindow(QRgb design)
{
    return readableOn(QColor(design), QApplication::palette().color(QPalette::Window));
}

void followDesktopPalette(QWidget *widget, std::function<void()> derive)
{
    derive();
    // The widget is the connection's context, so the connection ends when the widget is destroyed
    // and derive never runs on it afterwards.
    QObject::connect(PaletteWatch::instance(), &PaletteWatch::changed, widget, std::move(derive));
}

void makeGreyBox(QWidget *box)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, QColor(GreyBoxColor));
    palette.setColor(QPalette::Text, QColor(GreyBoxTextColor));
    box->setPalette(palette);
}

} // namespace Lumis

#include "DesignColours.moc"
