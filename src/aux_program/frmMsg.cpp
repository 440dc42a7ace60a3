#include "aux_program/frmMsg.h"

#include "accessibility/SpokenNotice.h"
#include "aux_program/WindowPlacement.h"
#include "core/common/Blanks.h"
#include "core/common/Twips.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QRegularExpression>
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

// Ends a message that is cut, so that the user sees it was.
const QString Ellipsis = u"…"_s;

// A client's line may end in CR LF, LF, CR or U+2028 (a CR LF is one end). The message's lines
// are joined again by CR LF, the one line break that the break, the cut and the measure know.
const QRegularExpression LineEnd(u"\r\n|[\r\n\u2028]"_s);
const QString LineBreak = u"\r\n"_s;

QFont sizedFont(const QFont &base, qreal pointSize)
{
    QFont font = base;
    font.setPointSizeF(pointSize);
    return font;
}

// The box starts a line after each LF.
QString shownText(const QString &message)
{
    return QString(message).replace(LineBreak, u"\n"_s);
}

// The whole pixels within \a twips.
QSize pixelsWithin(QSize twips)
{
    return QSize(twips.width() / Lumis::TwipsPerPixel, twips.height() / Lumis::TwipsPerPixel);
}

// At most the first \a lines lines of \a text, within its first \a characters characters; where
// that cuts the text, the last line kept ends in an ellipsis, not after half a surrogate pair.
// Nothing beyond those characters is read.
QStringList beginning(QStringView text, qsizetype lines, qsizetype characters)
{
    const qsizetype scanned = std::min(text.size(), characters);
    const QList<QStringView> found = text.first(scanned).split(LineEnd);
    QStringList kept;
    for (QStringView line : found.first(std::min(found.size(), lines)))
        kept.append(line.toString());
    if (found.size() > lines || scanned < text.size()) {
        QString &last = kept.back();
        if (!last.isEmpty() && last.back().isHighSurrogate())
            last.chop(1);
        last += Ellipsis;
    }
    return kept;
}
} // namespace

frmMsg::frmMsg(QScreen *screen)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_frame(new QFrame(this))
    , m_title(new QLabel(u"Aguarde..."_s, this))
    , m_text(new QLabel(this))
    , m_notice(new Lumis::SpokenNotice(this))
    , m_homeScreen(screen)
{
    setObjectName(u"frmMsg"_s);
    setAccessibleName(m_title->text());
    setAttribute(Qt::WA_DeleteOnClose);
    resize(Lumis::twipsToPixels(DesignSize));
    m_frame->setObjectName(u"Frame1"_s);
    m_frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_title->setObjectName(u"Label1"_s);
    m_title->setTextFormat(Qt::PlainText);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setFont(sizedFont(font(), TitlePointSize));
    m_text->setObjectName(u"Text1"_s);
    // A client's text shows as it was sent, tags included, as the window measures it.
    m_text->setTextFormat(Qt::PlainText);
    m_text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_text->setFont(sizedFont(font(), TextPointSize));
    m_text->setAutoFillBackground(true);
    m_text->setBackgroundRole(QPalette::Button);
}

QScreen *frmMsg::homeScreen() const
{
    return m_homeScreen ? m_homeScreen.data() : QGuiApplication::primaryScreen();
}

QSize frmMsg::screenSize() const
{
    return Lumis::pixelsToTwips(homeScreen()->geometry().size());
}

int frmMsg::textWidth(const QString &text) const
{
    const QStringList lines = text.split(LineBreak);
    int widest = 0;
    for (const QString &line : lines)
        widest = std::max(widest, m_text->fontMetrics().horizontalAdvance(line));
    return Lumis::pixelsToTwips(widest);
}

// In pixels, as the box lays the text out.
int frmMsg::textHeight(const QString &text) const
{
    return m_text->fontMetrics().boundingRect(QRect(), int(m_text->alignment()), text).height();
}

QSize frmMsg::textSize(const QString &text) const
{
    // The height the box needs for the text, plus what the window's growth leaves below the box.
    return QSize(textWidth(text),
                 Lumis::pixelsToTwips(textHeight(shownText(text))) + MessageInset - MessageTop);
}

// How many lines of the box's font \a height pixels hold. The box starts each line on a whole
// pixel, so every line after the first takes the same height.
qsizetype frmMsg::linesFitting(int height) const
{
    const int first = textHeight(u" "_s);
    const int next = textHeight(u"\n"_s) - first;
    return std::max((height - first) / next + 1, 1);
}

// \a broken, a message broken into lines, cut to its first \a lines lines, each as textWidth
// measures it no wider than \a width pixels; a cut ends in an ellipsis.
QString frmMsg::fittedText(const QString &broken, qsizetype lines, int width) const
{
    const QFontMetrics metrics = m_text->fontMetrics();
    QStringList measured = beginning(broken, lines, broken.size());
    for (QString &line : measured) {
        if (metrics.horizontalAdvance(line) > width)
            line = metrics.elidedText(line, Qt::ElideRight, width);
    }
    return measured.join(LineBreak);
}

// \a pTxt without its leading and trailing blanks, broken into lines and cut to what fits a box
// of \a room pixels.
QString frmMsg::fittedMessage(const QString &pTxt, QSize room) const
{
    qsizetype lines = linesFitting(room.height());
    // A character that shows is at least a pixel wide, and breaking the text into lines only adds
    // lines: what lies beyond this beginning could not show, and is never measured.
    const QString broken = Module1::QuebraTexto(
            beginning(Lumis::blanksTrimmed(pTxt), lines, lines * room.width()).join(LineBreak),
            [this](const QString &text) { return textWidth(text); });
    QString message = fittedText(broken, lines, room.width());
    // Lines in a taller fallback font take more than their share of the height: fewer fit.
    for (int height = textHeight(shownText(message)); height > room.height() && lines > 1;
         height = textHeight(shownText(message))) {
        lines = std::max<qsizetype>(lines * room.height() / height, 1);
        message = fittedText(broken, lines, room.width());
    }
    return message;
}

void frmMsg::ExibeMsg(const QString &pTxt)
{
    // The screen less the panels on it.
    const QSize available = Lumis::pixelsToTwips(homeScreen()->availableGeometry().size());
    const QSize room = pixelsWithin(Module1::waitMessageRoom(available)
                                    - QSize(0, MessageInset - MessageTop));
    const QString message = fittedMessage(pTxt, room);
    const QRect box = Module1::waitWindowBox(textSize(message), screenSize());
    setFixedSize(Lumis::twipsToPixels(box.size()));
    move(Module1::onScreen(homeScreen(), Lumis::twipsToPixels(box.topLeft())));
    m_frame->setGeometry(rect());
    m_title->setGeometry(
            Lumis::twipsToPixels(QRect(Margin, Margin, box.width() - TextInset, TitleHeight)));
    m_text->setGeometry(Lumis::twipsToPixels(
            QRect(Margin, MessageTop, box.width() - TextInset, box.height() - MessageInset)));
    // As the window shows, a reader reads its name and description, the first message; only a
    // change of message needs telling.
    const QString spoken = shownText(message).trimmed();
    if (!accessibleDescription().isEmpty() && !spoken.isEmpty()
        && spoken != accessibleDescription())
        m_notice->say(spoken);
    m_text->setText(shownText(message));
    setAccessibleDescription(spoken);
    update();
}

} // namespace NorvikAux
