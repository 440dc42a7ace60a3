#pragma once

#include "gui/common/NamedWindow.h"

#include <QSet>
#include <QString>
#include <QWidget>

#include <functional>
#include <utility>

class QFrame;
class QMouseEvent;
class QTimer;

namespace Lumis {

class DocumentTextView;
class TextDocument;

/// The one document window: a frameless child of the main window that holds the open fiscal
/// file in its read-only box "rtfText" (inside the frame "Frame1") and turns every click and
/// caret key in it into showing the record of the caret line, through the navigator its
/// version registered (DocumentNavigators): a caret key at its press, another key as it is let
/// go. Only a key pressed in the box moves the record: the release of a key that closed a box
/// elsewhere does nothing. Right, Tab and Shift+Tab move the
/// caret to the next field, Left and Backspace to the one before; Ctrl+Tab, Ctrl+Shift+Tab and F6
/// (with or without Shift) take the keyboard to the record dialog shown under the document,
/// Shift+F1 to the help of the caret's field there, and the Menu key and Shift+F10 open the
/// document's pop-up menu at the caret. Closing the window drops the
/// changes of a record dialog in edit mode, as "Cancelar" does, and lets its text go at once,
/// freed by a worker thread, so a second open never holds two files.
class frmDocument
    : public QWidget
    , public NamedWindow
{
    Q_OBJECT

public:
    /// The document window, created (hidden) on first use, in a frame of its own in the main
    /// window's document area, where it stays.
    static frmDocument *instance();
    /// The document window when one is loaded, else nullptr.
    static frmDocument *loaded();
    ~frmDocument() override;

    /// Loads the file at \a pFileName, recognises its version and announces it in the main
    /// window ("Arquivo do convênio " and the version's label). A file that cannot be read or
    /// whose version is unknown is refused (the window unloads itself after the unknown-version
    /// warning) and false is answered.
    bool CarregaArquivo(const QString &pFileName);
    /// Updates the caret state and shows the record of the caret line.
    void rtfText_Click();
    void Posiciona();
    /// Puts the caret at \a start, \a length characters selected, and shows the record there, as
    /// a command that takes the user elsewhere in the text does: a screen reader is told where the
    /// caret and the selection land, then hears the line with the field reached ("Linha 7, CNPJ,
    /// 12345678000195").
    void jumpTo(qint64 start, qint64 length = 0);
    /// Has a screen reader hear the line with the selection a command took the user to, named by
    /// the field under its start, as jumpTo() says it: a search's hit.
    void announceJump();
    /// Shows the document's line count in the status bar ("Total de Linhas: "); from then on
    /// the count follows every change of the text.
    void showLineCount();
    QString Nome() const override;

    QFrame *Frame1() const { return m_frame; }
    DocumentTextView *rtfText() const { return m_rtfText; }
    TextDocument &documento() const;

    /// 1-based column of the character right after the caret.
    qint16 mCurrentColumn = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    /// The window inside \a frame, its MDI frame.
    explicit frmDocument(QWidget *frame);
    void AtualizaPosicaoCursor();
    void DevolveFoco();
    void showRecord(bool movedLeft);
    /// Takes the caret state and has the navigator select the field under the caret's column
    /// and show its record.
    void selectCaretField(bool movedLeft);
    /// How a landing is said: a move by a key or a click names the field, a command's jump the
    /// line first, a return of the focus to the text the field it stands on.
    enum class Landing { Move, Jump, Return };
    /// Runs \a move inside one landing of the caret, then says where it landed.
    void land(const std::function<void()> &move, Landing landing);
    void announceFieldReached(Landing landing);
    void forgetToldFieldOnOtherSelection();
    /// Notes the text losing the focus, and names the field the caret stands on as the focus
    /// comes back to be told to a reader, unless a landing was said meanwhile.
    void followTextFocus(const QEvent &event);
    /// Notes whether the menu open was last pressed Esc, which closes it without a choice.
    void noteMenuDismissal(const QObject *watched, const QEvent &event);
    /// The selection as (start, length).
    std::pair<qint64, qint64> selectedSpan() const;
    /// Takes the keys that lead out of the text (to the record dialog or the pop-up menu);
    /// answers whether \a event was one.
    bool leaveTheText(const QKeyEvent &event);
    /// Moves the caret as a key that selects nothing does, and shows the record where it lands,
    /// all at the key's press.
    void moveByKey(const QKeyEvent &event);
    /// Moves the caret as \a event's key does in the text, which turns Tab and Shift+Tab into
    /// Right, and Backspace and Delete into Left.
    void moveCaretForKey(const QKeyEvent &event);
    void handleKeyRelease(int key);
    /// Selects the field \a key's move reached; a vertical key notes where it left the caret.
    void selectFieldReachedByKey(int key);
    /// A click's press lands the caret where it is pressed, the field there selected.
    void landClick(const QMouseEvent &event);
    /// Where a vertical key starts from when a field is selected.
    qint64 verticalKeyStart() const;
    void showPopUp(const QPoint &globalPlace);
    bool confirmClose();
    void hideWithRecordDialog();
    void unloadDocument();
    void textChanged();
    void refreshRecordDialog();

    TextDocument *m_document;
    QFrame *m_frame;
    DocumentTextView *m_rtfText;
    qint32 m_caretLine = 0;
    QString m_caretRecordKey;
    bool m_fieldSelected = false;
    qint32 m_lastHandledLine = 0;
    /// Where the field a reader last heard named lies (start, length); none while the caret
    /// stands in no field.
    std::pair<qint64, qint64> m_announcedField;
    /// Whether the text lost the focus and no landing was said since.
    bool m_leftUntold = false;
    /// Whether a landing is under way (land()).
    bool m_landing = false;
    /// Whether Esc was the last key pressed in a menu.
    bool m_menuDismissed = false;
    QSet<int> m_keysPressedHere;
    /// Where the last vertical key left the caret; the next vertical key goes on from there while
    /// the selection that key left stands. -1 when no run of vertical keys goes on.
    qint64 m_verticalRunLanding = -1;
    qint32 m_shownLineCount = -1;
    QTimer *m_recordRefresh;
};

} // namespace Lumis
