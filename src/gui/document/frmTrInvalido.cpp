/*
 * Builds the single invalid-record panel and speaks its message to a screen reader. The widgets
 * are laid out from a fixed table of twip rectangles, converted to pixels. The message label, help
 * frame and help text are kept so that announceFor and the RecordPanel accessors can reach them.
 * instance() builds the panel hidden inside the main window. announceFor holds the last announced
 * place so that a repeat for the same line stays silent.
 */
#include "gui/document/frmTrInvalido.h"

#include "accessibility/QuietPanelChange.h"
#include "core/common/Twips.h"
#include "gui/app/frmMDI.h"
#include "gui/common/DesignColours.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>

namespace Lumis {

namespace {

// Whole-panel design size in twips; the constructor converts it to pixels when it sizes the
// window.
constexpr int DesignWidth = 10245;
constexpr int DesignHeight = 3825;

// One widget's layout row: the name becomes its objectName, the caption its text, and the
// rectangle is in twips relative to its parent frame.
struct Placement
{
    const char16_t *name;
    const char16_t *caption;
    int left, top, width, height;
};

QRect toPixels(const Placement &placement)
{
    return twipsToPixels(QRect(placement.left, placement.top, placement.width, placement.height));
}

// clang-format off
constexpr Placement MessageFrame  = {u"Frame1",     u"",                          60,    0, 4095, 3705};
constexpr Placement Message       = {u"lblMsgErro", u"Tipo de Registro Inválido", 120, 1500, 3855,  480};
constexpr Placement HelpFrame     = {u"Frame2",     u" Descrição de Campo ",    4275,    0, 5910, 3705};
// Caption labels and empty value labels alternate, each pair sharing a top (300, 600, 900, 1200).
// The last caption has no value label; HelpText takes that place at left 1080.
constexpr Placement HelpLabels[] = {
    {u"Label1",      u"Campo:",      120,  300,  900, 255},
    {u"lblCampo",    u"",           1080,  300, 4650, 255},
    {u"Label2",      u"Tipo:",       120,  600,  900, 255},
    {u"lblTipo",     u"",           1080,  600, 4650, 255},
    {u"Label3",      u"Tamanho:",    120,  900,  900, 255},
    {u"lblTamanho",  u"",           1080,  900, 4650, 255},
    {u"Label4",      u"Conteúdo:",   120, 1200,  900, 255},
};
constexpr Placement HelpText      = {u"txtMsg",     u"",                        1080, 1200, 4680, 2355};
// clang-format on

constexpr QRgb MessageColour = 0xFF0000;
constexpr double MessagePointSize = 13.5;

} // namespace

frmTrInvalido::frmTrInvalido()
    : NamedWindow(this)
{
    setObjectName(QStringLiteral("frmTrInvalido"));
    resize(twipsToPixels(DesignWidth), twipsToPixels(DesignHeight));

    auto *messageFrame = new QGroupBox(this);
    messageFrame->setObjectName(QString::fromUtf16(MessageFrame.name));
    messageFrame->setGeometry(toPixels(MessageFrame));
    auto *message = new QLabel(QString::fromUtf16(Message.caption), messageFrame);
    message->setObjectName(QString::fromUtf16(Message.name));
    message->setGeometry(toPixels(Message));
    message->setAlignment(Qt::AlignCenter);
    QFont messageFont(QStringLiteral("MS Sans Serif"));
    messageFont.setStyleHint(QFont::SansSerif);
    messageFont.setPointSizeF(MessagePointSize);
    message->setFont(messageFont);
    // The red is passed through readableOnWindow inside the callback handed to
    // followDesktopPalette, so the colour is worked out against the window palette rather than
    // fixed once here.
    followDesktopPalette(this, [message] {
        QPalette messagePalette = message->palette();
        messagePalette.setColor(QPalette::WindowText, readableOnWindow(MessageColour));
        message->setPalette(messagePalette);
    });
    m_message = message;

    auto *helpFrame = new QGroupBox(QString::fromUtf16(HelpFrame.caption), this);
    helpFrame->setObjectName(QString::fromUtf16(HelpFrame.name));
    helpFrame->setGeometry(toPixels(HelpFrame));
    // These labels are parented to the help frame and not stored, so nothing in this class refers
    // to them again.
    for (const Placement &placement : HelpLabels) {
        auto *label = new QLabel(QString::fromUtf16(placement.caption), helpFrame);
        label->setObjectName(QString::fromUtf16(placement.name));
        label->setGeometry(toPixels(placement));
    }
    m_helpFrame = helpFrame;
    // The read-only help text sits in the help frame's lower right, beside "Conteúdo:", and is
    // what helpText() hands out.
    auto *helpText = new QPlainTextEdit(helpFrame);
    helpText->setObjectName(QString::fromUtf16(HelpText.name));
    helpText->setGeometry(toPixels(HelpText));
    helpText->setReadOnly(true);
    makeGreyBox(helpText);
    m_helpText = helpText;
}

frmTrInvalido *frmTrInvalido::instance()
{
    // A QPointer goes null if the panel is deleted, and the next call then builds a new one.
    static QPointer<frmTrInvalido> panel;
    if (!panel) {
        // Built hidden, it tells a screen reader nothing until it shows.
        const QuietPanelChange unseen;
        panel = new frmTrInvalido;
        frmMDI::instance()->addHiddenDialog(panel);
    }
    return panel;
}

QString frmTrInvalido::Nome() const
{
    return objectName();
}

void frmTrInvalido::announceFor(Place place, bool cameUp)
{
    // cameUp always announces. Otherwise the place decides: {box, 5} followed by {box, 5} is
    // silent, while {box, 6} speaks and becomes the stored place.
    if (!cameUp && place == m_announcedPlace)
        return;
    m_announcedPlace = place;
    frmMDI::instance()->announce(m_message->text());
}

QWidget *frmTrInvalido::helpFrame() const
{
    return m_helpFrame;
}

QWidget *frmTrInvalido::helpText() const
{
    return m_helpText;
}

} // namespace Lumis
