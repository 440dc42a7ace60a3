#pragma once

#include "core/document/DocumentBuffer.h"
#include "core/document/DocumentView.h"

#include <QObject>

#include <optional>
#include <variant>
#include <vector>

namespace Lumis {

/// The open document: its text over the file's bytes, the caret and selection, and the undo
/// list of replacements, where each replacement is a step of its own and the runs of
/// replaceEach() are kept compactly. The document window shows it; every reader goes through
/// DocumentView.
class TextDocument
    : public QObject
    , public DocumentView
{
    Q_OBJECT

public:
    explicit TextDocument(QObject *parent = nullptr);

    /// Takes over \a buffer as the whole text; caret at 0, undo list empty.
    void setBuffer(DocumentBuffer buffer);
    /// Hands the whole text over and leaves the document empty (caret at 0, undo list empty).
    DocumentBuffer takeBuffer();
    const DocumentBuffer &buffer() const { return m_buffer; }

    qint32 lineCount() const override;
    qint64 lineStart(qint32 lineIndex) const override;
    qint32 lineLength(qint32 lineIndex) const override;
    qint32 lineFromPosition(qint64 position) const override;
    QString lineText(qint32 lineIndex) const override;
    QByteArrayView lineBytes(qint32 lineIndex) const override;
    QByteArrayView lineBreakBytes(qint32 lineIndex) const override;
    QString textRange(qint64 from, qint64 to) const override;

    qint64 selectionStart() const override;
    qint64 selectionLength() const override;
    QString selectedText() const override;
    void setSelection(qint64 start, qint64 length) override;
    void replaceSelection(const QString &text) override;
    void replaceSelectionThenSelect(const QString &text, qint64 start, qint64 length) override;
    void replaceEach(std::span<const TextReplacement> replacements) override;
    void holdSelectionChanges() override;
    void releaseSelectionChanges() override;

    /// The moving end of the selection, where keyboard moves start from.
    qint64 caretPosition() const { return m_caret; }
    /// Moves the caret to \a position; with \a extend the selection's other end stays put.
    void moveCaret(qint64 position, bool extend);

    bool canUndo() const { return !m_undoSteps.empty(); }
    /// Takes back the last replacement, byte for byte, and selects the text it brings back, or
    /// what replaceSelectionThenSelect() selected after it.
    void undo();

Q_SIGNALS:
    void textChanged();
    /// Sent before textChanged() for a change of the text that was there: \a removedLength
    /// characters at \a position became \a insertedLength others. A run of replaceEach() is
    /// one change, from its first replacement to the end of its last.
    void textReplaced(qint64 position, qint64 removedLength, qint64 insertedLength);
    void selectionChanged();

private:
    /// One replaceSelection() step.
    struct Replacement
    {
        DocumentBuffer::Change change;
        /// What undoing it selects instead of the text it brings back.
        std::optional<DocumentBuffer::Span> selectionOnUndo;
    };

    /// What undoing a step selects and the characters it brought back.
    struct UndoneStep
    {
        DocumentBuffer::Span selection;
        DocumentBuffer::Span restored;
    };

    qint64 clampPosition(qint64 position) const;
    /// Sends selectionChanged(), or keeps it for releaseSelectionChanges() while held.
    void tellSelectionChanged();
    /// Takes back the last step.
    UndoneStep undoLastStep();

    DocumentBuffer m_buffer;
    qint64 m_anchor = 0;
    qint64 m_caret = 0;
    bool m_selectionChangesHeld = false;
    bool m_selectionChangedWhileHeld = false;
    // Undo takes the last step of the last entry.
    std::vector<std::variant<Replacement, DocumentBuffer::LineEdits>> m_undoSteps;
};

} // namespace Lumis
