#include "aux_program/frmMsg.h"

#include "aux_program/WindowPlacement.h"
#include "core/common/Blanks.h"
#include "core/common/Twips.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace NorvikAux {

namespace {
// clang-format off
constexpr QSize DesignSize(5420, 1560);
constexpr int   Margin         = 120; // left and top of the texts
constexpr int   TextInset      = 280; // texts are this much narrower than the window
constexpr int   TitleHeight    = 375;
constexpr int   MessageTop     = 500;
constexpr int   MessageInset   = 620; // the message box ends 120 above the window's bottom
constexpr qreal TitlePointSize = 13.5;
constexpr qreal TextPointSize  = 9.75;
// clang-format on

// Longer messages are cut: their layout would keep every other client waiting.
constexpr qsizetype LongestMessage = 64 * 1024;

QFont sizedFont(const QFont &base, qreal pointSize)
{
    QFont font = base;
    font.setPointSizeF(pointSize);
    return font;
}

QString shownText(const QString &message)
{
    return QString(message).replace(u"\r\n"_s, u"\n"_s);
}

QString cutToLongestMessage(const QString &message)
{
    if (message.size() <= LongestMessage)
        return message;
    const qsizetype end = message.at(LongestMessage - 1).isHighSurrogate() ? LongestMessage - 1
                                                                           : LongestMessage;
    return message.left(end);
}
} // namespace

frmMsg::frmMsg()
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_frame(new QFrame(this))
    , m_title(new QLabel(u"Aguarde..."_s, this))
    , m_text(new QLabel(this))
{
    setObjectName(u"frmMsg"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    resize(Lumis::twipsToPixels(DesignSize));
    m_frame->setObjectName(u"Frame1"_s);
    m_frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_title->setObjectName(u"Label1"_s);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setFont(sizedFont(font(), TitlePointSize));
    m_text->setObjectName(u"Text1"_s);
    m_text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_text->setFont(sizedFont(font(), TextPointSize));
    m_text->setAutoFillBackground(true);
    m_text->setBackgroundRole(QPalette::Button);
}

QSize frmMsg::screenSize()
{
    const QSize pixels = QGuiApplication::primaryScreen()->geometry().size();
    return QSize(Lumis::pixelsToTwips(pixels.width()), Lumis::pixelsToTwips(pixels.height()));
}

int frmMsg::textWidth(const QString &text) const
{
    const QStringList lines = text.split(u"\r\n"_s);
    int widest = 0;
    for (const QString &line : lines)
        widest = std::max(widest, m_text->fontMetrics().horizontalAdvance(line));
    return Lumis::pixelsToTwips(widest);
}

QSize frmMsg::textSize(const QString &text) const
{
    // The height the box needs for the text, plus what the window's growth leaves below the box.
    const QRect shown = m_text->fontMetrics().boundingRect(QRect(), int(m_text->alignment()),
                                                           shownText(text));
    return QSize(textWidth(text), Lumis::pixelsToTwips(shown.height()) + MessageInset - MessageTop);
}

void frmMsg::ExibeMsg(const QString &pTxt)
{
    const QString message
            = Module1::QuebraTexto(Lumis::trimBlanks(cutToLongestMessage(pTxt)),
                                   [this](const QString &text) { return textWidth(text); });
    const QRect box = Module1::waitWindowBox(textSize(message), screenSize());
    setFixedSize(Lumis::twipsToPixels(box.size()));
    move(Lumis::twipsToPixels(box.topLeft()));
    m_frame->setGeometry(rect());
    m_title->setGeometry(
            Lumis::twipsToPixels(QRect(Margin, Margin, box.width() - TextInset, TitleHeight)));
    m_text->setGeometry(Lumis::twipsToPixels(
            QRect(Margin, MessageTop, box.width() - TextInset, box.height() - MessageInset)));
    m_text->setText(shownText(message));
    update();
}

} // namespace NorvikAux
