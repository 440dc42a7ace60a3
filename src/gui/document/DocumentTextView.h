#pragma once

#include "core/document/DocumentBuffer.h"

#include <QAbstractScrollArea>

namespace Lumis {

class TextDocument;

/// The document box: a read-only, unwrapped, monospace view over a TextDocument that paints
/// only the lines in sight, so files of a million lines open and scroll at once. It moves the
/// caret and selection with the mouse and the keyboard, copies the selection and takes back
/// replacements with Ctrl+Z; typed text is refused. A screen reader reads it through
/// DocumentTextAccessible, told of every change of the text and every move of the caret and
/// selection, a landing's moves once where they end (Landing).
class DocumentTextView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    explicit DocumentTextView(TextDocument &document, QWidget *parent = nullptr);

    TextDocument &document() const { return m_document; }

    /// Moves the caret as \a key does (arrows, Home, End, PageUp, PageDown; Shift extends the
    /// selection, Ctrl with Home and End goes to the ends of the text). Answers whether
    /// \a key moves the caret.
    bool moveCaretByKey(int key, Qt::KeyboardModifiers modifiers);
    /// Whether \a key moves the caret (arrows, Home, End, PageUp, PageDown).
    static bool movesCaret(int key);
    /// Whether \a key moves the caret to another line (Up, Down, PageUp, PageDown).
    static bool movesVertically(int key);
    /// One move of the caret made of several steps (a key's move and the field selected where it
    /// lands, a search's hit, a record written back): a screen reader is told where the caret
    /// and the selection stand as the outermost landing ends, once, not each step on the way. No
    /// event loop runs inside one: the reader is told within the same step of the program.
    class Landing
    {
    public:
        explicit Landing(DocumentTextView &view);
        ~Landing();
        Landing(const Landing &) = delete;
        Landing &operator=(const Landing &) = delete;

    private:
        DocumentTextView &m_view;
    };

    /// Puts the selected text on the clipboard.
    void copy() const;
    /// The character position under a point of the viewport.
    qint64 positionAt(const QPoint &point) const;
    /// Scrolls so that \a position is in sight.
    void ensureVisible(qint64 position);
    /// Where the character at \a position stands in the viewport (as wide as a character at
    /// the end of a line).
    QRect characterRect(qint64 position) const;
    /// The point of the screen under the caret's character, where a menu the keyboard opens
    /// stands.
    QPoint caretPlace() const;

Q_SIGNALS:
    /// The left button was released over the text (a click).
    void clicked();
    void rightButtonPressed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    int lineHeight() const;
    qreal characterWidth() const;
    /// Where \a column of a line starts, in pixels from the line's left.
    int columnX(qint64 column) const;
    int visibleLineCount() const;
    /// The first line in sight once the view has scrolled as little as it must to show \a line.
    qint32 topLineShowing(qint32 line) const;
    qint64 positionOnLine(qint32 lineIndex, qint64 column) const;
    void updateScrollBars();
    void paintLine(QPainter &painter, qint32 lineIndex, int top) const;
    /// Asks for the lines holding positions \a from to \a to (exclusive) to be painted again.
    void updatePositions(qint64 from, qint64 to);
    void updateLines(qint32 first, qint32 last);
    /// Repaints only the lines whose selection or caret differ from the last ones drawn.
    void updateChangedMarks();
    /// Tells a screen reader of the caret's and selection's moves since it was last told, the
    /// selection first: a reader reads a caret move with a selection standing as the selection.
    void announceMarks();
    /// Tells a screen reader of a change of the text: as it is when small, a large one as the
    /// change of length and the lines in sight.
    void announceReplacement(qint64 position, qint64 removedLength, qint64 insertedLength);
    void announceTextChange(qint64 position, qint64 removedLength, qint64 insertedLength);
    /// Tells a screen reader of the lines in sight that a large change told only by its length
    /// left untold.
    void announceChangeInSight();
    /// The characters from \a from to \a to (exclusive) on the lines in sight once the caret is
    /// shown, at most a told change's worth around the caret.
    DocumentBuffer::Span textInSight(qint64 from, qint64 to) const;

    /// The selection and caret the viewport shows or has been asked to show.
    struct Marks
    {
        qint64 selectionStart = 0;
        qint64 selectionEnd = 0;
        qint64 caret = 0;
    };
    Marks currentMarks() const;

    /// Where the last vertical move left the caret, and the column it kept.
    struct VerticalMove
    {
        qint64 caret = -1;
        qint64 column = 0;
    };

    TextDocument &m_document;
    Marks m_marks;
    Marks m_announcedMarks;
    /// How many landings are under way (Landing).
    int m_landings = 0;
    VerticalMove m_verticalMove;
    /// The stretch of large changes whose text in sight is not yet told; start -1 for none.
    DocumentBuffer::Span m_changeNotInSight{-1, 0};
};

} // namespace Lumis
