#pragma once

#include <QPointer>
#include <QWidget>

class QFrame;
class QLabel;
class QScreen;

namespace Lumis {
class SpokenNotice;
}

namespace NorvikAux {

/// The wait window: "Aguarde..." over a message, without title bar, topmost. It sizes and
/// places itself for each message it shows, on the screen it was loaded for. A screen reader
/// reads it, as it shows, named "Aguarde..." and described by its message, and speaks each new
/// message once, through a notification of the window's, as the message changes.
class frmMsg : public QWidget
{
    Q_OBJECT

public:
    explicit frmMsg(QScreen *screen);

    /// Lays out and shows \a pTxt: the message broken into lines, the window grown to fit it, but
    /// never beyond the screen's available area: a message too large for it shows its first lines
    /// that fit, each cut at the area's width, and where it is cut, an ellipsis. A line of
    /// \a pTxt ends at CR LF, LF, CR or U+2028 alike. The text shows as plain text, as it was sent.
    void ExibeMsg(const QString &pTxt);

    /// The screen the window goes on: the one it was loaded for, the primary once that one has
    /// gone.
    QScreen *homeScreen() const;
    /// Its size in twips: the window is centred on that screen.
    QSize screenSize() const;

private:
    // Measured with the font the message box shows.
    int textWidth(const QString &text) const;
    int textHeight(const QString &text) const;
    QSize textSize(const QString &text) const;
    qsizetype linesFitting(int height) const;
    QString fittedText(const QString &broken, qsizetype lines, int width) const;
    QString fittedMessage(const QString &pTxt, QSize room) const;

    QFrame *m_frame;
    QLabel *m_title;
    QLabel *m_text;
    Lumis::SpokenNotice *m_notice;
    QPointer<QScreen> m_homeScreen;
};

} // namespace NorvikAux
