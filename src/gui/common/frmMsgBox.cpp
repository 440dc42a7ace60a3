/*
 * Builds the Yes/No question box: layOut wraps the trimmed question at a fixed width in twips and
 * sizes the frame, text and two buttons around it, and SimNao shows it through ModalSeam and
 * returns the stored answer. Both buttons and the close box go through answer(), which records the
 * value before closing; Esc does nothing. A screen reader gets the box as an alert whose value is
 * the question, through a factory installed by the first box built.
 */
#include "gui/common/frmMsgBox.h"

#include "accessibility/ShownWidgetAccessible.h"
#include "core/common/Rounding.h"
#include "core/common/Twips.h"
#include "gui/common/ApplicationTitle.h"
#include "gui/common/ModalSeam.h"
#include "gui/common/ScreenPointer.h"
#include "gui/common/WindowScreens.h"

#include <QCloseEvent>
#include <QFontMetricsF>
#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>

namespace Lumis {

namespace {

// Widths are in twips: a line wraps once it passes LineLimit, and no box is narrower than
// MinimumBoxWidth.
constexpr double LineLimit = 7280;
constexpr double MinimumBoxWidth = 3100;
constexpr int ButtonWidth = 1200;
constexpr int ButtonHeight = 385;
const QString CrLf = QStringLiteral("\r\n");

/// What a screen reader gets of the box, as of a QMessageBox: an alert, the question its text.
class QuestionBoxAccessible : public ShownWidgetAccessible
{
public:
    explicit QuestionBoxAccessible(frmMsgBox *box)
        : ShownWidgetAccessible(box, QAccessible::AlertMessage)
    { }

