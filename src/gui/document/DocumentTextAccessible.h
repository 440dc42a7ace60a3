#pragma once

#include <QAccessibleWidget>

namespace Lumis {

class DocumentTextView;
class TextDocument;

/// What a screen reader reads of the document box, as Qt gives a read-only QPlainTextEdit:
/// editable text, read-only and multi-line, named "Documento". Offsets are the document's own
/// character positions, a line break counting as one character ("\n"). Every answer reads only
/// the lines it needs, so a file of millions of lines costs no more than one of ten; the
/// paragraph and sentence of an offset are its line.
class DocumentTextAccessible
    : public QAccessibleWidget
    , public QAccessibleTextInterface
{
public:
    explicit DocumentTextAccessible(DocumentTextView *view);

    /// Makes Qt's accessibility give every DocumentTextView this interface (once a run).
    static void install();

    void *interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(QAccessible::Text type) const override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int *startOffset, int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int *startOffset, int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

private:
    /// Characters of the text: from \a start up to \a end (exclusive).
    struct Piece
    {
        qint64 start = 0;
        qint64 end = 0;
    };

    DocumentTextView *view() const;
    TextDocument &document() const;
    /// The piece of \a boundaryType that holds \a offset; an empty piece at the text's end.
    Piece pieceAt(qint64 offset, QAccessible::TextBoundaryType boundaryType) const;
    /// The line that holds \a offset, its line break included.
    Piece lineAt(qint64 offset) const;
    /// The word, or the run between two words, that holds \a offset inside its line.
    Piece wordAt(qint64 offset) const;
    QString answer(const Piece &piece, int *startOffset, int *endOffset) const;
};

} // namespace Lumis
