/*
 * Holds the open text in a DocumentBuffer and answers every line and range query by forwarding it.
 * The selection is kept as an anchor and a caret, both clamped to the character count. Each edit
 * pushes an undo step, then emits textReplaced, then textChanged, then reports the selection. undo
 * reverses the last step in the same order, and hold/release fold the selection signals emitted in
 * between into one.
 */
#include "core/document/TextDocument.h"

#include <algorithm>
#include <utility>

namespace Lumis {

TextDocument::TextDocument(QObject *parent)
    : QObject(parent)
{ }

void TextDocument::setBuffer(DocumentBuffer buffer)
{
    m_buffer = std::move(buffer);
    m_undoSteps.clear();
    m_anchor = m_caret = 0;
    Q_EMIT textChanged();
    tellSelectionChanged();
}

DocumentBuffer TextDocument::takeBuffer()
{
    // Leaves an empty buffer behind through setBuffer, which also empties the undo list and sends
    // the signals.
    DocumentBuffer taken = std::move(m_buffer);
    setBuffer(DocumentBuffer());
    return taken;
}

qint32 TextDocument::lineCount() const
{
    return m_buffer.lineCount();
}

qint64 TextDocument::lineStart(qint32 lineIndex) const
{
    return m_buffer.lineStart(lineIndex);
}

qint32 TextDocument::lineLength(qint32 lineIndex) const
{
    return m_buffer.lineLength(lineIndex);
}

qint32 TextDocument::lineFromPosition(qint64 position) const
{
    return m_buffer.lineFromPosition(position);
}

QString TextDocument::lineText(qint32 lineIndex) const
{
    return m_buffer.lineText(lineIndex);
}

QByteArrayView TextDocument::lineBytes(qint32 lineIndex) const
{
    return m_buffer.lineBytes(lineIndex);
}

QByteArrayView TextDocument::lineBreakBytes(qint32 lineIndex) const
{
    return m_buffer.lineBreakBytes(lineIndex);
}

QString TextDocument::textRange(qint64 from, qint64 to) const
{
    return m_buffer.text(from, to);
}

qint64 TextDocument::selectionStart() const
{
    // The anchor is after the caret when selecting backwards: anchor 10 and caret 4 give start 4
    // and length 6.
    return std::min(m_anchor, m_caret);
}

qint64 TextDocument::selectionLength() const
{
    return std::abs(m_caret - m_anchor);
}

QString TextDocument::selectedText() const
{
    return m_buffer.text(selectionStart(), selectionStart() + selectionLength());
}

void TextDocument::setSelection(qint64 start, qint64 length)
{
    m_anchor = clampPosition(start);
    // A negative length counts as 0, and the end is clamped: start 5 with length 100 in a
    // 20-character text gives 5 to 20.
    m_caret = clampPosition(m_anchor + std::max<qint64>(length, 0));
    tellSelectionChanged();
}

void TextDocument::moveCaret(qint64 position, bool extend)
{
    m_caret = clampPosition(position);
    if (!extend)
        m_anchor = m_caret;
    tellSelectionChanged();
}

void TextDocument::replaceSelection(const QString &text)
{
    const qint64 lengthBefore = m_buffer.characterCount();
    m_undoSteps.emplace_back(
            Replacement{m_buffer.replace(selectionStart(), selectionLength(), text), {}});
    const DocumentBuffer::Change &change = std::get<Replacement>(m_undoSteps.back()).change;
    // Inserted length is the removed length plus the growth. Replacing 3 characters so that 100
    // become 102 gives 3 + 2 = 5.
    const qint64 insertedLength = change.removedLength() + m_buffer.characterCount() - lengthBefore;
    m_anchor = m_caret = change.start() + insertedLength;
    Q_EMIT textReplaced(change.start(), change.removedLength(), insertedLength);
    Q_EMIT textChanged();
    tellSelectionChanged();
}

void TextDocument::replaceSelectionThenSelect(const QString &text, qint64 start, qint64 length)
{
    replaceSelection(text);
    // The step is set after replaceSelection has pushed it, so back() is that step.
    std::get<Replacement>(m_undoSteps.back()).selectionOnUndo = DocumentBuffer::Span{start, length};
    setSelection(start, length);
}

void TextDocument::replaceEach(std::span<const TextReplacement> replacements)
{
    if (replacements.empty())
        return;
    const qint64 lengthBefore = m_buffer.characterCount();
    DocumentBuffer::LineEdits edits;
    m_buffer.replaceInLines(replacements, edits);
    m_undoSteps.emplace_back(std::move(edits));
    const TextReplacement &last = replacements.back();
    // Each start is already shifted by the earlier replacements, so this is the end of the last
    // insertion in the final text.
    m_anchor = m_caret = last.start + last.text.size();
    const qint64 first = replacements.front().start;
    const qint64 insertedLength = m_caret - first;
    // Removed length is the new span minus the growth. Replacing 2→4 characters at 10 and then 3→1
    // at 20 gives caret 21, span 11, growth 0, so 11 characters were removed.
    Q_EMIT textReplaced(first, insertedLength - (m_buffer.characterCount() - lengthBefore),
                        insertedLength);
    Q_EMIT textChanged();
    tellSelectionChanged();
}

void TextDocument::undo()
{
    if (m_undoSteps.empty())
        return;
    const qint64 lengthBefore = m_buffer.characterCount();
    const auto [selection, restored] = undoLastStep();
    m_anchor = clampPosition(selection.start);
    m_caret = clampPosition(selection.start + selection.length);
    // Undoing 3 characters that had become 5 shrinks the text by 2, so 5 characters become 3.
    Q_EMIT textReplaced(restored.start,
                        restored.length - (m_buffer.characterCount() - lengthBefore),
                        restored.length);
    Q_EMIT textChanged();
    tellSelectionChanged();
}

TextDocument::UndoneStep TextDocument::undoLastStep()
{
    // revertLast takes back the last step held in the entry, and the entry leaves the list only
    // once none remain.
    if (auto *edits = std::get_if<DocumentBuffer::LineEdits>(&m_undoSteps.back())) {
        const DocumentBuffer::Span restored = m_buffer.revertLast(*edits);
        if (edits->isEmpty())
            m_undoSteps.pop_back();
        return {restored, restored};
    }
    const Replacement &replacement = std::get<Replacement>(m_undoSteps.back());
    const DocumentBuffer::Span restored = m_buffer.revert(replacement.change);
    const DocumentBuffer::Span selection = replacement.selectionOnUndo.value_or(restored);
    m_undoSteps.pop_back();
    return {selection, restored};
}

void TextDocument::holdSelectionChanges()
{
    m_selectionChangesHeld = true;
}

void TextDocument::releaseSelectionChanges()
{
    m_selectionChangesHeld = false;
    // exchange reads and clears the flag, so any number of held changes send one signal, and none
    // when nothing changed.
    if (std::exchange(m_selectionChangedWhileHeld, false))
        Q_EMIT selectionChanged();
}

void TextDocument::tellSelectionChanged()
{
    if (m_selectionChangesHeld)
        m_selectionChangedWhileHeld = true;
    else
        Q_EMIT selectionChanged();
}

qint64 TextDocument::clampPosition(qint64 position) const
{
    return std::clamp<qint64>(position, 0, m_buffer.characterCount());
}

} // namespace Lumis
