/*
 * Builds the start-up splash: a frameless window of a designed twips size, centred on the primary
 * screen's available area and painted with the shared artwork and a one-pixel border. It carries
 * the version label, the family label and a status label, each at a designed twips rectangle but
 * grown to its font's height. Start-up code reports progress through showOnTheSplash, which looks
 * for a visible splash among the top-level windows and writes into its status label. With no
 * splash up, the text goes nowhere.
 */
#include "gui/app/frmSplash.h"

#include "core/common/ProgramVersion.h"
#include "core/common/Twips.h"
#include "gui/app/Artwork.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

namespace Lumis {

namespace {

// A label at its designed place (twips), never shorter than its font needs.
QLabel *placedLabel(QWidget *parent, const QString &name, const QString &text, int left, int top,
                    int width, int height)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    // It stands on the artwork's light field, not on the desktop's window colour.
    QPalette ink = label->palette();
    ink.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(ink);
    QRect geometry = twipsToPixels(QRectF(left, top, width, height));
    // Only the height can grow: a rectangle shorter than the font's line becomes the line's
    // height, while a taller one keeps its designed height.
    geometry.setHeight(std::max(geometry.height(), label->sizeHint().height()));
    label->setGeometry(geometry);
    return label;
}

} // namespace

frmSplash::frmSplash()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(twipsToPixels(8310), twipsToPixels(4680));
    QFont versionFont = font();
    versionFont.setBold(true);
    versionFont.setPointSizeF(8.25);
    QLabel *version = placedLabel(this, QStringLiteral("lblVersao"),
                                  ProgramVersion::current().labelText(), 4125, 1980, 3285, 195);
    version->setFont(versionFont);
    QLabel *copyright
            = placedLabel(this, QStringLiteral("lblCopyright"),
                          QStringLiteral("Parte Integrante da Família ZBK"), 165, 4450, 4395, 195);
    // The lower label must stay inside the window whatever its font's height.
    copyright->move(copyright->x(), std::min(copyright->y(), height() - copyright->height() - 2));
    // The status label spans the lower field and is bottom-aligned with word wrap, so a long
    // message grows upward from the bottom edge.
    m_status = placedLabel(this, QStringLiteral("lblEstado"), QString(), 165, 3420, 7980, 900);
    m_status->setWordWrap(true);
    m_status->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    // Without a primary screen the window stays at its default place.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void frmSplash::showStatus(const QString &text)
{
    m_status->setText(text);
}

void showOnTheSplash(const QString &text)
{
    // Every visible splash gets the text; none is created when none is up.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *splash = qobject_cast<frmSplash *>(window); splash && splash->isVisible())
            splash->showStatus(text);
    }
}

void frmSplash::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintArtwork(painter, rect());
    painter.setPen(QColor(22, 58, 96));
    // The rectangle is shrunk by one pixel on the right and bottom so that the border's far edges
    // are drawn inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace Lumis
