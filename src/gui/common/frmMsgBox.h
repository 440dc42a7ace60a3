#pragma once

#include "gui/common/NamedWindow.h"

#include <QDialog>

#include <functional>

class QFont;
class QFrame;
class QPlainTextEdit;
class QPushButton;

namespace Lumis {

/// The program's own yes/no question box, sized to its question.
class frmMsgBox
    : public QDialog
    , public NamedWindow
{
    Q_OBJECT

public:
    static constexpr int AnswerYes = 6;
    static constexpr int AnswerNo = 7;

    /// Asks \a pTxt and answers 6 for "Sim", 7 for "Não" and for the close box. The focus (and
    /// the default button) is "Sim" when \a pFocoBtSim, else "Não".
    static int SimNao(const QString &pTxt, bool pFocoBtSim);

    /// Width in twips of a text, the widest of its CR LF separated lines.
    using TextWidth = std::function<double(const QString &text)>;

    /// The width of a text shown in \a font, the box's own measure.
    static TextWidth widthIn(const QFont &font);

    /// Breaks \a texto before the word that would make a line wider than 7280 twips; only
    /// blanks break, and the result ends with CR LF.
    static QString QuebraLinhas(const QString &texto, const TextWidth &widthOf);

    QString Nome() const override;

    /// The question the box asks, as given.
    const QString &question() const { return m_question; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    explicit frmMsgBox(bool focusOnYes);
    void layOut(const QString &question);
    void answer(int value);

    QFrame *m_frame;
    QPlainTextEdit *m_text;
    QPushButton *m_yes;
    QPushButton *m_no;
    QString m_question;
    bool m_focusOnYes;
    int m_answer = 0;
};

} // namespace Lumis