    QString text(QAccessible::Text kind) const override
    {
        // Value and description both read the trimmed question, so a reader speaks it with the
        // alert.
        if (kind == QAccessible::Value || kind == QAccessible::Description)
            return static_cast<const frmMsgBox *>(object())->question();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface *questionBoxAccessible(const QString &className, QObject *object)
{
    if (className != QLatin1String(frmMsgBox::staticMetaObject.className()))
        return nullptr;
    return new QuestionBoxAccessible(static_cast<frmMsgBox *>(object));
}

} // namespace

frmMsgBox::frmMsgBox(bool focusOnYes)
    : NamedWindow(this)
    , m_frame(new QFrame(this))
    , m_text(new QPlainTextEdit(m_frame))
    , m_yes(new QPushButton(QStringLiteral("Sim"), this))
    , m_no(new QPushButton(QStringLiteral("Não"), this))
    , m_focusOnYes(focusOnYes)
{
    // Once for every box, before any is shown.
    static const bool readable = [] {
        // A static set by a lambda runs it only once per process, however many boxes are built.
        QAccessible::installFactory(questionBoxAccessible);
        return true;
    }();
    Q_UNUSED(readable);
    setObjectName(QStringLiteral("frmMsgBox"));
    setWindowTitle(applicationTitle());
    m_frame->setObjectName(QStringLiteral("Frame1"));
    m_text->setObjectName(QStringLiteral("Text1"));
    m_yes->setObjectName(QStringLiteral("cmdSim"));
    m_no->setObjectName(QStringLiteral("CmdNao"));
    m_text->setReadOnly(true);
    m_text->setFrameShape(QFrame::NoFrame);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->document()->setDocumentMargin(0);
    m_text->setFocusPolicy(Qt::NoFocus);
    m_text->setBackgroundRole(QPalette::Window);
    m_yes->setDefault(focusOnYes);
    m_no->setDefault(!focusOnYes);
    connect(m_yes, &QPushButton::clicked, this, [this] { answer(AnswerYes); });
    connect(m_no, &QPushButton::clicked, this, [this] { answer(AnswerNo); });
}

QString frmMsgBox::Nome() const
{
    return QStringLiteral("frmMsgBox");
}

QString frmMsgBox::QuebraLinhas(const QString &texto, const TextWidth &widthOf)
{
    // A short enough question stays one line, still ended by CR LF.
    if (widthOf(texto) <= LineLimit)
        return texto + CrLf;
    QString line;
    QString rest = texto;
    // Each word keeps its trailing blank and starts a new line when it would pass the limit;
    // counting one unit a character against a limit of 10, "aaaa bbbb cccc" gives "aaaa bbbb "
    // then "cccc".
    for (qsizetype blank = rest.indexOf(u' '); blank >= 0; blank = rest.indexOf(u' ')) {
        const QString word = rest.left(blank + 1);
        if (widthOf(line + word) <= LineLimit)
            line += word;
        else
            line += CrLf + word;
        rest = rest.mid(blank + 1);
    }
    if (widthOf(line + rest) > LineLimit)
        line += CrLf + rest;
    else
        line += rest;
    return line + CrLf;
}

frmMsgBox::TextWidth frmMsgBox::widthIn(const QFont &font)
{
    return [metrics = QFontMetricsF(font)](const QString &text) {
        double widest = 0;
        for (const QString &line : text.split(CrLf))
            widest = std::max(widest, metrics.horizontalAdvance(line));
        // Takes the widest CR LF separated line in pixels, converted to twips to compare with
        // LineLimit.
        return widest * TwipsPerPixel;
    };
}

void frmMsgBox::layOut(const QString &question)
{
    m_question = question.trimmed();
    const QFontMetricsF metrics(font());
    const TextWidth widthOf = widthIn(font());
    const QString text = QuebraLinhas(m_question, widthOf);
    // One line more than the CR LFs, so the CR LF QuebraLinhas always appends adds a line to the
    // height.
    const double textHeight = double(text.count(CrLf) + 1) * metrics.lineSpacing() * TwipsPerPixel;

    // Adds 120 twips of left margin and 380 more; a text 4000 twips wide gives 4500, a short one
    // is held at 3100.
    const double boxWidth = std::max(widthOf(text) + 120 + 380, MinimumBoxWidth);
    const double frameHeight = textHeight + 380;
    m_frame->setGeometry(twipsToPixels(QRectF(120, 0, boxWidth - 120, frameHeight)));
    m_text->setGeometry(twipsToPixels(QRectF(120, 0, boxWidth - 120, frameHeight)));
    m_text->setPlainText(QString(text).replace(CrLf, QStringLiteral("\n")));

    // 2560 is both 1200-twip buttons plus 160; in a 3100-wide box yesLeft is 270 and gap comes out
    // 160.
    const auto yesLeft = int(roundHalfEven((boxWidth - 2560) / 2));
    const auto gap = int(roundHalfEven(boxWidth - (2 * yesLeft + 2400)));
    const double buttonTop = frameHeight - 200;
    m_yes->setGeometry(twipsToPixels(QRectF(yesLeft, buttonTop, ButtonWidth, ButtonHeight)));
    m_no->setGeometry(twipsToPixels(
            QRectF(yesLeft + ButtonWidth + gap, buttonTop, ButtonWidth, ButtonHeight)));
    setFixedSize(twipsToPixels(boxWidth), twipsToPixels(frameHeight + 700));
}

int frmMsgBox::SimNao(const QString &pTxt, bool pFocoBtSim)
{
    // The caller's pointer, such as an hourglass, is put back once answered.
    const Qt::CursorShape callersPointer = ScreenPointer::shape();
    ScreenPointer::setDefault();
    frmMsgBox box(pFocoBtSim);
    box.layOut(pTxt);
    ModalSeam::exec(box);
    ScreenPointer::set(callersPointer);
    // m_answer, not exec()'s result, is returned, so an answerer counts only by clicking a button.
    return box.m_answer;
}

void frmMsgBox::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    keepBoxOnActiveWindowsScreen(*this);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    (m_focusOnYes ? m_yes : m_no)->setFocus();
}

void frmMsgBox::answer(int value)
{
    // Stored before done() so SimNao reads it after the loop ends.
    m_answer = value;
    done(value);
}

void frmMsgBox::closeEvent(QCloseEvent *event)
{
    // The close box is a "Não" and never leaves the box half-closed.
    event->ignore();
    // Ends the loop through done() instead of letting the close proceed.
    answer(AnswerNo);
}

void frmMsgBox::reject()
{
    // Esc has no button to press here: the question needs "Sim" or "Não".
}

} // namespace Lumis
